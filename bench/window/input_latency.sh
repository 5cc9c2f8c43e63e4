#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Input to presented frame in a window under Xvfb: runs window_input_latency
# (built in DIR/bench/window) with KEYS key presses (default 1000).
#
#   bench/window/input_latency.sh [--build DIR] [KEYS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build
if [ "${1:-}" = "--build" ]; then
  build=$(cd "$2" && pwd)
  shift 2
fi

# shellcheck source=common.sh
. "$here/common.sh"
trap stop_xvfb EXIT
start_xvfb
echo "# window_input_latency under Xvfb $DISPLAY"
"$build/bench/window/window_input_latency" "${1:-1000}"
