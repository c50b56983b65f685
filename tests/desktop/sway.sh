#!/usr/bin/env bash
# The card on sway, headless, run as a sway user's programs are: with sway's own environment,
# where an X display (XWayland) answers too. It runs natively there, floats, frameless; a
# refresh tap changes the quest; a double press held and moved by (-200, -100) moves it so
# far; the exit tap ends it with status 0. A virtual pointer ($WAYLAND_POINTER) drives sway's seat.
# sway refuses to run as root: it runs as a user of the test's own, made and removed here.
source "$(dirname "$0")/session.sh"
((EUID == 0)) || skip "adding the user sway runs as needs root"
: "${WAYLAND_POINTER:?path of the waylandpointer driver}"
require sway swaymsg grim useradd userdel setpriv python3
add_test_user tolvane-sway-$$ TOLVANE WAYLAND_POINTER

# One 1920 x 1080 output; sway writes the environment it gives its programs.
config=$USER_RUNTIME/config
printf '%s\n' 'output HEADLESS-1 mode 1920x1080' "exec env > $USER_RUNTIME/environment" >"$config"
chown "$TEST_USER:" "$config"
"${as_user[@]}" env XDG_RUNTIME_DIR="$USER_RUNTIME" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$config" >"$ARTIFACTS/sway.log" 2>&1 &
sway_pid=$!
# The user goes once sway and the card, which run as the user, have ended.
cleanup_hooks+=("kill $sway_pid; wait $sway_pid; userdel $TEST_USER")
wait_for 10 grep -q '^SWAYSOCK=' "$USER_RUNTIME/environment" || fail "sway did not start: $(tail -5 "$ARTIFACTS/sway.log")"
mapfile -t environment < <(grep -E '^(WAYLAND_DISPLAY|DISPLAY|SWAYSOCK|XDG_RUNTIME_DIR)=' "$USER_RUNTIME/environment")
environment+=("${sanitizer_environment[@]}")
as_sway_user() { "${as_user[@]}" env "${environment[@]}" "$@"; }

# The pointer, driven by the commands written to it (see waylandpointer.cpp).
coproc POINTER { exec "${as_user[@]}" env "${environment[@]}" "$WAYLAND_POINTER" 2>"$ARTIFACTS/pointer.log"; }
cleanup_hooks=("kill $POINTER_PID; wait $POINTER_PID" "${cleanup_hooks[@]}")
pointer() { printf '%s\n' "$@" >&"${POINTER[1]}"; }

"${as_user[@]}" env "${environment[@]}" "$TOLVANE" >"$ARTIFACTS/tolvane.stdout" \
    2>"$ARTIFACTS/tolvane.stderr" &
TOLVANE_PID=$!
cleanup_hooks=("kill $TOLVANE_PID 2>/dev/null; wait $TOLVANE_PID" "${cleanup_hooks[@]}")

# The card's node in sway's tree: "type x y width height border shell" of the window itself.
card() {
    as_sway_user swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "org.tolvane.Tolvane" or (node.get("window_properties") or {}).get("class") == "tolvane":
        r = node["rect"]
        print(node["type"], r["x"], r["y"], r["width"], r["height"], node["border"], node.get("shell"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

for _ in $(seq 100); do [[ -n $(card) ]] && break; sleep 0.1; done
[[ -n $(card) ]] || fail "the card did not appear on sway"
sleep 0.5
read -r type x y width height border shell <<<"$(card)"
echo "on sway: $type at $x,$y, ${width}x$height, border $border, through $shell"
[[ $type == floating_con ]] || fail "the card is not floating: $type"
[[ $shell == xdg_shell ]] || fail "the card runs through $shell, not natively"
[[ "$width $height" == "400 400" ]] || fail "the card is ${width}x$height"
[[ $border == none || $border == csd ]] || fail "sway draws a $border border around the card"

tap() {
    pointer "at $1 $2" "sleep 200" press release
    sleep 0.7
}

before=$(quest_changes)
tap $((x + 355)) $((y + 355))
(($(quest_changes) > before)) || fail "refresh did not answer"

# Press, release, press again and hold; move by (-200, -100); release.
pointer "at $((x + 150)) $((y + 200))" "sleep 200" press release "sleep 100" press "sleep 100"
# The first motion as small as a real mouse's first report: it is the one that hands the move
# to sway.
pointer "by -2 -1" "sleep 100"
for _ in $(seq 9); do
    pointer "by -22 -11" "sleep 40"
done
pointer "sleep 200" release
sleep 1
read -r _ x2 y2 _ <<<"$(card)"
as_sway_user grim - >"$ARTIFACTS/after-drag.png"
((x2 >= x - 204 && x2 <= x - 196 && y2 >= y - 104 && y2 <= y - 96)) \
    || fail "after the drag the card is at $x2,$y2, not $((x - 200)),$((y - 100))"

tap $((x2 + 295)) $((y2 + 355))
expect_exit_zero "the exit tap" 2
echo "PASS: natively on sway: floats frameless, refreshes, drags by the pointer's offset, exits"
