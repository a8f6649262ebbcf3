#!/usr/bin/env python3
"""Draws the interface kit's pictures beside this file: the reward chest (closed
and open), the glow rays and sparkles of an opening chest, rounded panel and
pill shapes for nine-slicing, a soft shadow and the shine band that sweeps
across buttons. Flat filled shapes with one outline weight, anti-aliased from
signed distances, in the palette of shared/ART.md. Standard library only. Run
it again after changing a shape:  python3 make_kit_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import (  # noqa: E402
    hexc, circle, ellipse, box, segment, polygon, star, intersect, grow, coverage, over, field, save)

HERE = os.path.dirname(os.path.abspath(__file__))


GOLD, GOLD_DARK, GOLD_LIGHT = hexc(0xF5B82E), hexc(0xC98A12), hexc(0xFFD66B)
WOOD, WOOD_DARK, WOOD_LID, WOOD_LIGHT = hexc(0xB07A4A), hexc(0x8A5A32), hexc(0x9A6438), hexc(0xC99260)
INSIDE, OUTLINE, GLOW = hexc(0x5A3418), hexc(0x4A2E18), hexc(0xFFE9A8)
WHITE = hexc(0xFFFFFF)


OUTLINE_W = 5


def outlined(d, fill):
    """A shape in its colour with the one outline weight around it."""
    return [(grow(d, OUTLINE_W), OUTLINE), (d, fill)]


def render(w, h, layers, shadow=None):
    """Layers of (distance, colour) painted in order; `shadow` is a distance
    whose soft dark blur goes under everything."""
    px = []
    for py in range(h):
        for pxx in range(w):
            x, y = pxx + 0.5, py + 0.5
            c = (0.0, 0.0, 0.0, 0.0)
            if shadow:
                sd = shadow(x, y)
                c = (0.0, 0.0, 0.0, 0.28 * max(0.0, min(1.0, (6 - sd) / 14)))
            for d, col in layers:
                cov = coverage(d(x, y))
                if cov > 0:
                    c = over(c, col, cov)
            px.append(c)
    return w, h, px


def png(name, image):
    save(os.path.join(HERE, name), image)


# ---- the chest ----
def chest_body(cy):
    body = box(160, cy, 128, 60, 14)
    layers = outlined(body, WOOD)
    for yy in (cy - 18, cy + 20):
        layers.append((intersect(segment(40, yy, 280, yy, 2.5), body), WOOD_DARK))
    layers += outlined(box(68, cy + 2, 13, 60, 4), GOLD)
    layers += outlined(box(252, cy + 2, 13, 60, 4), GOLD)
    layers.append((box(68, cy - 40, 5, 5, 2.5), GOLD_DARK))
    layers.append((box(252, cy - 40, 5, 5, 2.5), GOLD_DARK))
    return layers, body


def chest_closed():
    layers, body = chest_body(196)
    lid = intersect(box(160, 100, 134, 52, 46), box(160, 96, 140, 40))
    layers += outlined(lid, WOOD_LID)
    layers.append((intersect(box(160, 74, 100, 6, 6), lid), WOOD_LIGHT))
    layers += outlined(box(68, 96, 13, 38, 4), GOLD)
    layers += outlined(box(252, 96, 13, 38, 4), GOLD)
    layers += outlined(box(160, 138, 138, 11, 6), GOLD)
    layers.append((box(160, 134, 130, 3, 3), GOLD_LIGHT))
    layers += outlined(box(160, 150, 26, 30, 9), GOLD)
    layers.append((circle(160, 144, 7.5), OUTLINE))
    layers.append((polygon([(155, 146), (165, 146), (168, 164), (152, 164)]), OUTLINE))
    layers.append((box(150, 128, 6, 3, 3), GOLD_LIGHT))
    return render(320, 280, layers, shadow=ellipse(160, 262, 112, 9))


def chest_open():
    layers, body = chest_body(216)
    lid = polygon([(30, 150), (290, 150), (266, 44), (54, 44)])
    layers += outlined(lid, WOOD_DARK)
    layers.append((polygon([(50, 142), (270, 142), (252, 58), (68, 58)]), INSIDE))
    layers += outlined(box(160, 40, 108, 10, 6), GOLD)
    layers += outlined(polygon([(56, 150), (82, 150), (70, 44), (50, 44)]), GOLD)
    layers += outlined(polygon([(238, 150), (264, 150), (270, 44), (250, 44)]), GOLD)
    # The opening: dark inside, a heap of coins, warm light over it.
    layers += outlined(box(160, 160, 130, 16, 10), INSIDE)
    for cx, cy, r in ((104, 150, 20), (140, 142, 22), (182, 146, 21), (218, 152, 19), (122, 160, 18),
                      (162, 160, 20), (200, 162, 18), (160, 130, 18)):
        layers.append((circle(cx, cy, r + 3), GOLD_DARK))
        layers.append((circle(cx, cy, r), GOLD))
        layers.append((circle(cx - r * 0.3, cy - r * 0.3, r * 0.28), GOLD_LIGHT))
    layers += outlined(box(160, 170, 138, 11, 6), GOLD)
    layers.append((box(160, 166, 130, 3, 3), GOLD_LIGHT))
    layers += outlined(box(160, 196, 24, 20, 8), GOLD)
    layers.append((circle(160, 194, 6.5), OUTLINE))
    return render(320, 300, layers, shadow=ellipse(160, 282, 112, 9))


# ---- effects and shapes ----
def glow_rays():
    """One quarter of a burst of twelve rays, its centre at the bottom-left
    corner: four turned copies make the whole, each small enough for the
    software renderer to turn cleanly."""
    n, size = 12, 256

    def f(x, y):
        dx, dy = x, size - y
        r = math.hypot(dx, dy) / size
        if r >= 1:
            return (0, 0, 0, 0)
        a = math.atan2(dy, dx)
        beam = (0.5 + 0.5 * math.cos(a * n)) ** 2.2
        fade = (1 - r) ** 1.3
        core = max(0.0, 1 - r / 0.5) ** 2
        alpha = min(1.0, 0.7 * beam * fade + 0.6 * core)
        g = GLOW
        return (g[0], g[1], g[2], alpha)
    return field(size, size, f)


def sparkle():
    size, c = 96, 48
    pts = []
    for i in range(8):
        a = -math.pi / 2 + i * math.pi / 4
        r = 44 if i % 2 == 0 else 9
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    star = polygon(pts)

    def f(x, y):
        cov = coverage(star(x, y))
        halo = max(0.0, 1 - math.hypot(x - c, y - c) / 30) ** 2 * 0.5
        return (1, 1, 1, min(1.0, cov + halo))
    return field(size, size, f)


def rounded(w, h, r):
    d = box(w / 2, h / 2, w / 2, h / 2, r)
    return field(w, h, lambda x, y: (1, 1, 1, coverage(d(x, y))))


def soft_shadow():
    # A blurred rounded square: nine-sliced under panels with a border of 48.
    size = 128
    d = box(64, 64, 24, 24, 20)

    def f(x, y):
        v = d(x, y)
        a = max(0.0, min(1.0, (20 - v) / 40))
        return (0, 0, 0, 0.5 * a * a * (3 - 2 * a))
    return field(size, size, f)


def shine():
    # A slanted soft band, so that it needs no turning where it is drawn.
    w, h, slant = 128, 192, 0.35

    def f(x, y):
        cx = w / 2 + (y - h / 2) * -slant
        t = (x - cx) / 22
        return (1, 1, 1, 0.5 * math.exp(-t * t))
    return field(w, h, f)


if __name__ == "__main__":
    png("chest_closed.png", chest_closed())
    png("chest_open.png", chest_open())
    png("glow_rays_quarter.png", glow_rays())
    png("sparkle.png", sparkle())
    png("rounded_32.png", rounded(96, 96, 32))
    png("pill.png", rounded(128, 96, 48))
    png("soft_shadow.png", soft_shadow())
    png("shine.png", shine())
