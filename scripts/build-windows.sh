#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Alembo for 64-bit Windows on Debian: installs mingw-w64, NSIS and
# dpkg-dev (Debian's packages) when missing, makes the fonts, data files
# and icons with a native build ($BUILD, default build/), builds SDL2, zlib
# and libpng for Windows once a machine (scripts/build-windows-libraries.sh),
# then the programs into build-windows/run/ and the two downloads, the
# folder as a zip and the installer, into build-windows/dist/, with $JOBS
# jobs (default: one a processor).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --windows
TARGETS="stroked_fonts data_files bitmap_font icons" ./scripts/build.sh
native="$(pwd)/${BUILD:-build}"
prefix=$(./scripts/build-windows-libraries.sh)
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64-x86_64.cmake \
  -DALEMBO_WINDOWS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DALEMBO_NATIVE_BUILD="$native" \
  -DCMAKE_BUILD_TYPE=Release -DALEMBO_BENCHMARKS=OFF ${CMAKE_FLAGS:-} >/dev/null
cmake --build build-windows -j"${JOBS:-$(nproc)}"
echo "build-windows/dist"
