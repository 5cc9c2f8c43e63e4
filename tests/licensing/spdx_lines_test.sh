#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the checkout names its licence in one SPDX line, the
# first (the second after a shebang), in its own comment syntax: the
# program's sources, build files and scripts GPL-3.0-or-later, the guide and
# the manual pages CC-BY-SA-4.0. Exits 77 (skipped) outside a git checkout.
#
#   spdx_lines_test.sh SOURCE_DIR
set -eu
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77
# The tag and its colon apart, so that this file names one licence only.
tag=SPDX-License-Identifier
gpl="$tag: GPL-3.0-or-later"
texts="$tag: CC-BY-SA-4.0"
check() {
  file=$1 want=$2
  first=$(head -n 1 "$file")
  case $first in '#!'*) line=$(sed -n 2p "$file") ;; *) line=$first ;; esac
  count=$(grep -c "$tag:" "$file" || :)
  if [ "$line" != "$want" ] || [ "$count" != 1 ]; then
    echo "$file: wants \"$want\" once, first (after a shebang)"
  fi
}
failures=$(git ls-files | while IFS= read -r file; do
  case $file in
    */corpus/*) ;;
    *.cpp | *.h | *.js) check "$file" "// $gpl" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.supp | .ci/run | packaging/alembo.in | .gitignore)
      check "$file" "# $gpl" ;;
    *.html) check "$file" "<!-- $gpl -->" ;;
    *.nsi) check "$file" "; $gpl" ;;
    docs/man/*.1) check "$file" ".\\\" $texts" ;;
    docs/poradnik.md) check "$file" "<!-- $texts -->" ;;
  esac
done)
[ -z "$failures" ] || { echo "$failures" >&2; exit 1; }
