# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the installer's lists of a folder's files for NSIS: what to
install (installed_files.nsh), what to remove, file by file and folder by
folder, deepest first (removed_files.nsh), and their size in KiB
(installed_size.nsh), so that the uninstaller removes exactly what was
installed.

    nsis_file_lists.py FOLDER OUTPUT_FOLDER
"""
import os
import sys

folder, output = sys.argv[1:]
installed, removed_files, removed_folders = [], [], []
size = 0
for path, folders, files in os.walk(folder):
    folders.sort()
    relative = os.path.relpath(path, folder)
    windows = "$INSTDIR" if relative == "." else "$INSTDIR\\" + relative.replace("/", "\\")
    installed.append(f'SetOutPath "{windows}"')
    for name in sorted(files):
        source = os.path.join(path, name)
        size += os.path.getsize(source)
        installed.append(f'File "{os.path.abspath(source)}"')
        removed_files.append(f'Delete "{windows}\\{name}"')
    if relative != ".":
        removed_folders.append(f'RMDir "{windows}"')
installed.append('SetOutPath "$INSTDIR"')
removed_folders.sort(key=lambda line: -line.count("\\"))


def write(name, lines):
    with open(os.path.join(output, name), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in lines))


write("installed_files.nsh", installed)
write("removed_files.nsh", removed_files + removed_folders)
write("installed_size.nsh", [f"!define INSTALLED_SIZE_KB {(size + 1023) // 1024}"])
