#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs it in a window, from build/run/. Only the
# program, its fonts and its data files are built (not the tests, the
# benchmarks or the tools); $JOBS jobs, default one a processor.
set -eu
cd "$(dirname "$0")/.."
TARGETS=alembo ./scripts/build.sh
cd "${BUILD:-build}/run"
exec ./alembo
