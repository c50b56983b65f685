#!/usr/bin/env bash
# Runs a Windows test program under Wine, with the libraries it was built against: the emulator
# CMake runs the Windows build's tests through. QtTest writes nothing to a pipe under Wine, so
# its results go to a file, shown after.
# Usage: tests/windows/wine.sh LIBRARY_FOLDERS PROGRAM [ARGUMENT...]
#   LIBRARY_FOLDERS: where the program's libraries are (Qt's, MinGW-w64's runtime), by colons
set -u
IFS=: read -ra folders <<<"$1"
shift
WINEPATH=
for folder in "${folders[@]}"; do
    WINEPATH+="$(winepath -w "$folder");"
done
export WINEPATH
results=$(mktemp)
wine "$@" -o "$(winepath -w "$results"),txt"
status=$?
cat "$results"
rm -f "$results"
exit "$status"
