#!/usr/bin/env python3
"""Draws the about box's images as PNGs (resources/icons/): the program icon QARNICON
(45 x 45) and the agency banner KVOINLINE (334 x 105).

Plain Python (zlib only), in the manner of label_icons.py: each pixel is sampled
several times against simple shapes given in unit coordinates of the image's height.
"""
import os
import sys

from raster import polygon, rect, render, ring, rounded, png

TEAL = (0x00, 0x5A, 0x70)
TEAL_DARK = (0x00, 0x3B, 0x4C)
GOLD = (0xE8, 0xB0, 0x22)
WHITE = (0xFF, 0xFF, 0xFF)


def icon():
    # A rounded tile with a ring and a tail: the program's "Q".
    tail = polygon([(0.56, 0.60), (0.66, 0.54), (0.84, 0.78), (0.74, 0.84)])
    return [(rounded(0.02, 0.02, 0.98, 0.98, 0.18), TEAL),
            (ring(0.47, 0.46, 0.30, 0.19), WHITE),
            (tail, GOLD)]


def banner(aspect):
    # A dark band with a lighter foot, a shield-like emblem at the left and three
    # rising bars, the agency's figure for revenue collected and returned.
    layers = [(rect(0, 0, aspect, 1), TEAL_DARK), (rect(0, 0.80, aspect, 1), TEAL)]
    layers.append((polygon([(0.18, 0.16), (0.50, 0.10), (0.82, 0.16), (0.80, 0.52),
                            (0.50, 0.78), (0.20, 0.52)]), GOLD))
    layers.append((polygon([(0.26, 0.22), (0.50, 0.18), (0.74, 0.22), (0.72, 0.50),
                            (0.50, 0.69), (0.28, 0.50)]), TEAL_DARK))
    for i, h in enumerate((0.16, 0.26, 0.36)):
        x0 = 0.36 + i * 0.10
        layers.append((rect(x0, 0.56 - h, x0 + 0.07, 0.56), WHITE))
    for i in range(3):
        y = 0.30 + i * 0.14
        layers.append((rect(1.05, y, aspect - 0.12 - i * 0.45, y + 0.05), WHITE if i == 0 else GOLD))
    return layers


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources", "icons")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "QARNICON.png"), "wb") as f:
        f.write(png(45, 45, render(icon(), 45, 45, 6)))
    width, height = 334, 105
    with open(os.path.join(out, "KVOINLINE.png"), "wb") as f:
        f.write(png(width, height, render(banner(width / height), width, height, 3)))


if __name__ == "__main__":
    main()
