#!/usr/bin/env bash
# The card natively as a layer surface on a compositor that offers them ($1: sway, labwc or
# kwin), headless, with XWayland there too, at an output scale ($2, 1 unless given)
# on an output of 1920 x 1080 logical pixels: its pixels lie at (1100, 400), 400 x 400, scaled
# by the output's scale, with no frame; it is in no window list. Where the compositor takes a
# virtual pointer and keyboard (sway, labwc), screen readers are told it is at (1100, 400), a
# double press held and moved by (-200, -100) moves it so far (and what they are told with it),
# F5 after a click on it changes the quest, and the exit tap ends it with status 0. Beside a
# terminal (foot), the terminal, clicked, covers the card, and a second start brings the card
# forward; Alt+F7 with the arrows and Return moves the card by every arrow and types nothing
# into the terminal. On labwc the card has the keyboard, unclicked, when it starts and after
# that second start, the keyboard move and the drag. On KWin, which takes neither, the terminal made active puts the
# card under ordinary windows, and a second start brings it forward and active, handing on the
# activation token of a start from a launcher. On sway and labwc a card started again stays alive and whole
# when its output goes: it comes back on the output left (on sway also on the next to come where
# none is left), and a second start finds it. Each compositor runs as a user the test adds and
# removes (sway refuses root), with a configuration of the test's own.
source "$(dirname "$0")/session.sh"
compositor=${1:?sway, labwc or kwin}
scale=${2:-1}
((EUID == 0)) || skip "adding the user the compositor runs as needs root"
: "${WAYLAND_POINTER:?path of the waylandpointer driver}"
declare -A command_of=([sway]=sway [labwc]=labwc [kwin]=kwin_wayland)
package_of[kwin_wayland]=kwin-wayland
package_of[wlr-randr]=wlr-randr
require "${command_of[$compositor]}" grim wtype wlr-randr useradd userdel setpriv python3 \
    dbus-run-session convert /usr/libexec/at-spi-bus-launcher
add_test_user tolvane-layer-$$ TOLVANE WAYLAND_POINTER
require foot
if [[ $compositor == kwin ]]; then
    package_of[kscreen-doctor]=libkscreen-bin
    require kscreen-doctor
fi

# A session bus of the user's, for the compositor and its programs: KWin wants one, and a second
# start finds the card through it.
read -r bus_pid < <("${as_user[@]}" dbus-daemon --session --fork \
    --address="unix:path=$USER_RUNTIME/bus" --print-pid=1)
# The output's mode: 1920 x 1080 logical pixels at the scale.
read -r width height < <(python3 -c "print(round(1920 * $scale), round(1080 * $scale))")
# Each compositor writes the environment it gives its programs into $USER_RUNTIME/environment.
remember="env > $USER_RUNTIME/environment.part && mv $USER_RUNTIME/environment.part $USER_RUNTIME/environment"
wlroots=(WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman)
case $compositor in
sway)
    printf '%s\n' "output HEADLESS-1 mode ${width}x$height scale $scale position 0 0" \
        "output HEADLESS-2 mode ${width}x$height scale $scale position 1920 0" \
        "output HEADLESS-3 mode ${width}x$height scale $scale position 0 0" \
        'output * bg #3366aa solid_color' "exec sh -c '$remember'" >"$USER_RUNTIME/config"
    run=(env "${wlroots[@]}" sway -c "$USER_RUNTIME/config")
    ;;
labwc)
    # Its output is sized once it runs (below); no panel, menu or autostart of the machine's.
    mkdir "$USER_RUNTIME/labwc"
    # Super+F9 adds an output, as a monitor plugged in; labwc has no other command for it.
    printf '%s\n' '<?xml version="1.0"?>' '<labwc_config><core><xwaylandPersistence>yes</xwaylandPersistence></core>' \
        '<keyboard><keybind key="W-F9"><action name="VirtualOutputAdd" output_name="HEADLESS-2"/></keybind></keyboard>' \
        '</labwc_config>' >"$USER_RUNTIME/labwc/rc.xml"
    run=(env "${wlroots[@]}" labwc -C "$USER_RUNTIME/labwc" -s "sh -c '$remember'")
    ;;
kwin)
    # Its session command, which keeps it running, says its process id, to be ended by it. A second
    # output, right of the first, takes the card when the first is turned off.
    run=(kwin_wayland --virtual --output-count 2 --xwayland --no-lockscreen --no-global-shortcuts
        --width "$width" --height "$height" --scale "$scale"
        "sh -c 'echo \$\$ >$USER_RUNTIME/session.pid; $remember; exec sleep 3600'")
    ;;
esac
chown -R "$TEST_USER:" "$USER_RUNTIME"
"${as_user[@]}" env HOME="$USER_RUNTIME" XDG_RUNTIME_DIR="$USER_RUNTIME" XDG_CONFIG_HOME="$USER_RUNTIME/config-home" \
    XDG_CONFIG_DIRS="$USER_RUNTIME/config-home" DBUS_SESSION_BUS_ADDRESS="unix:path=$USER_RUNTIME/bus" \
    "${run[@]}" >"$ARTIFACTS/$compositor.log" 2>&1 &
compositor_pid=$!
# The user goes once the compositor, the bus and the card, which run as the user, have ended.
cleanup_hooks+=("kill $compositor_pid; wait $compositor_pid; kill $bus_pid; userdel $TEST_USER")
wait_for 20 test -s "$USER_RUNTIME/environment" \
    || fail "$compositor did not start: $(tail -5 "$ARTIFACTS/$compositor.log")"
if [[ -s $USER_RUNTIME/session.pid ]]; then
    cleanup_hooks=("kill $(cat "$USER_RUNTIME/session.pid")" "${cleanup_hooks[@]}")
fi
mapfile -t environment < <(grep -E '^(WAYLAND_DISPLAY|DISPLAY|SWAYSOCK|XDG_RUNTIME_DIR|DBUS_SESSION_BUS_ADDRESS)=' "$USER_RUNTIME/environment")
environment+=("${sanitizer_environment[@]}" HOME="$USER_RUNTIME" LANG=C.UTF-8
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
as_compositor_user() { "${as_user[@]}" env "${environment[@]}" "$@"; }
# An accessibility bus beside the session's, as a desktop session has: screen readers and
# magnifiers learn the card's place through it.
as_compositor_user /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
cleanup_hooks=("kill $!; wait $!" "${cleanup_hooks[@]}")
# Where the card's window is for them, "X,Y WxH" in logical pixels.
atspi_place() { as_compositor_user /usr/bin/python3 "$(dirname "$0")/atspi.py" place; }
printf '%s\n' "${environment[@]}" | grep -E '^(WAYLAND_DISPLAY|DISPLAY)='
grep -q '^DISPLAY=' <(printf '%s\n' "${environment[@]}") \
    || fail "$compositor gives its programs no X display: the choice over XWayland is not tried"
if [[ $compositor == labwc ]]; then
    as_compositor_user wlr-randr --output HEADLESS-1 --custom-mode "${width}x$height" --scale "$scale" \
        || fail "labwc's output could not be sized"
fi

if [[ $compositor != kwin ]]; then
    # A keyboard on the seat all along, as a session has: wtype's own come and go with each
    # call, and a seat without one tells no window that it lost the keyboard. This one types
    # nothing in the hour it waits.
    "${as_user[@]}" env "${environment[@]}" wtype -s 3600000 -k F24 &
    cleanup_hooks=("kill $!; wait $!" "${cleanup_hooks[@]}")
fi
# An ordinary window beside the card: a terminal that keeps every byte typed into it, with a
# configuration of the test's own (empty), not the system's. As big as the output: sway tiles it
# so, labwc and KWin place it so.
typed=$USER_RUNTIME/typed
install -o "$TEST_USER" -m 644 /dev/null "$USER_RUNTIME/foot.ini"
"${as_user[@]}" env "${environment[@]}" foot --config="$USER_RUNTIME/foot.ini" \
    --window-size-pixels=1920x1080 --working-directory="$USER_RUNTIME" \
    sh -c "stty raw -echo; cat >$typed" >"$ARTIFACTS/foot.log" 2>&1 &
foot_pid=$!
cleanup_hooks=("kill $foot_pid; wait $foot_pid" "${cleanup_hooks[@]}")
wait_for 10 test -e "$typed" || fail "foot did not start: $(tail -3 "$ARTIFACTS/foot.log")"
# On KWin the card's requests are logged: they show which activation token it hands on.
card_log=()
[[ $compositor == kwin ]] && card_log=(WAYLAND_DEBUG=client)
"${as_user[@]}" env "${environment[@]}" "${card_log[@]}" "$TOLVANE" >"$ARTIFACTS/tolvane.stdout" 2>"$ARTIFACTS/tolvane.stderr" &
TOLVANE_PID=$!
cleanup_hooks=("kill $TOLVANE_PID 2>/dev/null; wait $TOLVANE_PID" "${cleanup_hooks[@]}")

# The card's box on the screen, "WxH+X+Y" in device pixels: where its paper colour is.
shot() { as_compositor_user grim - >"$ARTIFACTS/$1.png"; }
card_box() {
    shot "$1"
    convert "$ARTIFACTS/$1.png" -fuzz 1% -fill black +opaque '#f9edd6' -format '%@' info:
}
expected() { python3 -c "s = $scale; print(f'{round($1 * s)} {round($2 * s)}')"; }
read -r side _ < <(expected 400 0)
read -r x0 y0 < <(expected 1100 400)

if [[ $compositor == kwin ]]; then
    # KWin takes no screenshot from a client of its own: its scripting tells where each window
    # is, its size in logical pixels, and whether it has a frame or a taskbar entry.
    cat >"$USER_RUNTIME/windows.js" <<'JS'
for (const w of workspace.windowList())
    console.log("window", w.resourceClass, w.layer, w.frameGeometry.x, w.frameGeometry.y,
                w.frameGeometry.width, w.frameGeometry.height, w.skipTaskbar, w.skipSwitcher,
                w.noBorder, w.active);
JS
    chown "$TEST_USER:" "$USER_RUNTIME/windows.js"
    kwin_script() {
        local id
        id=$(as_compositor_user dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
            org.kde.kwin.Scripting.loadScript string:"$USER_RUNTIME/$1" string:"script$RANDOM" |
            awk '/int32/ {print $2}')
        as_compositor_user dbus-send --session --print-reply --dest=org.kde.KWin \
            "/Scripting/Script$id" org.kde.kwin.Script.run >/dev/null
    }
    kwin_windows() {
        kwin_script windows.js
        sleep 0.3
        grep 'window' "$ARTIFACTS/kwin.log" | tail -n 20
    }
    card_shown() { kwin_windows | grep -q 'window tolvane'; }
    wait_for 15 card_shown || fail "KWin knows no window of the card: $(kwin_windows)"
    read -r _ _ _ layer x y width height skip_taskbar skip_switcher no_border _ \
        < <(kwin_windows | grep 'window tolvane' | tail -n 1)
    echo "on kwin: layer $layer at $x,$y, ${width}x$height, no taskbar entry $skip_taskbar, not in the switcher $skip_switcher, no frame $no_border"
    [[ "$x $y $width $height" == "1100 400 400 400" ]] \
        || fail "on kwin the card is at $x,$y, ${width}x$height"
    [[ "$skip_taskbar $skip_switcher $no_border" == "true true true" ]] \
        || fail "on kwin the card is in a task list or framed: $skip_taskbar $skip_switcher $no_border"
    # KWin's layers: 3 is above ordinary windows, under a full-screen one that is active.
    [[ $layer == 3 ]] || fail "on kwin the card is on layer $layer, not above ordinary windows"
    place=$(atspi_place)
    [[ $place == "1100,400 400x400" ]] || fail "on kwin screen readers are told the card is at $place"
    # KWin gives the new card the keyboard. Once the terminal is made the active window, as a
    # click on it makes it, the card is behind ordinary windows (layer 1); a second start brings
    # it forward and active again.
    card_state() { kwin_windows | grep 'window tolvane' | tail -n 1 | awk '{print $4, $12}'; }
    in_front_and_active() { [[ $(card_state) == "3 true" ]]; }
    wait_for 5 in_front_and_active || fail "on kwin the new card is not active: $(card_state)"
    printf '%s\n' 'for (const w of workspace.windowList())' \
        '    if (w.resourceClass == "foot") workspace.activeWindow = w;' >"$USER_RUNTIME/foot.js"
    chown "$TEST_USER:" "$USER_RUNTIME/foot.js"
    kwin_script foot.js
    behind() { [[ $(card_state) == "1 false" ]]; }
    wait_for 5 behind || fail "on kwin the card is left $(card_state) (layer, active) beside the active terminal"
    status=0
    timeout 10 "${as_user[@]}" env "${environment[@]}" "$TOLVANE" >/dev/null 2>&1 || status=$?
    ((status == 0)) || fail "a second start ended with status $status"
    wait_for 5 in_front_and_active || fail "on kwin a second start left the card $(card_state) (layer, active)"
    # A start from a launcher has a token of the launcher's: the card asks to be activated with
    # it, here after the terminal was made active again.
    kwin_script foot.js
    wait_for 5 behind || fail "on kwin the card is left $(card_state) (layer, active) beside the active terminal"
    token=tolvane-launcher-$$
    timeout 10 "${as_user[@]}" env "${environment[@]}" XDG_ACTIVATION_TOKEN="$token" "$TOLVANE" >/dev/null 2>&1 \
        || fail "a start with an activation token ended with status $?"
    wait_for 5 asked_activation_with "$token" "$ARTIFACTS/tolvane.stderr" || fail "the card did not ask to be activated with the launcher's token"
    echo "with the launcher's token the card is $(card_state) (layer, active)"
    # The output under the card turned off, as KDE's display settings turn it off: the card is
    # whole at the left edge of the one left, right of it, and alive, and a second start finds it
    # there. KWin moves that output into the desktop's corner as it turns the other off, so the
    # card is at (0, 400) then.
    as_compositor_user env KSCREEN_BACKEND_INPROCESS=1 kscreen-doctor output.Virtual-0.disable >/dev/null \
        || fail "kscreen-doctor could not turn KWin's first output off"
    card_place() { kwin_windows | grep 'window tolvane' | tail -n 1 | awk '{print $5, $6, $7, $8}'; }
    on_second() { [[ $(card_place) == "0 400 400 400" ]]; }
    wait_for 5 on_second || fail "on kwin with its output gone the card is at $(card_place) (x, y, width, height)"
    told() { [[ $(atspi_place) == "0,400 400x400" ]]; }
    wait_for 5 told || fail "on kwin with its output gone screen readers are told the card is at $(atspi_place)"
    kill -0 "$TOLVANE_PID" 2>/dev/null || fail "the card ended when its output went"
    timeout 10 "${as_user[@]}" env "${environment[@]}" "$TOLVANE" >/dev/null 2>&1 \
        || fail "a second start after the output went ended with status $?"
    wait_for 5 in_front_and_active || fail "on kwin a second start after the output went left the card $(card_state) (layer, active)"
    on_second || fail "on kwin after a second start the card is at $(card_place) (x, y, width, height)"
    kill "$TOLVANE_PID"
    wait "$TOLVANE_PID" || true
    echo "PASS: natively on kwin: at (1100, 400), 400x400, no frame, in no task list; behind the terminal made active, forward and active again on a second start; back on the output left when its output is turned off"
    exit 0
fi

shown() { [[ $(card_box start) == "${side}x$side+"* ]]; }
wait_for 15 shown || fail "no card of ${side}x$side on $compositor: $(card_box start)"
box=$(card_box start)
echo "on $compositor at scale $scale: the card's pixels at $box"
[[ $box == "${side}x$side+$x0+$y0" ]] || fail "the card's pixels at $box, not ${side}x$side+$x0+$y0"
grep -q -e 'layer-shell integration' -e 'not a wayland window' "$ARTIFACTS/tolvane.stderr" \
    && fail "layer-shell-qt could not make the card a layer surface"
place=$(atspi_place)
[[ $place == "1100,400 400x400" ]] || fail "screen readers are told the card is at $place"

if [[ $compositor == sway ]]; then
    as_compositor_user swaymsg -t get_tree >"$ARTIFACTS/tree.json"
    grep -q -e org.tolvane.Tolvane -e '"class": "tolvane"' "$ARTIFACTS/tree.json" \
        && fail "sway lists a window of the card"
fi

coproc POINTER { exec "${as_user[@]}" env "${environment[@]}" "$WAYLAND_POINTER" 2>"$ARTIFACTS/pointer.log"; }
cleanup_hooks=("kill $POINTER_PID; wait $POINTER_PID" "${cleanup_hooks[@]}")
# The pointer at (x, y) in logical pixels of the output.
at() { read -r px py < <(expected "$1" "$2"); printf '%s\n' "at $px $py" >&"${POINTER[1]}"; }
pointer() { printf '%s\n' "$@" >&"${POINTER[1]}"; }

quest_changed() { (($(quest_changes) > before)); }
# labwc gives the new card the keyboard; F5 asks for a new quest.
if [[ $compositor == labwc ]]; then
    before=$(quest_changes)
    as_compositor_user wtype -s 1000 -k F5
    wait_for 3 quest_changed || fail "F5 on the new card did not change the quest"
fi
# A click on the card, clear of its buttons, gives it the keyboard.
before=$(quest_changes)
at 1300 500
pointer "sleep 200" press release "sleep 300"
# The virtual keyboard is new to the seat: a moment for the card to take it, then F5.
as_compositor_user wtype -s 1000 -k F5
wait_for 3 quest_changed || fail "F5 after a click did not change the quest"

if [[ $compositor != kwin ]]; then
    # The terminal, clicked beside the card, takes the keyboard, and the card goes behind it as
    # behind any window the user turns to.
    at 300 200
    pointer "sleep 200" press release "sleep 300"
    covered() { [[ $(card_box covered) != "${side}x$side+"* ]]; }
    wait_for 3 covered || fail "the terminal, clicked, does not cover the card: $(card_box covered)"
    # A second start brings it forward. labwc gives it the keyboard there, as it gives a
    # surface made anew; on sway a click does.
    status=0
    timeout 10 "${as_user[@]}" env "${environment[@]}" "$TOLVANE" >/dev/null 2>&1 || status=$?
    ((status == 0)) || fail "a second start ended with status $status"
    in_front() { [[ $(card_box forward) == "${side}x$side+$x0+$y0" ]]; }
    wait_for 3 in_front || fail "a second start did not bring the card forward: $(card_box forward)"
    if [[ $compositor == sway ]]; then
        at 1300 500
        pointer "sleep 200" press release "sleep 300"
    fi
    before=$(quest_changes)
    as_compositor_user wtype -s 1000 -k F5
    wait_for 3 quest_changed || fail "F5 on the card brought forward did not change the quest"
fi

if [[ $compositor != kwin ]]; then
    # Alt+F7, five Rights and Return in one go, then again with five Lefts after a click.
    keyboard_move() {
        as_compositor_user wtype -s 1000 -M alt -k F7 -m alt -k "$1" -k "$1" -k "$1" -k "$1" -k "$1" -k Return
    }
    keyboard_move Right
    read -r xk yk < <(expected 1150 400)
    moved_by_keys() { [[ $(card_box keys) == "${side}x$side+$xk+$yk" ]]; }
    wait_for 3 moved_by_keys \
        || fail "after Alt+F7, five Rights and Return the card's pixels are at $(card_box keys), not ${side}x$side+$xk+$yk"
    # labwc leaves the card the keyboard through the move; sway gives it back to the terminal.
    if [[ $compositor == labwc ]]; then
        before=$(quest_changes)
        as_compositor_user wtype -k F5
        wait_for 3 quest_changed || fail "F5 after a keyboard move did not change the quest"
    fi
    sleep 0.5 # not a double press with the click above
    at 1350 500
    pointer "sleep 200" press release "sleep 300"
    keyboard_move Left
    back() { [[ $(card_box back) == "${side}x$side+$x0+$y0" ]]; }
    wait_for 3 back || fail "after five Lefts the card's pixels are at $(card_box back), not ${side}x$side+$x0+$y0"
    [[ ! -s $typed ]] || fail "keys meant for the card reached the terminal: $(od -c "$typed" | head -2)"
fi

# Press, release, press again and hold; move by (-200, -100) in steps; release.
sleep 0.5 # not a double press with the click above
at 1250 600
pointer "sleep 200" press release "sleep 100" press "sleep 100"
for step in $(seq 10); do
    at $((1250 - 20 * step)) $((600 - 10 * step))
    pointer "sleep 40"
done
pointer "sleep 300" release "sleep 300"
read -r x1 y1 < <(expected 900 300)
dragged() { [[ $(card_box after-drag) == "${side}x$side+$x1+$y1" ]]; }
wait_for 3 dragged || true
box=$(card_box after-drag)
[[ $box == "${side}x$side+$x1+$y1" ]] || fail "after the drag the card's pixels are at $box, not ${side}x$side+$x1+$y1"
if [[ $compositor == labwc ]]; then
    before=$(quest_changes)
    as_compositor_user wtype -k F5
    wait_for 3 quest_changed || fail "F5 after the drag did not change the quest"
fi
place=$(atspi_place)
[[ $place == "900,300 400x400" ]] || fail "after the drag screen readers are told the card is at $place"

at $((900 + 295)) $((300 + 355))
pointer "sleep 200" press release
expect_exit_zero "the exit tap" 3

# A second output, right of the first: sway makes one on request; labwc at its key, placed there.
add_second_output() {
    case $compositor in
    sway) as_compositor_user swaymsg create_output >/dev/null ;;
    labwc)
        as_compositor_user wtype -M logo -k F9 -m logo
        second_there() { as_compositor_user wlr-randr | grep -q '^HEADLESS-2 '; }
        wait_for 5 second_there || fail "labwc made no second output"
        as_compositor_user wlr-randr --output HEADLESS-2 --pos 1920,0
        ;;
    esac
}
turn_off() {
    case $compositor in
    sway) as_compositor_user swaymsg output "$1" disable >/dev/null ;;
    labwc) as_compositor_user wlr-randr --output "$1" --off ;;
    esac
}
if [[ $compositor == sway || $compositor == labwc ]]; then
    "${as_user[@]}" env "${environment[@]}" "$TOLVANE" >"$ARTIFACTS/again.stdout" 2>"$ARTIFACTS/again.stderr" &
    TOLVANE_PID=$!
    cleanup_hooks=("kill $TOLVANE_PID 2>/dev/null; wait $TOLVANE_PID" "${cleanup_hooks[@]}")
    wait_for 15 shown || fail "no card of ${side}x$side when started again: $(card_box start)"
    # Then the first output goes. The screenshot holds the second alone: the card at (1920, 400)
    # of the desktop is at (0, 400) of it.
    add_second_output
    turn_off HEADLESS-1
    read -r _ y2 < <(expected 0 400)
    on_second() { [[ $(card_box output-gone) == "${side}x$side+0+$y2" ]]; }
    wait_for 5 on_second \
        || fail "with its output gone the card's pixels are at $(card_box output-gone), not ${side}x$side+0+$y2"
    kill -0 "$TOLVANE_PID" 2>/dev/null || fail "the card ended when its output went"
    in_sight=on_second
    if [[ $compositor == sway ]]; then
        # Then no output at all for a moment; the next, at (0, 0), takes the card from
        # (1920, 400) whole at (1520, 400).
        turn_off HEADLESS-2
        as_compositor_user swaymsg create_output >/dev/null
        read -r x3 y3 < <(expected 1520 400)
        on_third() { [[ $(card_box output-back) == "${side}x$side+$x3+$y3" ]]; }
        wait_for 5 on_third \
            || fail "after a time without outputs the card's pixels are at $(card_box output-back), not ${side}x$side+$x3+$y3"
        kill -0 "$TOLVANE_PID" 2>/dev/null || fail "the card ended while there was no output"
        in_sight=on_third
    fi
    status=0
    timeout 10 "${as_user[@]}" env "${environment[@]}" "$TOLVANE" >/dev/null 2>&1 || status=$?
    ((status == 0)) || fail "a second start after the output went ended with status $status"
    $in_sight || fail "after a second start the card is not in sight: $(card_box in-sight)"
    echo "PASS: on $compositor the card comes back whole on the output left, where a second start finds it"
fi
echo "PASS: natively on $compositor at scale $scale: at (1100, 400), frameless, in no window list; F5, the drag and the exit tap answer"
