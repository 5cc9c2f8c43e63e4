# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a UTF-8 text file the way Notepad reads it: CRLF line ends and,
with --bom, a byte-order mark.

    windows_text.py [--bom] IN OUT
"""
import sys

args = sys.argv[1:]
bom = args[0] == "--bom"
source, target = args[bom:]
with open(source, encoding="utf-8") as f:
    text = f.read()
with open(target, "w", encoding="utf-8-sig" if bom else "utf-8", newline="\r\n") as f:
    f.write(text)
