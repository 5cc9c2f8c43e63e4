#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, when missing.
# Runs apt-get through sudo when not root.
set -eu

packages="build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev \
googletest libgtest-dev libbenchmark-dev hershey-fonts-data console-setup-linux python3"
[ "${1:-}" = "--bench" ] && packages="$packages xvfb xauth xdotool"
[ "${1:-}" = "--fuzz" ] && packages="$packages clang libclang-rt-14-dev"
[ "${1:-}" = "--web" ] && packages="$packages emscripten"
if [ "${1:-}" = "--browser" ]; then
  packages="$packages chromium"
  # A machine's own Node.js (with its npm) serves; Debian's otherwise.
  command -v npm >/dev/null || packages="$packages npm"
fi
[ "${1:-}" = "--windows" ] && packages="$packages g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
mingw-w64-x86-64-dev nsis dpkg-dev"
[ "${1:-}" = "--wine" ] && packages="$packages wine wine64 xvfb xauth xdotool imagemagick"
[ "${1:-}" = "--package" ] && packages="$packages dpkg-dev file lintian appstream desktop-file-utils groff man-db reuse"

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing:$missing"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
