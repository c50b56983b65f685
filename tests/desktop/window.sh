#!/usr/bin/env bash
# The real window: where it lands, its shape, its hints, and the desktop showing through.
source "$(dirname "$0")/session.sh"
start_session
start_tolvane

read -r x y <<<"$(window_position)"
[[ "$x $y" == "1100 400" ]] || fail "window at $x,$y, expected 1100,400"
info=$(xwininfo -id "$TOLVANE_WINDOW")
grep -q 'Width: 400' <<<"$info" || fail "width: $info"
grep -q 'Height: 400' <<<"$info" || fail "height: $info"
grep -q 'Depth: 32' <<<"$info" || fail "not a 32-bit window: $info"

props=$(xprop -id "$TOLVANE_WINDOW")
grep -q '_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" || fail "taskbar entry: $props"
# Motif hints: flags, functions, decorations. Decorations are requested and none are wanted.
grep -Eq '_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = 0x2, 0x[0-9a-f]+, 0x0,' <<<"$props" \
    || fail "decorations: $(grep MOTIF <<<"$props")"
# No frame: the window manager's parent sits exactly where the client does.
frame=$(xwininfo -id "$TOLVANE_WINDOW" -frame | awk '/Absolute upper-left/ {printf "%s ", $4}')
[[ "$frame" == "1100 400 " ]] || fail "window frame at $frame"

screenshot desktop
/usr/bin/convert "$ARTIFACTS/desktop.png" -crop 400x400+1100+400 +repage "$ARTIFACTS/card.png"
expect_clear_corners desktop
exit_tolvane

# A list of platforms, as Qt reads QT_QPA_PLATFORM: the first usable one is taken.
QT_QPA_PLATFORM='wayland;xcb' WAYLAND_DISPLAY='' start_tolvane
exit_tolvane
echo "PASS: window at 1100,400, 400x400, depth 32, frameless, no taskbar entry, clear corners;" \
    "QT_QPA_PLATFORM='wayland;xcb' runs on X"
