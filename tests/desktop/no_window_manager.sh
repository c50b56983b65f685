#!/usr/bin/env bash
# With no window manager the card still shows in its place; a drag is refused once, on stderr,
# and everything else goes on working.
TOLVANE_NO_WM=1
source "$(dirname "$0")/session.sh"
start_session
start_tolvane

read -r x y <<<"$(window_position)"
[[ "$x $y" == "1100 400" ]] || fail "window at $x,$y, expected 1100,400"

xdotool mousemove 1200 500 click 1 sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove 1210 510 sleep 0.1 mousemove 1250 550 sleep 0.1 mouseup 1 sleep 0.3
refusals=$(grep -c 'start drag failed' "$ARTIFACTS/tolvane.stderr" || true)
((refusals == 1)) || fail "drag refusal reported $refusals times: $(cat "$ARTIFACTS/tolvane.stderr")"
read -r x y <<<"$(window_position)"
[[ "$x $y" == "1100 400" ]] || fail "window moved to $x,$y"

screenshot before-refresh
xdotool mousemove 1455 755 sleep 0.2 click 1 sleep 0.5
screenshot after-refresh
(($(pixels_changed before-refresh after-refresh 60x60+1425+725) > 50)) || fail "refresh did not spin"
exit_tolvane
echo "PASS: placed, drag refused once, refresh and exit still work"
