#!/usr/bin/env bash
# The window mode for real: mendora in a window on a virtual X server (Xvfb), resized to
# 480 x 720 so that the pixel-to-design mapping is not the start size's; the real mouse
# (xdotool) clicks the play button once it answers, then girl 2 at a point that only hits her
# when the mapping follows the resize (with the start size's mapping it would be girl 1), then
# Escape. The log must show "char2" and the return; SIGTERM closes the window and mendora exits 0.
#   WindowTest.sh <mendora> <scratch directory>
set -euo pipefail
mendora=$1
work=$2
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "window test: $tool is missing (scripts/install-deps test installs xvfb and xdotool)" >&2
        exit 1
    fi
done
rm -rf "$work"
mkdir -p "$work"
log="$work/mendora.log"
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
fail() {
    echo "window test: $*" >&2
    echo "--- mendora's log:" >&2
    cat "$log" >&2 || true
    exit 1
}
# Polls "$@" every 0.2 s for up to $1 seconds.
within() {
    local seconds=$1
    shift
    local tries=$((seconds * 5))
    for ((i = 0; i < tries; ++i)); do
        if "$@"; then return 0; fi
        sleep 0.2
    done
    return 1
}
logged() { grep -q -- "$1" "$log"; }

# A display number of its own: Xvfb picks a free one and writes it to the file.
Xvfb -displayfd 3 -screen 0 1024x1400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
within 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"

# In the sanitizer build: no leak report for this process. The X11, D-Bus and GL driver
# libraries that SDL loads for a window keep allocations that the leak checker reports, some
# in modules already unloaded at exit, which no suppression can name; the game's own code
# runs leak-checked in the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$mendora" --data "$work/data" >"$log" 2>&1 &
game_pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Mendora$' | head -1) || fail "no window"
[ -n "$wid" ] || fail "no window"
xdotool windowsize "$wid" 480 720
resized() { xdotool getwindowgeometry "$wid" | grep -q "Geometry: 480x720"; }
within 10 resized || fail "the window was not resized"

# Clicks the window pixel (x, y) until the log shows the pattern, for up to $4 seconds; after
# each click it waits up to 3 s for the game to answer, so that a slow build is not clicked
# again once the next scene is up.
click_until() {
    local x=$1 y=$2 pattern=$3 deadline=$((SECONDS + $4))
    while ((SECONDS < deadline)); do
        xdotool mousemove --window "$wid" "$x" "$y" click 1
        if within 3 logged "$pattern"; then return 0; fi
    done
    return 1
}
# Window pixels of design points (320 x 480, y up) in the 480 x 720 window. The play button
# (centred at design 160, 170) answers from about 6 s into the title's intro; it is clicked at
# x 162.7, in the gap between the two girls, so that a click that comes once the choice is up
# chooses nobody.
click_until 244 465 "i5 : 0" 45 || fail "the play button never led to the character choice"
# Girl 2 at design (200, 213); the start size's mapping would put this pixel on girl 1.
click_until 300 400 "char" 10 || fail "no girl was chosen"
logged "char2" || fail "the click chose another girl than girl 2"
xdotool key --window "$wid" Escape
# Escape right after the choice returns to the title; once the next scene is up it returns to
# the character choice. Either way a scene after the choice is set up again.
returned() { sed -n '/char2/,$p' "$log" | grep -q -e "showMore_called" -e "i5 : 0"; }
within 10 returned || fail "Escape did not return"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "mendora exited with $status after SIGTERM"
echo "window test: ok ($(grep -c . "$log") log lines)"
rm -rf "$work"
