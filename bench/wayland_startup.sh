#!/usr/bin/env bash
# Start-up and memory of the card on one Wayland compositor, headless sway, two ways: natively
# (a layer surface, where the build has layer-shell-qt: Debian 13) and as an X11 window through
# XWayland. The X11 card is timed both where XWayland must first start (sway starts it for the
# first X client) and where it already runs. As root: sway runs as a user made for the run and
# removed after it, with a configuration of the run's own.
# Usage: [RUNS=n] bench/wayland_startup.sh [build folder]   (default: 7 runs each, in build;
# needs tolvane-probe)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export TOLVANE=$build/tests/tolvane-probe ARTIFACTS=$build/bench/wayland_startup
source "$here/../tests/desktop/session.sh"
source "$here/figures.sh"
((EUID == 0)) || skip "adding the user sway runs as needs root"
require sway Xwayland xprop useradd userdel setpriv dbus-daemon
add_test_user tolvane-bench-$$ TOLVANE
runs=${RUNS:-7}

read -r bus_pid < <("${as_user[@]}" dbus-daemon --session --fork \
    --address="unix:path=$USER_RUNTIME/bus" --print-pid=1)
# XWayland started for the first X client only, as sway does unless told otherwise.
printf '%s\n' 'output HEADLESS-1 mode 1920x1080' 'xwayland enable' \
    "exec sh -c 'env > $USER_RUNTIME/environment.part && mv $USER_RUNTIME/environment.part $USER_RUNTIME/environment'" \
    >"$USER_RUNTIME/config"
chown "$TEST_USER:" "$USER_RUNTIME/config"
"${as_user[@]}" env HOME="$USER_RUNTIME" XDG_RUNTIME_DIR="$USER_RUNTIME" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$USER_RUNTIME/config" \
    >"$ARTIFACTS/sway.log" 2>&1 &
sway_pid=$!
cleanup_hooks+=("kill $sway_pid; wait $sway_pid; kill $bus_pid; userdel $TEST_USER")
wait_for 20 test -s "$USER_RUNTIME/environment" || fail "sway did not start: $(tail -5 "$ARTIFACTS/sway.log")"
mapfile -t environment < <(grep -E '^(WAYLAND_DISPLAY|DISPLAY|SWAYSOCK|XDG_RUNTIME_DIR)=' "$USER_RUNTIME/environment")
environment+=(HOME="$USER_RUNTIME" LANG=C.UTF-8 DBUS_SESSION_BUS_ADDRESS="unix:path=$USER_RUNTIME/bus")

# Starts the card with the environment given, waits for its first frame, and prints
# "ms-to-first-frame rss-KiB pss-KiB platform"; the card is ended after.
launch() {
    local output=$ARTIFACTS/run.out start pid painted platform
    : >"$output"
    start=$(date +%s%N)
    "${as_user[@]}" env "${environment[@]}" "$@" "$TOLVANE" >"$output" 2>"$ARTIFACTS/run.err" &
    pid=$!
    session_pids+=("$pid")
    wait_for 20 grep -q '^painted' "$output" || fail "the card did not paint: $(tail -3 "$ARTIFACTS/run.err")"
    painted=$(awk '/^painted/ {print $2; exit}' "$output")
    sleep 2
    read -r rss pss < <(awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} END {print r, p}' "/proc/$pid/smaps_rollup")
    # Which way it went: Qt's platform plugin it loaded.
    platform=x11
    grep -q 'platforms/libqwayland' "/proc/$pid/maps" && platform=native
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((painted - start) / 1000000)) $rss $pss $platform"
}

# The first X client: XWayland starts for it.
read -r cold_ms _ _ _ < <(launch QT_QPA_PLATFORM=xcb)
# An X client that stays, so that XWayland stays for the runs after.
"${as_user[@]}" env "${environment[@]}" xprop -root -spy >/dev/null 2>&1 &
session_pids+=("$!")

declare -A ms rss pss
for ((run = 0; run < runs; run++)); do
    for way in native x11; do
        [[ $way == native ]] && choice=() || choice=(QT_QPA_PLATFORM=xcb)
        read -r m r p platform < <(launch "${choice[@]}")
        [[ $platform == "$way" ]] || fail "asked for the $way card, got the $platform one"
        ms[$way]+="$m " rss[$way]+="$r " pss[$way]+="$p "
    done
done

printf '%-40s %10s %10s\n' "median of $runs runs, on sway" native x11
for row in "exec to first frame (ms):ms" "resident memory (KiB):rss" "proportional memory (KiB):pss"; do
    declare -n figures=${row#*:}
    printf '%-40s %10s %10s\n' "${row%:*}" "$(median_of "${figures[native]}")" "$(median_of "${figures[x11]}")"
    unset -n figures
done
echo "the first X11 card, XWayland starting for it: $cold_ms ms to its first frame"
