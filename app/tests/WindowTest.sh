#!/usr/bin/env bash
# The window mode for real, on a virtual X server (Xvfb) with a laptop's 1366 x 768 screen.
# 1. No window manager: mendora opens at 512 x 768, the largest 2:3 size on the screen, wholly
#    on it, with the game's 128 x 128 icon; the real mouse (xdotool) clicks the window's two
#    far corners and the title logs the design points (0, 480) and about (319.4, 0.6), which
#    a window hanging off the screen could not give. Then it is resized to 480 x 720 so that
#    the pixel-to-design mapping is not the start size's; the mouse clicks the play button once
#    it answers, then girl 2 at a point that only hits her when the mapping follows the resize
#    (with the start size's mapping it would be girl 1), then Escape. The log must show "char2"
#    and the return; SIGTERM closes the window and mendora exits 0.
# 2. A window manager (openbox) that frames the window: window and frame fit the screen, at
#    the largest 2:3 size that leaves room for the frame; F11 makes it full screen, where a
#    click in the middle of the screen is the design space's centre (160, 240), and F11 again
#    brings the window back. --fullscreen starts full screen.
#   WindowTest.sh <mendora> <scratch directory>
set -euo pipefail
mendora=$1
work=$2
for tool in Xvfb xdotool xwininfo xprop openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "window test: $tool is missing (scripts/install-deps test installs xvfb, xdotool, x11-utils and openbox)" >&2
        exit 1
    fi
done
rm -rf "$work"
mkdir -p "$work"
log="$work/mendora.log"
xvfb_pid=""
wm_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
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

# A display number of its own: Xvfb picks a free one and writes it to the file. -noreset: by
# default the server resets when its last client leaves, and a client that connects during the
# reset (openbox, right after the first game is stopped) is refused the display.
screen_w=1366
screen_h=768
Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb_pid=$!
within 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"

# In the sanitizer build: no leak report for this process. The X11, D-Bus and GL driver
# libraries that SDL loads for a window keep allocations that the leak checker reports, some
# in modules already unloaded at exit, which no suppression can name; the game's own code
# runs leak-checked in the headless tests.
start_game() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        "$mendora" --data "$work/data" "$@" >"$log" 2>&1 &
    game_pid=$!
    wid=$(timeout 20 xdotool search --sync --name '^Mendora$' | head -1) || fail "no window"
    [ -n "$wid" ] || fail "no window"
    # The window is there before it is sized, placed and given its icon; the title's first
    # line comes once all of that has been asked for.
    within 20 logged "Screen Width" || fail "the game did not start"
}
# SIGTERM closes the window; mendora must exit 0.
stop_game() {
    kill -TERM "$game_pid"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "mendora exited with $status after SIGTERM"
}
# The window's inside on the screen, "x y width height" (xwininfo: xdotool's position counts a
# window manager's frame twice).
inside() {
    xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
# The window manager's frame around it, "left right top bottom" (0 0 0 0 without one).
frame() {
    local extents
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    echo "${extents:-0 0 0 0}"
}
geometry_is() { [ "$(inside)" = "$1" ]; }
# The design point of the title's last logged touch is within a point of (x, y).
touched_near() {
    grep -- " X : .*Y: " "$log" | tail -1 |
        awk -v x="$1" -v y="$2" '{d = $4 - x; e = $6 - y; exit !(d * d < 1 && e * e < 1)}'
}
# The whole window, frame and all, lies on the screen, 2:3 and as tall as the screen allows: a
# step larger (2 x 3 pixels more) would not fit. Sets $misfit to what is wrong, if anything.
fits_whole_and_largest() {
    local x y w h l r t b
    read -r x y w h <<<"$(inside)"
    read -r l r t b <<<"$(frame)"
    misfit="window ${w}x${h} at ${x},${y}, frame ${l} ${r} ${t} ${b}:"
    if ((x - l < 0 || y - t < 0)); then
        misfit+=" the top left is off the screen"
    elif ((x + w + r > screen_w || y + h + b > screen_h)); then
        misfit+=" the bottom right is off the screen"
    elif ((w * 3 != h * 2)); then
        misfit+=" not 2:3"
    elif ((h + 3 + t + b <= screen_h)); then
        misfit+=" not the largest 2:3 size that fits"
    else
        echo "window test: $misfit fits" >&2
        return 0
    fi
    return 1
}
# The window manager sizes and places the window a moment after the game asks.
whole_and_largest() { within 10 fits_whole_and_largest || fail "$misfit"; }
has_icon() { xprop -id "$wid" _NET_WM_ICON | grep -q "Icon (128 x 128)"; }

# 1. No window manager.
start_game
whole_and_largest
geometry_is "427 0 512 768" || fail "expected 512 x 768 in the middle of the screen, got $(inside)"
within 5 has_icon || fail "the window has no icon"
# The title logs where every touch ends. The far corners of the window (the real mouse cannot
# leave the screen, so a window off it would give other points):
xdotool mousemove --window "$wid" 0 0 click 1
within 5 touched_near 0 480 || fail "the top left corner did not reach the game"
xdotool mousemove --window "$wid" 511 767 click 1
within 5 touched_near 319.4 0.6 || fail "the bottom right corner did not reach the game"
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

stop_game
lines=$(grep -c . "$log")

# 2. A window manager that frames the window.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
within 10 wm_up || fail "openbox did not start: $(cat "$work/openbox.log")"
start_game
framed() { [ "$(frame)" != "0 0 0 0" ]; }
within 10 framed || fail "openbox did not frame the window"
whole_and_largest
windowed=$(inside)
xdotool key --window "$wid" F11
full() { geometry_is "0 0 $screen_w $screen_h"; }
within 10 full || fail "F11 did not make the window full screen: $(inside)"
xdotool mousemove 683 384 click 1
within 5 touched_near 160 240 || fail "the middle of the full screen is not the game's centre"
xdotool key --window "$wid" F11
back() { geometry_is "$windowed"; }
within 10 back || fail "F11 did not bring the window back to $windowed: $(inside)"
stop_game
start_game --fullscreen
within 10 full || fail "--fullscreen did not start full screen: $(inside)"
stop_game
echo "window test: ok ($lines log lines)"
rm -rf "$work"
