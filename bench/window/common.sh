# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window benchmarks: a private Xvfb server on a free display
# (start_xvfb sets DISPLAY and XVFB_PID; stop_xvfb ends that server), and
# the median of result lines.

start_xvfb() {
  local fd_file
  fd_file=$(mktemp)
  # -displayfd: Xvfb picks a free display and writes its number when ready.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
  done
  if [ ! -s "$fd_file" ]; then
    echo "Xvfb did not start" >&2
    rm -f "$fd_file"
    return 1
  fi
  DISPLAY=:$(head -n1 "$fd_file")
  export DISPLAY
  rm -f "$fd_file"
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
  fi
}

# Reads lines of "name value name value ..." and prints "median" and the
# median of each value column (the lower middle of an even count).
print_medians() {
  local lines columns line
  lines=$(cat)
  columns=$(head -n1 <<<"$lines" | awk '{ print NF }')
  line=median
  for ((i = 2; i <= columns; i += 2)); do
    local name value
    name=$(head -n1 <<<"$lines" | awk -v i=$i '{ print $(i - 1) }')
    value=$(awk -v i=$i '{ print $i }' <<<"$lines" | sort -g |
      awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    line="$line $name $value"
  done
  echo "$line"
}
