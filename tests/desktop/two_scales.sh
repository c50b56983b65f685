#!/usr/bin/env bash
# Two monitors side by side, at 1x and 2x (QT_SCREEN_SCALE_FACTORS), on headless mutter's
# XWayland: the card dragged from one to the other and back is 400 x 400 logical pixels on
# each (400 x 400 device pixels at 1x, 800 x 800 at 2x), whole on screen, and its buttons
# answer at their centres.
source "$(dirname "$0")/session.sh"
require xdotool xwininfo import
start_mutter 1600x1000 1000x1000
export DISPLAY=$MUTTER_X_DISPLAY
# The monitors, left to right: "name x y width height" in device pixels.
monitors=$(xrandr --listmonitors | awk '/^ [0-9]:/ {
    split($3, g, "+"); split(g[1], size, "x"); sub(/\/.*/, "", size[1]); sub(/\/.*/, "", size[2])
    print $NF, g[2], g[3], size[1], size[2] }' | sort -k2 -n)
left=$(sed -n 1p <<<"$monitors" | cut -d' ' -f1)
right=$(sed -n 2p <<<"$monitors" | cut -d' ' -f1)
echo "monitors: $left at 1x on the left, $right at 2x on the right"
QT_SCREEN_SCALE_FACTORS="$left=1;$right=2" start_tolvane
sleep 0.2

# Double press at ($1, $2) device pixels, held, and moved by $3 in ten steps, then released.
# On a busy machine xdotool's two presses may come too far apart to be a double press: the drag
# is pressed again, three times at most, until the card has moved.
drag_by() {
    local before
    before=$(window_position)
    for _ in 1 2 3; do
        xdotool mousemove "$1" "$2" click 1 sleep 0.1 mousedown 1 sleep 0.1
        for step in $(seq 10); do
            xdotool mousemove $(($1 + $3 * step / 10)) "$2" sleep 0.05
        done
        xdotool sleep 0.3 mouseup 1 sleep 0.8
        [[ $(window_position) == "$before" ]] || return 0
    done
}

# The card is whole on monitor $3, at $1 device pixels a side, and its refresh button turns
# the icon when tapped at its centre; $2 says where.
expect_card() {
    local x y side=$1 mx my mw mh
    [[ $(window_size) == "${side}x${side}" ]] || fail "$2: the window is $(window_size), not ${side}x${side}"
    read -r x y <<<"$(window_position)"
    read -r _ mx my mw mh < <(grep "^$3 " <<<"$monitors")
    ((x >= mx && y >= my && x + side <= mx + mw && y + side <= my + mh)) \
        || fail "$2: the card at $x,$y is not whole on $3 (${mw}x$mh+$mx+$my)"
    local scale=$((side / 400)) before
    before=$(quest_changes)
    xdotool mousemove $((x + 355 * scale)) $((y + 355 * scale)) sleep 0.2 click 1 sleep 0.5
    (($(quest_changes) > before)) || fail "$2: refresh did not answer"
    xdotool mousemove $((x + 200 * scale)) $((y + 150 * scale)) sleep 0.2
}

expect_card 400 "on the 1x monitor" "$left"
read -r x y <<<"$(window_position)"
drag_by $((x + 100)) $((y + 100)) 800
wait_for 3 sh -c "xwininfo -id $TOLVANE_WINDOW | grep -q 'Width: 800'" || true
import -window "$TOLVANE_WINDOW" "$ARTIFACTS/on-2x.png"
expect_card 800 "dragged onto the 2x monitor" "$right"

read -r x y <<<"$(window_position)"
drag_by $((x + 200)) $((y + 200)) -1000
wait_for 3 sh -c "xwininfo -id $TOLVANE_WINDOW | grep -q 'Width: 400'" || true
import -window "$TOLVANE_WINDOW" "$ARTIFACTS/back-on-1x.png"
expect_card 400 "dragged back onto the 1x monitor" "$left"

exit_tolvane 2
echo "PASS: 400 x 400 logical on both monitors, both ways, buttons answering"
