#!/usr/bin/env bash
# The card natively as a layer surface on a compositor that offers them ($1: sway, labwc or
# kwin), headless, with XWayland there too, at an output scale ($2, 1 unless given) on an output
# of 1920 x 1080 logical pixels: it lies at (1100, 400), 400 x 400 (its pixels scaled by the
# output's scale where a screenshot shows them, at KWin's place for it on KWin), with no frame,
# and in no window list; screen readers are told it is there. Beside a terminal (foot): F5
# after a click on the card changes the quest; the terminal, clicked, covers the card, and a
# second start brings the card forward; Alt+F7 with the arrows and Return moves the card by
# every arrow, and a double press held and moved by (-200, -100) moves it so far (and what
# screen readers are told with it), with nothing typed into the terminal; the exit tap ends it
# with status 0. labwc and KWin give the card the keyboard when it starts and is brought
# forward, and leave it there after a keyboard move and a drag; on KWin a second start hands on
# the activation token of a start from a launcher, and the terminal made active with the
# pointer on the card (as by Alt+Tab) covers it too. A card started again stays alive and whole
# when its output goes: it comes back on the output left (on sway also on the next to come
# where none is left), and a second start finds it. Each compositor runs as a user the test
# adds and removes (sway refuses root), with a configuration of the test's own, and the test's
# pointer (and on KWin its keys) through the compositor's protocol for it.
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
ATSPI=$(dirname "$0")/atspi.py
add_test_user tolvane-layer-$$ TOLVANE WAYLAND_POINTER ATSPI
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
    # output, right of the first, takes the card when the first is turned off. Its fake input,
    # which gives the test a pointer and keys, is offered to every client of this KWin.
    run=(env KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 kwin_wayland --virtual --output-count 2 --xwayland --no-lockscreen --no-global-shortcuts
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
atspi_place() { as_compositor_user /usr/bin/python3 "$ATSPI" place; }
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

expected() { python3 -c "s = $scale; print(f'{round($1 * s)} {round($2 * s)}')"; }
read -r side _ < <(expected 400 0)

if [[ $compositor == kwin ]]; then
    # KWin takes no screenshot from a client of its own: its scripting tells where each window
    # is, its size in logical pixels, and whether it has a frame or a taskbar entry.
    cat >"$USER_RUNTIME/windows.js" <<'JS'
for (const w of workspace.windowList())
    console.log("window", w.resourceClass, w.layer, w.frameGeometry.x, w.frameGeometry.y,
                w.frameGeometry.width, w.frameGeometry.height, w.skipTaskbar, w.skipSwitcher,
                w.noBorder, w.active);
JS
    # The terminal made the active window, as Alt+Tab makes it, wherever the pointer is.
    printf '%s\n' 'for (const w of workspace.windowList())' \
        '    if (w.resourceClass == "foot") workspace.activeWindow = w;' >"$USER_RUNTIME/foot.js"
    chown "$TEST_USER:" "$USER_RUNTIME/windows.js" "$USER_RUNTIME/foot.js"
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
    card_window() { kwin_windows | grep 'window tolvane' | tail -n 1; }
    # KWin's layers: 3 is above ordinary windows, under a full-screen one that is active; 1 is
    # that of ordinary windows, and the card there is under them.
    card_state() { card_window | awk '{print $4, $12}'; }
    card_place() { card_window | awk '{print $5, $6, $7, $8}'; }
    where() { echo "at $(card_place) (x, y, width, height), $(card_state) (layer, active)"; }
    card_at() { [[ $(card_place) == "$1 $2 400 400" ]]; }
    in_front() { [[ $(card_state) == "3 true" ]]; }
    behind() { [[ $(card_state) == "1 false" ]]; }
    card_shown() { [[ -n $(card_window) ]]; }
    wait_for 15 card_shown || fail "KWin knows no window of the card: $(kwin_windows)"
    read -r _ _ _ layer x y width height skip_taskbar skip_switcher no_border _ < <(card_window)
    echo "on kwin: layer $layer at $x,$y, ${width}x$height, no taskbar entry $skip_taskbar, not in the switcher $skip_switcher, no frame $no_border"
    card_at 1100 400 || fail "on kwin the card is $(where), not at (1100, 400)"
    [[ "$skip_taskbar $skip_switcher $no_border" == "true true true" ]] \
        || fail "on kwin the card is in a task list or framed: $skip_taskbar $skip_switcher $no_border"
    [[ $layer == 3 ]] || fail "on kwin the card is on layer $layer, not above ordinary windows"
else
    # The card's box on the screen, "WxH+X+Y" in device pixels: where its paper colour is.
    card_box() {
        as_compositor_user grim - >"$ARTIFACTS/$1.png"
        convert "$ARTIFACTS/$1.png" -fuzz 1% -fill black +opaque '#f9edd6' -format '%@' info:
    }
    where() { echo "at $(card_box where) (its pixels' box)"; }
    # Whole at (x, y) in logical pixels, and so in front of the terminal.
    card_at() {
        local x y
        read -r x y < <(expected "$1" "$2")
        [[ $(card_box "at-$1-$2") == "${side}x$side+$x+$y" ]]
    }
    in_front() { card_at 1100 400; }
    behind() { [[ $(card_box covered) != "${side}x$side+"* ]]; }
    shown() { [[ $(card_box start) == "${side}x$side+"* ]]; }
    wait_for 15 shown || fail "no card of ${side}x$side on $compositor: $(card_box start)"
    echo "on $compositor at scale $scale: the card's pixels at $(card_box start)"
    card_at 1100 400 || fail "the card is $(where), not at (1100, 400)"
    grep -q -e 'layer-shell integration' -e 'not a wayland window' "$ARTIFACTS/tolvane.stderr" \
        && fail "layer-shell-qt could not make the card a layer surface"
    if [[ $compositor == sway ]]; then
        as_compositor_user swaymsg -t get_tree >"$ARTIFACTS/tree.json"
        grep -q -e org.tolvane.Tolvane -e '"class": "tolvane"' "$ARTIFACTS/tree.json" \
            && fail "sway lists a window of the card"
    fi
fi
place=$(atspi_place)
[[ $place == "1100,400 400x400" ]] || fail "screen readers are told the card is at $place"

# The pointer, and on KWin the keys, driven by the commands written to it (see
# waylandpointer.cpp).
coproc POINTER { exec "${as_user[@]}" env "${environment[@]}" "$WAYLAND_POINTER" 2>"$ARTIFACTS/pointer.log"; }
cleanup_hooks=("kill $POINTER_PID; wait $POINTER_PID" "${cleanup_hooks[@]}")
# The pointer at (x, y) in logical pixels of the output.
at() { read -r px py < <(expected "$1" "$2"); printf '%s\n' "at $px $py" >&"${POINTER[1]}"; }
pointer() { printf '%s\n' "$@" >&"${POINTER[1]}"; }
click() {
    at "$1" "$2"
    pointer "sleep 200" press release "sleep 300"
}
# Keys in one go, named as wtype names them, "Alt+F7" held together. wtype's virtual keyboard
# is new to the seat each time: a moment for the card to take it first. KWin takes them by
# their evdev codes from the pointer's device.
declare -A evdev=([F5]=63 [Right]=106 [Left]=105 [Return]=28)
keys() {
    local key typed=()
    for key; do
        if [[ $compositor == kwin && $key == Alt+F7 ]]; then
            typed+=("keydown 56" "key 65" "keyup 56")
        elif [[ $compositor == kwin ]]; then
            typed+=("key ${evdev[$key]}")
        elif [[ $key == Alt+F7 ]]; then
            typed+=(-M alt -k F7 -m alt)
        else
            typed+=(-k "$key")
        fi
    done
    if [[ $compositor == kwin ]]; then
        pointer "${typed[@]}"
    else
        as_compositor_user wtype -s 1000 "${typed[@]}"
    fi
}
quest_changed() { (($(quest_changes) > before)); }
# F5 asks the card for a new quest: it has the keyboard.
new_quest_on_f5() {
    before=$(quest_changes)
    keys F5
    wait_for 3 quest_changed || fail "F5 $1 did not change the quest"
}
nothing_typed() {
    [[ ! -s $typed ]] || fail "keys meant for the card reached the terminal: $(od -c "$typed" | head -2)"
}
start_again() {
    local status=0
    timeout 10 "${as_user[@]}" env "${environment[@]}" "$@" "$TOLVANE" >/dev/null 2>&1 || status=$?
    ((status == 0)) || fail "a second start ended with status $status"
}

if [[ $compositor != kwin ]]; then
    # A window opened over the card, never clicked, becomes the active one and covers it: sway
    # and labwc tell their clients which ordinary window is active
    # (wlr-foreign-toplevel-management). Once it is closed, a second start brings the card
    # forward.
    "${as_user[@]}" env "${environment[@]}" foot --config="$USER_RUNTIME/foot.ini" \
        --window-size-pixels=1920x1080 --working-directory="$USER_RUNTIME" sleep 3600 \
        >"$ARTIFACTS/other-foot.log" 2>&1 &
    other_pid=$!
    cleanup_hooks=("kill $other_pid 2>/dev/null; wait $other_pid" "${cleanup_hooks[@]}")
    wait_for 5 behind || fail "a window opened and made active leaves the card never clicked $(where)"
    kill "$other_pid"
    wait "$other_pid" || true
    start_again
    wait_for 3 in_front || fail "a second start did not bring the card forward from behind a window opened: $(where)"
fi
# labwc and KWin give the new card the keyboard; sway gives it none.
[[ $compositor == sway ]] || new_quest_on_f5 "on the new card"
# A click on the card, clear of its buttons, gives it the keyboard.
click 1300 500
new_quest_on_f5 "after a click"

# The terminal, clicked beside the card, takes the keyboard, and the card goes behind it as
# behind any window the user turns to.
click 300 200
wait_for 3 behind || fail "the terminal, clicked, does not cover the card: $(where)"
# A second start brings it forward: KWin gives it the keyboard as it asks, and labwc as it
# gives a surface made anew; on sway a click does.
start_again
wait_for 3 in_front || fail "a second start did not bring the card forward: $(where)"
[[ $compositor == sway ]] && click 1300 500
new_quest_on_f5 "on the card brought forward"
if [[ $compositor == kwin ]]; then
    # A start from a launcher has a token of the launcher's: the card asks to be activated with
    # it.
    click 300 200
    wait_for 3 behind || fail "the terminal, clicked again, does not cover the card: $(where)"
    token=tolvane-launcher-$$
    start_again XDG_ACTIVATION_TOKEN="$token"
    wait_for 5 asked_activation_with "$token" "$ARTIFACTS/tolvane.stderr" \
        || fail "the card did not ask to be activated with the launcher's token"
    wait_for 3 in_front || fail "a start with a launcher's token did not bring the card forward: $(where)"
    # The terminal made active with the pointer on the card, as Alt+Tab makes it: the card goes
    # behind it all the same, and a second start brings it forward and active.
    at 1300 500
    kwin_script foot.js
    wait_for 3 behind || fail "the terminal made active with the pointer on the card left the card $(where)"
    start_again
    wait_for 3 in_front || fail "a second start after Alt+Tab did not bring the card forward: $(where)"
fi

# Alt+F7, five Rights and Return in one go, then again with five Lefts after a click.
keys Alt+F7 Right Right Right Right Right Return
wait_for 3 card_at 1150 400 || fail "after Alt+F7, five Rights and Return the card is $(where), not at (1150, 400)"
# labwc and KWin leave the card the keyboard through the move; sway gives it back to the
# terminal.
[[ $compositor == sway ]] || new_quest_on_f5 "after a keyboard move"
sleep 0.5 # not a double press with the click above
click 1350 500
keys Alt+F7 Left Left Left Left Left Return
wait_for 3 card_at 1100 400 || fail "after five Lefts the card is $(where), not at (1100, 400)"
nothing_typed

# Press, release, press again and hold; move by (-200, -100) in steps; release.
sleep 0.5 # not a double press with the click above
at 1250 600
pointer "sleep 200" press release "sleep 100" press "sleep 100"
for step in $(seq 10); do
    at $((1250 - 20 * step)) $((600 - 10 * step))
    pointer "sleep 40"
done
pointer "sleep 300" release "sleep 300"
wait_for 3 card_at 900 300 || fail "after the drag the card is $(where), not at (900, 300)"
[[ $compositor == sway ]] || new_quest_on_f5 "after the drag"
place=$(atspi_place)
[[ $place == "900,300 400x400" ]] || fail "after the drag screen readers are told the card is at $place"
nothing_typed
left=900
if [[ $compositor == kwin && $scale == 1 ]]; then
    # Its output scaled as the display settings scale it. F5 after each change reaches the card
    # after the compositor's news of it: the card has answered by then. At 1.5 the output is
    # 1280 logical pixels wide, and the dragged place is brought whole onto it; at 1 again the
    # card stays where it is.
    rescale() {
        as_compositor_user env KSCREEN_BACKEND_INPROCESS=1 kscreen-doctor "output.Virtual-0.scale.$1" >/dev/null \
            || fail "KWin's output could not be scaled to $1"
        new_quest_on_f5 "at scale $1"
    }
    rescale 1.5
    wait_for 3 card_at 880 300 || fail "at scale 1.5 the card dragged to (900, 300) is $(where), not at (880, 300)"
    rescale 1
    wait_for 3 card_at 880 300 || fail "at scale 1 again the card is $(where), not at (880, 300)"
    left=880
fi

at $((left + 295)) $((300 + 355))
pointer "sleep 200" press release
expect_exit_zero "the exit tap" 3
echo "PASS: natively on $compositor at scale $scale: at (1100, 400), frameless, in no window list; behind the terminal clicked, forward on a second start; F5, Alt+F7, the drag and the exit tap answer"

# A second output, right of the first: sway makes one on request; labwc at its key, placed there;
# KWin has had it from the start.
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
# Turned off as the compositor's own display settings turn it off.
turn_off() {
    case $compositor in
    sway) as_compositor_user swaymsg output "$1" disable >/dev/null ;;
    labwc) as_compositor_user wlr-randr --output "$1" --off ;;
    kwin) as_compositor_user env KSCREEN_BACKEND_INPROCESS=1 kscreen-doctor "output.$1.disable" >/dev/null ;;
    esac
}
declare -A first_output=([sway]=HEADLESS-1 [labwc]=HEADLESS-1 [kwin]=Virtual-0)
"${as_user[@]}" env "${environment[@]}" "$TOLVANE" >"$ARTIFACTS/again.stdout" 2>"$ARTIFACTS/again.stderr" &
TOLVANE_PID=$!
cleanup_hooks=("kill $TOLVANE_PID 2>/dev/null; wait $TOLVANE_PID" "${cleanup_hooks[@]}")
wait_for 15 card_at 1100 400 || fail "no card at (1100, 400) when started again: $(where)"
# Then the first output goes. The card at (1920, 400) of the desktop is at (0, 400) of the
# output left: the screenshot holds that one alone, and KWin moves it into the desktop's corner
# as it turns the other off.
add_second_output
turn_off "${first_output[$compositor]}" || fail "$compositor could not turn its first output off"
wait_for 5 card_at 0 400 || fail "with its output gone the card is $(where), not at (0, 400) of the output left"
kill -0 "$TOLVANE_PID" 2>/dev/null || fail "the card ended when its output went"
if [[ $compositor == kwin ]]; then
    told() { [[ $(atspi_place) == "0,400 400x400" ]]; }
    wait_for 5 told || fail "with its output gone screen readers are told the card is at $(atspi_place)"
fi
in_sight() { card_at 0 400; }
if [[ $compositor == sway ]]; then
    # Then no output at all for a moment; the next, at (0, 0), takes the card from
    # (1920, 400) whole at (1520, 400).
    turn_off HEADLESS-2
    as_compositor_user swaymsg create_output >/dev/null
    wait_for 5 card_at 1520 400 || fail "after a time without outputs the card is $(where), not at (1520, 400)"
    kill -0 "$TOLVANE_PID" 2>/dev/null || fail "the card ended while there was no output"
    in_sight() { card_at 1520 400; }
fi
start_again
in_sight || fail "after a second start the card is not in sight: $(where)"
if [[ $compositor == kwin ]]; then
    wait_for 5 in_front || fail "on kwin a second start after the output went left the card $(where)"
fi
echo "PASS: on $compositor the card comes back whole on the output left, where a second start finds it"
