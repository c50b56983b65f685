#!/usr/bin/env bash
# Alt+F7 hands the window to the window manager's keyboard move, as for other windows: the
# arrow keys then move it and Return ends the move.
source "$(dirname "$0")/session.sh"
start_session
start_tolvane
xdotool windowactivate --sync "$TOLVANE_WINDOW"

read -r x0 y0 <<<"$(window_position)"
xdotool key alt+F7 sleep 0.3 key Left Left Left Up Up sleep 0.2 key Return sleep 0.3
read -r x y <<<"$(window_position)"
((x < x0 && y < y0)) || fail "window at $x,$y after a keyboard move from $x0,$y0"
echo "moved from $x0,$y0 to $x,$y"

# The keys went to the window manager, not to the card: it still answers its own.
screenshot after-move
exit_tolvane
echo "PASS: Alt+F7 and the arrow keys moved the window"
