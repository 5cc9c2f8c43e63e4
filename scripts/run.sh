#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs it in a window, from build/run/.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
cd "${BUILD:-build}/run"
exec ./alembo
