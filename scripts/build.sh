#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into $BUILD (default build/); extra CMake options in
# $CMAKE_FLAGS, only the targets named in $TARGETS when it is set, with
# $JOBS jobs (default: one a processor).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD="${BUILD:-build}"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_FLAGS:-}
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" ${TARGETS:+--target $TARGETS}
