# shellcheck shell=bash
# Sourced by the Windows desktop tests: the desktop tests' X session (Xvfb, openbox, picom) with
# a Wine prefix of the test's own, made afresh in its artifacts folder and served by a Wine server
# the test starts and stops, and Tolvane installed into it by its setup program, quietly, as a
# user would. TOLVANE is then a command that runs the installed tolvane.exe under Wine, in the
# process it starts (so that its process id and exit status are the card's).
: "${SETUP:?path of the setup program}"
: "${ARTIFACTS:?folder for screenshots}"
export WINEPREFIX=$ARTIFACTS/prefix WINEDEBUG=-all
# No offer to install Wine's .NET and HTML engines, which a new prefix would make, and no Linux
# menu entries made for the Start menu's, which Windows does not have.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
INSTALLED="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Tolvane"
export TOLVANE=$ARTIFACTS/tolvane
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/session.sh"
card_class='^tolvane\.exe$'
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$INSTALLED/tolvane.exe" >"$TOLVANE"
chmod +x "$TOLVANE"

# Runs a Windows console program of Wine's (reg, cmd) and prints its output with Unix line ends.
wine_output() {
    wine "$@" | tr -d '\r'
}

# The value $2 of the registry key $1, or nothing.
registry_value() {
    wine_output reg query "$1" /v "$2" 2>/dev/null | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The X session and a new prefix, with its server.
start_wine() {
    require wine wineserver
    start_session
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineserver --foreground --persistent &
    session_pids+=($!)
    # What the server ran outlives it: asked to end, it ends every process of the prefix first.
    cleanup_hooks+=("wineserver --kill && timeout 10 wineserver --wait")
    wineboot --init >"$ARTIFACTS/wineboot.log" 2>&1 || fail "wineboot: $(tail -5 "$ARTIFACTS/wineboot.log")"
}

install_tolvane() {
    wine "$SETUP" /S || fail "the setup program ended with $?"
    [[ -x $INSTALLED/tolvane.exe ]] || fail "not installed in $INSTALLED: $(ls "$INSTALLED" 2>&1)"
}
