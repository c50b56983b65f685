#!/usr/bin/env bash
# The card's requests to the X server and its window manager, read by X11_REQUESTS, a test that
# is itself the window manager of a display with none.
TOLVANE_NO_WM=1 TOLVANE_NO_COMPOSITOR=1
source "$(dirname "$0")/session.sh"
: "${X11_REQUESTS:?path of the request test}"
start_session
"$X11_REQUESTS" || fail "the window manager did not get what the card asked"
