#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from start to the first frame shown, in a window under Xvfb: runs
# window_first_frame (built in DIR/bench/window) N times, a second apart,
# and prints each run and the median of each column.
#
#   bench/window/first_frame.sh [--build DIR] [--runs N]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build
runs=10
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--runs N]" >&2; exit 2 ;;
  esac
done
program=$build/bench/window/window_first_frame

# shellcheck source=common.sh
. "$here/common.sh"
trap stop_xvfb EXIT
start_xvfb

echo "# $program under Xvfb $DISPLAY, $runs runs (ms)"
results=$(mktemp)
for _ in $(seq "$runs"); do
  # Xvfb is still tearing the last client down for some 40 ms after it
  # quits, which slows the next start; a user starts the program cold.
  sleep 1
  "$program" "$EPOCHREALTIME" | paste -sd' '
done | tee "$results"
print_medians <"$results"
rm -f "$results"
