#!/usr/bin/env bash
# The setup program and the uninstaller on Windows, under Wine, both quiet (/S): what is
# installed where, the program's icon, the Start-menu and Apps entries, --autostart and
# --no-autostart on the Run value, and an uninstaller that leaves nothing, the autostart value
# included.
source "$(dirname "$0")/session.sh"
: "${VERSION:?the version the setup program installs}"
# The files of the prefix's drive (its temporary folders aside) and the user's software settings,
# to compare what the uninstaller leaves with what was there before the setup program ran.
everything() {
    (cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -print | sort)
    wine_output reg export 'HKCU\Software' "$(winepath -w "$ARTIFACTS/software.reg")" /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$ARTIFACTS/software.reg" | tr -d '\r' | grep -v '^#time=' | sort
}
start_wine
everything >"$ARTIFACTS/before"
install_tolvane

for file in tolvane.exe uninstall.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Svg.dll \
    Qt6Network.dll libstdc++-6.dll plugins/platforms/qwindows.dll translations/qtbase_de.qm; do
    [[ -f $INSTALLED/$file ]] || fail "$file is not installed in $INSTALLED"
done
# The program carries its icon, which Explorer, the Start menu and Apps show: one group of six
# sizes.
resources=$(x86_64-w64-mingw32-objdump -p "$INSTALLED/tolvane.exe")
grep -q 'name: .*IDI_ICON1' <<<"$resources" || fail "tolvane.exe has no icon"
grep -E -A1 '^[0-9a-f]+   Entry: ID: 0x000003,' <<<"$resources" | grep -q 'IDs: 6' \
    || fail "tolvane.exe's icon is not of six sizes"
menu="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
[[ -f $menu/Tolvane.lnk ]] || fail "no Start-menu entry: $(ls "$menu")"
apps='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvane'
where='C:\users\'"$(id -un)"'\AppData\Local\Programs\Tolvane'
declare -A entry=([DisplayName]=Tolvane [DisplayVersion]=$VERSION
    [DisplayIcon]="$where\\tolvane.exe" [UninstallString]="\"$where\\uninstall.exe\""
    [QuietUninstallString]="\"$where\\uninstall.exe\" /S")
for name in "${!entry[@]}"; do
    value=$(registry_value "$apps" "$name")
    [[ $value == "${entry[$name]}" ]] || fail "Apps entry $name is '$value', not '${entry[$name]}'"
done

run='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
expect_answer() {
    local status=0 output
    output=$("$TOLVANE" "$1" 2>&1 | tr -d '\r') || status=$?
    ((status == 0)) || fail "$1 ended with $status: $output"
    [[ $output == "$2"* ]] || fail "$1 answered '$output', not '$2…'"
}
expect_answer --autostart "Tolvane will start with your desktop session: HKEY_CURRENT_USER"
[[ $(registry_value "$run" Tolvane) == "\"$where\\tolvane.exe\"" ]] \
    || fail "the Run value is '$(registry_value "$run" Tolvane)'"
expect_answer --no-autostart "Tolvane will no longer start with your desktop session: removed"
[[ -z $(registry_value "$run" Tolvane) ]] || fail "--no-autostart left the Run value"
expect_answer --no-autostart "Tolvane was not set to start with your desktop session"

# Uninstalled with the card set to start: the uninstaller runs on from a copy of itself, and is
# done once the folder is gone.
expect_answer --autostart "Tolvane will start with your desktop session"
wine "$INSTALLED/uninstall.exe" /S || fail "the uninstaller ended with $?"
wait_for 30 sh -c "[ ! -e '$INSTALLED' ]" || fail "the uninstaller left $(ls -R "$INSTALLED")"
everything >"$ARTIFACTS/after"
diff "$ARTIFACTS/before" "$ARTIFACTS/after" >"$ARTIFACTS/left" || fail "left behind: $(cat "$ARTIFACTS/left")"
echo "PASS: installed with its entries, --autostart and --no-autostart, uninstalled leaving nothing"
