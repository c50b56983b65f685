#!/usr/bin/env bash
# A dock where the card wants to be: a bar across the bottom 380 pixels of the screen, which
# keeps that room for itself (a strut), as panels and docks do. The card starts above it, the
# least way from (1100, 400); a taller dock that comes later moves it clear of that one too.
source "$(dirname "$0")/session.sh"
require dzen2
start_session

# A dzen2 bar as a dock, kept by the test (-p: it stays when its input ends); $1 its top, $2
# its height, across the whole screen. Its strut says where it is; openbox places it as a new
# window all the same, so it is then moved there.
start_dock() {
    dzen2 -p -dock -x 0 -y "$1" -w 1920 -h "$2" -bg '#202020' </dev/null >/dev/null 2>&1 &
    DOCK_PID=$!
    session_pids+=("$DOCK_PID")
    local dock
    wait_for 10 xdotool search --onlyvisible --pid "$DOCK_PID" || fail "the dock did not appear"
    dock=$(xdotool search --onlyvisible --pid "$DOCK_PID" | sed -n 1p)
    xdotool windowmove --sync "$dock" 0 "$1"
}
work_area() { xprop -root _NET_WORKAREA | sed -n 's/.* = \([0-9]*, [0-9]*, [0-9]*, [0-9]*\).*/\1/p'; }

start_dock 700 380
wait_for 10 sh -c "xprop -root _NET_WORKAREA | grep -q '= 0, 0, 1920, 700'" \
    || fail "openbox did not keep the dock's room: work area $(work_area)"
start_tolvane
read -r x y <<<"$(window_position)"
screenshot beside-dock
[[ "$x $y" == "1100 300" ]] || fail "beside a dock from 700 down, the card is at $x,$y, not 1100,300"

# The dock goes and a taller one comes, from 600 down: the card, at 300, moves above it.
kill "$DOCK_PID"
wait "$DOCK_PID" || true
start_dock 600 480
wait_for 10 sh -c "xprop -root _NET_WORKAREA | grep -q '= 0, 0, 1920, 600'" \
    || fail "openbox did not keep the second dock's room: work area $(work_area)"
wait_for 5 sh -c "xwininfo -id $TOLVANE_WINDOW | grep -q 'Absolute upper-left Y: *200$'" \
    || fail "beside a dock from 600 down, the card is at $(window_position), not 1100,200"
read -r x y <<<"$(window_position)"
[[ "$x $y" == "1100 200" ]] || fail "beside a dock from 600 down, the card is at $x,$y, not 1100,200"
screenshot beside-taller-dock
exit_tolvane
echo "PASS: placed clear of a dock's strut, and moved clear of one that came later"
