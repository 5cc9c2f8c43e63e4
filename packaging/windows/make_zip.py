# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs a folder into a zip whose bytes depend on the files' contents
alone: the folder itself at the top, its entries in name order, every
entry with the same time and attributes.

    make_zip.py FOLDER ZIP TIME

TIME is a date as Debian's changelog writes it ("Tue, 22 Dec 2026 12:00:00 +0000").
"""
import email.utils
import os
import sys
import zipfile

folder, target, time = sys.argv[1:]
stamp = email.utils.parsedate_to_datetime(time).utctimetuple()[:6]
top = os.path.basename(os.path.normpath(folder))


def entry(name, is_folder):
    info = zipfile.ZipInfo(name, stamp)
    info.create_system = 0  # MS-DOS: Windows reads the attributes below
    info.external_attr = 0x10 if is_folder else 0x20  # folder, archive
    info.compress_type = zipfile.ZIP_STORED if is_folder else zipfile.ZIP_DEFLATED
    return info


def walk(path, name):
    yield name + "/", None
    for child in sorted(os.listdir(path)):
        child_path = os.path.join(path, child)
        if os.path.isdir(child_path):
            yield from walk(child_path, name + "/" + child)
        else:
            yield name + "/" + child, child_path


with zipfile.ZipFile(target + ".part", "w") as archive:
    for name, path in walk(folder, top):
        if path is None:
            archive.writestr(entry(name, True), b"")
        else:
            with open(path, "rb") as f:
                archive.writestr(entry(name, False), f.read(), compresslevel=9)
os.replace(target + ".part", target)
