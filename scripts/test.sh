#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test; no display is needed. $JOBS jobs
# build and test at once (default: one a processor).
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --test-dir "${BUILD:-build}" --output-on-failure -j"${JOBS:-$(nproc)}"
