#!/bin/sh
# The sim's limits, run through a shell as a user would meet them: input that cannot be read, lines
# past the longest a line may be, and a machine without memory to spare. Each case must exit with
# 2, print its message on standard error and nothing on standard output.
#   limits.sh SIM CASE WORK      (KELVO_EMULATOR, if set, runs SIM)
set -u
sim=$1
case=$2
work=$3
mkdir -p "$work"
longest=16777216

# N bytes of "x" and no line end.
xs() {
    head -c "$1" /dev/zero | tr '\0' x
}

case $case in
    stdin-folder)
        ${KELVO_EMULATOR:-} "$sim" <"$work" >"$work/out" 2>"$work/err"
        code=$?
        expected="sim: line 1: cannot read standard input: Is a directory"
        ;;
    endless-file)
        # /dev/zero is one line without end: refused once it passes the limit, not read whole.
        ${KELVO_EMULATOR:-} "$sim" /dev/zero >"$work/out" 2>"$work/err"
        code=$?
        expected="sim: line 1: line longer than $longest bytes"
        ;;
    endless-stdin)
        ${KELVO_EMULATOR:-} "$sim" </dev/zero >"$work/out" 2>"$work/err"
        code=$?
        expected="sim: line 1: line longer than $longest bytes"
        ;;
    past-the-limit)
        # Nothing after the long line runs: its "komma" would print.
        { echo create; xs $((longest + 1)); printf '\nkomma\n'; } >"$work/script"
        ${KELVO_EMULATOR:-} "$sim" "$work/script" >"$work/out" 2>"$work/err"
        code=$?
        expected="sim: line 2: line longer than $longest bytes"
        ;;
    at-the-limit)
        # A line of exactly the longest length is read, and is then an unknown command.
        xs "$longest" >"$work/script"
        ${KELVO_EMULATOR:-} "$sim" "$work/script" >"$work/out" 2>"$work/err"
        code=$?
        expected="sim: line 1: unknown command '$(xs 80)...'"
        ;;
    out-of-memory)
        # A line well within the limit, but a process allowed 40 MB of address space in all.
        xs 15000000 >"$work/script"
        (ulimit -v 40000 && exec "$sim") <"$work/script" >"$work/out" 2>"$work/err"
        code=$?
        expected="sim: line 1: out of memory"
        ;;
    *)
        echo "unknown case $case"
        exit 1
        ;;
esac
status=0
if [ "$code" -ne 2 ]; then
    echo "exit code $code, expected 2"
    status=1
fi
if [ "$(cat "$work/err")" != "$expected" ]; then
    echo "standard error:"
    head -c 400 "$work/err"
    echo
    echo "expected: $expected"
    status=1
fi
if [ -s "$work/out" ]; then
    echo "unexpected standard output:"
    head -c 400 "$work/out"
    status=1
fi
rm -f "$work/script"
exit $status
