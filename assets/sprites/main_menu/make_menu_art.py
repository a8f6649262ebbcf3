#!/usr/bin/env python3
"""Draws the main menu's pictures beside this file: the tab bar's icons (home,
shop, daily calendar, town, hot-case flame, story book), the settings gear,
the settings rows' glyphs (sound, vibration, language), the selected mark and
the language flags. Flat filled glyphs with a darker rim or accent and a soft
shadow below, anti-aliased from signed distances, in the palette of
shared/ART.md, like the item icons. Standard library only. Run it again after
changing a shape:  python3 make_menu_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import (  # noqa: E402
    hexc, circle, ring, box, segment, polygon, star, union, intersect, minus, grow, coverage, over, write_png)

HERE = os.path.dirname(os.path.abspath(__file__))
S = 160  # icons are drawn on a 160 px square; the shapes below are in that square

GOLD, GOLD_DARK, GOLD_LIGHT = hexc(0xF5B82E), hexc(0xC98A12), hexc(0xFFD66B)
STEEL, STEEL_DARK, STEEL_LIGHT = hexc(0x6F8FB5), hexc(0x4A6A90), hexc(0xA9C1DD)
GREEN, GREEN_DARK = hexc(0x55C27A), hexc(0x3A9A5C)
RED, RED_DARK = hexc(0xE5484D), hexc(0xA93237)
VIOLET, VIOLET_DARK = hexc(0x8B6CEF), hexc(0x5F45C0)
ORANGE, FLAME_CORE = hexc(0xF2803A), hexc(0xFFD66B)
PAPER, PAPER_SLOT, INK, INK_SOFT = hexc(0xFFF6E5), hexc(0xF3E2C0), hexc(0x2B2B2B), hexc(0x6B5E4E)
WOOD, WOOD_DARK = hexc(0xB07A4A), hexc(0x8A5A32)
LIGHT, WHITE = hexc(0xF4F6FB), hexc(0xFFFFFF)
NAVY = hexc(0x23317A)


def rim(d, fill, edge, w=6):
    """A shape in its colour inside a darker rim of the one weight."""
    return [(d, edge), (grow(d, -w), fill)]


def render(w, h, layers, shadow=True):
    """Layers of (distance, colour) painted in order over a soft shadow of
    the whole glyph, 5 px lower."""
    shape = union(*[d for d, c in layers])
    rows = []
    for py in range(h):
        row = bytearray([0])
        for px in range(w):
            x, y = px + 0.5, py + 0.5
            c = (0.0, 0.0, 0.0, 0.0)
            if shadow:
                sd = shape(x, y - 5)
                c = (0.0, 0.0, 0.0, 0.24 * max(0.0, min(1.0, (4 - sd) / 8)))
            for d, col in layers:
                cov = coverage(d(x, y))
                if cov > 0:
                    c = over(c, col, cov)
            row += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in c)
        rows.append(bytes(row))
    return w, h, b"".join(rows)


def png(name, image):
    w, h, data = image
    write_png(os.path.join(HERE, name), w, h, data)
    print(name, w, "x", h)


# ---- tab icons ----
def home():
    roof = polygon([(80, 18), (146, 76), (132, 88), (80, 42), (28, 88), (14, 76)])
    wall = box(80, 102, 44, 38, 8)
    chimney = box(118, 40, 9, 16, 3)
    door = box(80, 118, 14, 22, 6)
    win = box(110, 98, 11, 11, 3)
    layers = rim(chimney, RED, RED_DARK, 5) + rim(wall, PAPER, PAPER_SLOT, 6)
    layers += [(roof, RED_DARK), (grow(roof, -5), RED)]
    layers += rim(door, GOLD, GOLD_DARK, 5) + rim(win, STEEL_LIGHT, STEEL, 4)
    layers.append((circle(88, 120, 2.5), GOLD_DARK))
    return layers


def shop():
    body = box(80, 108, 52, 34, 6)
    layers = rim(body, PAPER, PAPER_SLOT, 6)
    layers += rim(box(58, 114, 16, 28, 4), STEEL_LIGHT, STEEL, 4)
    layers += rim(box(104, 110, 18, 16, 4), GOLD, GOLD_DARK, 4)
    # The awning: scallops along its lower edge, red and white stripes.
    top = box(80, 52, 66, 20, 8)
    scallops = union(*[circle(26 + 27 * i, 72, 13.5) for i in range(5)])
    awning = union(top, intersect(scallops, box(80, 70, 66, 16)))
    layers.append((grow(awning, 5), RED_DARK))
    for i in range(5):
        stripe = intersect(awning, box(26 + 27 * i, 62, 13.5, 40))
        layers.append((stripe, RED if i % 2 == 0 else WHITE))
    layers.append((box(80, 26, 58, 7, 5), RED_DARK))
    return layers


def calendar():
    body = box(80, 88, 58, 56, 12)
    layers = [(body, RED_DARK), (grow(body, -5), PAPER)]
    head = intersect(grow(body, -5), box(80, 48, 60, 16))
    layers.append((head, RED))
    for cx in (56, 104):
        layers.append((box(cx, 30, 7, 16, 6), INK))
        layers.append((box(cx, 26, 3, 9, 3), STEEL_LIGHT))
    for r in range(3):
        for c in range(4):
            cx, cy = 44 + 24 * c, 82 + 22 * r
            if (r, c) == (1, 2):
                layers.append((star(cx, cy, 13, 6), GOLD_DARK))
                layers.append((star(cx, cy, 10, 4.5), GOLD))
            else:
                layers.append((box(cx, cy, 8, 7, 3), STEEL_LIGHT))
    return layers


def town():
    tall = box(100, 84, 30, 58, 6)
    layers = rim(tall, STEEL, STEEL_DARK, 6)
    for r in range(4):
        for c in range(2):
            layers.append((box(89 + 22 * c, 44 + 22 * r, 6, 7, 2), GOLD_LIGHT))
    house = box(52, 112, 34, 30, 6)
    roof = polygon([(52, 50), (96, 90), (8, 90)])
    layers += rim(house, PAPER, PAPER_SLOT, 6)
    layers += [(roof, GREEN_DARK), (grow(roof, -5), GREEN)]
    layers += rim(box(52, 124, 10, 18, 4), WOOD, WOOD_DARK, 4)
    layers.append((box(76, 146, 60, 4, 2), GREEN_DARK))
    return layers


def flame():
    outer = union(circle(80, 104, 42), polygon([(80, 12), (122, 88), (38, 88)]),
                  polygon([(40, 50), (58, 92), (34, 96)]), polygon([(124, 56), (126, 98), (104, 92)]))
    inner = union(circle(80, 114, 24), polygon([(80, 56), (102, 108), (58, 108)]))
    core = circle(80, 122, 11)
    return [(outer, RED), (grow(outer, -7), ORANGE), (inner, FLAME_CORE), (core, WHITE)]


def book():
    cover = box(80, 82, 54, 62, 10)
    pages = box(86, 84, 44, 54, 6)
    spine = box(36, 82, 10, 62, 6)
    layers = rim(cover, VIOLET, VIOLET_DARK, 6)
    layers += [(pages, PAPER_SLOT), (box(88, 84, 40, 50, 5), PAPER)]
    layers.append((spine, VIOLET_DARK))
    for y in (60, 76, 92):
        layers.append((segment(68, y, 110, y, 3), INK_SOFT))
    layers.append((polygon([(98, 22), (112, 22), (112, 58), (105, 50), (98, 58)]), RED))
    return layers


# ---- the settings ----
def gear(color, hole):
    teeth = circle(80, 80, 46)
    tooth_list = []
    for i in range(8):
        a = i * math.pi / 4
        cx, cy = 80 + 52 * math.cos(a), 80 + 52 * math.sin(a)
        ux, uy = math.cos(a), math.sin(a)
        hw, hh = 12, 13
        pts = [(cx + ux * hh - uy * hw * 0.8, cy + uy * hh + ux * hw * 0.8),
               (cx + ux * hh + uy * hw * 0.8, cy + uy * hh - ux * hw * 0.8),
               (cx - ux * hh + uy * hw, cy - uy * hh - ux * hw),
               (cx - ux * hh - uy * hw, cy - uy * hh + ux * hw)]
        tooth_list.append(polygon(pts))
    body = grow(union(teeth, *tooth_list), 3)
    return [(minus(body, circle(80, 80, 20)), color), (ring(80, 80, 20, 4), hole)]


def speaker():
    cone = polygon([(34, 62), (58, 62), (88, 34), (88, 126), (58, 98), (34, 98)])
    layers = [(grow(cone, 3), STEEL_DARK), (cone, STEEL)]
    for r in (26, 44):
        arc = intersect(ring(92, 80, r, 9), polygon([(92, 80), (160, 20), (160, 140)]))
        layers.append((arc, STEEL_DARK))
    return layers


def vibrate():
    phone = box(80, 80, 30, 52, 10)
    layers = rim(phone, VIOLET, VIOLET_DARK, 6)
    layers.append((box(80, 76, 18, 34, 4), hexc(0xE8E0FF)))
    layers.append((circle(80, 122, 4.5), VIOLET_DARK))
    for side in (-1, 1):
        for r in (42, 56):
            arc = intersect(ring(80, 80, r, 7),
                            polygon([(80, 80), (80 + side * 120, 30), (80 + side * 120, 130)]))
            layers.append((arc, VIOLET))
    return layers


def globe():
    layers = [(circle(80, 80, 56), GREEN_DARK), (circle(80, 80, 50), hexc(0x7FD6E8))]
    land = union(circle(60, 64, 18), circle(72, 52, 12), circle(104, 96, 20), circle(92, 112, 12), circle(48, 102, 8))
    layers.append((intersect(land, circle(80, 80, 50)), GREEN))
    meridian = lambda x, y: abs(math.hypot((x - 80) / 22, (y - 80) / 50) - 1) * 22 - 2
    layers.append((intersect(meridian, circle(80, 80, 50)), WHITE))
    layers.append((segment(30, 80, 130, 80, 2), WHITE))
    layers.append((intersect(ring(80, 80, 50, 5), circle(80, 80, 60)), GREEN_DARK))
    return layers


def check():
    mark = union(segment(50, 82, 72, 104, 9), segment(72, 104, 112, 58, 9))
    return [(circle(80, 80, 56), GREEN_DARK), (circle(80, 80, 50), GREEN), (mark, WHITE)]


def chevron():
    mark = union(segment(64, 44, 100, 80, 9), segment(100, 80, 64, 116, 9))
    return [(mark, INK_SOFT)]


# ---- flags (3:2, rounded) ----
FW, FH = 180, 120


def flag_frame():
    return box(FW / 2, FH / 2, FW / 2 - 4, FH / 2 - 4, 14)


def flag_zh():
    frame = flag_frame()
    red = hexc(0xDE2910)
    yellow = hexc(0xFFDE00)
    layers = [(grow(frame, 2), hexc(0x000000, 0.25)), (frame, red)]
    # The flag's own grid: 30 by 20 units, the large star 3 units across its
    # points at (5, 5), the small ones 1 unit at their places round it.
    u = (FW - 8) / 30
    layers.append((star(4 + 5 * u, 4 + 5 * u, 3 * u, 1.2 * u), yellow))
    for gx, gy in ((10, 2), (12, 4), (12, 7), (10, 9)):
        layers.append((star(4 + gx * u, 4 + gy * u, u, 0.4 * u), yellow))
    return layers


def flag_en():
    frame = flag_frame()
    blue, red = hexc(0x1F3D8C), hexc(0xD22F3C)
    layers = [(grow(frame, 2), hexc(0x000000, 0.25)), (frame, blue)]
    cx, cy = FW / 2, FH / 2
    diag = union(segment(0, 0, FW, FH, 16), segment(0, FH, FW, 0, 16))
    layers.append((intersect(diag, frame), WHITE))
    thin = union(segment(0, 0, FW, FH, 5), segment(0, FH, FW, 0, 5))
    layers.append((intersect(thin, frame), red))
    cross = union(box(cx, cy, FW, 18), box(cx, cy, 18, FH))
    layers.append((intersect(cross, frame), WHITE))
    cross_red = union(box(cx, cy, FW, 10), box(cx, cy, 10, FH))
    layers.append((intersect(cross_red, frame), red))
    return layers


if __name__ == "__main__":
    for name, layers in (("tab_home", home()), ("tab_shop", shop()), ("tab_daily", calendar()),
                         ("tab_town", town()), ("tab_hot_case", flame()), ("tab_story", book()),
                         ("gear", gear(LIGHT, STEEL_DARK)), ("sound", speaker()), ("vibrate", vibrate()),
                         ("language", globe()), ("check", check()), ("chevron", chevron())):
        png(name + ".png", render(S, S, layers))
    png("flag_zh.png", render(FW, FH, flag_zh(), shadow=False))
    png("flag_en.png", render(FW, FH, flag_en(), shadow=False))
