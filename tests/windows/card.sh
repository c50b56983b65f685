#!/usr/bin/env bash
# The card on Windows, under Wine, as its setup program installs it: where it lands, its shape and
# the desktop through its corners, a tool window to Windows itself, its quest and buttons, the
# double-press drag, F5, one card for a second start, and Ctrl+Q and the exit tap.
source "$(dirname "$0")/session.sh"
: "${WINDOWSTYLE:?path of the window-style helper}"
start_wine
install_tolvane
start_tolvane

read -r x y <<<"$(window_position)"
[[ "$x $y" == "1100 400" ]] || fail "window at $x,$y, expected 1100,400"
[[ $(window_size) == 400x400 ]] || fail "window of $(window_size), expected 400x400"
xwininfo -id "$TOLVANE_WINDOW" | grep -q 'Depth: 32' || fail "not a 32-bit window"
# As Windows holds it: a tool window, which the taskbar leaves out, and not topmost.
styles=$(wine_output "$WINDOWSTYLE")
[[ $styles == "1100 400 400 400 toolwindow" ]] || fail "Windows holds the card's windows as: $styles"

screenshot desktop
expect_clear_corners desktop
# The exit button is red and the refresh button green, each at its place.
read -r r g b <<<"$(pixel desktop 1383 755)"
((r > 150 && g < 120)) || fail "no exit button: $r $g $b"
read -r r g b <<<"$(pixel desktop 1455 755)"
((g > 100 && r < 100)) || fail "no refresh button: $r $g $b"
# The quest's ink is on the card. (Qt's warnings do not reach this test under Wine, whatever Qt
# and Wine are told: tst_typeface shows that the face loads on Windows.)
text_region=340x150+1130+445
dark=$(/usr/bin/convert "$ARTIFACTS/desktop.png" -crop "$text_region" +repage -colorspace Gray \
    -threshold 35% -negate -format '%[fx:int(mean*w*h)]' info:)
((dark > 200)) || fail "no quest on the card: $dark dark pixels"

# Double press and hold, then drag: the window follows the pointer's travel.
drag_card
expect_position 1199 479 "after the drag"
xdotool mousemove 1450 750 sleep 0.3
expect_position 1199 479 "after the button was released"

# The drag's presses gave it the keyboard: F5 shows another quest (the same one may come again).
screenshot before-f5
changed=0
for attempt in 1 2 3; do
    xdotool key F5 sleep 0.6
    screenshot "f5-$attempt"
    if (($(pixels_changed before-f5 "f5-$attempt" 340x150+1229+524) > 50)); then
        changed=1
        break
    fi
done
((changed)) || fail "F5 did not change the quest"

# A second start ends with 0 and leaves the one card, alive.
status=0
timeout 20 "$TOLVANE" >"$ARTIFACTS/second.out" 2>&1 || status=$?
((status == 0)) || fail "the second start ended with $status: $(cat "$ARTIFACTS/second.out")"
kill -0 "$TOLVANE_PID" || fail "the first card ended at the second start"
cards_shown 1 || fail "$(card_windows) card windows after the second start"

# Ctrl+Q ends it with 0, and so does the exit tap.
xdotool mousemove 1300 600 click 1 sleep 0.3 key ctrl+q
expect_exit_zero "Ctrl+Q" 5
start_tolvane
exit_tolvane 5
echo "PASS: at 1100,400, 400x400, a tool window, clear corners, a quest and both buttons; drag," \
    "F5, a second start, Ctrl+Q and the exit tap"
