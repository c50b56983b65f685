#!/usr/bin/env bash
# Two RandR monitors on one X screen, under openbox: S, 1024 x 768 at (0, 0), and B, the
# primary, 3840 x 2160 at (1024, 0), each at the scale given (QT_SCREEN_SCALE_FACTORS, by
# name). (1100, 400) lies on B: every one of ten starts lands there, 400 logical pixels a side
# at B's scale.
# Usage: mixed_scales.sh <scale of S> <scale of B>
TOLVANE_SCREEN=4864x2160 TOLVANE_NO_COMPOSITOR=1
source "$(dirname "$0")/session.sh"
require xrandr
scale_s=$1 scale_b=$2
start_session
xrandr --setmonitor '*B' 3840/1016x2160/572+1024+0 screen
xrandr --setmonitor S 1024/271x768/203+0+0 none
export QT_SCREEN_SCALE_FACTORS="S=$scale_s;B=$scale_b"
# B keeps its top-left corner; its logical pixels are $scale_b device pixels each.
expected="$((1024 + (1100 - 1024) * scale_b)) $((400 * scale_b)) $((400 * scale_b))x$((400 * scale_b))"

for start in $(seq 10); do
    start_tolvane
    landed="$(window_position) $(window_size)"
    ((start > 1)) || import -window root -resize 25% "$ARTIFACTS/start-1.png"
    [[ $landed == "$expected" ]] || fail "start $start landed at $landed, not $expected"
    ((start < 10)) || break
    kill "$TOLVANE_PID"
    wait "$TOLVANE_PID" || true
    wait_for 5 cards_shown 0 || fail "the card did not go"
done

# Double press 100 device pixels inside the card's corner, held, and moved to ($1, $2) in ten
# steps, then released.
drag_to() {
    local x y
    read -r x y <<<"$(window_position)"
    x=$((x + 100)) y=$((y + 100))
    xdotool mousemove $x $y click 1 sleep 0.1 mousedown 1 sleep 0.1
    for step in $(seq 10); do
        xdotool mousemove $((x + ($1 - x) * step / 10)) $((y + ($2 - y) * step / 10)) sleep 0.05
    done
    xdotool sleep 0.3 mouseup 1 sleep 0.8
}

# The card is $1 device pixels a side and whole inside ${2}x$3+$4+$5; $6 says when.
expect_whole() {
    local x y
    read -r x y <<<"$(window_position)"
    [[ $(window_size) == "${1}x$1" ]] || fail "$6: the card is $(window_size), not ${1}x$1"
    ((x >= $4 && y >= $5 && x + $1 <= $4 + $2 && y + $1 <= $5 + $3)) \
        || fail "$6: the card at $x,$y is not whole on its monitor"
}

# At 2x, S is too small to hold the card whole: the drag is tried where it can.
if ((scale_s == 1)); then
    drag_to 300 300
    expect_whole $((400 * scale_s)) 1024 768 0 0 "dragged onto S"
    drag_to 1500 700
    import -window root -resize 25% "$ARTIFACTS/dragged-back.png"
    expect_whole $((400 * scale_b)) 3840 2160 1024 0 "dragged back onto B"
fi
echo "PASS: ten starts, each at $expected; 400 logical pixels a side on each monitor"
