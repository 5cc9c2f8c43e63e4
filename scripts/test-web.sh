#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The web tests: the site's server on its own (node's test runner), then
# the browser test: builds the site (scripts/build-web.sh), installs
# Chromium (Debian's package) and puppeteer-core (npm, the version locked in
# tests/web/package-lock.json) when missing, and plays the flows of
# tests/web/ both through alembo-replay (of the native build $BUILD, default
# build/) and in headless Chromium, comparing the shots.
set -eu
cd "$(dirname "$0")/.."
./scripts/build-web.sh >/dev/null
./scripts/install-deps.sh --browser
node --test tests/web/serve_site_test.js
node_dir=build-web/node
mkdir -p "$node_dir"
cp tests/web/package.json tests/web/package-lock.json "$node_dir"/
(cd "$node_dir" && npm ci --silent --no-audit --no-fund)
native=${BUILD:-build}
NODE_PATH="$(pwd)/$node_dir/node_modules" node tests/web/browser_test.js build-web/site "$native/run/alembo-replay" \
  "$native/run" build-web/browser-test "$native/tests/replay/alembo-png-compare"
