#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets for libFuzzer with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (in $FUZZ_BUILD, default build-fuzz/), and runs each for SECONDS
# (default 60) at once, each on a copy of its committed corpus, so that what
# a run finds stays out of the repository until it is looked at.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# $JOBS jobs build the targets (default: one a processor).
#
# A crash, a sanitizer's report or a failed check ends the run with status
# 1; the input that did it is left as $FUZZ_BUILD/findings/TARGET-crash-*.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --fuzz
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-"reference_file quiz_file stroked_font text_file reference_check quiz_check script encoding"}
out=$(pwd)/${FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$out" -DALEMBO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
set --
for t in $targets; do set -- "$@" "fuzz_$t"; done
cmake --build "$out" -j"${JOBS:-$(nproc)}" --target "$@"

mkdir -p "$out"/findings
pids=""
for t in $targets; do
  corpus="$out"/corpus/$t
  rm -rf "$corpus" && mkdir -p "$corpus" && cp fuzz/corpus/$t/* "$corpus"/
  "$out"/fuzz/fuzz_$t -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$out"/findings/$t- "$corpus" >"$out"/$t.log 2>&1 &
  pids="$pids $!:$t"
done
status=0
for entry in $pids; do
  if wait "${entry%%:*}"; then
    echo "fuzz ${entry#*:}: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$out"/${entry#*:}.log)"
  else
    echo "fuzz ${entry#*:}: FAILED, see $out/${entry#*:}.log"
    tail -n 30 "$out"/${entry#*:}.log
    status=1
  fi
done
exit $status
