#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# checkers.sh WINDOWS_RUN NATIVE_RUN WORK
#
# The checkers under Wine find the shipped files clean, also in a folder
# named with Polish letters, and report a broken reference file and a
# broken quiz file with the same findings, line numbers and exit status as
# the native checkers.
set -eu
windows_run=$1 native_run=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
cp "$native_run/KOLBEX.PTC" "$native_run/KX-TEST.PTC" .
printf 'Lit\r\nLit jest metalem.\r\n*END\r\nS\242d\r\nBez ko\344ca.\r\n' > BROKEN.PTC
printf 'Pyt:\r\nOdp: 12\r\n' > BROKENQ.PTC
status=0
check() {
  checker=$1 file=$2 want_status=$3
  set +e
  "$native_run/$checker" "$file" > native.out 2>&1
  native_status=$?
  wine "$windows_run/$checker.exe" "$file" > windows.crlf 2>&1
  windows_status=$?
  set -e
  tr -d '\r' < windows.crlf > windows.out
  if [ "$windows_status" != "$native_status" ] || [ "$native_status" != "$want_status" ] ||
     ! cmp -s native.out windows.out; then
    echo "$checker $file: status $windows_status under Wine, $native_status natively, $want_status wanted"
    diff native.out windows.out | head -20
    status=1
  else
    echo "$checker $file: status $native_status, $(grep -c '' native.out) lines of findings, the same"
  fi
}
check alembo-check-reference KOLBEX.PTC 0
check alembo-check-quiz KX-TEST.PTC 0
mkdir -p "Żółć"
cp KOLBEX.PTC "Żółć/"
check alembo-check-reference "Żółć/KOLBEX.PTC" 0
check alembo-check-reference BROKEN.PTC 1
grep -q '^BROKEN.PTC:4: ' windows.out || { echo "no finding on line 4 of BROKEN.PTC"; status=1; }
check alembo-check-quiz BROKENQ.PTC 1
grep -q '^BROKENQ.PTC:1: ' windows.out || { echo "no finding on line 1 of BROKENQ.PTC"; status=1; }
exit $status
