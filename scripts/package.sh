#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package alembo_VERSION-1_ARCH.deb with CPack from the
# build in $BUILD (default build-package/, configured here without tests
# or benchmarks), and checks it with lintian when lintian is installed.
# Prints the package's path last.
#
#   scripts/package.sh [--check-reproducible]
#
# The package is reproducible: its times are those of the last commit
# (SOURCE_DATE_EPOCH, unless set already), and the build folder's path is
# mapped out of the binaries. --check-reproducible builds the package a
# second time, in $BUILD-twin, and fails unless the two are byte for byte
# the same; $BUILD should then be a folder that this script configured.
set -eu
cd "$(dirname "$0")/.."
check=
case "${1:-}" in
  --check-reproducible) check=yes ;;
  "") ;;
  *) echo "usage: $0 [--check-reproducible]" >&2; exit 2 ;;
esac
./scripts/install-deps.sh --package
BUILD="${BUILD:-build-package}"
JOBS="${JOBS:-$(nproc)}"
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH

# Configures the folder $1 when it is not configured yet, with Debian's
# hardening flags (all of them) and its own path mapped to a fixed one.
configure() {
  [ -f "$1/CMakeCache.txt" ] && return 0
  mkdir -p "$1"
  folder=$(cd "$1" && pwd)
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -ffile-prefix-map=$folder=build" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALEMBO_TESTS=OFF -DALEMBO_BENCHMARKS=OFF >/dev/null
}

# Builds the package in the folder $1 and prints its path.
package() {
  configure "$1"
  cmake --build "$1" -j"$JOBS" >&2
  rm -f "$1"/alembo_*.deb
  (cd "$1" && cpack -G DEB >/dev/null)
  ls "$1"/alembo_*.deb
}

deb=$(package "$BUILD")
# Every licence that a file names, in its SPDX line or in .reuse/dep5, must
# be a known SPDX identifier with its text in LICENSES/. Only in a git
# checkout, whose ignore list keeps the build folders out.
if command -v reuse >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  reuse lint --quiet || { reuse lint | sed -n '/MISSING\|BAD\|UNUSED/,$p' >&2; exit 1; }
fi
if [ -n "$check" ]; then
  twin=$(package "$BUILD-twin")
  if ! cmp "$deb" "$twin" >&2; then
    echo "$0: $deb and $twin differ: the package is not reproducible" >&2
    exit 1
  fi
  echo "$0: $deb and $twin are the same, byte for byte" >&2
fi
if command -v lintian >/dev/null; then
  # Lintian's errors fail the build; its warnings are shown.
  lintian --fail-on error --suppress-tags-from-file packaging/lintian-overrides "$deb" >&2
fi
echo "$deb"
