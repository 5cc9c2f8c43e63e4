#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, in a prefix of its own: a silent installation
# puts the zip's files in the user's $LOCALAPPDATA\Programs\Alembo, with the
# uninstaller, the Start-menu entry and the Add/Remove Programs key; the
# silent uninstallation, run as that key says, removes all of them. Then
# again with a file of the teacher's in the folder, which stays, and the
# folder with it. Exits 77 (skipped) without Wine.
#
#   installer_test.sh SETUP_EXE ZIP
set -eu
setup=$(realpath "$1")
zip=$(realpath "$2")
command -v wine >/dev/null && command -v wineserver >/dev/null || exit 77

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || :; rm -rf "$work"' EXIT
fail() {
  echo "installer_test: $*" >&2
  exit 1
}

python3 -m zipfile -e "$zip" "$work/zip"
shipped="$work/zip/$(basename "$zip" .zip)"
[ -d "$shipped" ] || fail "the zip has no folder $(basename "$shipped")"

wineboot -i >/dev/null 2>&1
wineserver -w
unix_path() { winepath -u "$(wine cmd /c "echo $1" | tr -d '\r')"; }
folder="$(unix_path '%LOCALAPPDATA%')/Programs/Alembo"
shortcut="$(unix_path '%APPDATA%')/Microsoft/Windows/Start Menu/Programs/Alembo.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Alembo'

install() {
  wine "$setup" /S || fail "the installer ended with status $?"
  wineserver -w
  diff -r -x Uninstall.exe "$shipped" "$folder" >&2 || fail "the installed files are not the zip's"
  [ -f "$folder/Uninstall.exe" ] || fail "no uninstaller in $folder"
  [ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
  wine reg query "$key" > "$work/key" || fail "no key $key"
  for value in DisplayName DisplayVersion DisplayIcon Publisher UninstallString QuietUninstallString \
    EstimatedSize NoModify NoRepair; do
    grep -q "^ *$value " "$work/key" || fail "the key has no $value"
  done
}

# The uninstaller copies itself away and returns at once; wineserver -w
# waits for that copy to end.
uninstall() {
  quiet=$(tr -d '\r' < "$work/key" | sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
  program=$(printf '%s\n' "$quiet" | sed -n 's/^"\([^"]*\)".*/\1/p')
  [ -n "$program" ] || fail "QuietUninstallString is not a quoted program: $quiet"
  # shellcheck disable=SC2086 # the options, split as Windows does
  wine "$program" ${quiet#\""$program"\"} || fail "the uninstaller ended with status $?"
  wineserver -w
  [ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
  if wine reg query "$key" >/dev/null 2>&1; then fail "the key $key is left"; fi
}

install
uninstall
[ ! -e "$folder" ] || fail "$folder is left: $(ls -R "$folder")"

install
cp "$folder/KOLBEX.PTC" "$folder/MOJE.PTC"
uninstall
[ -d "$folder" ] || fail "$folder, holding the teacher's MOJE.PTC, is gone"
left=$(cd "$folder" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./MOJE.PTC " ] || fail "the teacher's MOJE.PTC alone should be left, not: $left"
cmp -s "$shipped/KOLBEX.PTC" "$folder/MOJE.PTC" || fail "MOJE.PTC has changed"
echo "installer_test: installed, uninstalled, the teacher's file kept"
