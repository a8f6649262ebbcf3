#!/usr/bin/env python3
"""Draws the porting layer's own pictures beside this file: the loading
spinner (an arc whose tail fades, tinted where it is used) and the game's icon
for the sidebar guide (a magnifier over a little house, on a dusk-blue tile).
Flat shapes anti-aliased from signed distances, in the palette of
shared/ART.md. Standard library only. Run it again after changing a shape:
python3 make_layer_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import (  # noqa: E402
    hexc, circle, ring, box, segment, polygon, union, minus, grow, coverage, over, field, save)

HERE = os.path.dirname(os.path.abspath(__file__))
OUTLINE = hexc(0x1B2233)


def png(name, image):
    save(os.path.join(HERE, name), image)


def spinner():
    # Three quarters of a ring, solid at its head (the top), fading along its
    # tail; it turns clockwise, so the head leads.
    size, c, r, width = 128, 64, 48, 14
    d = ring(c, c, r, width)

    def f(x, y):
        a = math.atan2(x - c, -(y - c))  # 0 at the top, growing clockwise
        t = (a % (2 * math.pi)) / (2 * math.pi)  # 0 at the head .. 1 round
        fade = max(0.0, 1 - t / 0.78)
        cap = coverage(circle(c, c - r, width / 2)(x, y))
        return (1, 1, 1, max(coverage(d(x, y)) * fade, cap))
    return field(size, size, f)


def game_icon():
    size = 256
    tile = box(128, 128, 120, 120, 52)
    house = polygon([(62, 126), (128, 70), (194, 126), (194, 196), (62, 196)])
    roof = polygon([(46, 132), (128, 60), (210, 132), (196, 146), (128, 86), (60, 146)])
    door = box(110, 172, 16, 24, 5)
    lens = circle(160, 128, 44)
    glass = circle(160, 128, 32)
    handle = segment(190, 160, 226, 200, 11)
    layers = [
        (tile, hexc(0x2F3850)),
        (grow(union(house, roof), 5), OUTLINE), (house, hexc(0xF4EFE6)), (roof, hexc(0xE5484D)),
        (door, hexc(0x6F8FB5)),
        (grow(union(lens, handle), 5), OUTLINE), (handle, hexc(0xC98A12)), (lens, hexc(0xF5B82E)),
        (glass, hexc(0xBFE3F5, 0.92)),
        (minus(circle(150, 116, 14), circle(156, 122, 12)), hexc(0xFFFFFF, 0.85)),
    ]

    def f(x, y):
        col = (0.0, 0.0, 0.0, 0.0)
        for d, rgba in layers:
            cov = coverage(d(x, y))
            if cov > 0:
                col = over(col, rgba, cov)
        return col
    return field(size, size, f)


if __name__ == "__main__":
    png("spinner.png", spinner())
    png("game_icon.png", game_icon())
