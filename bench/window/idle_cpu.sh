#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle cost of a program in a window under Xvfb: CPU as a percent of one
# core (all threads, utime + stime from /proc/PID/stat), the same as CPU
# milliseconds a second from the threads' schedstat (finer than the clock
# ticks of stat), wake-ups a second (voluntary context switches of the main
# thread), threads, and peak RSS (VmHWM).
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
# CPU time of all the process's threads in nanoseconds, for the small figures
# that clock ticks cannot resolve.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%d\n", ns }'; }
status_field() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }

measure_once() {
  local pid cpu0 cpu1 ns0 ns1 switches0 switches1 threads hwm
  (cd "$workdir" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  sleep "$settle_s"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$1 ended before the measurement" >&2
    return 1
  fi
  cpu0=$(cpu_ticks "$pid")
  ns0=$(cpu_ns "$pid")
  switches0=$(status_field "$pid" voluntary_ctxt_switches)
  sleep "$measure_s"
  cpu1=$(cpu_ticks "$pid")
  ns1=$(cpu_ns "$pid")
  switches1=$(status_field "$pid" voluntary_ctxt_switches)
  threads=$(status_field "$pid" Threads)
  hwm=$(status_field "$pid" VmHWM)
  # SIGTERM reaches SDL as a quit: the program ends as when its window closes.
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  awk -v c=$((cpu1 - cpu0)) -v ns=$((ns1 - ns0)) -v w=$((switches1 - switches0)) -v t="$ticks_per_s" \
    -v s="$measure_s" -v th="$threads" -v kb="$hwm" \
    'BEGIN { printf "cpu_percent %.2f cpu_ms_per_s %.3f wakeups_per_s %.1f threads %d peak_rss_mb %.1f\n",
             100 * c / t / s, ns / 1e6 / s, w / s, th, kb / 1024 }'
}

start_xvfb
echo "# $* under Xvfb $DISPLAY, ${settle_s} s settle, ${measure_s} s measured"
results=$(mktemp)
for _ in $(seq "$runs"); do measure_once "$@"; done | tee "$results"
if [ "$runs" -gt 1 ]; then print_medians <"$results"; fi
rm -f "$results"
