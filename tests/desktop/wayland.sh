#!/usr/bin/env bash
# Wayland sessions, on a headless compositor ($1: weston or mutter) with XWayland:
# - with WAYLAND_DISPLAY and DISPLAY, the card is an X client on XWayland (on mutter, at
#   (1100, 400) and out of the taskbar, as on X11);
# - with WAYLAND_DISPLAY alone, a native Wayland window appears, paints and lives, and on mutter
#   a second start from a launcher hands the card its activation token;
# - with WAYLAND_DISPLAY alone and Qt's Wayland plugin out of reach, one plain line and
#   status 1, not an abort.
source "$(dirname "$0")/session.sh"
compositor=${1:?weston or mutter}
require "$compositor" Xwayland xdotool xwininfo xprop unshare dbus-daemon
: "${TOLVANE_PROBE:?path of the probe build, which prints its first frame}"
platforms=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqxcb.so' | sed -n 1p)")
ls "$platforms"/libqwayland*.so >/dev/null 2>&1 || skip "missing Debian packages: qt6-wayland"
((EUID == 0)) || skip "hiding Qt's Wayland plugin needs root"

log=$ARTIFACTS/$compositor.log
# Emptied first: the waits below must not read the last run's.
: >"$log"
: >"$ARTIFACTS/native.out"
if [[ $compositor == weston ]]; then
    weston --backend=headless-backend.so --xwayland --socket=wayland-tolvane >"$log" 2>&1 &
    weston_pid=$!
    session_pids+=("$weston_pid")
    wait_for 10 grep -q 'xserver listening on display' "$log" || fail "weston did not start"
    x_display=$(grep -o 'listening on display :[0-9]*' "$log" | grep -o ':[0-9]*')
    wayland_display=wayland-tolvane
else
    start_mutter 1920x1080
    x_display=$MUTTER_X_DISPLAY
    wayland_display=$MUTTER_WAYLAND_DISPLAY
fi
echo "$compositor: Wayland $wayland_display, XWayland $x_display"

# Wayland alone: a native window that the compositor exposes and the card paints. Its requests
# are logged: they show which activation token it hands on.
WAYLAND_DISPLAY=$wayland_display WAYLAND_DEBUG=client "$TOLVANE_PROBE" >"$ARTIFACTS/native.out" \
    2>"$ARTIFACTS/native.err" &
probe=$!
session_pids+=("$probe")
wait_for 15 grep -q '^painted' "$ARTIFACTS/native.out" \
    || fail "no native frame: $(tail -5 "$ARTIFACTS/native.err")"
sleep 1
kill -0 "$probe" || fail "the native card ended: $(tail -5 "$ARTIFACTS/native.err")"
echo "Wayland alone: a native window, painted, still running"
# On mutter, which offers activation, a start from a launcher brings the card forward with the
# launcher's token.
if [[ $compositor == mutter ]]; then
    token=tolvane-launcher-$$
    # It ends as programs do, so a sanitizer build checks its leaks: with whole stacks through
    # libwayland, which keeps no frame pointers, so that the suppressions can name Qt's frames.
    WAYLAND_DISPLAY=$wayland_display XDG_ACTIVATION_TOKEN=$token \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:fast_unwind_on_malloc=0} timeout 10 "$TOLVANE" \
        >"$ARTIFACTS/second.out" 2>&1 || fail "a start with an activation token ended with status $?: $(tail -5 "$ARTIFACTS/second.out")"
    wait_for 5 asked_activation_with "$token" "$ARTIFACTS/native.err" || fail "the native card did not ask to be activated with the launcher's token"
    echo "a second start from a launcher: the card asks to be activated with its token"
fi
kill "$probe"
wait "$probe" 2>/dev/null || true

# Wayland alone, Qt's Wayland plugin out of reach.
mkdir -p "$ARTIFACTS/xcb-only"
cp "$platforms/libqxcb.so" "$ARTIFACTS/xcb-only/"
status=0
output=$(WAYLAND_DISPLAY=$wayland_display unshare -m sh -c \
    'mount --bind "$1" "$2" && exec "$3"' sh "$ARTIFACTS/xcb-only" "$platforms" "$TOLVANE" 2>&1) \
    || status=$?
echo "without the plugin: status $status: $output"
((status == 1)) || fail "status $status"
[[ $(wc -l <<<"$output") == 1 && $output == *"needs a graphical desktop"*"qt6-wayland"* ]] \
    || fail "printed: $output"

# Both displays: an X client on XWayland. weston 14 (Debian 13) itself crashes when an X window
# that asked for its place goes away, whatever the client: a plain one (xmessage) tells.
if [[ $compositor == weston ]]; then
    DISPLAY=$x_display xmessage -geometry +1100+400 -timeout 1 "XWayland probe" >/dev/null 2>&1 || true
    if wait_for 3 sh -c "! kill -0 $weston_pid"; then
        echo "weston $(weston --version | grep -o '[0-9.]*$') died of a plain X window on its" \
            "XWayland: no X client can be tried there"
        echo "PASS: weston: native Wayland, and a plain line without Qt's Wayland support"
        exit 0
    fi
fi
DISPLAY=$x_display WAYLAND_DISPLAY=$wayland_display "$TOLVANE" \
    >"$ARTIFACTS/xwayland.out" 2>&1 &
TOLVANE_PID=$!
session_pids+=("$TOLVANE_PID")
export DISPLAY=$x_display
wait_for 15 cards_shown 1 --all || fail "no X window on XWayland"
window=$(tolvane_windows --all)
kill -0 "$TOLVANE_PID" || fail "tolvane ended"
if [[ $compositor == mutter ]]; then
    TOLVANE_WINDOW=$window
    wait_for 5 sh -c "xwininfo -id $window | grep -q 'Map State: IsViewable'" || fail "not shown"
    read -r x y <<<"$(window_position)"
    [[ "$x $y" == "1100 400" ]] || fail "XWayland window at $x,$y"
    xprop -id "$window" _NET_WM_STATE | grep _NET_WM_STATE_SKIP_TASKBAR >/dev/null \
        || fail "XWayland window in the taskbar: $(xprop -id "$window" _NET_WM_STATE)"
    sleep 0.3 # first frame
    import -window "$window" "$ARTIFACTS/xwayland-card.png"
fi
echo "both displays: an X client on XWayland"
kill "$TOLVANE_PID"
wait "$TOLVANE_PID" 2>/dev/null || true

echo "PASS: $compositor: XWayland, native Wayland, and a plain line without Qt's Wayland support"
