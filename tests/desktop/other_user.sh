#!/usr/bin/env bash
# Another user of the machine can neither reach the card nor keep it away: the session bus's
# socket is open to them, as it is wherever its folder lets others in, and the bus itself
# refuses their Activate and keeps a thousand of their half-open connections from mattering to
# the user's own starts.
source "$(dirname "$0")/session.sh"
((EUID == 0)) || skip "adding a second user needs root"
require useradd userdel setpriv dbus-send python3
start_session
# The socket's folder lets anyone through to the socket: what stops the other user is the bus.
bus_socket=${DBUS_SESSION_BUS_ADDRESS#unix:path=}
bus_socket=${bus_socket%%,*}
chmod 711 "$(dirname "$bus_socket")"
other=tolvane-other-$$
useradd --no-create-home --shell /usr/sbin/nologin "$other"
as_other=(setpriv --reuid="$other" --regid="$other" --init-groups --reset-env --)

: >"$ARTIFACTS/flood.out" # not the last run's, which the wait below would read
# Holds a thousand connections to the session bus's socket open, for 15 s.
"${as_other[@]}" python3 - "$bus_socket" >"$ARTIFACTS/flood.out" 2>&1 <<'PY' &
import socket, sys, time
held, refused = [], 0
for _ in range(1000):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.connect(sys.argv[1])
        held.append(s)
    except OSError:
        refused += 1
print(f"{len(held)} held {refused} refused", flush=True)
time.sleep(15)
PY
flood=$!
cleanup_hooks+=("kill $flood; wait $flood; userdel $other")
wait_for 5 grep -q held "$ARTIFACTS/flood.out" || fail "the other user's flood did not start"
cat "$ARTIFACTS/flood.out"
grep -qx '1000 held 0 refused' "$ARTIFACTS/flood.out" \
    || fail "the other user could not reach the bus's socket: $(cat "$ARTIFACTS/flood.out")"

# The user's own first start is not kept away.
start_tolvane
fds_before=$(ls "/proc/$TOLVANE_PID/fd" | wc -l)

xdotool windowminimize --sync "$TOLVANE_WINDOW"
status=0
"${as_other[@]}" env DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" dbus-send --session --print-reply --dest=org.tolvane.Tolvane.x11_3A${DISPLAY#:} \
    /org/tolvane/Tolvane org.freedesktop.Application.Activate dict:string:variant: \
    >"$ARTIFACTS/other-activate.out" 2>&1 || status=$?
cat "$ARTIFACTS/other-activate.out"
((status != 0)) || fail "the other user reached the card"
# Through to the socket, then turned away by the bus.
grep -q 'Failed to open connection to "session" message bus' "$ARTIFACTS/other-activate.out" \
    && ! grep -qi 'permission denied' "$ARTIFACTS/other-activate.out" \
    || fail "the other user was not turned away by the bus"
sleep 0.5
xwininfo -id "$TOLVANE_WINDOW" | grep 'Map State: IsViewable' >/dev/null \
    && fail "the other user's request brought the card forward"

# The user's own second start still brings the card forward, at once.
status=0
timeout 10 "$TOLVANE" >"$ARTIFACTS/second.out" 2>&1 || status=$?
((status == 0)) || fail "the second start ended with $status: $(cat "$ARTIFACTS/second.out")"
wait_for 2 sh -c "xwininfo -id $TOLVANE_WINDOW | grep -q 'Map State: IsViewable'" \
    || fail "the second start did not bring the card forward"
windows=$(card_windows)
((windows == 1)) || fail "$windows card windows"
fds_after=$(ls "/proc/$TOLVANE_PID/fd" | wc -l)
((fds_after <= fds_before + 2)) || fail "open descriptors went from $fds_before to $fds_after"
exit_tolvane
echo "PASS: another user neither reaches the card nor keeps it away ($fds_before -> $fds_after descriptors)"
