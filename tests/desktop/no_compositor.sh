#!/usr/bin/env bash
# Without a compositor transparency is lost, so the corners show black, but the card draws.
TOLVANE_NO_COMPOSITOR=1
source "$(dirname "$0")/session.sh"
start_session
start_tolvane
screenshot desktop
colour_near "$(pixel desktop 1300 700)" "$(pixel desktop 10 10)" 40 && fail "the card is not drawn"
colour_near "$(pixel desktop 1300 700)" "0 0 0" 60 && fail "the card is black"
exit_tolvane
echo "PASS: the card draws without a compositor"
