#!/usr/bin/env bash
# The card's controls driven with a real pointer: drag, hover, refresh and exit.
source "$(dirname "$0")/session.sh"
start_session
start_tolvane

# Double press and hold, then drag: the window follows the pointer.
drag_card
sleep 0.3
expect_position 1199 479 "after the drag"
xdotool mousemove 1450 750 sleep 0.3
expect_position 1199 479 "after the button was released"

# A plain double click with no hold leaves no move behind.
xdotool mousemove 1250 550 click --repeat 2 --delay 80 1 sleep 0.2 mousemove 1350 650 sleep 0.1 \
    mousemove 1400 700 sleep 0.3
expect_position 1199 479 "after a plain double click"

read -r x y <<<"$(window_position)"
refresh_x=$((x + 355)) refresh_y=$((y + 355))
text_region="340x150+$((x + 30))+$((y + 45))"
icon_region="60x60+$((x + 325))+$((y + 325))"

# Pointing at refresh nudges its icon at once.
screenshot before-hover
xdotool mousemove "$refresh_x" "$refresh_y" sleep 0.5
screenshot after-hover
(($(pixels_changed before-hover after-hover "$icon_region") > 50)) || fail "hover did not turn the icon"

# A refresh tap shows another quest; the same one may come up again, so allow a few taps.
changed=0
for attempt in 1 2 3; do
    xdotool click 1 sleep 0.5
    screenshot "refresh-$attempt"
    if (($(pixels_changed after-hover "refresh-$attempt" "$text_region") > 50)); then
        changed=1
        break
    fi
done
((changed)) || fail "refresh did not change the quest"

# Exit ends the process, with status 0, within a second.
exit_tolvane
echo "PASS: drag, release, plain double click, hover, refresh and exit"
