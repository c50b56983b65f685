#!/usr/bin/env bash
# Another user of the machine can neither reach the card nor keep it away: asking it to come
# forward, flooding the bus's socket with connections, and squatting the card's old socket name
# change nothing for the user's own starts.
source "$(dirname "$0")/session.sh"
((EUID == 0)) || { echo "SKIP: adding a second user needs root"; exit 77; }
require useradd userdel runuser dbus-send python3
start_session
other=tolvane-other-$$
useradd --no-create-home --shell /usr/sbin/nologin "$other"
cleanup_hooks+=("pkill -KILL -u $other; sleep 0.2; userdel $other")
as_other() { runuser -u "$other" -- env DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" "$@"; }

# Squats the name an earlier version of the card listened on, answering every caller "ok", and
# holds a thousand attempts at the session bus open, for 15 s.
as_other python3 - "$DBUS_SESSION_BUS_ADDRESS" "$(id -u)" "${DISPLAY}" <<'PY' &
import socket, sys, threading, time
address, uid, display = sys.argv[1:]
squatter = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
squatter.bind(f"\0tolvane-{uid}-x11{display}")
squatter.listen(64)
def answer():
    while True:
        peer, _ = squatter.accept()
        peer.recv(16)
        peer.sendall(b"ok\n")
        peer.close()
threading.Thread(target=answer, daemon=True).start()
path = address.split("path=", 1)[1].split(",")[0]
held, refused = [], 0
for _ in range(1000):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.connect(path)
        held.append(s)
    except OSError:
        refused += 1
print(f"other user: {len(held)} bus connections held, {refused} refused", flush=True)
time.sleep(15)
PY
flood=$!
session_pids+=("$flood")
sleep 1
kill -0 "$flood" || fail "the other user's squatter did not start"

# The user's own first start is not kept away.
start_tolvane
fds_before=$(ls "/proc/$TOLVANE_PID/fd" | wc -l)

xdotool windowminimize --sync "$TOLVANE_WINDOW"
status=0
as_other dbus-send --session --print-reply --dest=org.tolvane.Tolvane.x11_3A${DISPLAY#:} \
    /org/tolvane/Tolvane org.freedesktop.Application.Activate dict:string:variant: \
    >"$ARTIFACTS/other-activate.out" 2>&1 || status=$?
cat "$ARTIFACTS/other-activate.out"
((status != 0)) || fail "the other user reached the card"
sleep 0.5
xwininfo -id "$TOLVANE_WINDOW" | grep -q 'Map State: IsViewable' \
    && fail "the other user's request brought the card forward"

# The user's own second start still brings the card forward, at once.
status=0
timeout 10 "$TOLVANE" >"$ARTIFACTS/second.out" 2>&1 || status=$?
((status == 0)) || fail "the second start ended with $status: $(cat "$ARTIFACTS/second.out")"
wait_for 2 sh -c "xwininfo -id $TOLVANE_WINDOW | grep -q 'Map State: IsViewable'" \
    || fail "the second start did not bring the card forward"
windows=$(xdotool search --onlyvisible --class '^tolvane$' | wc -l)
((windows == 1)) || fail "$windows card windows"
fds_after=$(ls "/proc/$TOLVANE_PID/fd" | wc -l)
((fds_after <= fds_before + 2)) || fail "open descriptors went from $fds_before to $fds_after"
exit_tolvane
echo "PASS: another user neither reaches the card nor keeps it away ($fds_before -> $fds_after descriptors)"
