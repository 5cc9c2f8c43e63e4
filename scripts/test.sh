#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test; no display is needed.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --test-dir "${BUILD:-build}" --output-on-failure -j"$(nproc)"
