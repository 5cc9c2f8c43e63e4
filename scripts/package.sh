#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package alembo_VERSION-1_ARCH.deb with CPack from the
# build in $BUILD (default build-package/, configured here without tests
# or benchmarks), and checks it with lintian when lintian is installed.
# Prints the package's path last.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --package
BUILD="${BUILD:-build-package}"
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  # Debian's hardening flags, all of them.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALEMBO_TESTS=OFF -DALEMBO_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)"
(cd "$BUILD" && cpack -G DEB >/dev/null)
package=$(ls -t "$BUILD"/alembo_*.deb | head -n 1)
# Every licence that a file names, in its SPDX line or in .reuse/dep5, must
# be a known SPDX identifier with its text in LICENSES/. Only in a git
# checkout, whose ignore list keeps the build folders out.
if command -v reuse >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  reuse lint --quiet || { reuse lint | sed -n '/MISSING\|BAD\|UNUSED/,$p' >&2; exit 1; }
fi
if command -v lintian >/dev/null; then
  # Lintian's errors fail the build; its warnings are shown.
  lintian --fail-on error --suppress-tags-from-file packaging/lintian-overrides "$package" >&2
fi
echo "$package"
