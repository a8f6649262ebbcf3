#!/usr/bin/env python3
"""Draws the shop's and the offers' pictures beside this file: coin piles of
three sizes, a gift box, the rewarded-video glyph, a lock, the ladder arrow
and the coloured badge and header plates (nine-sliced). Flat filled shapes,
one outline weight, a soft shadow, in the palette of shared/ART.md. Standard
library only. Run it again after changing a shape:  python3 make_shop_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import (  # noqa: E402
    hexc, circle, ellipse, box, segment, polygon, star, union, minus, coverage, over, write_png)

HERE = os.path.dirname(os.path.abspath(__file__))

GOLD, GOLD_DARK, GOLD_LIGHT = hexc(0xF5B82E), hexc(0xC98A12), hexc(0xFFD66B)
RED, RED_DARK = hexc(0xE5484D), hexc(0xB8343A)
ORANGE, ORANGE_DARK = hexc(0xF28C38), hexc(0xC46A1E)
GREEN, GREEN_DARK = hexc(0x55C27A), hexc(0x3A9A5C)
VIOLET, VIOLET_DARK = hexc(0x8B6CEF), hexc(0x6A4FCC)
STEEL, STEEL_DARK = hexc(0x6F8FB5), hexc(0x4A6A90)
PAPER, INK, WHITE = hexc(0xFFF6E5), hexc(0x2B2B2B), hexc(0xFFFFFF)


def coin_stack(cx, base, n, r=22):
    """n coins lying flat, one over the other, bottom first."""
    layers = []
    for i in range(n):
        y = base - i * 9
        layers += [(ellipse(cx, y + 3, r + 2, r * 0.45 + 2), GOLD_DARK), (ellipse(cx, y, r, r * 0.45), GOLD)]
    top = base - (n - 1) * 9
    layers.append((ellipse(cx, top, r * 0.55, r * 0.22), GOLD_LIGHT))
    return layers


def standing_coin(cx, cy, r):
    return [(circle(cx, cy, r + 4), GOLD_DARK), (circle(cx, cy, r - 4), GOLD), (star(cx, cy + 1, r * 0.45, r * 0.2),
                                                                                  GOLD_DARK)]


def coins(stacks, standing):
    layers = []
    for cx, n in stacks:
        layers += coin_stack(cx, 150, n)
    for cx, cy, r in standing:
        layers += standing_coin(cx, cy, r)
    return layers


ICONS = {
    # name: (size, layers)
    "coins_small": (192, coins([(70, 3), (122, 2)], [(100, 96, 30)])),
    "coins_med": (192, coins([(52, 4), (96, 6), (142, 3)], [(120, 80, 28), (70, 90, 24)])),
    "coins_big": (192, coins([(40, 5), (78, 8), (118, 9), (156, 5)], [(96, 52, 30), (52, 74, 24), (146, 80, 24)])),
    "gift": (192, [(box(96, 124, 62, 48, 10), RED_DARK), (box(96, 124, 56, 42, 8), RED),
                   (box(96, 84, 72, 18, 8), RED_DARK), (box(96, 84, 66, 13, 6), RED),
                   (box(96, 112, 12, 62), GOLD), (ellipse(72, 56, 24, 14), GOLD_DARK), (ellipse(120, 56, 24, 14),
                                                                                          GOLD_DARK),
                   (ellipse(72, 56, 16, 8), GOLD_LIGHT), (ellipse(120, 56, 16, 8), GOLD_LIGHT),
                   (circle(96, 62, 12), GOLD)]),
    "watch_ad": (128, [(box(64, 64, 50, 38, 14), WHITE), (box(64, 64, 44, 32, 10), GREEN_DARK),
                       (polygon([(54, 46), (54, 82), (84, 64)]), WHITE)]),
    "lock": (128, [(minus(box(64, 44, 28, 30, 28), box(64, 50, 16, 24, 16)), STEEL_DARK),
                   (box(64, 84, 40, 30, 8), STEEL_DARK), (box(64, 84, 34, 24, 6), STEEL),
                   (circle(64, 80, 8), STEEL_DARK), (box(64, 92, 4, 10), STEEL_DARK)]),
    "arrow": (128, [(union(box(52, 64, 34, 12, 6), polygon([(76, 30), (112, 64), (76, 98)])), GOLD_DARK),
                    (union(box(52, 64, 30, 8, 4), polygon([(80, 40), (104, 64), (80, 88)])), GOLD)]),
}

# Nine-sliced plates: (size, face, rim, radius).
PLATES = {
    "badge_red": ((96, 64), RED, RED_DARK, 24),
    "badge_orange": ((96, 64), ORANGE, ORANGE_DARK, 24),
    "badge_green": ((96, 64), GREEN, GREEN_DARK, 24),
    "badge_violet": ((96, 64), VIOLET, VIOLET_DARK, 24),
    "header_gold": ((128, 96), GOLD, GOLD_DARK, 32),
    "header_red": ((128, 96), RED, RED_DARK, 32),
    "header_violet": ((128, 96), VIOLET, VIOLET_DARK, 32),
    "header_steel": ((128, 96), STEEL, STEEL_DARK, 32),
    "header_green": ((128, 96), GREEN, GREEN_DARK, 32),
}


def render(w, h, layers, shadow=True):
    shape = union(*[d for d, c in layers])
    rows = []
    for py in range(h):
        row = bytearray([0])
        for px in range(w):
            x, y = px + 0.5, py + 0.5
            c = (0.0, 0.0, 0.0, 0.0)
            if shadow:
                sd = shape(x, y - 4)
                c = (0.0, 0.0, 0.0, 0.22 * max(0.0, min(1.0, (3 - sd) / 6)))
            for d, col in layers:
                cov = coverage(d(x, y))
                if cov > 0:
                    c = over(c, col, cov)
            row += bytes(int(round(v * 255)) for v in c)
        rows.append(bytes(row))
    return b"".join(rows)


if __name__ == "__main__":
    for name, (size, layers) in ICONS.items():
        write_png(os.path.join(HERE, name + ".png"), size, size, render(size, size, layers))
        print(name + ".png")
    for name, ((w, h), face, rim, rad) in PLATES.items():
        layers = [(box(w / 2, h / 2, w / 2 - 1, h / 2 - 1, rad), rim),
                  (box(w / 2, h / 2 - 3, w / 2 - 5, h / 2 - 7, rad - 4), face)]
        write_png(os.path.join(HERE, name + ".png"), w, h, render(w, h, layers, shadow=False))
        print(name + ".png")
