#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Alembo for the browser: installs Emscripten (Debian's package)
# when missing, makes the fonts and data files with a native build
# ($BUILD, default build/), and writes the site, one folder of static files, to
# build-web/site/, with $JOBS jobs (default: one a processor). Serve it with:
#   cd build-web/site && python3 -m http.server --bind 127.0.0.1
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --web
./scripts/build.sh
native="$(pwd)/${BUILD:-build}"
# Emscripten's tools find their JavaScript modules among Debian's.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S . -B build-web -DALEMBO_WEB=ON -DALEMBO_NATIVE_BUILD="$native" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"${JOBS:-$(nproc)}"
echo "build-web/site"
