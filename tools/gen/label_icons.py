#!/usr/bin/env python3
"""Draws the four icons of the marked-up label as small PNGs (resources/icons/).

Plain Python (zlib only): each pixel is sampled 8 x 8 times against simple shapes
given in unit coordinates, so the icons come out smooth at 20 and 14 pixels.
"""
import os
import struct
import sys
import zlib

GREEN = (0x00, 0x63, 0x44)
AMBER = (0xF4, 0xC1, 0x00)
RED = (0xDF, 0x04, 0x23)
WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x20, 0x20, 0x20)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
                hit = not hit
        return hit
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def exclamation(colour):
    return (union(polygon([(0.44, 0.26), (0.56, 0.26), (0.54, 0.62), (0.46, 0.62)]), circle(0.5, 0.75, 0.065)), colour)


def direction():
    arrow = union(rect(0.24, 0.42, 0.58, 0.58), polygon([(0.52, 0.24), (0.80, 0.5), (0.52, 0.76)]))
    return [(circle(0.5, 0.5, 0.48), GREEN), (arrow, WHITE)]


def attention():
    triangle = polygon([(0.5, 0.04), (0.98, 0.94), (0.02, 0.94)])
    bar = polygon([(0.45, 0.36), (0.55, 0.36), (0.53, 0.68), (0.47, 0.68)])
    return [(triangle, AMBER), (union(bar, circle(0.5, 0.80, 0.06)), BLACK)]


def danger():
    return [(circle(0.5, 0.5, 0.48), RED), exclamation(WHITE)]


def render(layers, size, samples=8):
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter: none
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    colour = None
                    for shape, c in layers:
                        if shape(x, y):
                            colour = c
                    if colour:
                        r += colour[0]; g += colour[1]; b += colour[2]; a += 255
            n = samples * samples
            alpha = a / n
            if alpha > 0:
                # Colours are averaged over the covered samples only (straight alpha).
                cover = a / 255
                row += bytes([round(r / cover), round(g / cover), round(b / cover), round(alpha)])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources", "icons")
    os.makedirs(out, exist_ok=True)
    for name, layers, size in (("DIRECTION", direction(), 20), ("ATTENTION", attention(), 20),
                               ("DANGER", danger(), 20), ("ATTENTION_SMALL", attention(), 14)):
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(size, render(layers, size)))


if __name__ == "__main__":
    main()
