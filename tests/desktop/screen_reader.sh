#!/usr/bin/env bash
# What a screen-reader user hears and reads: Orca itself, headless on a private session and
# accessibility bus, with its debug log holding every utterance and braille line.
# - the card appears: the window, then the quest, once;
# - "where am I" (KP_Enter) before any Tab: the quest;
# - a new quest (F5): spoken once as a notification, and shown on the braille line;
# - flat review (KP_Add twice, Insert+KP_Home): the quest once, then the buttons;
# - Tab: "New quest push button"; Ctrl+Q ends the card with status 0.
source "$(dirname "$0")/session.sh"
require orca speech-dispatcher script /usr/libexec/at-spi-bus-launcher dbus-send
pgrep -u "$(id -u)" -f '/usr/bin/orca' >/dev/null && skip "another Orca of this user runs"
start_session
# Under AddressSanitizer: whole stacks through Qt's libraries, which keep no frame pointers, so
# that the suppression of the key events Qt's accessibility bridge leaves behind can match.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
session_pids+=($!)
wait_for 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled \
    || fail "no accessibility bus"
for property in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:$property \
        variant:boolean:true >/dev/null
done

# Orca's settings, and speech-dispatcher's, in the test's own home; speech goes nowhere.
mkdir -p "$HOME/.config/speech-dispatcher" "$ARTIFACTS/orca"
# Our own speech-dispatcher, ended with the session by its process id; nothing spawns another.
printf 'AudioOutputMethod "libao"\nDisableAutoSpawn\n' >"$HOME/.config/speech-dispatcher/speechd.conf"
export AUDIODEV=null
speech-dispatcher --run-single --timeout 0 >"$ARTIFACTS/speech-dispatcher.log" 2>&1 &
session_pids+=($!)
wait_for 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    || fail "speech-dispatcher did not start"
log=$ARTIFACTS/orca.log
rm -f "$log"
# Orca writes its debug log through Python's buffer, which holds the last lines back; written
# to a terminal it goes out line by line: a pseudo-terminal that script(1) copies to the log.
script -qfc "orca -u '$ARTIFACTS/orca' --debug-file=/dev/tty" "$log" >/dev/null 2>&1 &
session_pids+=($!)
wait_for 15 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" || fail "Orca did not start"
sleep 3 # Orca listens for events only a moment after it first speaks

# What Orca said and brailled since line $1 of its log, one utterance a line.
said_since() {
    tail -n +"$(($1 + 1))" "$log" | tr -d '\r' \
        | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *\({.*}\|None\|\[.*\]\)$/\1/p"
}
brailled_since() { tail -n +"$(($1 + 1))" "$log" | tr -d '\r' | sed -n "s/^.*BRAILLE LINE:  '\(.*\)'$/\1/p"; }
# Gives Orca 2 s, then waits until it has been quiet for a second.
settle() {
    sleep 2
    local before=-1
    while [[ $before != $(wc -l <"$log") ]]; do
        before=$(wc -l <"$log")
        sleep 1
    done
}
# How many utterances since line $1 hold the quest $2.
times_said() { said_since "$1" | grep -cF -- "$2" || true; }

mark=$(wc -l <"$log")
start_tolvane
settle
first=$(shown_quest)
said_since "$mark" >"$ARTIFACTS/start.txt"
cat "$ARTIFACTS/start.txt"
# Orca 47 (Debian 13) ends it without a full stop.
grep -x 'Tolvane frame\.\?' "$ARTIFACTS/start.txt" >/dev/null || fail "the window was not announced"
(($(times_said "$mark" "$first") == 1)) || fail "at start the quest was said $(times_said "$mark" "$first") times"

mark=$(wc -l <"$log")
xdotool key KP_Enter
settle
said_since "$mark" | tee "$ARTIFACTS/where-am-i.txt"
(($(times_said "$mark" "$first") >= 1)) || fail "where am I did not say the quest"

mark=$(wc -l <"$log")
xdotool key F5
settle
second=$(shown_quest)
said_since "$mark" | tee "$ARTIFACTS/new-quest.txt"
brailled_since "$mark" | tee "$ARTIFACTS/new-quest-braille.txt"
[[ $second != "$first" ]] || { echo "the same quest came up again: pressing F5 once more"; mark=$(wc -l <"$log"); xdotool key F5; settle; second=$(shown_quest); }
(($(times_said "$mark" "$second") == 1)) || fail "the new quest was said $(times_said "$mark" "$second") times"
brailled_since "$mark" | grep -F -- "${second%.}" >/dev/null || fail "the new quest was not brailled"

mark=$(wc -l <"$log")
xdotool key KP_Add sleep 0.3 key KP_Add
settle
xdotool key Insert+KP_Home
settle
said_since "$mark" | tee "$ARTIFACTS/flat-review.txt"
said_since "$mark" | grep -F -- "$second" | grep -vqF -- "$second $second" \
    || fail "flat review did not meet the quest, or met it twice on a line"
said_since "$mark" | grep 'Exit New quest\|New quest' >/dev/null || fail "flat review did not meet the buttons"

mark=$(wc -l <"$log")
xdotool key Tab
settle
# Orca 47 (Debian 13) says "button" where Orca 43 said "push button".
said_since "$mark" | tee "$ARTIFACTS/tab.txt" | grep 'New quest \(push \)\?button' >/dev/null \
    || fail "Tab did not say New quest push button"
if said_since 0 | grep -i 'filler\|unlabel' >/dev/null; then fail "Orca said filler or unlabelled"; fi

xdotool key ctrl+q
expect_exit_zero "Ctrl+Q" 2
echo "PASS: the window with its quest once, where am I, a new quest spoken and brailled once," \
    "flat review, Tab, Ctrl+Q"
