#!/usr/bin/env python3
"""Draws the simple pictures of the guide to using the program (resources/guide/):
for each of its five tabs a tab picture and one or more body pictures, plus the
identity service's logo. Plain Python (zlib only), with the shapes of raster.py.

Usage: tools/gen/guide_images.py [output folder]
"""
import os
import sys

from raster import circle, polygon, rect, render, rounded, png

TEAL = (0x00, 0x5A, 0x70)
TEAL_LIGHT = (0xCC, 0xE4, 0xEA)
GOLD = (0xE8, 0xB0, 0x22)
GREY = (0xB0, 0xB8, 0xBC)
WHITE = (0xFF, 0xFF, 0xFF)
GREEN = (0x3C, 0x8D, 0x2F)


def tab(aspect, mark):
    # A rounded tab with a round badge holding the tab's own mark.
    layers = [(rounded(0.02, 0.05, aspect - 0.02, 0.95, 0.2), TEAL),
              (circle(0.5, 0.5, 0.32), WHITE)]
    return layers + [(shape, GOLD) for shape in mark]


def body(aspect, step):
    # A page with a title bar, text lines and a highlighted part that moves with the step.
    layers = [(rect(0, 0, aspect, 1), TEAL_LIGHT), (rect(0, 0, aspect, 0.16), TEAL)]
    for i in range(5):
        y = 0.26 + i * 0.13
        layers.append((rect(0.06, y, aspect * (0.55 if i % 2 else 0.7), y + 0.05), GREY))
    x0 = 0.06 + (step % 6) * (aspect - 0.5) / 6
    layers.append((rounded(x0, 0.22, x0 + 0.38, 0.9, 0.05), WHITE))
    layers.append((rect(x0 + 0.05, 0.3, x0 + 0.33, 0.36), GOLD))
    return layers


MARKS = {
    "DOWNLOAD": [polygon([(0.42, 0.3), (0.58, 0.3), (0.58, 0.5), (0.68, 0.5), (0.5, 0.72), (0.32, 0.5),
                          (0.42, 0.5)])],
    "VERIFY": [polygon([(0.34, 0.5), (0.42, 0.42), (0.48, 0.52), (0.62, 0.32), (0.7, 0.4), (0.48, 0.68)])],
    "COMPLETE": [rect(0.38, 0.32, 0.62, 0.36), rect(0.38, 0.46, 0.62, 0.5), rect(0.38, 0.6, 0.56, 0.64)],
    "CHECK": [circle(0.47, 0.46, 0.14), polygon([(0.55, 0.56), (0.6, 0.52), (0.72, 0.66), (0.67, 0.7)])],
    "LODGE": [polygon([(0.3, 0.5), (0.72, 0.32), (0.56, 0.7), (0.5, 0.56)])],
}


def logo(aspect):
    return [(rounded(0.02, 0.02, aspect - 0.02, 0.98, 0.25), GREEN),
            (circle(0.5, 0.5, 0.28), WHITE), (circle(0.5, 0.5, 0.16), GREEN),
            (rect(0.95, 0.38, aspect - 0.2, 0.62), WHITE)]


def write(out, name, layers, width, height):
    with open(os.path.join(out, name + ".png"), "wb") as f:
        f.write(png(width, height, render(layers, width, height, 2)))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources",
                                                             "guide")
    os.makedirs(out, exist_ok=True)
    tab_w, tab_h = 48, 48
    body_w, body_h = 300, 64
    for name, mark in MARKS.items():
        write(out, name + "TAB", tab(tab_w / tab_h, mark), tab_w, tab_h)
    write(out, "DOWNLOADBODY", body(body_w / body_h, 0), body_w, body_h)
    for step in range(1, 7):
        write(out, "COMPLETEBODY%d" % step, body(body_w / body_h, step - 1), body_w, body_h)
    write(out, "CHECKBODY", body(body_w / body_h, 3), body_w, body_h)
    write(out, "LODGEBODY", body(body_w / body_h, 5), body_w, body_h)
    write(out, "MyGovLogo", logo(120 / 40), 120, 40)


if __name__ == "__main__":
    main()
