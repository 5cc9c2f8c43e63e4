#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every command's --help and --version: on standard output, status 0; a
# wrong command line: one line on standard error, status 2; nothing on the
# other stream either way.
#
#   command_options_test.sh BIN_DIR VERSION
set -euf
bin=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
failed=0
fail() { echo "$*" >&2; failed=1; }

# COMMAND|ARGUMENTS|STATUS|STREAM (out or err)|its first line|a further line it holds
# ("\|" is a bar within a field)
# shellcheck disable=SC2162
while IFS='|' read command arguments status stream first further; do
  case=$command" $arguments"
  got=0
  # shellcheck disable=SC2086  # the arguments are split on purpose
  "$bin/$command" $arguments >out 2>err </dev/null || got=$?
  case $stream in out) other=err ;; *) other=out ;; esac
  [ "$got" = "$status" ] || fail "$case: status $got, not $status"
  [ ! -s "$other" ] || fail "$case: something on std$other: $(cat "$other")"
  [ "$(head -n 1 "$stream")" = "$first" ] || fail "$case: first line: $(head -n 1 "$stream")"
  if [ -n "$further" ]; then
    grep -qxF -- "$further" "$stream" || fail "$case: no line \"$further\" in: $(cat "$stream")"
  fi
  if [ "$stream" = err ]; then
    [ "$(wc -l <err)" -eq 1 ] || fail "$case: not one line: $(cat err)"
  fi
done <<CASES
alembo|--help|0|out|usage: alembo [--help] [--version]|directory, $scratch, and writes nothing.
alembo|-h|0|out|usage: alembo [--help] [--version]|  --version  show the version
alembo|--version|0|out|alembo $version|
alembo|--frobnicate|2|err|alembo: unknown option --frobnicate (see alembo --help)|
alembo|-x|2|err|alembo: unknown option -x (see alembo --help)|
alembo|kolbex.ptc|2|err|alembo: unexpected argument kolbex.ptc (see alembo --help)|
alembo|-|2|err|alembo: unexpected argument - (see alembo --help)|
alembo-replay|--help|0|out|usage: alembo-replay [--no-mouse] [--clock HH:MM:SS.cc] [--log FILE] [--shot-dir DIR] [--strict-pointer] SCRIPT|  --version            show the version
alembo-replay|--no-mouse --help|0|out|usage: alembo-replay [--no-mouse] [--clock HH:MM:SS.cc] [--log FILE] [--shot-dir DIR] [--strict-pointer] SCRIPT|
alembo-replay|--version|0|out|alembo-replay $version|
alembo-replay|--frobnicate s.txt|2|err|alembo-replay: unknown option --frobnicate (see alembo-replay --help)|
alembo-replay|--shot-dir|2|err|alembo-replay: --shot-dir needs a value|
alembo-check-reference|--help|0|out|usage: alembo-check-reference [FILE]|  --version  show the version
alembo-check-reference|--version|0|out|alembo-check-reference $version|
alembo-check-reference|KOLBEX.PTC --version|0|out|alembo-check-reference $version|
alembo-check-reference|--frobnicate|2|err|alembo-check-reference: unknown option --frobnicate (see alembo-check-reference --help)|
alembo-check-reference|a.ptc b.ptc|2|err|alembo-check-reference: a second file b.ptc (see alembo-check-reference --help)|
alembo-check-quiz|--help|0|out|usage: alembo-check-quiz [FILE]|  --version  show the version
alembo-check-quiz|--version|0|out|alembo-check-quiz $version|
alembo-check-quiz|-q|2|err|alembo-check-quiz: unknown option -q (see alembo-check-quiz --help)|
alembo-check-quiz|a.ptc b.ptc|2|err|alembo-check-quiz: a second file b.ptc (see alembo-check-quiz --help)|
alembo-convert|--help|0|out|usage: alembo-convert --to mazovia\|utf-8 [--from utf-8\|windows-1250\|iso-8859-2\|mazovia] IN OUT|  --version  show the version
alembo-convert|--version|0|out|alembo-convert $version|
alembo-convert|--to utf-8 --fast a b|2|err|alembo-convert: unknown option --fast (see alembo-convert --help)|
CASES
exit "$failed"
