# shellcheck shell=bash
# Sourced by the desktop tests: a private X display with openbox and picom, torn down by
# process id when the test ends, and a private session bus, as a desktop session has. Set
# TOLVANE_NO_WM=1 or TOLVANE_NO_COMPOSITOR=1 to leave one out, TOLVANE_SCREEN=WxH for another
# screen size than 1920x1080.
set -euo pipefail

: "${TOLVANE:?path of the tolvane binary}"
: "${ARTIFACTS:?folder for screenshots}"
mkdir -p "$ARTIFACTS"
rm -f "$ARTIFACTS/tolvane.stdout" "$ARTIFACTS/tolvane.stderr"

# The real window is wanted, whatever the caller runs widget tests with.
unset QT_QPA_PLATFORM

# Every test runs in a home and runtime folder of its own, made afresh from home/, the
# configuration the tests bring for each window manager and compositor. Nothing the machine or
# the caller has set up (~/.config, XDG_CONFIG_HOME, /etc/xdg's autostart entries, panels and
# window-manager settings) reaches what a test starts.
export HOME=$ARTIFACTS/home XDG_RUNTIME_DIR=$ARTIFACTS/runtime
rm -rf "$HOME" "$XDG_RUNTIME_DIR"
cp -r "$(dirname "${BASH_SOURCE[0]}")/home" "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
# The system's configuration folders too are the test's (XDG_CONFIG_DIRS may not be empty).
export XDG_CONFIG_DIRS=$XDG_CONFIG_HOME
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SWAYSOCK I3SOCK \
    XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION ICEWM_PRIVCFG

# Under pipefail, `writer | grep -q` (or `| head`) fails whenever the reader has its answer
# before the writer is done, which then dies of SIGPIPE: the tests' readers read everything
# (`grep ... >/dev/null`, `sed -n 1p`).

ROOT_COLOUR='#3366aa'
# The card's WM_CLASS, as xdotool matches it: Wine names a window's class for its program's file.
card_class='^tolvane$'
session_pids=()
cleanup_hooks=() # commands run when the test ends, before the servers stop

stop_session() {
    local pid hook
    for hook in "${cleanup_hooks[@]}"; do
        eval "$hook" || true
    done
    # Some window managers (fluxbox) now and then hang as they end: 2 s, then they are killed.
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        pid=${session_pids[i]}
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 40); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_session EXIT
# A command of the test itself that fails outside a check ends it (set -e): CI's log says which.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND (status $?)" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    # What the card itself reported (a sanitizer's report ends up here), for CI's log.
    if [[ -s $ARTIFACTS/tolvane.stderr ]]; then
        echo "--- tolvane's stderr, last 60 lines:" >&2
        tail -n 60 "$ARTIFACTS/tolvane.stderr" >&2
    fi
    exit 1
}

# Polls a command for up to $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Skips the test (status 77, which CTest reports as skipped), saying why. Where every tool is
# installed (TOLVANE_ALL_TOOLS=1, as scripts/test.sh and CI run), a skip is a fault: it fails.
skip() {
    if [[ ${TOLVANE_ALL_TOOLS:-0} == 1 ]]; then
        echo "FAIL: would skip, but every test must run here: $*" >&2
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}

# The Debian package of each tool the tests use, where it is not named after it.
declare -A package_of=(
    [Xvfb]=xvfb [xdpyinfo]=x11-utils [xwininfo]=x11-utils [xprop]=x11-utils
    [import]=imagemagick [convert]=imagemagick [compare]=imagemagick [xrandr]=x11-xserver-utils
    [dbus-send]=dbus-bin [dbus-launch]=dbus-x11 [Xwayland]=xwayland
    [/usr/libexec/at-spi-bus-launcher]=at-spi2-core [useradd]=passwd [userdel]=passwd
    [setpriv]=util-linux [unshare]=util-linux [script]=bsdutils [swaymsg]=sway [cpack]=cmake
    [groff]=groff-base [man]=man-db [dpkg-shlibdeps]=dpkg-dev [i3]=i3-wm
    [herbstclient]=herbstluftwm [desktop-file-validate]=desktop-file-utils
)

# Skips the test unless every command named exists, naming the packages to install.
require() {
    local missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("${package_of[$tool]:-$tool}")
    done
    ((${#missing[@]} == 0)) || skip "missing Debian packages: ${missing[*]}"
}

# A session bus of the test's own, stopped with the session. Its socket is in a folder only this
# user may enter, as a desktop session's is (/run/user/<uid>/bus).
start_bus() {
    [[ -z ${session_bus_started:-} ]] || return 0
    session_bus_started=1
    require dbus-daemon
    local address pid folder
    folder=$(mktemp -d)
    cleanup_hooks+=("rm -rf '$folder'")
    read -r address pid < <(dbus-daemon --session --fork --address="unix:path=$folder/bus" \
        --print-address=1 --print-pid=1 | paste -s -d ' ')
    session_pids+=("$pid")
    export DBUS_SESSION_BUS_ADDRESS=$address
}

# A user of the test's own, $1, for a compositor that will not run as root (sway) and the
# programs it starts: sets TEST_USER, USER_RUNTIME (a folder of that user's own, removed with
# the session) and as_user (the command that runs the rest of its line as that user). The user
# goes with userdel once what runs as it has ended. The user reaches nothing of the build's
# where the clone lies in a folder closed to others (root's home, a mktemp -d folder): the
# programs the variables named after $1 hold the paths of are copied into its folder, and the
# variables pointed at the copies; a sanitizer's suppressions likewise. The sanitizer's
# settings for what runs as the user are in sanitizer_environment ("NAME=value" words), with
# whole stacks through Qt's libraries, which keep no frame pointers, so that the suppressions of
# Qt's Wayland objects can match.
add_test_user() {
    TEST_USER=$1
    shift
    useradd --no-create-home --shell /usr/sbin/nologin "$TEST_USER"
    USER_RUNTIME=$(mktemp -d)
    chown "$TEST_USER:" "$USER_RUNTIME"
    chmod 700 "$USER_RUNTIME"
    cleanup_hooks+=("rm -rf '$USER_RUNTIME'")
    as_user=(setpriv --reuid="$TEST_USER" --regid="$TEST_USER" --init-groups --reset-env --)
    local name copy
    for name in "$@"; do
        copy=$USER_RUNTIME/$(basename "${!name}")
        install -o "$TEST_USER" -m 755 "${!name}" "$copy"
        printf -v "$name" '%s' "$copy"
    done
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
        install -o "$TEST_USER" -m 644 "${BASH_REMATCH[1]}" "$USER_RUNTIME/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$USER_RUNTIME/lsan.supp}
    fi
    [[ -z ${ASAN_OPTIONS:-} ]] || ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
    sanitizer_environment=()
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [[ -z ${!name:-} ]] || sanitizer_environment+=("$name=${!name}")
    done
}

# Headless mutter with XWayland, one virtual monitor per size given (WxH), on the session bus;
# sets MUTTER_X_DISPLAY, MUTTER_WAYLAND_DISPLAY and XAUTHORITY. Needs XDG_RUNTIME_DIR.
start_mutter() {
    require mutter Xwayland
    start_bus
    local log=$ARTIFACTS/mutter.log monitors=()
    for size in "$@"; do monitors+=(--virtual-monitor "$size"); done
    # Emptied first: the background shell may open it for mutter only after the wait below has
    # begun, which must not read the last test's.
    : >"$log"
    mutter --wayland --headless "${monitors[@]}" >"$log" 2>&1 &
    session_pids+=($!)
    started() { grep -q 'Using Wayland display name' "$log" && grep -q 'Using public X11 display' "$log"; }
    wait_for 10 started || fail "mutter did not start: $(tail -5 "$log")"
    MUTTER_X_DISPLAY=$(grep -o 'Using public X11 display :[0-9]*' "$log" | grep -o ':[0-9]*')
    MUTTER_WAYLAND_DISPLAY=$(grep -o "Using Wayland display name '[^']*'" "$log" | cut -d"'" -f2)
    wait_for 10 sh -c "ls '$XDG_RUNTIME_DIR'/.mutter-Xwaylandauth.*" || fail "no XWayland cookie"
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | sed -n 1p)
    export XAUTHORITY
}

start_session() {
    require Xvfb xdpyinfo hsetroot xdotool xwininfo xprop import convert compare
    start_bus
    [[ ${TOLVANE_NO_WM:-0} == 1 ]] || require openbox
    [[ ${TOLVANE_NO_COMPOSITOR:-0} == 1 ]] || require picom
    # Xvfb takes the first display free on this machine and says which: a display that only
    # looks free from here (another root's /tmp, a chroot's) is never shared.
    local numbered=$ARTIFACTS/xvfb.display
    rm -f "$numbered"
    Xvfb -displayfd 1 -screen 0 "${TOLVANE_SCREEN:-1920x1080}x24" -noreset -nolisten tcp \
        >"$numbered" 2>/dev/null &
    session_pids+=($!)
    wait_for 10 grep -q '^[0-9]' "$numbered" || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$numbered")"
    wait_for 10 xdpyinfo || fail "Xvfb did not start"
    hsetroot -solid "$ROOT_COLOUR" >/dev/null
    if [[ ${TOLVANE_NO_WM:-0} != 1 ]]; then
        openbox >/dev/null 2>&1 &
        session_pids+=($!)
        # openbox announces itself before it handles map requests, which it may then drop;
        # the work area is published once its start-up is done.
        wait_for 10 sh -c 'xprop -root _NET_WORKAREA | grep -q =' || fail "openbox did not start"
    fi
    [[ ${TOLVANE_NO_COMPOSITOR:-0} == 1 ]] || start_compositor
}

start_compositor() {
    require picom
    picom --backend xrender >/dev/null 2>&1 &
    session_pids+=($!)
    # picom names the window that holds the compositing selection after itself.
    wait_for 10 sh -c 'xwininfo -root -children | grep -q "\"picom\""' || fail "picom did not start"
}

# The ids of tolvane's shown windows on $DISPLAY (with --all, shown or not), a line each.
# xdotool walks the whole window tree and dies of BadWindow when another client destroys a window
# between listing it and looking into it, as a window manager or a starting program may: then
# it is asked again.
tolvane_windows() {
    local shown=(--onlyvisible) output
    [[ ${1:-} != --all ]] || shown=()
    for _ in $(seq 20); do
        if output=$(xdotool search "${shown[@]}" --class "$card_class" 2>&1); then
            echo "$output"
            return 0
        fi
        [[ $output == *"X Error"* ]] || return 0 # no such window
        sleep 0.05
    done
    echo "xdotool search failed 20 times: $output" >&2
    return 1
}

# How many windows tolvane shows; with --all, how many it has, shown or not.
card_windows() {
    tolvane_windows "$@" | wc -l
}

# Succeeds if tolvane shows $1 windows; with --all after it, if it has $1.
cards_shown() {
    [[ $(card_windows "${@:2}") == "$1" ]]
}

# Starts tolvane and waits for its window; sets TOLVANE_PID and TOLVANE_WINDOW. Its output
# goes to $ARTIFACTS/tolvane.stdout and tolvane.stderr.
start_tolvane() {
    "$TOLVANE" >"$ARTIFACTS/tolvane.stdout" 2>"$ARTIFACTS/tolvane.stderr" &
    TOLVANE_PID=$!
    session_pids+=("$TOLVANE_PID")
    wait_for 10 cards_shown 1 || fail "the tolvane window did not appear"
    TOLVANE_WINDOW=$(tolvane_windows | sed -n 1p)
    sleep 0.3 # first frame
}

window_position() {
    xwininfo -id "$TOLVANE_WINDOW" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# "WxH" of the card's window, in device pixels.
window_size() {
    xwininfo -id "$TOLVANE_WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Fails unless tolvane ends within $2 seconds, with status 0; $1 says after what.
expect_exit_zero() {
    for _ in $(seq $(($2 * 20))); do
        kill -0 "$TOLVANE_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$TOLVANE_PID" 2>/dev/null && fail "still running $2 s after $1"
    local status=0
    wait "$TOLVANE_PID" || status=$?
    ((status == 0)) || fail "$1: exit status $status"
}

# Fails unless the window is within 3 pixels of ($1, $2); $3 says when.
expect_position() {
    local x y
    read -r x y <<<"$(window_position)"
    ((x >= $1 - 3 && x <= $1 + 3 && y >= $2 - 3 && y <= $2 + 3)) \
        || fail "$3: window at $x,$y, expected $1,$2"
}

# A double press at (1200, 500), held, then dragged by (100, 80). The first motion hands the move
# to the window manager.
drag_card() {
    xdotool mousemove 1200 500 click 1 sleep 0.1 mousedown 1 sleep 0.1 mousemove 1201 501 \
        sleep 0.2 mousemove 1250 550 sleep 0.1 mousemove 1300 580 sleep 0.3 mouseup 1
}

# Fails unless the screenshot $1 shows the desktop through the four corners of the card at
# (1100, 400), and the card drawn within them.
expect_clear_corners() {
    local root corner colour
    root=$(pixel "$1" 10 10)
    for corner in "1100 400" "1499 400" "1100 799" "1499 799"; do
        colour=$(pixel "$1" $corner)
        colour_near "$colour" "$root" 40 || fail "corner $corner shows $colour, not the desktop ($root)"
    done
    colour=$(pixel "$1" 1300 700)
    colour_near "$colour" "$root" 40 && fail "the card is not drawn: $colour"
    return 0
}

# Ends with the exit button and checks that the process is gone within $1 seconds (1 unless
# told), status 0.
exit_tolvane() {
    local x y
    read -r x y <<<"$(window_position)"
    xdotool mousemove $((x + 295)) $((y + 355)) sleep 0.2 click 1
    expect_exit_zero "the exit tap" "${1:-1}"
}

# The quest on show, and how many times one was drawn anew, from what the probe prints.
shown_quest() { awk '/^angle/ {q = $0} END {sub(/.* quest /, "", q); print q}' "$ARTIFACTS/tolvane.stdout"; }
quest_changes() { grep -c '^angle' "$ARTIFACTS/tolvane.stdout"; }

# Whether the card whose WAYLAND_DEBUG log is $2 asked to be activated with the token $1
# (Debian 12's libwayland writes "@" where Debian 13's writes "#").
asked_activation_with() {
    grep -q -E "xdg_activation_v1[#@][0-9]+\.activate\(\"$1\", wl_surface[#@]" "$2"
}

# Resident memory in KiB.
resident_kib() {
    awk '/^VmRSS:/ {print $2}' "/proc/$TOLVANE_PID/status"
}

# Saves the screen to $ARTIFACTS/$1.png. `xwd` would show 32-bit windows black.
screenshot() {
    import -window root "$ARTIFACTS/$1.png"
}

# Prints "r g b" of a pixel of a screenshot.
pixel() {
    /usr/bin/convert "$ARTIFACTS/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)] %[fx:int(255*p{'"$2,$3"'}.g)] %[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# Number of differing pixels between two screenshots inside a region (WxH+X+Y).
pixels_changed() {
    /usr/bin/compare -metric AE -extract "$3" "$ARTIFACTS/$1.png" "$ARTIFACTS/$2.png" null: 2>&1 || true
}

# True when two colours ("r g b") differ by at most $3 in every channel.
colour_near() {
    local -a a=($1) b=($2)
    for i in 0 1 2; do
        local d=$((a[i] - b[i]))
        ((d >= -$3 && d <= $3)) || return 1
    done
}

# True when the card lies wholly on the screen, or, on a screen smaller than the card, as far
# inside as it can.
on_screen() {
    local x y width height
    read -r x y <<<"$(window_position)"
    read -r width height <<<"$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')"
    ((x >= 0 && y >= 0 && (x + 400 <= width || x == 0) && (y + 400 <= height || y == 0)))
}

# Fails unless the card is on screen; $1 says when.
expect_on_screen() {
    on_screen || fail "$1: card at $(window_position) on a $(xdpyinfo | awk '/dimensions:/ {print $2}') screen"
}
