#!/usr/bin/env python3
"""Draws the daily challenge's pictures beside this file: the crown of a won
day (and of the month bar), the lock of a day still to come and the month
arrows. Flat filled shapes anti-aliased from signed distances, a soft shadow
below, in the palette of shared/ART.md. Standard library only.
Run it again after changing a shape:  python3 make_daily_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import hexc, circle, ring, box, polygon, union, intersect, grow, coverage, over, write_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

GOLD, GOLD_DARK, GOLD_LIGHT = hexc(0xF5B82E), hexc(0xC98A12), hexc(0xFFD66B)
RED = hexc(0xE5484D)
STEEL, STEEL_DARK = hexc(0x6F8FB5), hexc(0x4D6A8E)
WHITE = hexc(0xFFFFFF)


def render(w, h, layers, shadow=True):
    shape = union(*[d for d, c in layers])
    drop = max(2.0, h / 40)
    raw = bytearray()
    for py in range(h):
        raw.append(0)
        for px in range(w):
            x, y = px + 0.5, py + 0.5
            c = (0.0, 0.0, 0.0, 0.0)
            if shadow:
                sd = shape(x, y - drop)
                c = (0.0, 0.0, 0.0, 0.24 * max(0.0, min(1.0, (3 - sd) / 7)))
            for d, col in layers:
                cov = coverage(d(x, y))
                if cov > 0:
                    c = over(c, col, cov)
            raw += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in c)
    return w, h, bytes(raw)


def png(name, image):
    w, h, raw = image
    write_png(os.path.join(HERE, name), w, h, raw)
    print(name, w, "x", h)


CROWN = [(14, 100), (14, 40), (40, 66), (64, 22), (88, 66), (114, 40), (114, 100)]


def crown():
    body = union(polygon(CROWN), box(64, 100, 50, 10, 4))
    tips = union(circle(14, 36, 9), circle(64, 18, 10), circle(114, 36, 9))
    shape = union(body, tips)
    shine = intersect(polygon([(20, 92), (20, 52), (40, 72), (64, 32), (70, 40), (44, 92)]), body)
    return render(128, 128, [(grow(shape, 4), GOLD_DARK), (shape, GOLD), (shine, GOLD_LIGHT),
                             (circle(64, 80, 8), RED)])


def lock():
    shackle = intersect(ring(48, 44, 22, 9), box(48, 32, 40, 30))
    body = box(48, 64, 30, 22, 8)
    return render(96, 96, [(grow(union(shackle, body), 3), STEEL_DARK), (shackle, STEEL), (body, STEEL),
                           (circle(48, 60, 6), STEEL_DARK), (box(48, 70, 3, 8, 2), STEEL_DARK)])


def arrow():
    """Points left; the next-month button shows it turned over."""
    head = polygon([(70, 20), (30, 48), (70, 76)])
    return render(96, 96, [(grow(head, 5), STEEL_DARK), (head, WHITE)])


if __name__ == "__main__":
    png("crown.png", crown())
    png("lock.png", lock())
    png("arrow.png", arrow())
