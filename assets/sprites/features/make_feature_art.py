#!/usr/bin/env python3
"""Draws the pictures of the progression features' views beside this file:
the energy bolt, the infinity mark, the clock and
the play-video glyph; the spin wheel (eight slots, a rim of pegs, the hub),
its pointer and the small wheel of the side button; the speech balloon; the
ad-free missions' rows and state labels; the streak ladder's nodes. Flat
filled shapes anti-aliased from signed distances, a soft shadow below, in
the palette of shared/ART.md. Standard library only.
Run it again after changing a shape:  python3 make_feature_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import (  # noqa: E402
    hexc, circle, ring, box, segment, polygon, star, union, intersect, minus, grow, coverage, over, write_png)

HERE = os.path.dirname(os.path.abspath(__file__))


GREEN, GREEN_DARK, GREEN_LIGHT = hexc(0x55C27A), hexc(0x3A9A5C), hexc(0x9BE3B3)
GOLD, GOLD_DARK, GOLD_LIGHT = hexc(0xF5B82E), hexc(0xC98A12), hexc(0xFFD66B)
RED, RED_DARK = hexc(0xE5484D), hexc(0xB8333A)
VIOLET = hexc(0x8B6CEF)
PAPER, PAPER_SLOT, CREAM = hexc(0xFFF6E5), hexc(0xF3E2C0), hexc(0xFFDD94)
PANEL, PANEL_LIGHT, DUSK = hexc(0x2F3850), hexc(0x3B4663), hexc(0x232A3A)
INK, WHITE, STEEL = hexc(0x2B2B2B), hexc(0xFFFFFF), hexc(0x6F8FB5)


def render(w, h, layers, shadow=True, drop=None):
    """Layers of (distance, colour) painted in order, over a soft shadow of
    their union `drop` pixels lower (none when `shadow` is false)."""
    shape = union(*[d for d, c in layers])
    drop = max(2.0, h / 40) if drop is None else drop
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


def scaled(points, s, dx=0.0, dy=0.0):
    return [(x * s + dx, y * s + dy) for x, y in points]


# ---- energy ----
BOLT = [(74, 8), (30, 72), (60, 72), (48, 120), (98, 50), (66, 50), (84, 8)]


def energy():
    """The energy bolt: green with a darker rim and a light edge."""
    outer = polygon(BOLT)
    return render(128, 128, [(grow(outer, 5), GREEN_DARK), (outer, GREEN),
                             (intersect(polygon(scaled(BOLT, 0.6, 26, 12)), outer), GREEN_LIGHT)])


def infinity():
    loops = union(ring(40, 64, 22, 14), ring(88, 64, 22, 14))
    return render(128, 128, [(grow(loops, 4), GREEN_DARK), (loops, WHITE)])


def clock():
    return render(96, 96, [(circle(48, 48, 40), INK), (circle(48, 48, 32), WHITE),
                           (segment(48, 48, 48, 26, 4.5), INK), (segment(48, 48, 64, 56, 4.5), INK),
                           (circle(48, 48, 5), RED)])


def video(face=WHITE, mark=GREEN_DARK):
    return render(128, 128, [(box(64, 64, 50, 38, 12), face),
                             (polygon([(52, 42), (52, 86), (88, 64)]), mark)])


# ---- the spin wheel ----
def wheel(size=512):
    """Eight slots, slot 0 at the top and slot i at i x 45 degrees anticlockwise,
    so a clockwise turn of i x 45 degrees brings it under the pointer; the
    pegs sit on the rim between the slots (at 22.5 + 45k degrees)."""
    c = size / 2
    r_rim, r_face = c - 4, c - 34
    colours = [PAPER, CREAM]

    def slot_colour(x, y):
        a = math.degrees(math.atan2(-(x - c), -(y - c))) % 360  # anticlockwise from the top
        return colours[int(((a + 22.5) % 360) // 45) % 2]

    def divider(x, y):
        a = math.radians(math.degrees(math.atan2(-(x - c), -(y - c))) % 45 - 22.5)
        r = math.hypot(x - c, y - c)
        return max(abs(r * math.sin(a)) - 2.5, r - r_face, 40 - r)

    pegs = []
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        pegs.append((c - (r_face + 15) * math.sin(a), c - (r_face + 15) * math.cos(a)))
    raw = bytearray()
    rim = circle(c, c, r_rim)
    face = circle(c, c, r_face)
    for py in range(size):
        raw.append(0)
        for px in range(size):
            x, y = px + 0.5, py + 0.5
            col = (0.0, 0.0, 0.0, 0.0)
            for d, colour in ((rim, PANEL), (ring(c, c, r_rim - 4, 3), PANEL_LIGHT)):
                cov = coverage(d(x, y))
                if cov > 0:
                    col = over(col, colour, cov)
            cov = coverage(face(x, y))
            if cov > 0:
                col = over(col, slot_colour(x, y), cov)
                dcov = coverage(divider(x, y))
                if dcov > 0:
                    col = over(col, GOLD_DARK, dcov * cov)
            for gx, gy in pegs:
                for d, colour in ((circle(gx, gy, 11), GOLD_DARK), (circle(gx, gy, 8), GOLD),
                                  (circle(gx - 2.5, gy - 2.5, 3), GOLD_LIGHT)):
                    pcov = coverage(d(x, y))
                    if pcov > 0:
                        col = over(col, colour, pcov)
            raw += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in col)
    return size, size, bytes(raw)


def wheel_hub():
    return render(160, 160, [(circle(80, 80, 64), GOLD_DARK), (circle(80, 80, 56), GOLD),
                             (star(80, 82, 30, 13), GOLD_DARK), (circle(60, 60, 9), GOLD_LIGHT)])


def wheel_pointer():
    """Points down; its pivot is the middle of its top edge's ring."""
    drop = union(circle(64, 52, 40), polygon([(28, 70), (100, 70), (64, 150)]))
    return render(128, 168, [(grow(drop, 6), WHITE), (drop, RED), (circle(64, 52, 16), RED_DARK),
                             (circle(58, 46, 6), hexc(0xFF8A8E))])


def spin_icon():
    """The side button's small wheel."""
    c = 64
    layers = [(circle(c, c, 56), PANEL), (circle(c, c, 48), PAPER)]
    for k in range(4):
        a = math.radians(45 * k * 2)
        wedge = polygon([(c, c), (c - 48 * math.sin(a - 0.39), c - 48 * math.cos(a - 0.39)),
                         (c - 52 * math.sin(a), c - 52 * math.cos(a)),
                         (c - 48 * math.sin(a + 0.39), c - 48 * math.cos(a + 0.39))])
        layers.append((intersect(wedge, circle(c, c, 48)), GOLD))
    layers += [(circle(c, c, 13), GOLD_DARK), (circle(c, c, 8), GOLD_LIGHT),
               (polygon([(52, 0), (76, 0), (64, 22)]), RED)]
    return render(128, 128, layers)


def balloon():
    """A speech balloon pointing left, nine-sliced by its 36 px corners."""
    body = box(76, 48, 60, 40, 30)
    tail = polygon([(22, 48), (4, 56), (26, 66)])
    return render(144, 104, [(union(body, tail), WHITE)], drop=3)


# ---- the ad-free missions' rows ----
def rounded(fill, size=96, rad=34):
    """A rounded square in one colour, nine-sliced by its corners."""
    return render(size, size, [(box(size / 2, size / 2, size / 2 - 1, size / 2 - 1, rad), fill)], shadow=False)


# ---- the streak ladder ----
def node(on):
    fill, rim = (GOLD, GOLD_DARK) if on else (PANEL_LIGHT, PANEL)
    return render(128, 128, [(circle(64, 64, 56), rim), (circle(64, 64, 47), fill),
                             (circle(50, 48, 10), GOLD_LIGHT if on else hexc(0x55617F))])


if __name__ == "__main__":
    png("energy.png", energy())
    png("infinity.png", infinity())
    png("clock.png", clock())
    png("video.png", video())
    png("video_ink.png", video(INK, WHITE))
    png("wheel.png", wheel())
    png("wheel_hub.png", wheel_hub())
    png("wheel_pointer.png", wheel_pointer())
    png("spin_icon.png", spin_icon())
    png("balloon.png", balloon())
    png("row_open.png", rounded(PAPER_SLOT))
    png("row_done.png", rounded(hexc(0xE6E1D8)))
    png("label_progress.png", rounded(PANEL_LIGHT))
    png("label_ready.png", rounded(GREEN))
    png("label_done.png", rounded(hexc(0xB9B2A6)))
    png("node_on.png", node(True))
    png("node_off.png", node(False))
