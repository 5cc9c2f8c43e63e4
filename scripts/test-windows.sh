#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition's tests on Debian: builds the native programs and
# test tools ($BUILD, default build/) and the Windows edition
# (scripts/build-windows.sh), installs Wine, Xvfb, xdotool and ImageMagick
# (Debian's packages) when missing, makes a Wine prefix of the build's own
# (build-windows/wine/), and runs the Windows build's tests under Wine, in a
# virtual X server.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --wine
./scripts/build.sh
./scripts/build-windows.sh > /dev/null
export WINEPREFIX="$(pwd)/build-windows/wine" WINEDEBUG=-all
# No Mono or Gecko: nothing here uses .NET or HTML, and their installers ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Made with no display: its processes end before the tests start theirs in
# the X server, which a process of the prefix would otherwise stay without.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i
  wineserver -w
fi
status=0
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir build-windows --output-on-failure -j"${JOBS:-$(nproc)}" ||
  status=$?
wineserver -k 2>/dev/null || true
exit $status
