#!/bin/sh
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

# Where nothing of the program's lies, the installed data directory.
mkdir "$work/empty" && cd "$work/empty"
"$alembo" --help | grep -qx "alembo runs in $prefix/share/alembo: the current directory holds neither KOLBEX.PTC nor KX-TEST.PTC." ||
  fail "the launcher did not choose the data directory: $("$alembo" --help)"
# A text window (iron's), then Ctrl+X.
printf 'click 272 205\nwait 300\nkey Esc\nkey Ctrl+X\n' >iron.txt
[ "$("$alembo" --replay iron.txt --log log.txt | tail -n 1)" = "exit 0" ] || fail "the installed program did not end with exit 0"
grep -q '"Żelazo"' log.txt || fail "iron's text window was not shown"

# A teacher's own reference file, named in lower case, without the fonts.
mkdir "$work/teacher" && cd "$work/teacher"
printf 'Gazy\r\nTekst nauczyciela o gazach.\r\n*END\r\n' >kolbex.ptc
"$alembo" --help | grep -q "alembo runs in $work/teacher: the current directory holds KOLBEX.PTC" ||
  fail "the launcher did not choose the teacher's directory: $("$alembo" --help)"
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
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate --no-hints "$prefix/share/applications/org.alembo.Alembo.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.alembo.Alembo.metainfo.xml" >/dev/null
fi
echo "check-install: the installed program in $prefix works"
