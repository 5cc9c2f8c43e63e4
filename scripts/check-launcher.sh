#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the installed launcher case by case, each in a scratch directory of
# its own: which reference file the program gets (the teacher's or the
# installed one), that it ends with exit 0, that the shot and the log land
# in the starting directory, that neither that directory nor the installed
# data gain anything and no private directory is left behind; then that a
# signal to the launcher alone ends the program and removes its private
# directory.
#
#   scripts/check-launcher.sh PREFIX       an installed tree: PREFIX/bin/alembo
set -eu
alembo=$1/bin/alembo
share=$1/share/alembo
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-launcher: $*" >&2; exit 1; }

teacher_text='Tekst nauczyciela o gazach.'
installed_text='normalnym gazami jest 11'
# What a case's setup makes: a teacher's reference file, a copy of the
# installed quiz file or fonts.
reference() { printf 'Gazy\r\n%s\r\n*END\r\n' "${2:-$teacher_text}" >"$1"; }
quiz() { cp "$share/KX-TEST.PTC" "$1"; }
fonts() { cp -R "$share/DATA" "$1"; }
nl='
'
share_listing=$(ls -lAR "$share")

# NAME, DIRECTORY (printf %b escapes), SETUP (shell, run there; it may set
# TMPDIR, and script and log, the paths given to alembo), EXPECT (teacher or
# installed: whose reference text the legend's "Gazy" shows).
check_case() {
  number=$((number + 1))
  (
    tmp=$scratch/$number.tmp
    start=$scratch/$number/$2
    mkdir -p "$tmp" "$start"
    cd "$start"
    TMPDIR=$tmp
    export TMPDIR
    script=probe.txt log=probe.log
    eval "$3"
    case $script in */*) mkdir -p "${script%/*}" ;; esac
    printf 'click 250 115\nwait 300\nkey Esc\nshot probe.png\nkey Ctrl+X\n' >"$script"
    before=$(ls -A)
    out=$("$alembo" --replay "$script" --log "$log" </dev/null) || fail "$1: alembo failed: $out"
    [ "${out##*"$nl"}" = "exit 0" ] || fail "$1: the program did not end with exit 0: $out"
    case $4 in teacher) text=$teacher_text ;; *) text=$installed_text ;; esac
    grep -q "$text" "$log" || fail "$1: the $4 reference text was not shown"
    [ -f probe.png ] || fail "$1: the shot is not in the starting directory"
    rm probe.png "$log"
    [ "$(ls -A)" = "$before" ] || fail "$1: the starting directory changed: $(ls -A)"
    [ -z "$(ls -A "$tmp")" ] || fail "$1: a private directory was left behind"
    [ "$(ls -lAR "$share")" = "$share_listing" ] || fail "$1: the installed data changed"
  )
}

number=0
while IFS='|' read -r name directory setup expect; do
  check_case "$name" "$(printf '%b' "$directory")" "$setup" "$expect"
done <<'CASES'
nothing of the program's|plain|:|installed
a teacher's reference in lower case|plain|reference kolbex.ptc|teacher
all three of the teacher's|plain|reference Kolbex.Ptc; quiz kx-test.ptc; fonts data|teacher
a relative TMPDIR|plain|reference kolbex.ptc; TMPDIR=.|teacher
an unrelated Data folder|plain|reference kolbex.ptc; quiz KX-TEST.PTC; mkdir Data; : >Data/oceny.xls|teacher
fonts with one missing|plain|reference kolbex.ptc; quiz KX-TEST.PTC; fonts DATA; rm DATA/TRIP.CHR|teacher
a folder KOLBEX.PTC beside kolbex.ptc|plain|mkdir KOLBEX.PTC; reference kolbex.ptc; quiz KX-TEST.PTC; fonts DATA|installed
a dangling link KOLBEX.PTC beside kolbex.ptc|plain|ln -s nowhere KOLBEX.PTC; reference kolbex.ptc; quiz KX-TEST.PTC|installed
the first spelling in byte order|plain|reference KoLBEX.PTC; reference Kolbex.ptc other; reference kOLBEX.PTC other|teacher
kolbex.ptc and a newline|plain|reference "kolbex.ptc$nl"|installed
among 5,000 files|plain|i=0; while [ $i -lt 5000 ]; do : >"file $i.txt"; i=$((i + 1)); done; reference kolbex.ptc|teacher
:- in the script's and the log's paths|plain|script='lekcja:-1/s.txt' log='wyniki:-1.log'|installed
:/ in the script's and the log's paths|plain|reference kolbex.ptc; mkdir 'wyniki:'; script='lekcja:/s.txt' log='wyniki:/a.log'|teacher
spaces|two  spaces |reference kolbex.ptc|teacher
a single quote|it's|reference kolbex.ptc|teacher
double quotes|say "hi"|reference kolbex.ptc|teacher
a command substitution|$(id)|reference kolbex.ptc|teacher
a newline|new\nline|reference kolbex.ptc|teacher
a leading dash|-n|reference kolbex.ptc|teacher
glob characters|*|reference kolbex.ptc|teacher
a bracket expression|[a-z]?|reference kolbex.ptc|teacher
bytes FF FE|\0377\0376|reference kolbex.ptc|teacher
CASES

# The state of process PID (R, S, Z...), empty when there is none.
state_of() {
  state=""
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || :
  printf '%s' "$state"
}
running() { case $(state_of "$1") in "" | Z) return 1 ;; esac; }
# The pid of PARENT's child alembo-replay.
replay_child_of() {
  for stat in /proc/[0-9]*/stat; do
    read -r pid command _ parent _ 2>/dev/null <"$stat" || continue
    [ "$parent" = "$1" ] && [ "$command" = "(alembo-replay)" ] && { echo "$pid"; return 0; }
  done
  return 1
}
# Polls CONDITION (a command) up to 10 s.
within_10_s() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || return 1
    sleep 0.1
  done
}
not_running() { ! running "$1"; }

# SIGNAL sent to the launcher alone while the program plays a long script
# in its private directory (env gives the launcher SIGINT as a terminal would).
check_signal() {
  (
    start=$scratch/signal-$1
    TMPDIR=$start.tmp
    export TMPDIR
    mkdir -p "$start" "$TMPDIR"
    cd "$start"
    reference kolbex.ptc
    yes 'wait 60000' | head -n 30000 >long.txt
    env --default-signal=INT "$alembo" --replay long.txt </dev/null >/dev/null 2>"$start.err" &
    launcher=$!
    within_10_s replay_child_of "$launcher" >/dev/null || fail "$1: the program did not start"
    child=$(replay_child_of "$launcher")
    kill -"$1" "$launcher"
    if ! within_10_s not_running "$launcher"; then
      kill "$child" "$launcher"
      fail "SIG$1: the launcher went on"
    fi
    wait "$launcher" || :
    if running "$child"; then
      kill "$child"
      fail "SIG$1: the program was left running"
    fi
    [ -z "$(ls -A "$TMPDIR")" ] || fail "SIG$1: the private directory was left behind"
  )
}
for signal in HUP INT TERM; do check_signal "$signal"; done
