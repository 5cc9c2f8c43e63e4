#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# window.sh WINDOWS_RUN NATIVE_RUN TEACHER_FILE WORK PNG_COMPARE
#
# alembo.exe under Wine, in the X server of $DISPLAY: its window's picture
# is alembo-replay's main screen (the pointer's square aside), and Ctrl+X
# ends it with status 0. Then, started from a folder that holds only a
# teacher's KOLBEX.PTC (its fonts and quiz file found beside the program),
# a click on iron shows the teacher's text, as alembo-replay shows it with
# that file. First of all, alone in a folder, with no fonts anywhere, it
# tells why it cannot start in a message box, which Enter closes, and on
# stderr, and ends with the DOS error number.
set -eu
windows_run=$1 native_run=$2 teacher=$3 work=$4 png_compare=$5
rm -rf "$work"
mkdir -p "$work/main" "$work/teacher" "$work/teacher-run"
printf 'wait 1500\nmove 600 460\nwait 300\nshot screen.png\n' > "$work/main.txt"
printf 'wait 1500\nclick 272 205\nwait 500\nshot screen.png\n' > "$work/iron.txt"
for side in main teacher; do
  cp -r "$native_run/DATA" "$native_run/KX-TEST.PTC" "$work/$side/"
done
cp "$native_run/KOLBEX.PTC" "$work/main/"
cp "$teacher" "$work/teacher/KOLBEX.PTC"
cp "$teacher" "$work/teacher-run/KOLBEX.PTC"
(cd "$work/main" && "$native_run/alembo-replay" --strict-pointer ../main.txt >/dev/null)
(cd "$work/teacher" && "$native_run/alembo-replay" --strict-pointer ../iron.txt >/dev/null)

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

# Runs a Windows program, keeping its stderr and, when it ends, its status.
run() {
  code=0
  wine "$1" 2> "$work/stderr" || code=$?
  echo "$code" > "$work/status"
}

# Starts the program $2 from the folder $1, in the background.
launch() {
  rm -f "$work/status"
  (cd "$1" && run "$2") &
}

# Waits up to 20 s for the program's end.
wait_for_end() {
  for _ in $(seq 40); do
    [ -f "$work/status" ] && return
    sleep 0.5
  done
}

# Starts alembo.exe from the folder $1 and waits for its window ($window).
start() {
  launch "$1" "$windows_run/alembo.exe"
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Alembo$' | head -n 1)
  [ -n "$window" ] || { fail "no window within 30 s: $(cat "$work/stderr")"; exit 1; }
}

# Whether the window shows the replay's shot $1 (the pointer at $2 $3 aside)
# within 20 s; the window's picture is kept beside it.
shows() {
  for _ in $(seq 40); do
    timeout 10 import -window "$window" "$work/window.png" || continue
    "$png_compare" --except "$2" "$3" 16 16 "$work/window.png" "$1" > /dev/null 2>&1 && return 0
    sleep 0.5
  done
  "$png_compare" --except "$2" "$3" 16 16 "$work/window.png" "$1" || true
  return 1
}

# Sends keys to the window, and waits up to 20 s for the program's end.
ends_with() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.5
  done
  wait_for_end
  [ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "the program did not end with status 0: $(cat "$work/status" 2>/dev/null)"
}

mkdir -p "$work/alone"
cp "$windows_run/alembo.exe" "$work/alone/"
launch "$work/alone" ./alembo.exe
# The box comes after the line on stderr; Enter, once it has the keys.
for _ in $(seq 60); do
  [ -s "$work/stderr" ] && break
  sleep 0.5
done
boxes=0
for _ in $(seq 20); do
  [ -f "$work/status" ] && break
  sleep 1
  box=$(xdotool search --onlyvisible --name '^Alembo$' | tail -n 1)
  if [ -n "$box" ]; then
    boxes=$((boxes + 1))
    xdotool key --window "$box" Return 2>/dev/null || true
  fi
done
if [ "$boxes" -gt 0 ] && [ "$(cat "$work/status" 2>/dev/null)" = 2 ] &&
   grep -q '^Runtime error 2: File not found, TRIP.CHR ' "$work/stderr"; then
  echo "with no fonts: a message box, the report on stderr, status 2"
else
  fail "with no fonts: a message box seen $boxes times, status $(cat "$work/status" 2>/dev/null)"
  cat "$work/stderr"
fi

# The pointer moved once the program has taken the mouse (it starts at the
# screen's middle).
start "$windows_run"
sleep 2
xdotool mousemove --window "$window" 590 450 mousemove --window "$window" 600 460
shows "$work/main/screen.png" 600 460 && echo "the window shows the main screen" ||
  fail "the window does not show the main screen"
ends_with ctrl+x && echo "Ctrl+X: the end, status 0"

start "$work/teacher-run"
sleep 2
xdotool mousemove --window "$window" 272 205 click 1
shows "$work/teacher/screen.png" 272 205 && echo "from the teacher's folder: the teacher's text" ||
  fail "from the teacher's folder, iron's text is not the teacher's"
ends_with Escape ctrl+x

exit $failures
