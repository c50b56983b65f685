#!/usr/bin/env bash
# A window manager that says it moves windows (_NET_WM_MOVERESIZE in _NET_SUPPORTED) and then
# never takes the pointer: once its chance has passed, the card follows the pointer itself,
# holding it, so that a jump of the pointer out of the card still moves the card, and letting it
# go with the release; and so again in a second drag. POINTER_DRIVER says whether the pointer is held.
TOLVANE_NO_WM=1
source "$(dirname "$0")/session.sh"
: "${POINTER_DRIVER:?path of the pointer driver}"
start_session
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WM_MOVERESIZE
start_tolvane
[[ $(window_position) == "1100 400" ]] || fail "the card starts at $(window_position)"

# Double press at (1200, 500), held; the first motion offers the move; the second, after the
# offer has gone unanswered, starts the card's own; the third leaves the card's area.
xdotool mousemove 1200 500 click 1 sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove 1201 501 sleep 0.4 mousemove 1202 502 sleep 0.2 mousemove 1000 400 sleep 0.3
[[ $(window_position) == "900 300" ]] || fail "after the drag the card is at $(window_position), not 900 300"
xdotool mouseup 1 sleep 0.2 mousemove 1300 600 sleep 0.3
[[ $(window_position) == "900 300" ]] || fail "after the release the card moved on to $(window_position)"
[[ $(echo grab | "$POINTER_DRIVER") == free ]] || fail "after the release the card still holds the pointer"

# A second drag, from (1000, 400) on the card where it now is, holds the pointer as the first
# did: its jump out of the card moves the card too.
xdotool mousemove 1000 400 click 1 sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove 1001 401 sleep 0.4 mousemove 1002 402 sleep 0.2 mousemove 800 300 sleep 0.3
[[ $(window_position) == "700 200" ]] || fail "after a second drag the card is at $(window_position), not 700 200"
xdotool mouseup 1 sleep 0.2
[[ $(echo grab | "$POINTER_DRIVER") == free ]] || fail "after the second release the card still holds the pointer"

exit_tolvane
echo "PASS: the card follows the pointer when the window manager does not take it"
