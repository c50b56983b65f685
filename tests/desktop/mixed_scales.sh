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
    landed="$(window_position) $(xwininfo -id "$TOLVANE_WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
    ((start > 1)) || import -window root -resize 25% "$ARTIFACTS/start-1.png"
    [[ $landed == "$expected" ]] || fail "start $start landed at $landed, not $expected"
    kill "$TOLVANE_PID"
    wait "$TOLVANE_PID" || true
    wait_for 5 sh -c "! xdotool search --onlyvisible --class '^tolvane\$'" || fail "the card did not go"
done
echo "PASS: ten starts, each at $expected"
