#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed Alembo: its launcher chooses the directory it should
# and runs the program headless through the runner, case by case in
# scripts/check-launcher.sh; the desktop entry and the AppStream metainfo
# pass their validators when those are installed.
#
#   scripts/check-install.sh --install BUILD   installs BUILD into a temporary prefix first
#   scripts/check-install.sh --prefix DIR      an installed tree: DIR/bin/alembo
set -eu
scripts=$(cd "$(dirname "$0")" && pwd)
case "${1:-}" in
  --install) work=$(mktemp -d); prefix=$work/prefix; cmake --install "$2" --prefix "$prefix" >/dev/null ;;
  --prefix) work=$(mktemp -d); prefix=$(cd "$2" && pwd) ;;
  *) echo "usage: $0 --install BUILD | --prefix DIR" >&2; exit 2 ;;
esac
trap 'rm -rf "$work"' EXIT
alembo=$prefix/bin/alembo
fail() { echo "check-install: $*" >&2; exit 1; }
# A home without a user data directory, whatever the caller's holds.
HOME=$work/home
export HOME
unset XDG_DATA_HOME
mkdir "$HOME"

# Where nothing of the program's lies, the installed data directory.
mkdir "$work/empty" && cd "$work/empty"
"$alembo" --help | grep -qx "alembo runs in $prefix/share/alembo." ||
  fail "the launcher did not choose the data directory: $("$alembo" --help)"
"$alembo" --help | grep -qx "  KOLBEX.PTC   from the installed data: $prefix/share/alembo/KOLBEX.PTC" ||
  fail "the launcher did not take the installed reference file: $("$alembo" --help)"
# Without a display: status 9, and the one line that says so.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$alembo" </dev/null >/dev/null 2>no-display.err ||
  status=$?
[ "$status" -eq 9 ] || fail "without a display the launcher ended with $status, not 9"
case $(cat no-display.err) in
  "alembo: cannot open a window: "*"; is DISPLAY or WAYLAND_DISPLAY set?") ;;
  *) fail "without a display stderr was: $(cat no-display.err)" ;;
esac
rm no-display.err
# A text window (iron's), then Ctrl+X.
printf 'click 272 205\nwait 300\nkey Esc\nkey Ctrl+X\n' >iron.txt
[ "$("$alembo" --replay iron.txt --log log.txt | tail -n 1)" = "exit 0" ] || fail "the installed program did not end with exit 0"
grep -q '"Żelazo"' log.txt || fail "iron's text window was not shown"

# A teacher's own reference file, named in lower case, without the fonts.
mkdir "$work/teacher" && cd "$work/teacher"
printf 'Gazy\r\nTekst nauczyciela o gazach.\r\n*END\r\n' >kolbex.ptc
"$alembo" --help | grep -qx "  KOLBEX.PTC   from the current directory: $work/teacher/kolbex.ptc" ||
  fail "the launcher did not take the teacher's reference file: $("$alembo" --help)"
printf 'click 250 115\nwait 300\nkey Esc\nkey Ctrl+X\n' >gases.txt
[ "$("$alembo" --replay gases.txt --log log.txt | tail -n 1)" = "exit 0" ] || fail "the teacher's run did not end with exit 0"
grep -q 'Tekst nauczyciela' log.txt || fail "the teacher's text was not shown"
# The installed quiz file stands in for the one the teacher has not got.
printf 'key Ctrl+G\nwait 300\nkey z\nwait 300\nkey Esc\nkey Ctrl+X\n' >quiz.txt
[ "$("$alembo" --replay quiz.txt --log quiz.log | tail -n 1)" = "exit 0" ] || fail "the teacher's quiz run did not end with exit 0"
grep -q '"Pyt\.: ' quiz.log || fail "the compound quiz did not start with the installed quiz file"
[ "$(ls)" = "$(printf 'gases.txt\nkolbex.ptc\nlog.txt\nquiz.log\nquiz.txt')" ] || fail "the teacher's directory gained files: $(ls)"

"$scripts/check-launcher.sh" "$prefix"

for tool in alembo-replay alembo-check-reference alembo-check-quiz; do
  [ -x "$prefix/bin/$tool" ] || fail "$tool is not installed"
done
for page in man/man1/alembo.1.gz man/pl/man1/alembo.1.gz man/man1/alembo-replay.1.gz; do
  [ -f "$prefix/share/$page" ] || fail "the manual page $page is not installed"
done
[ -f "$prefix/share/doc/alembo/poradnik.md" ] || fail "the user's guide is not installed"
# Debian's changelog comes with the package only, not with cmake --install.
case "$1" in
  --install) [ ! -e "$prefix/share/doc/alembo/changelog.Debian.gz" ] || fail "cmake --install installed Debian's changelog" ;;
  --prefix) [ -f "$prefix/share/doc/alembo/changelog.Debian.gz" ] || fail "the package has no changelog.Debian.gz" ;;
esac
"$prefix/bin/alembo-check-quiz" "$prefix/share/alembo/KX-TEST.PTC" >/dev/null || fail "the shipped quiz file does not check clean"
# Neither validator may have anything to say: desktop-file-validate's hints
# (as of a second main category) exit 0, and so do appstreamcli's notes but
# for --strict, which leaves out only the pedantic ones.
if command -v desktop-file-validate >/dev/null; then
  said=$(desktop-file-validate "$prefix/share/applications/org.alembo.Alembo.desktop" 2>&1) || fail "desktop-file-validate: $said"
  [ -z "$said" ] || fail "desktop-file-validate: $said"
fi
if command -v appstreamcli >/dev/null; then
  said=$(appstreamcli validate --no-net --strict "$prefix/share/metainfo/org.alembo.Alembo.metainfo.xml" 2>&1) || fail "appstreamcli: $said"
fi
echo "check-install: the installed program in $prefix works"
