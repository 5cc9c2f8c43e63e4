#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# make_huge_reference.sh FILE [TOPICS]
#
# Writes a reference file of TOPICS topics (default 3,000,000: 115 MB, 9
# million lines), each a heading, one line of text and its *END, with CR LF
# line ends: a file far larger than any real one, for timing the checkers
# and the program's own scan of it. No heading is a key of the program.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 FILE [TOPICS]" >&2; exit 2; }
mkdir -p "$(dirname "$1")"
awk -v topics="${2:-3000000}" 'BEGIN {
  for (i = 0; i < topics; i++) printf "Temat %d\r\nTekst o %d.\r\n*END\r\n", i, i
}' > "$1"
