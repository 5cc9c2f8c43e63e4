#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the installed launcher case by case, each in a scratch directory of
# its own with a home of its own: which reference file the program gets (the
# teacher's, the one in the user data directory or the installed one), where
# --help says each file comes from, that it ends with exit 0, that the shot
# and the log land in the starting directory, that neither that directory,
# the home nor the installed data gain anything and no private directory is
# left behind; then that a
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
user_text='Tekst z katalogu danych o gazach.'
installed_text='normalnym gazami jest 11'
# What a case's setup makes, with the folders it lies in: a teacher's
# reference file, a copy of the installed quiz file or fonts.
reference() { mkdir -p "$(dirname "$1")"; printf 'Gazy\r\n%s\r\n*END\r\n' "${2:-$teacher_text}" >"$1"; }
quiz() { mkdir -p "$(dirname "$1")"; cp "$share/KX-TEST.PTC" "$1"; }
fonts() { mkdir -p "$(dirname "$1")"; cp -R "$share/DATA" "$1"; }
# The line of --help that says where NAME comes from (here, user, installed).
from_line() {
  case $2 in here) place="the current directory" ;; user) place="the user data directory" ;; *) place="the installed data" ;; esac
  printf '  %-12s from %s: ' "$1" "$place"
}
nl='
'
share_listing=$(ls -lAR "$share")

# NAME, DIRECTORY (printf %b escapes), SETUP (shell, run there; it may set
# TMPDIR, export XDG_DATA_HOME, unset HOME, and set script and log, the paths
# given to alembo; $user is the default user data directory), EXPECT
# (teacher, user or installed: whose reference text the legend's "Gazy"
# shows), FROM (where DATA/, KOLBEX.PTC and KX-TEST.PTC come from: here,
# user or installed).
check_case() {
  number=$((number + 1))
  (
    tmp=$scratch/$number.tmp
    start=$scratch/$number/$2
    HOME=$scratch/$number.home
    # shellcheck disable=SC2034  # used by the setups
    user=$HOME/.local/share/alembo
    mkdir -p "$tmp" "$start" "$HOME"
    cd "$start"
    TMPDIR=$tmp
    export TMPDIR HOME
    unset XDG_DATA_HOME
    script=probe.txt log=probe.log
    eval "$3"
    case $script in */*) mkdir -p "${script%/*}" ;; esac
    printf 'click 250 115\nwait 300\nkey Esc\nshot probe.png\nkey Ctrl+X\n' >"$script"
    before=$(ls -A)
    home_listing=$(ls -lAR "$scratch/$number.home")
    help=$("$alembo" --help) || fail "$1: alembo --help failed: $help"
    names="DATA/ KOLBEX.PTC KX-TEST.PTC"
    for from in $5; do
      name=${names%% *} names=${names#* }
      case $help in *"$nl$(from_line "$name" "$from")"*) ;; *) fail "$1: $name not from $from: $help" ;; esac
    done
    out=$("$alembo" --replay "$script" --log "$log" </dev/null) || fail "$1: alembo failed: $out"
    [ "${out##*"$nl"}" = "exit 0" ] || fail "$1: the program did not end with exit 0: $out"
    case $4 in teacher) text=$teacher_text ;; user) text=$user_text ;; *) text=$installed_text ;; esac
    grep -q "$text" "$log" || fail "$1: the $4 reference text was not shown"
    [ "$(ls -lAR "$scratch/$number.home")" = "$home_listing" ] || fail "$1: the home changed"
    [ -f probe.png ] || fail "$1: the shot is not in the starting directory"
    rm probe.png "$log"
    [ "$(ls -A)" = "$before" ] || fail "$1: the starting directory changed: $(ls -A)"
    [ -z "$(ls -A "$tmp")" ] || fail "$1: a private directory was left behind"
    [ "$(ls -lAR "$share")" = "$share_listing" ] || fail "$1: the installed data changed"
  )
}

number=0
while IFS='|' read -r name directory setup expect from; do
  check_case "$name" "$(printf '%b' "$directory")" "$setup" "$expect" "$from"
done <<'CASES'
nothing of the program's|plain|:|installed|installed installed installed
a teacher's reference in lower case|plain|reference kolbex.ptc|teacher|installed here installed
all three of the teacher's|plain|reference Kolbex.Ptc; quiz kx-test.ptc; fonts data|teacher|here here here
a relative TMPDIR|plain|reference kolbex.ptc; TMPDIR=.|teacher|installed here installed
an unrelated Data folder|plain|reference kolbex.ptc; quiz KX-TEST.PTC; mkdir Data; : >Data/oceny.xls|teacher|installed here here
fonts with one missing|plain|reference kolbex.ptc; quiz KX-TEST.PTC; fonts DATA; rm DATA/TRIP.CHR|teacher|installed here here
a folder KOLBEX.PTC beside kolbex.ptc|plain|mkdir KOLBEX.PTC; reference kolbex.ptc; quiz KX-TEST.PTC; fonts DATA|installed|here installed here
a dangling link KOLBEX.PTC beside kolbex.ptc|plain|ln -s nowhere KOLBEX.PTC; reference kolbex.ptc; quiz KX-TEST.PTC|installed|installed installed here
the first spelling in byte order|plain|reference KoLBEX.PTC; reference Kolbex.ptc other; reference kOLBEX.PTC other|teacher|installed here installed
kolbex.ptc and a newline|plain|reference "kolbex.ptc$nl"|installed|installed installed installed
among 5,000 files|plain|i=0; while [ $i -lt 5000 ]; do : >"file $i.txt"; i=$((i + 1)); done; reference kolbex.ptc|teacher|installed here installed
:- in the script's and the log's paths|plain|script='lekcja:-1/s.txt' log='wyniki:-1.log'|installed|installed installed installed
:/ in the script's and the log's paths|plain|reference kolbex.ptc; mkdir 'wyniki:'; script='lekcja:/s.txt' log='wyniki:/a.log'|teacher|installed here installed
spaces|two  spaces |reference kolbex.ptc|teacher|installed here installed
a single quote|it's|reference kolbex.ptc|teacher|installed here installed
double quotes|say "hi"|reference kolbex.ptc|teacher|installed here installed
a command substitution|$(id)|reference kolbex.ptc|teacher|installed here installed
a newline|new\nline|reference kolbex.ptc|teacher|installed here installed
a leading dash|-n|reference kolbex.ptc|teacher|installed here installed
glob characters|*|reference kolbex.ptc|teacher|installed here installed
a bracket expression|[a-z]?|reference kolbex.ptc|teacher|installed here installed
bytes FF FE|\0377\0376|reference kolbex.ptc|teacher|installed here installed
the user's reference alone|plain|reference "$user/KOLBEX.PTC" "$user_text"|user|installed user installed
all three in the user data directory|plain|reference "$user/kolbex.ptc" "$user_text"; quiz "$user/KX-TEST.PTC"; fonts "$user/DATA"|user|user user user
the current directory before the user's|plain|reference kolbex.ptc; reference "$user/KOLBEX.PTC" "$user_text"; quiz "$user/KX-TEST.PTC"|teacher|installed here user
each file from its own place|plain|reference KOLBEX.PTC; quiz "$user/kx-test.ptc"; fonts "$user/Data"|teacher|user here user
the user's fonts with one missing|plain|fonts "$user/DATA"; rm "$user/DATA/TRIP.CHR"; reference "$user/KOLBEX.PTC" "$user_text"|user|installed user installed
the user's folder KOLBEX.PTC|plain|mkdir -p "$user/KOLBEX.PTC"; quiz "$user/KX-TEST.PTC"|installed|installed installed user
an absolute XDG_DATA_HOME|plain|export XDG_DATA_HOME="$HOME/xdg"; reference "$XDG_DATA_HOME/alembo/KOLBEX.PTC" "$user_text"; reference "$user/KOLBEX.PTC"|user|installed user installed
a relative XDG_DATA_HOME is ignored|plain|export XDG_DATA_HOME=xdg; reference xdg/alembo/KOLBEX.PTC; reference "$user/KOLBEX.PTC" "$user_text"|user|installed user installed
an empty XDG_DATA_HOME is ignored|plain|export XDG_DATA_HOME=; reference "$user/KOLBEX.PTC" "$user_text"|user|installed user installed
no home|plain|reference "$user/KOLBEX.PTC" "$user_text"; unset HOME|installed|installed installed installed
a user data directory with spaces and globs|plain|export XDG_DATA_HOME="$HOME/my [data] *"; reference "$XDG_DATA_HOME/alembo/kolbex.ptc" "$user_text"|user|installed user installed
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
