#!/usr/bin/env bash
# The screen shrinks under the card (a resolution change, a monitor unplugged): with no window
# manager to help, the card brings itself back within 3 s.
TOLVANE_NO_WM=1
source "$(dirname "$0")/session.sh"
require xrandr
start_session
start_tolvane
read -r x y <<<"$(window_position)"
[[ "$x $y" == "1100 400" ]] || fail "card at $x,$y before the change"

# Xvfb cannot change its one output's mode: a 1024 x 768 monitor takes the output's place, as
# when a laptop's panel replaces a large monitor, and the screen shrinks to it (Xvfb reports an
# error as it turns the output off, but shrinks).
xrandr --setmonitor small 1024/259x768/194+0+0 none
xrandr --fb 1024x768 >/dev/null 2>&1 || true
[[ $(xdpyinfo | awk '/dimensions:/ {print $2}') == 1024x768 ]] || fail "the screen did not shrink"
wait_for 3 on_screen || fail "card at $(window_position) three seconds after the screen shrank"
read -r x y <<<"$(window_position)"
echo "card back at $x,$y"
screenshot desktop
exit_tolvane
echo "PASS: back on the shrunk screen, and the exit button ends it"
