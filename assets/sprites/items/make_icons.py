#!/usr/bin/env python3
"""Draws the item icons beside this file: flat filled glyphs, one accent each,
anti-aliased from signed distances, with a soft shadow below. Standard library
only. Run it again after changing a shape:  python3 make_icons.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import (  # noqa: E402
    hexc, circle, ring, box, segment, polygon, star, union, minus, coverage, over, write_png)

SIZE = 128
HERE = os.path.dirname(os.path.abspath(__file__))


GOLD, GOLD_DARK = hexc(0xF5B82E), hexc(0xC98A12)
STEEL, STEEL_DARK, WOOD = hexc(0x6F8FB5), hexc(0x4A6A90), hexc(0xB07A4A)
VIOLET, VIOLET_DARK, GLASS = hexc(0x8B6CEF), hexc(0x5F45C0), hexc(0xE8E0FF)
GREEN, RED, PINK, PINK_DARK = hexc(0x55C27A), hexc(0xE5484D), hexc(0xF08CB0), hexc(0xC25A82)
PAPER, INK, WHITE = hexc(0xFFF6E5), hexc(0x2B2B2B), hexc(0xFFFFFF)


# ---- the glyphs: layers of (distance, colour), painted in order ----
def coin(face, rim, mark):
    return [(circle(64, 64, 52), rim), (circle(64, 64, 42), face),
            (mark, rim)]


ICONS = {
    "strike": [(ring(64, 64, 48, 12), RED), (segment(42, 42, 86, 86, 8), RED), (segment(86, 42, 42, 86, 8), RED)],
    "coin": coin(GOLD, GOLD_DARK, star(64, 66, 24, 10)),
    "piggy_coin": coin(PINK, PINK_DARK, union(circle(64, 68, 18), box(64, 44, 10, 4, 2))),
    "hammer": [(segment(46, 100, 78, 52, 8), WOOD), (box(80, 42, 34, 14, 6), STEEL_DARK),
               (box(80, 40, 30, 10, 5), STEEL)],
    "hint": [(segment(76, 78, 104, 106, 9), VIOLET_DARK), (circle(54, 54, 36), VIOLET), (circle(54, 54, 24), GLASS),
             (circle(45, 45, 7), WHITE)],
    "shield": [(polygon([(64, 10), (110, 26), (104, 78), (64, 118), (24, 78), (18, 26)]), STEEL_DARK),
               (polygon([(64, 22), (98, 34), (93, 74), (64, 104), (35, 74), (30, 34)]), STEEL),
               (segment(46, 62, 60, 76, 5), WHITE), (segment(60, 76, 84, 48, 5), WHITE)],
    "pass": [(box(64, 64, 54, 36, 10), GREEN), (box(64, 64, 44, 26, 6), PAPER), (star(64, 64, 18, 8), GREEN)],
    "pass_single": [(box(64, 64, 46, 32, 10), GREEN), (box(64, 64, 36, 22, 6), PAPER),
                    (segment(52, 64, 76, 64, 5), GREEN), (segment(64, 52, 64, 76, 5), GREEN)],
    "noads": [(box(64, 64, 40, 28, 8), INK), (polygon([(56, 50), (56, 78), (80, 64)]), WHITE),
              (ring(64, 64, 52, 10), RED), (segment(28, 28, 100, 100, 5), RED)],
    "trophy": [(box(64, 108, 30, 8, 4), GOLD_DARK), (box(64, 90, 6, 14), GOLD_DARK),
               (ring(30, 46, 14, 7), GOLD_DARK), (ring(98, 46, 14, 7), GOLD_DARK),
               (minus(circle(64, 40, 34), box(64, 10, 40, 16)), GOLD), (star(64, 48, 14, 6), WHITE)],
}


def render(layers):
    shape = union(*[d for d, c in layers])
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            x, y = px + 0.5, py + 0.5
            # soft shadow: the whole glyph, 4 px lower, blurred by distance
            sd = shape(x, y - 4)
            c = (0.0, 0.0, 0.0, 0.22 * max(0.0, min(1.0, (3 - sd) / 6)))
            for d, col in layers:
                cov = coverage(d(x, y))
                if cov > 0:
                    c = over(c, col, cov)
            row += bytes(int(round(v * 255)) for v in (c[0], c[1], c[2], c[3]))
        rows.append(bytes(row))
    return b"".join(rows)


def png(path, pixels):
    write_png(path, SIZE, SIZE, pixels)


if __name__ == "__main__":
    for name, layers in ICONS.items():
        png(os.path.join(HERE, name + ".png"), render(layers))
        print(name + ".png")
