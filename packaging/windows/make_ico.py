#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""make_ico.py OUT.ico PNG...: a Windows icon file holding the PNG pictures
as they are (an icon entry may be a PNG since Windows Vista), each entry
sized from its picture's header."""
import struct
import sys


def main():
    out, pngs = sys.argv[1], sys.argv[2:]
    pictures = [open(path, 'rb').read() for path in pngs]
    header = struct.pack('<HHH', 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, data = b'', b''
    for picture in pictures:
        width, height = struct.unpack('>II', picture[16:24])  # the IHDR chunk
        # 256 pixels is written as 0.
        entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(picture), offset + len(data))
        data += picture
    with open(out, 'wb') as ico:
        ico.write(header + entries + data)


main()
