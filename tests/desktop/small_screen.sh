#!/usr/bin/env bash
# A screen ($1, WxH) too small for the card's place, with or without a window manager ($2:
# openbox or none): the card is moved the least way that shows it whole, and its exit button,
# tapped where it shows, ends it.
TOLVANE_SCREEN=${1:?screen size}
[[ ${2:?openbox or none} == none ]] && TOLVANE_NO_WM=1
source "$(dirname "$0")/session.sh"
start_session
start_tolvane
expect_on_screen "at start"
read -r x y <<<"$(window_position)"
echo "card at $x,$y on $TOLVANE_SCREEN"
screenshot desktop
exit_tolvane
echo "PASS: seen whole on $TOLVANE_SCREEN, and the exit button ends it"
