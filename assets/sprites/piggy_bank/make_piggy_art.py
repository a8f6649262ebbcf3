#!/usr/bin/env python3
"""Draws the piggy bank's pictures beside this file: the piggy (pink, the
accent of piggy-bank coins, with a gold coin dropping into its slot) and the
red notice badge of a full bank. Flat filled shapes, anti-aliased from signed
distances, a soft shadow below, as the item icons are drawn. Standard library
only. Run it again after changing a shape:  python3 make_piggy_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import (  # noqa: E402
    hexc, circle, ellipse, ring, box, segment, polygon, star, union, coverage, over, write_png)

HERE = os.path.dirname(os.path.abspath(__file__))


PINK, PINK_DARK, PINK_LIGHT = hexc(0xF08CB0), hexc(0xC25A82), hexc(0xF7B8CE)
GOLD, GOLD_DARK = hexc(0xF5B82E), hexc(0xC98A12)
RED, RED_DARK, INK, WHITE = hexc(0xE5484D), hexc(0xB8333A), hexc(0x2B2B2B), hexc(0xFFFFFF)


# ---- the pictures: (size, layers of (distance, colour) painted in order) ----
PICTURES = {
    "piggy": (256, [
        (box(88, 206, 16, 22, 8), PINK_DARK), (box(168, 206, 16, 22, 8), PINK_DARK),
        (ring(38, 128, 13, 7), PINK_DARK),
        (polygon([(70, 96), (82, 46), (118, 80)]), PINK_DARK),
        (ellipse(128, 140, 94, 74), PINK),
        (polygon([(150, 82), (186, 46), (194, 98)]), PINK_DARK),
        (ellipse(206, 150, 28, 24), PINK_LIGHT),
        (ellipse(198, 150, 5, 8), PINK_DARK), (ellipse(214, 150, 5, 8), PINK_DARK),
        (circle(166, 114, 10), INK), (circle(169, 110, 3.5), WHITE),
        (circle(116, 50, 28), GOLD_DARK), (circle(116, 50, 21), GOLD), (star(116, 51, 12, 5), GOLD_DARK),
        (box(116, 80, 30, 7, 6), PINK_DARK),
    ]),
    "notice": (96, [
        (circle(48, 48, 40), RED_DARK), (circle(48, 46, 36), RED),
        (segment(48, 26, 48, 54, 6), WHITE), (circle(48, 68, 6.5), WHITE),
    ]),
}


def render(size, layers):
    shape = union(*[d for d, c in layers])
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            x, y = px + 0.5, py + 0.5
            # soft shadow: the whole picture, a little lower, blurred by distance
            sd = shape(x, y - size / 32)
            c = (0.0, 0.0, 0.0, 0.22 * max(0.0, min(1.0, (3 - sd) / 6)))
            for d, col in layers:
                cov = coverage(d(x, y))
                if cov > 0:
                    c = over(c, col, cov)
            row += bytes(int(round(v * 255)) for v in (c[0], c[1], c[2], c[3]))
        rows.append(bytes(row))
    return b"".join(rows)


def png(path, size, pixels):
    write_png(path, size, size, pixels)


if __name__ == "__main__":
    for name, (size, layers) in PICTURES.items():
        png(os.path.join(HERE, name + ".png"), size, render(size, layers))
        print(name + ".png")
