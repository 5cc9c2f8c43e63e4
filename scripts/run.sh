#!/bin/sh
# Builds the program and runs it in a window, from build/run/.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
cd "${BUILD:-build}/run"
exec ./alembo
