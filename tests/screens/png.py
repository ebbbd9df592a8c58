#!/usr/bin/env python3
"""Reads the player's PNG screenshots for the screen tests.

png.py picture FILE WIDTH HEIGHT      the image has that size and is not one flat colour
png.py pixel FILE X Y EXPR            EXPR (with r, g, b of the pixel at X Y, origin top left) holds
"""
import struct
import sys
import zlib

def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, w, h, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB(A), non-interlaced PNGs are read")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, bpp, rows


def picture(path, want_w, want_h):
    w, h, bpp, rows = read_png(path)
    if (w, h) != (want_w, want_h):
        print(f"{path}: {w}x{h}, expected {want_w}x{want_h}")
        return 1
    counts = {}
    for row in rows[::4]:
        for x in range(0, w * bpp, bpp * 4):
            key = (row[x] >> 3, row[x + 1] >> 3, row[x + 2] >> 3)
            counts[key] = counts.get(key, 0) + 1
    total = sum(counts.values())
    top = max(counts.values())
    if len(counts) < 16 or top > 0.9 * total:
        print(f"{path}: looks flat ({len(counts)} colours, the commonest covers {100 * top // total}%)")
        return 1
    print(f"{path}: {w}x{h}, {len(counts)} colours, the commonest covers {100 * top // total}%")
    return 0


def pixel(path, x, y, expr):
    w, h, bpp, rows = read_png(path)
    r, g, b = rows[y][x * bpp], rows[y][x * bpp + 1], rows[y][x * bpp + 2]
    ok = eval(expr, {}, {"r": r, "g": g, "b": b})
    print(f"{path} at {x},{y}: rgb {r} {g} {b}: {expr}: {'yes' if ok else 'NO'}")
    return 0 if ok else 1


if __name__ == "__main__":
    if sys.argv[1] == "picture":
        sys.exit(picture(sys.argv[2], int(sys.argv[3]), int(sys.argv[4])))
    sys.exit(pixel(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]))
