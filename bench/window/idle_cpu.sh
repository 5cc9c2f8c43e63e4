#!/usr/bin/env bash
# Idle cost of a program in a window under Xvfb: CPU as a percent of one
# core (all threads, from /proc/PID/stat), wake-ups a second (voluntary
# context switches of the main thread), threads, and peak RSS (VmHWM).
#
#   bench/window/idle_cpu.sh [--build DIR] [--settle S] [--measure S] [--runs N] [COMMAND ARGS...]
#
# Without COMMAND it measures the program, DIR/run/alembo, run from DIR/run
# (DIR defaults to build). The program is left alone: no key or pointer
# moves reach it. Each run prints one line; with several runs, the median
# of each column follows.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build
settle_s=5
measure_s=20
runs=1
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --settle) settle_s=$2; shift 2 ;;
    --measure) measure_s=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  set -- "$build/run/alembo"
  workdir=$build/run
else
  workdir=$PWD
fi

# shellcheck source=common.sh
. "$here/common.sh"
trap stop_xvfb EXIT

ticks_per_s=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
status_field() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }

measure_once() {
  local pid cpu0 cpu1 switches0 switches1 threads hwm
  (cd "$workdir" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  sleep "$settle_s"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$1 ended before the measurement" >&2
    return 1
  fi
  cpu0=$(cpu_ticks "$pid")
  switches0=$(status_field "$pid" voluntary_ctxt_switches)
  sleep "$measure_s"
  cpu1=$(cpu_ticks "$pid")
  switches1=$(status_field "$pid" voluntary_ctxt_switches)
  threads=$(status_field "$pid" Threads)
  hwm=$(status_field "$pid" VmHWM)
  # SIGTERM reaches SDL as a quit: the program ends as when its window closes.
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  awk -v c=$((cpu1 - cpu0)) -v w=$((switches1 - switches0)) -v t="$ticks_per_s" -v s="$measure_s" \
    -v th="$threads" -v kb="$hwm" \
    'BEGIN { printf "cpu_percent %.2f wakeups_per_s %.1f threads %d peak_rss_mb %.1f\n", 100 * c / t / s, w / s, th, kb / 1024 }'
}

start_xvfb
echo "# $* under Xvfb $DISPLAY, ${settle_s} s settle, ${measure_s} s measured"
results=$(mktemp)
for _ in $(seq "$runs"); do measure_once "$@"; done | tee "$results"
if [ "$runs" -gt 1 ]; then print_medians <"$results"; fi
rm -f "$results"
