#!/usr/bin/env python3
"""Draws the four icons of the marked-up label as small PNGs (resources/icons/).

Plain Python (zlib only): each pixel is sampled 8 x 8 times against simple shapes
given in unit coordinates, so the icons come out smooth at 20 and 14 pixels.
"""
import os
import sys

from raster import circle, polygon, rect, render, union, png

GREEN = (0x00, 0x63, 0x44)
AMBER = (0xF4, 0xC1, 0x00)
RED = (0xDF, 0x04, 0x23)
WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x20, 0x20, 0x20)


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


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources", "icons")
    os.makedirs(out, exist_ok=True)
    for name, layers, size in (("DIRECTION", direction(), 20), ("ATTENTION", attention(), 20),
                               ("DANGER", danger(), 20), ("ATTENTION_SMALL", attention(), 14)):
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(size, size, render(layers, size, size, 8)))


if __name__ == "__main__":
    main()
