#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libraries the Windows edition links statically, SDL2, zlib and
# libpng, with mingw-w64 from Debian's own source packages of the versions
# installed here for the native build (libsdl2-dev, zlib1g-dev, libpng-dev;
# where the archive no longer has that version, the newest it has of the
# package, a later Debian revision), and prints the folder they are installed in:
#   ${XDG_CACHE_HOME:-~/.cache}/alembo/windows/<the installed versions>/
# with the versions built in SOURCES. A folder built once serves every later
# build on the machine, with no network. The sources
# come through apt-get source with an apt configuration of their own (the
# machine's deb entries as deb-src, and a state folder beside them), which
# leaves the machine's apt configuration as it is.
set -eu
cd "$(dirname "$0")/.."
root="$(pwd)"
toolchain="$root/packaging/windows/mingw-w64-x86_64.cmake"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/alembo/windows"
jobs="${JOBS:-$(nproc)}"

source_of() { dpkg-query -W -f '${source:Package}=${source:Version}' "$1"; }
sdl=$(source_of libsdl2-dev)
zlib=$(source_of zlib1g-dev)
png=$(source_of libpng-dev)
prefix="$cache/$(echo "$sdl $zlib $png" | tr ' =:' '_._')"
if [ -f "$prefix/.built" ]; then
  echo "$prefix"
  exit 0
fi

# The private apt configuration.
apt="$cache/apt"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
python3 "$root/scripts/deb_src_sources.py" > "$apt/sources.list.d/deb-src.sources"
set -- -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d" \
  -o Dir::State::Lists="$apt/lists" -o Debug::NoLocking=1
apt-get "$@" -qq update >&2

work="$cache/work"
rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"
fetch() {
  package=$1
  shift
  apt-get "$@" -qq source --only-source "$package" >&2 2>/dev/null && return
  for version in $(apt-cache "$@" showsrc --only-source "${package%%=*}" | sed -n 's/^Version: //p' | sort -rV); do
    apt-get "$@" -qq source --only-source "${package%%=*}=$version" >&2 2>/dev/null || continue
    echo "$package: not in the archive; built ${package%%=*} $version instead" >&2
    return
  done
  echo "$package: no version of it can be fetched" >&2
  exit 1
}
for package in "$sdl" "$zlib" "$png"; do
  fetch "$package" "$@"
done
mkdir -p "$prefix"
ls ./*.dsc | sed 's|^\./||; s|\.dsc$||' > "$prefix/SOURCES"

# zlib's static library alone, as libz.a beside its two headers.
cmake -S zlib-*/ -B build-zlib -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >&2
cmake --build build-zlib -j"$jobs" --target zlibstatic >&2
mkdir -p "$prefix/include" "$prefix/lib"
cp zlib-*/zlib.h build-zlib/zconf.h "$prefix/include/"
cp build-zlib/libzlibstatic.a "$prefix/lib/libz.a"

# SDL2 and libpng, static only.
build() {
  source_dir=$1
  shift
  cmake -S "$source_dir" -B "build-$(basename "$source_dir")" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DALEMBO_WINDOWS_PREFIX="$prefix" "$@" >&2
  cmake --build "build-$(basename "$source_dir")" -j"$jobs" --target install >&2
}
build "$(ls -d libsdl2-*/)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build "$(ls -d libpng1.6-*/)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

cd "$cache"
rm -rf "$work"
touch "$prefix/.built"
echo "$prefix"
