#!/usr/bin/env bash
# The sim's work grows with the script, not with its square: a script that makes N instances under
# long names that differ only at their ends, then uses and ends each, must cost about four times
# as much CPU at 4N as at N. A search through the living instances for each line would cost about
# sixteen times. The ratio of two sizes is compared, never a time: machines are shared.
#   scale.sh SIM WORK      (KELVO_EMULATOR, if set, runs SIM)
set -u
sim=$1
work=$2
mkdir -p "$work"
small=600
large=$((4 * small))
most=8

# script N: N instances named by one stem of 16,384 characters and their number in six digits
# (names of one length, so that telling two apart takes reading them), each used and ended, then
# one more whose "komma" is the only line printed.
script() {
    awk -v n="$1" 'BEGIN {
        stem = "n"; while (length(stem) < 11000) stem = stem stem
        for (i = 0; i < n; i++) printf "create %s%06d\n", stem, i
        for (i = 0; i < n; i++) { printf "use %s%06d\n", stem, i; print "terminate" }
        print "create"; print "komma"
    }'
}

# CPU seconds (user and system) of the cheapest of three runs of the script in FILE.
cost() {
    local best="" run spent
    for run in 1 2 3; do
        TIMEFORMAT="%3U %3S"
        spent=$({ time ${KELVO_EMULATOR:-} "$sim" "$1" >"$work/out" 2>"$work/err"; } 2>&1) || {
            echo "the sim failed on $1:" >&2
            cat "$work/err" >&2
            exit 1
        }
        if [[ $(cat "$work/out") != "komma=." ]]; then
            echo "the sim printed other than komma=. for $1:" >&2
            head -c 2000 "$work/out" >&2
            exit 1
        fi
        spent=$(awk '{ print $1 + $2 }' <<<"$spent")
        if [[ -z $best ]] || awk -v a="$spent" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$spent
        fi
    done
    echo "$best"
}

script "$small" >"$work/small.sim"
script "$large" >"$work/large.sim"
small_cost=$(cost "$work/small.sim") || exit 1
large_cost=$(cost "$work/large.sim") || exit 1
rm -f "$work/small.sim" "$work/large.sim"
echo "sim: $small instances cost ${small_cost} s of CPU, $large cost ${large_cost} s"
# A run too short for the clock to see counts as its smallest tick.
awk -v s="$small_cost" -v l="$large_cost" -v most="$most" 'BEGIN {
    if (s < 0.001) s = 0.001
    ratio = l / s
    printf "sim: 4 times the instances cost %.1f times the CPU (at most %d)\n", ratio, most
    exit !(ratio <= most)
}'
