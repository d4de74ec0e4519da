# SPDX-License-Identifier: MIT
"""File encoders, by hand with struct and zlib: BMP (24-bit and 16-colour), PNG and ICO."""

import struct
import zlib


def bmp24(img):
    stride = (img.w * 3 + 3) & ~3
    pad = b"\0" * (stride - img.w * 3)
    data = bytearray()
    for y in range(img.h - 1, -1, -1):  # BMP rows run bottom-up
        for x in range(img.w):
            r, g, b = img[x, y][:3]
            data += bytes((b, g, r))
        data += pad
    head = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, img.w, img.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return head + info + bytes(data)


def bmp4(img, palette):
    """16-colour BMP; every pixel of img must be one of the palette colours."""
    assert len(palette) <= 16
    index = {c: i for i, c in enumerate(palette)}
    pal = list(palette) + [(0, 0, 0)] * (16 - len(palette))
    stride = ((img.w + 1) // 2 + 3) & ~3
    data = bytearray()
    for y in range(img.h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(img.w):
            i = index[img[x, y]]
            row[x // 2] |= i << 4 if x % 2 == 0 else i
        data += row
    offset = 54 + 16 * 4
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, img.w, img.h, 1, 4, 0, len(data), 2835, 2835, 16, 16)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in pal)
    return head + info + table + bytes(data)


def png(img):
    """RGBA image (4-tuples) to PNG bytes."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = bytearray()
    for y in range(img.h):
        raw.append(0)
        for x in range(img.w):
            raw += bytes(img[x, y])
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", img.w, img.h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def ico(images):
    """Windows icon: 32-bit BMP entries with an AND mask, PNG for 256 px."""
    blobs = []
    for im in images:
        if im.w >= 256:
            blobs.append(png(im))
            continue
        xor = bytearray()
        mask_stride = ((im.w + 31) // 32) * 4
        mask = bytearray()
        for y in range(im.h - 1, -1, -1):
            bits = bytearray(mask_stride)
            for x in range(im.w):
                r, g, b, a = im[x, y]
                xor += bytes((b, g, r, a))
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        info = struct.pack("<IiiHHIIiiII", 40, im.w, im.h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        blobs.append(info + bytes(xor) + bytes(mask))
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for im, blob in zip(images, blobs):
        out += struct.pack("<BBBBHHII", im.w % 256, im.h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    return bytes(out)
