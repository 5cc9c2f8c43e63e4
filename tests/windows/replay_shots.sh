#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# replay_shots.sh WINDOWS_RUN NATIVE_RUN SCRIPT WORK PNG_COMPARE [REPLAY OPTION...]
#
# Plays SCRIPT with alembo-replay.exe under Wine and with the native
# alembo-replay, each in a copy of its run folder, and passes when both end
# alike (the last line of standard output) and every shot is the same,
# pixel for pixel.
set -eu
windows_run=$1 native_run=$2 script=$3 work=$4 png_compare=$5
shift 5
rm -rf "$work"
for side in windows native; do
  mkdir -p "$work/$side"
  cp -r "$native_run/DATA" "$native_run/KOLBEX.PTC" "$native_run/KX-TEST.PTC" "$work/$side/"
done
(cd "$work/native" && "$native_run/alembo-replay" --strict-pointer "$@" "$script" > stdout)
(cd "$work/windows" && wine "$windows_run/alembo-replay.exe" --strict-pointer "$@" "$(winepath -w "$script")" |
  tr -d '\r' > stdout)
status=0
if [ "$(tail -n 1 "$work/windows/stdout")" != "$(tail -n 1 "$work/native/stdout")" ]; then
  echo "the runs end differently: $(tail -n 1 "$work/windows/stdout") under Wine, $(tail -n 1 "$work/native/stdout")"
  status=1
fi
shots=0
for shot in "$work"/native/*.png; do
  name=$(basename "$shot")
  shots=$((shots + 1))
  if "$png_compare" "$work/windows/$name" "$shot"; then echo "$name: the same"; else status=1; fi
done
[ "$shots" -gt 0 ] || { echo "the script made no shot"; status=1; }
exit $status
