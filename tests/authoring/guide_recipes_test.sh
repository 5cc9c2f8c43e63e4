#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The user's guide gives teachers two sed scripts to take the reference file
# to UTF-8 and back. Taken from the guide as written, they must bring the
# shipped file back byte for byte (but for its CRs), give UTF-8 with exactly
# the characters of the texts' sources, and leave nothing for the guide's
# grep of unconvertible characters.
#
#   guide_recipes_test.sh GUIDE KOLBEX.PTC SOURCES_DIR WORK_DIR
set -eu
guide=$1 ptc=$2 sources=$3 work=$4
mkdir -p "$work"
recipe() { awk -v start="# $1 PLIK" 'index($0, start) == 1 { on = 1 } on && /^```$/ { exit } on' "$guide"; }
recipe na-utf8.sh >"$work/na-utf8.sh"
recipe na-mazovia.sh >"$work/na-mazovia.sh"
sh "$work/na-utf8.sh" "$ptc" >"$work/kolbex.txt"
sh "$work/na-mazovia.sh" "$work/kolbex.txt" >"$work/back.ptc"
tr -d '\r' <"$ptc" | cmp - "$work/back.ptc"
characters() { python3 -c 'import sys; print("".join(sorted({c for c in sys.stdin.read() if ord(c) > 127})))'; }
converted=$(characters <"$work/kolbex.txt")
written=$(cat "$sources"/*.txt | characters)
if [ "$converted" != "$written" ]; then
  echo "the guide's UTF-8 has \"$converted\", the sources \"$written\"" >&2
  exit 1
fi
class=$(sed -n "s/.*grep -n '\([^']*\)' kolbex.txt.*/\1/p" "$guide")
if LC_ALL=C.UTF-8 grep -n "$class" "$work/kolbex.txt"; then
  echo "the guide's grep flags the lines above" >&2
  exit 1
fi
