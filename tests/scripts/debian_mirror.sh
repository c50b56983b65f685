#!/usr/bin/env bash
# scripts/debian_mirror.sh finds the mirror apt takes this release from, in either form of apt's
# sources and wherever apt reads them, and says so when there is none.
set -euo pipefail
mirror=$(dirname "$0")/../../scripts/debian_mirror.sh
apt=$(mktemp -d)
trap 'rm -rf "$apt"' EXIT
failures=0

# $1: what the case is; $2: the mirror expected, or "none"; the files under the apt folder are
# written before.
expect() {
    local found status=0
    found=$("$mirror" "$apt" bookworm 2>"$apt/stderr") || status=$?
    if [[ $2 == none ]]; then
        if ((status == 0)); then
            echo "FAIL: $1: found $found, expected none"
            failures=$((failures + 1))
        elif ! grep -q 'no enabled Debian source for bookworm' "$apt/stderr"; then
            echo "FAIL: $1: said $(cat "$apt/stderr")"
            failures=$((failures + 1))
        fi
    elif [[ $status != 0 || $found != "$2" ]]; then
        echo "FAIL: $1: found '$found' (status $status), expected $2"
        failures=$((failures + 1))
    fi
    rm -rf "${apt:?}"/*
    mkdir -p "$apt/sources.list.d"
}
mkdir -p "$apt/sources.list.d"

cat >"$apt/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# http://snapshot.debian.org/archive/debian-security/20250520T000000Z
URIs: http://security.example.org/debian-security
Suites: bookworm-security
Components: main

Types: deb deb-src
URIs: http://mirror.example.org/debian/
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
expect "deb822, after the security archive" http://mirror.example.org/debian

cat >"$apt/sources.list" <<'LIST'
# deb http://commented.example.org/debian bookworm main
deb-src http://source.example.org/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://proxy.example.org:3142/debian bookworm main contrib
LIST
expect "one line a source, with options" http://proxy.example.org:3142/debian

cat >"$apt/sources.list.d/nodesource.sources" <<'SOURCES'
Types: deb
URIs: https://other.example.org/node_20.x
Suites: nodistro
Components: main
SOURCES
cat >"$apt/sources.list.d/zz-debian.list" <<'LIST'
deb	http://tab.example.org/debian	bookworm	main
LIST
expect "another archive's source first, one-line file after" http://tab.example.org/debian

cat >"$apt/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
URIs: http://disabled.example.org/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: http://first.example.org/debian
 http://second.example.org/debian
Suites:
 bookworm-updates
 bookworm
Components: main
SOURCES
expect "deb822: a disabled source, fields over several lines" http://first.example.org/debian

cat >"$apt/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
URIs: http://first.example.org/debian
Suites: bookworm
Components: main

Types: deb
URIs: http://second.example.org/debian
Suites: bookworm
Components: main
SOURCES
expect "deb822: two sources of the release, the first wins" http://first.example.org/debian

cat >"$apt/sources.list" <<'LIST'
deb http://main.example.org/debian bookworm main
LIST
cat >"$apt/sources.list.d/other.list" <<'LIST'
deb http://other.example.org/debian bullseye main
LIST
expect "sources.list first, a later file without one" http://main.example.org/debian

cat >"$apt/sources.list" <<'LIST'
deb http://old.example.org/debian bullseye main
deb-src http://source.example.org/debian bookworm main
LIST
expect "only another release, and sources" none
expect "no sources at all" none

((failures == 0)) || exit 1
echo "PASS: the mirror found in each form of apt's sources"
