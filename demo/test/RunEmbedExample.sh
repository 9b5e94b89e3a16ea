#!/usr/bin/env bash
# Starts the README's embedding example as a user would: from a folder of its own, on an X server
# of its own. Its pictures must be found through the directory the build named, so the first
# window it shows is the keypad and not a "can not be loaded" message box; the Escape key then
# ends the entry, and at eingabeFertig the example quits.
#   RunEmbedExample.sh PROGRAM FOLDER      (KELVO_EMULATOR, if set, runs PROGRAM)
set -uo pipefail
program=$1
folder=$2
rm -rf "$folder" && mkdir -p "$folder" && cd "$folder" || exit 1
# A runtime directory of its own, as a desktop session gives one.
mkdir -m 0700 runtime && export XDG_RUNTIME_DIR=$PWD/runtime

# The X server picks a free display itself and names it, so that runs beside this one (other
# tests, other builds on the machine) cannot take the same.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display 2>xvfb.log &
xvfb=$!
for _ in $(seq 100); do
    [[ -s display ]] && break
    sleep 0.1
done
if [[ ! -s display ]]; then
    echo "Xvfb did not start:"
    cat xvfb.log
    kill "$xvfb" 2>/dev/null
    exit 1
fi
export DISPLAY=:$(<display)
trap 'kill "$xvfb" 2>/dev/null' EXIT

${KELVO_EMULATOR:-} "$program" >stdout 2>stderr &
pid=$!
stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# The bounds only keep a broken program from hanging the test.
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
if [[ -z "$window" ]]; then
    echo "the example showed no window"
    stop
    exit 1
fi
windows=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
if [[ "$windows" -ne 1 ]]; then
    echo "the example shows $windows windows: a message box beside the keypad?"
    stop
    exit 1
fi
# A window that is not the keypad (a message box that the Escape key closes) leaves the example
# running, and the test fails below.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape

for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the example did not quit at the end of the entry"
    stop
    cat stderr
    exit 1
fi
wait "$pid"
code=$?
if [[ $code -ne 0 ]]; then
    echo "the example exited with $code"
    cat stderr
    exit 1
fi
if [[ -s stderr ]]; then
    echo "the example reported:"
    cat stderr
    exit 1
fi
echo "the keypad came up from $folder and ended on Escape"
