#!/usr/bin/env bash
# Prints the Debian mirror this machine's apt takes its own release from: the first enabled
# "deb" source for the release's codename, in sources.list (one-line form) and then the
# sources.list.d folder (one-line .list and deb822 .sources files), in the order apt reads them.
# Usage: scripts/debian_mirror.sh [APT_FOLDER [CODENAME]]   (/etc/apt and this machine's release)
set -euo pipefail
apt_folder=${1:-/etc/apt}
codename=${2:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
shopt -s nullglob
files=()
[[ -f $apt_folder/sources.list ]] && files+=("$apt_folder/sources.list")
for file in "$apt_folder"/sources.list.d/*; do
    [[ $file == *.list || $file == *.sources ]] && files+=("$file")
done
mirror=
for file in "${files[@]}"; do
    if [[ $file == *.sources ]]; then
        # deb822: paragraphs of "Field: value" lines; a field's value may go on over lines that
        # begin with a space.
        mirror=$(awk -v suite="$codename" '
            function done_paragraph() {
                if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") \
                    && tolower(enabled) != "no" && uri == "") {
                    split(uris, list, " "); uri = list[1]
                }
                types = ""; suites = ""; uris = ""; enabled = ""; field = ""
            }
            /^#/ { next }
            /^[ \t]*$/ { done_paragraph(); next }
            /^[ \t]/ { value = $0; sub(/^[ \t]+/, "", value); add(field, value); next }
            {
                field = tolower(substr($0, 1, index($0, ":") - 1))
                value = substr($0, index($0, ":") + 1); sub(/^[ \t]+/, "", value)
                add(field, value)
            }
            function add(name, text) {
                gsub(/[ \t]+/, " ", text)
                if (name == "types") types = types " " text
                else if (name == "suites") suites = suites " " text
                else if (name == "uris") uris = uris " " text
                else if (name == "enabled") enabled = text
            }
            END { done_paragraph(); if (uri != "") print uri }
        ' "$file")
    else
        # One line a source: deb [options] URI SUITE COMPONENT...
        mirror=$(awk -v suite="$codename" '
            $1 == "deb" {
                line = $0; sub(/^deb[ \t]+/, "", line)
                if (line ~ /^\[/) { sub(/^\[[^]]*\][ \t]*/, "", line) }
                split(line, part, /[ \t]+/)
                if (part[2] == suite) { print part[1]; exit }
            }
        ' "$file")
    fi
    [[ -n $mirror ]] && break
done
if [[ -z $mirror ]]; then
    echo "$0: no enabled Debian source for $codename in $apt_folder" >&2
    exit 1
fi
echo "${mirror%/}"
