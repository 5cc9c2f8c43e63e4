#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program without a display, in each environment below: exit status 9
# and, on standard error, the one line that says so with SDL's reason.
#
#   no_display_test.sh RUN_DIR
set -eu
cd "$1"
failed=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# WHAT|the environment's changes (env arguments)|SDL's reason (a pattern:
# which drivers SDL has depends on its build)
while IFS='|' read -r what changes reason; do
  status=0
  # shellcheck disable=SC2086  # the changes are split on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $changes ./alembo </dev/null >/dev/null 2>"$err" || status=$?
  expected="alembo: cannot open a window: $reason; is DISPLAY or WAYLAND_DISPLAY set?"
  [ "$status" -eq 9 ] || { echo "$what: status $status, not 9" >&2; failed=1; }
  # shellcheck disable=SC2254  # the reason is a pattern
  case $(cat "$err") in $expected) ;; *) echo "$what: stderr is: $(cat "$err")" >&2; failed=1 ;; esac
done <<'CASES'
no display, no XDG_RUNTIME_DIR|-u XDG_RUNTIME_DIR|x11*not available
an X display that does not answer|DISPLAY=:7919|x11*not available
a driver that does not exist|SDL_VIDEODRIVER=nonesuch|nonesuch not available
the offscreen driver chosen by SDL|WAYLAND_DISPLAY=alembo-none XDG_RUNTIME_DIR=/nonexistent|SDL fell back to its offscreen video driver, which shows nothing
CASES
exit "$failed"
