#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A soak of the whole program: random scripts (alembo-soak-script) played by
# alembo-replay, half the runs with the shipped data files and half without
# them, each in a read-only copy of the run folder.
#
#   scripts/soak.sh [--build DIR] [--events N] [--chunk N] [--seed S] [--jobs J] [--exits]
#
# N events in all (default 100000), in scripts of --chunk events each
# (default 5000); script i has seed S + i (S defaults to the time); J runs
# at once (default $JOBS, or one a processor). A run
# fails when alembo-replay exits with a status other than 0 (3: a drawing
# into the shown pointer, which --strict-pointer makes a fault), writes
# anything to stderr (a sanitizer's report, or a command that did not
# settle within the runner's limit while the program polled neither device:
# a hang) but the runner's note of an input the window did not ask for (a
# mouse command while a text field reads only keys), ends with anything but
# "running" or "exit 0", or outlives a real-time limit.
# Afterwards the copies must hold exactly the files they held before.
# Each failure is printed with the command that plays it again.
set -euo pipefail

build=build events=100000 chunk=5000 seed=$(date +%s) jobs=${JOBS:-$(nproc)} exits=
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --events) events=$2; shift 2 ;;
    --chunk) chunk=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --exits) exits=--exits; shift ;;
    *) echo "usage: $0 [--build DIR] [--events N] [--chunk N] [--seed S] [--jobs J] [--exits]" >&2; exit 2 ;;
  esac
done
build=$(cd "$build" && pwd)
# A sanitizer build passes over the leaks inside system libraries.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan_system_libraries.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
replay=$build/run/alembo-replay
generator=$build/tests/soak/alembo-soak-script
work=$(mktemp -d /tmp/alembo-soak.XXXXXX)
echo "soak: seed $seed, $events events in scripts of $chunk, in $work"

# The run folder's copies, their files listed with sizes, times and sums.
snapshot() { (cd "$1" && find . -printf '%y %p %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
cp -a "$build/run" "$work/with_files"
cp -a "$build/run" "$work/without_files"
rm -f "$work/without_files/KOLBEX.PTC" "$work/without_files/KX-TEST.PTC"
mkdir "$work/scripts" "$work/out"
for copy in with_files without_files; do
  snapshot "$work/$copy" >"$work/$copy.before"
  chmod -R a-w "$work/$copy"
done

run_chunk() {
  local i=$1 copy=with_files
  [ $((i % 2)) -eq 1 ] && copy=without_files
  local script=$work/scripts/$i.txt out=$work/out/$i
  "$generator" $((seed + i)) "$chunk" $exits >"$script"
  local status=0
  (cd "$work/$copy" && timeout 900 "$replay" --strict-pointer "$script" >"$out.stdout" 2>"$out.stderr") || status=$?
  local last played
  last=$(tail -n 1 "$out.stdout" 2>/dev/null || true)
  played=$(sed -n 's/^played \([0-9]*\) of .*/\1/p' "$out.stdout")
  if [ "$last" = running ]; then played=$((chunk + 1)); fi
  echo "$i $copy $status ${played:-0} $last" >"$out.result"
  grep -v -E '^line [0-9]+: not complete after [0-9]+ ms of virtual time, the program polled (only the|both)' \
    "$out.stderr" >"$out.faults" || true
  if [ "$status" -ne 0 ] || [ -s "$out.faults" ] || { [ "$last" != running ] && [ "$last" != "exit 0" ]; }; then
    echo "soak: FAILED: script $i (seed $((seed + i))), $copy: status $status, last line '$last'"
    head -c 2000 "$out.faults"
    echo "  again: $generator $((seed + i)) $chunk $exits >s.txt && (cd $work/$copy && $replay --strict-pointer \$OLDPWD/s.txt)"
  fi
}
export -f run_chunk
export work seed chunk exits replay generator

count=$(((events + chunk - 1) / chunk))
seq 0 $((count - 1)) | xargs -P "$jobs" -I{} bash -c 'run_chunk {}' | tee "$work/failures.txt"

status=0
for copy in with_files without_files; do
  chmod -R u+w "$work/$copy"
  snapshot "$work/$copy" >"$work/$copy.after"
  if ! diff -u "$work/$copy.before" "$work/$copy.after"; then
    echo "soak: FAILED: files in $copy changed"
    status=1
  fi
done
[ -s "$work/failures.txt" ] && status=1
awk -v seed="$seed" '{ runs++; played += $4; if ($5 == "exit") exits++ }
  END { printf "soak: %d runs, %d events played, %d runs ended by the program, seed %d\n", runs, played, exits, seed }' \
  "$work"/out/*.result
echo "soak: inputs the windows did not ask for, ended at the limit: $(cat "$work"/out/*.stderr | grep -c 'polled' || true)"
if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "soak: the runs are kept in $work"; fi
exit "$status"
