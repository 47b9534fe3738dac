# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Joins pictures into one Windows icon file:

  icon.py OUTPUT PICTURE...

Each PICTURE is an icon file, whose images are taken as they stand
(ImageMagick's bitmaps for the small sizes, which every reader of icons
takes), or a PNG, taken whole as one PNG-compressed image, as Windows reads
them since Vista. The images keep the order of the pictures named.
"""

import struct
import sys

HEADER = struct.Struct("<HHH")  # reserved, type (1: icon), count
ENTRY = struct.Struct("<BBBBHHII")  # width, height, colours, reserved, planes, bits, size, offset
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def images_of(path):
    """Each image of a picture as (its directory entry without size and
    offset, its bytes)."""
    data = open(path, "rb").read()
    if data.startswith(PNG_SIGNATURE):
        # IHDR is the first chunk: its width and height follow the
        # signature, the chunk's length and its type. 256 is written 0.
        width, height = struct.unpack_from(">II", data, 16)
        return [((width % 256, height % 256, 0, 0, 1, 32), data)]
    reserved, kind, count = HEADER.unpack_from(data)
    if (reserved, kind) != (0, 1):
        sys.exit(f"icon.py: {path} is neither a PNG nor an icon file")
    images = []
    for number in range(count):
        *entry, size, offset = ENTRY.unpack_from(data, HEADER.size + number * ENTRY.size)
        images.append((tuple(entry), data[offset:offset + size]))
    return images


def main():
    output, *pictures = sys.argv[1:]
    images = [image for picture in pictures for image in images_of(picture)]
    offset = HEADER.size + len(images) * ENTRY.size
    head = HEADER.pack(0, 1, len(images))
    for entry, data in images:
        head += ENTRY.pack(*entry, len(data), offset)
        offset += len(data)
    with open(output, "wb") as out:
        out.write(head + b"".join(data for _, data in images))


if __name__ == "__main__":
    main()
