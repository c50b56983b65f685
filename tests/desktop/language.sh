#!/usr/bin/env bash
# The card in the language the locale names: usage: language.sh <language> <VARIABLE=value>...
# With <language> de, es or fr the quest on show is one of that language's, set in the card's
# face; the buttons' names and keys as a screen reader reads them, --help and the error line
# are in it too. With C everything is English.
source "$(dirname "$0")/session.sh"
atspi() { /usr/bin/python3 "$(dirname "$0")/atspi.py" "$@"; }
require dbus-daemon /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || skip "missing Debian packages: python3-gi gir1.2-atspi-2.0"
language=$1
shift
case $language in
    C) buttons=$'Exit\tCtrl+Q\nNew quest\tF5' help='Usage: tolvane' missing='needs a graphical desktop' ;;
    de) buttons=$'Beenden\tStrg+Q\nNeue Aufgabe\tF5' help='Aufruf: tolvane'
        missing='braucht eine grafische Arbeitsumgebung' ;;
    es) buttons=$'Nueva misión\tF5\nSalir\tControl+Q' help='Uso: tolvane'
        missing='necesita un escritorio gráfico' ;;
    fr) buttons=$'Nouvelle quête\tF5\nQuitter\tCtrl+Q' help='Utilisation : tolvane'
        missing='a besoin d’un bureau graphique' ;;
    *) fail "no expectations for the language $language" ;;
esac
unset LANGUAGE LC_ALL LC_MESSAGES LANG
export "$@"

# The quests of the language, as its translation file holds them: the English ones for C.
quests_of() {
    /usr/bin/python3 - "$1" "$(dirname "$0")/../../translations" <<'PY'
import sys, xml.etree.ElementTree as ET
language, folder = sys.argv[1], sys.argv[2]
tree = ET.parse(f"{folder}/tolvane_{'de' if language == 'C' else language}.ts")
for context in tree.getroot():
    if context.findtext("name") == "Quests":
        for message in context.iter("message"):
            print(message.findtext("source" if language == "C" else "translation"))
PY
}

help_line=$("$TOLVANE" --help | sed -n 1p)
[[ $help_line == "$help"* ]] || fail "--help begins \"$help_line\", not \"$help\""
no_desktop=$(env -u DISPLAY -u WAYLAND_DISPLAY "$TOLVANE" 2>&1) && fail "started with no desktop"
[[ $no_desktop == *"$missing"* ]] || fail "with no desktop it says \"$no_desktop\""

start_session
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
session_pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_tolvane

quest=$(atspi quest) || fail "no quest on the accessibility bus"
quests_of "$language" | grep -xF -- "$quest" >/dev/null || fail "\"$quest\" is not one of the $language quests"
shown=$(atspi buttons | LC_ALL=C sort) || fail "no buttons on the accessibility bus"
[[ $shown == "$buttons" ]] || fail "the buttons read \"$shown\", not \"$buttons\""
# The face was loaded (a failure names it, in any language); the unit tests show that it has
# every glyph of every quest.
grep SeaweedScript "$ARTIFACTS/tolvane.stderr" && fail "the card's face did not load"
screenshot card
exit_tolvane
echo "PASS: \"$quest\"; buttons $(tr '\n\t' '; ' <<<"$shown"); $help_line"
