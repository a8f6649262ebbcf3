#!/usr/bin/env python3
"""Draws the host-platform rewards' pictures beside this file: the route
pictures of the popups and home buttons (a phone with the game on its desktop,
a phone with the host's sidebar, a star for favourites, a share arrow, a
speech bubble for feedback) and the claim button's two label pictures (a gift:
claim now; a clock: come back tomorrow). Filled shapes with one outline
weight, anti-aliased from signed distances, in the palette of shared/ART.md.
Standard library only. Run it again after changing a shape:
python3 make_platform_rewards_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import (  # noqa: E402
    hexc, circle, ring, box, segment, polygon, star, union, minus, intersect, grow, coverage, over, save)

HERE = os.path.dirname(os.path.abspath(__file__))
OUTLINE = hexc(0x1B2233)
OUTLINE_W = 6
GOLD, GOLD_DARK = hexc(0xF5B82E), hexc(0xC98A12)
STEEL, STEEL_DARK = hexc(0x6F8FB5), hexc(0x4A6A90)
GREEN, RED, VIOLET = hexc(0x55C27A), hexc(0xE5484D), hexc(0x8B6CEF)
PAPER, FACE, WHITE = hexc(0xFFF6E5), hexc(0xF4EFE6), hexc(0xFFFFFF)
PANEL, PANEL_LIGHT = hexc(0x2F3850), hexc(0x3B4663)


def paint(size, layers):
    def f(x, y):
        col = (0.0, 0.0, 0.0, 0.0)
        for d, rgba in layers:
            cov = coverage(d(x, y))
            if cov > 0:
                col = over(col, rgba, cov)
        return col
    return size, size, [f(x + 0.5, y + 0.5) for y in range(size) for x in range(size)]


def png(name, image):
    save(os.path.join(HERE, name), image)


def outlined(d, fill):
    return [(grow(d, OUTLINE_W), OUTLINE), (d, fill)]


def phone():
    body = box(118, 132, 70, 110, 22)
    screen = box(118, 126, 56, 86, 10)
    return body, screen


def desktop():
    body, screen = phone()
    tiles = []
    for i in range(3):
        for j in range(2):
            tiles.append(box(92 + i * 26, 78 + j * 28, 9, 9, 3))
    app = box(118, 150, 22, 22, 7)
    badge = circle(186, 196, 34)
    plus = union(box(186, 196, 20, 6, 3), box(186, 196, 6, 20, 3))
    layers = outlined(body, PANEL) + [(screen, hexc(0xBFE3F5))]
    layers += [(t, hexc(0xFFFFFF, 0.75)) for t in tiles]
    layers += outlined(app, GOLD) + [(circle(118, 150, 9), hexc(0xFFFFFF, 0.9))]
    layers += outlined(badge, GREEN) + [(plus, WHITE)]
    return paint(256, layers)


def sidebar():
    body, screen = phone()
    side = box(150, 126, 24, 86, 8)
    items = [box(150, 70 + k * 34, 13, 11, 4) for k in range(4)]
    arrow = polygon([(30, 108), (66, 108), (66, 88), (102, 128), (66, 168), (66, 148), (30, 148)])
    layers = outlined(body, PANEL) + [(screen, hexc(0xBFE3F5)), (side, PANEL_LIGHT)]
    layers += [(items[0], GOLD)] + [(it, hexc(0xFFFFFF, 0.7)) for it in items[1:]]
    layers += outlined(arrow, GOLD)
    return paint(256, layers)


def favorite():
    s = star(128, 134, 104, 46)
    shine = intersect(star(128, 134, 84, 36), box(92, 90, 30, 30))
    return paint(256, outlined(s, GOLD) + [(shine, hexc(0xFFFFFF, 0.45))])


def share():
    tray = minus(box(128, 170, 86, 56, 18), box(128, 140, 60, 60, 10))
    arrow = union(polygon([(128, 28), (190, 92), (150, 92), (150, 150), (106, 150), (106, 92), (66, 92)]))
    return paint(256, outlined(tray, STEEL) + outlined(arrow, GREEN))


def feedback():
    bubble = union(box(128, 116, 100, 76, 30), polygon([(70, 170), (110, 180), (58, 226)]))
    lines = [box(118, 92 + k * 34, 64 - k * 14, 8, 4) for k in range(3)]
    layers = outlined(bubble, VIOLET) + [(ln, WHITE) for ln in lines]
    return paint(256, layers)


def gift():
    size = 160
    base = box(80, 106, 56, 40, 8)
    lid = box(80, 62, 66, 16, 7)
    ribbon_v = union(box(80, 106, 11, 40), box(80, 62, 11, 16))
    bow_l = polygon([(80, 46), (44, 22), (38, 44)])
    bow_r = polygon([(80, 46), (116, 22), (122, 44)])
    layers = outlined(union(base, lid, bow_l, bow_r), RED) + [(ribbon_v, GOLD), (bow_l, GOLD), (bow_r, GOLD)]
    return paint(size, layers)


def clock():
    size = 160
    face = circle(80, 80, 62)
    hands = union(segment(80, 80, 80, 42, 6), segment(80, 80, 108, 92, 6))
    ticks = [segment(80 + 50 * math.cos(a), 80 + 50 * math.sin(a), 80 + 56 * math.cos(a), 80 + 56 * math.sin(a), 3)
             for a in [k * math.pi / 2 for k in range(4)]]
    layers = outlined(face, STEEL) + [(circle(80, 80, 50), FACE)] + [(t, STEEL_DARK) for t in ticks]
    layers += [(hands, OUTLINE), (circle(80, 80, 8), OUTLINE)]
    return paint(size, layers)


if __name__ == "__main__":
    png("desktop.png", desktop())
    png("sidebar.png", sidebar())
    png("favorite.png", favorite())
    png("share.png", share())
    png("feedback.png", feedback())
    png("claim.png", gift())
    png("tomorrow.png", clock())
