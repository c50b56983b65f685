#!/usr/bin/env bash
# Stands in for a test that could not be built or found here ($1, a Debian package, is
# missing): says so, and skips (status 77), or fails where every tool must be installed
# (TOLVANE_ALL_TOOLS=1, as scripts/test.sh and CI run).
echo "missing Debian package: $1"
[[ ${TOLVANE_ALL_TOOLS:-0} == 1 ]] && exit 1
exit 77
