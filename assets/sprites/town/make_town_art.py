#!/usr/bin/env python3
"""Draws the town page's pictures beside this file: the badges over the lots
(build, lock, upgrade), the icons of the page (star, book, arrow, close, add a
person, video), the slot figures and frames of the balloon, the balloon's
arrow, the completion badge, the glow of a birth, the light rays and the sky
behind each town. Flat filled shapes with one outline weight, anti-aliased
from signed distances, in the palette of shared/ART.md; pictures meant to be
tinted are white. Standard library only. Run it again after changing a shape:
python3 make_town_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sdfpaint import (  # noqa: E402
    hexc, circle, ellipse, ring, box, segment, polygon, star, union, intersect, minus, grow, coverage, over,
    write_png, field)

HERE = os.path.dirname(os.path.abspath(__file__))

GOLD, GOLD_DARK, GOLD_LIGHT = hexc(0xF5B82E), hexc(0xC98A12), hexc(0xFFD66B)
STEEL, STEEL_DARK = hexc(0x6F8FB5), hexc(0x4A6A90)
GREEN, GREEN_DARK = hexc(0x55C27A), hexc(0x3A9A5C)
RED, PAPER, INK, WHITE = hexc(0xE5484D), hexc(0xFFF6E5), hexc(0x2B2B2B), hexc(0xFFFFFF)
GREY, GREY_DARK = hexc(0x9AA0AC), hexc(0x6C7280)
WOOD, WOOD_DARK = hexc(0xB07A4A), hexc(0x7A4E2C)
BOOK, BOOK_DARK = hexc(0xE5484D), hexc(0xA8323A)

OUTLINE_W = 5


def render(w, h, layers, shadow=None):
    """Layers of (distance, colour) painted in order over a soft shadow."""
    px = []
    for py in range(h):
        for pxx in range(w):
            x, y = pxx + 0.5, py + 0.5
            c = (0.0, 0.0, 0.0, 0.0)
            if shadow:
                sd = shadow(x, y)
                c = (0.0, 0.0, 0.0, 0.3 * max(0.0, min(1.0, (5 - sd) / 10)))
            for d, col in layers:
                cov = coverage(d(x, y))
                if cov > 0:
                    c = over(c, col, cov)
            px.append(c)
    return w, h, px


def png(name, image):
    w, h, px = image
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for c in px[y * w:(y + 1) * w]:
            raw += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in c)
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_png(path, w, h, bytes(raw))
    print(name, w, "x", h)


def shifted(d, dy):
    return lambda x, y: d(x, y - dy)


def outlined(d, fill, outline=INK, w=OUTLINE_W):
    return [(grow(d, w), outline), (d, fill)]


# ---- badges over the lots (128) ----
def hammer(cx, cy, s, head, handle):
    return [(segment(cx - 16 * s, cy + 22 * s, cx + 10 * s, cy - 8 * s, 6 * s), handle),
            (box(cx + 12 * s, cy - 14 * s, 22 * s, 9 * s, 4 * s), head)]


def badge(face, rim, glyph):
    disc = circle(64, 60, 50)
    layers = [(grow(disc, 6), rim), (disc, face)] + glyph
    return render(128, 128, layers, shadow=shifted(grow(disc, 6), 5))


def build_badge():
    return badge(WHITE, STEEL_DARK, [(d, c) for d, c in hammer(62, 62, 1.35, STEEL, WOOD)])


def lock_badge():
    body = box(64, 72, 24, 19, 6)
    shackle = intersect(ring(64, 50, 17, 8), box(64, 40, 30, 18))
    legs = union(box(47, 58, 4, 8), box(81, 58, 4, 8))
    glyph = [(union(shackle, legs), WHITE), (body, WHITE), (circle(64, 70, 5), GREY_DARK),
             (box(64, 78, 2.5, 6), GREY_DARK)]
    return badge(GREY, GREY_DARK, glyph)


def upgrade_arrow():
    arrow = union(polygon([(64, 26), (94, 60), (76, 60), (76, 92), (52, 92), (52, 60), (34, 60)]))
    return badge(GREEN, GREEN_DARK, [(grow(arrow, 1), WHITE)])


# ---- page icons ----
def star_icon():
    s = star(48, 50, 42, 19)
    return render(96, 96, outlined(s, GOLD, GOLD_DARK, 4) + [(star(44, 44, 14, 6), GOLD_LIGHT)],
                  shadow=shifted(s, 4))


def book_icon():
    cover = box(64, 64, 40, 48, 8)
    pages = box(70, 66, 30, 40, 4)
    spine = box(30, 64, 8, 48, 4)
    layers = [(grow(cover, 5), BOOK_DARK), (cover, BOOK), (pages, PAPER), (box(70, 66, 30, 40, 4), PAPER),
              (spine, BOOK_DARK), (star(70, 60, 16, 7), GOLD)]
    for yy in (84, 94):
        layers.append((segment(52, yy, 88, yy, 2.5), hexc(0xD8C9A8)))
    return render(128, 128, layers, shadow=shifted(cover, 5))


def arrow_icon():
    chevron = union(segment(34, 22, 62, 48, 9), segment(62, 48, 34, 74, 9))
    return render(96, 96, [(chevron, WHITE)])


def close_icon():
    cross = union(segment(26, 26, 70, 70, 8), segment(70, 26, 26, 70, 8))
    return render(96, 96, [(cross, WHITE)])


def person(cx, cy, s):
    return union(circle(cx, cy - 22 * s, 15 * s), box(cx, cy + 20 * s, 24 * s, 20 * s, 14 * s))


def add_person_icon():
    body = person(56, 64, 1.3)
    plus = union(box(96, 92, 16, 5, 2.5), box(96, 92, 5, 16, 2.5))
    return render(128, 128, [(body, WHITE), (circle(96, 92, 23), GOLD_DARK), (circle(96, 92, 19), GOLD),
                             (plus, WHITE)], shadow=shifted(body, 4))


def video_icon():
    screen = box(48, 48, 34, 25, 8)
    play = polygon([(40, 34), (40, 62), (62, 48)])
    return render(96, 96, [(screen, WHITE), (play, GREEN_DARK)])


# ---- the balloon ----
def figure(kind):
    """A waiting figure, white for tinting: a man (square shoulders), a woman
    (a bun and a flared dress) or anyone (the two side by side, smaller)."""
    def man(cx, cy, s):
        return union(circle(cx, cy - 46 * s, 24 * s), box(cx, cy + 32 * s, 46 * s, 34 * s, 24 * s))

    def woman(cx, cy, s):
        return union(circle(cx, cy - 46 * s, 23 * s), circle(cx, cy - 76 * s, 12 * s),
                     polygon([(cx - 52 * s, cy + 66 * s), (cx + 52 * s, cy + 66 * s), (cx + 30 * s, cy - 12 * s),
                              (cx - 30 * s, cy - 12 * s)]))
    if kind == "male":
        d = man(64, 96, 1)
    elif kind == "female":
        d = woman(64, 94, 1)
    else:
        d = union(man(44, 108, 0.66), woman(88, 106, 0.66))
    return render(128, 160, [(d, WHITE)])


def slot_ring():
    layers = []
    n = 16
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + 2 * math.pi / n * 0.55
        layers.append((segment(80 + 66 * math.cos(a0), 80 + 66 * math.sin(a0),
                               80 + 66 * math.cos(a1), 80 + 66 * math.sin(a1), 5), WHITE))
    return render(160, 160, layers)


def dashed_frame():
    """A rounded dashed border, nine-sliced at 30: dashes only along the
    straight middle and solid corners, so it stretches to any size."""
    outer = box(48, 48, 44, 44, 26)
    line = intersect(grow(outer, 0), minus(grow(outer, 0), grow(outer, -6)))

    def dashes(x, y):
        d = line(x, y)
        in_middle_x = 30 < x < 66
        in_middle_y = 30 < y < 66
        if in_middle_x and (x // 9) % 2 == 1:
            return max(d, 1.0)
        if in_middle_y and (y // 9) % 2 == 1:
            return max(d, 1.0)
        return d
    return render(96, 96, [(dashes, WHITE)])


def balloon_arrow():
    tri = polygon([(6, 0), (90, 0), (52, 44), (44, 44)])
    return render(96, 48, [(grow(tri, 0), WHITE)])


# ---- the completion badge and glows ----
def complete_badge():
    w, h = 512, 256
    ribbon = box(256, 150, 200, 46, 12)
    tails = union(polygon([(40, 130), (100, 130), (100, 200), (70, 184), (40, 200)]),
                  polygon([(472, 130), (412, 130), (412, 200), (442, 184), (472, 200)]))
    layers = [(grow(tails, 5), GOLD_DARK), (tails, hexc(0xE0A322)), (grow(ribbon, 6), GOLD_DARK), (ribbon, GOLD),
              (box(256, 134, 190, 8, 4), GOLD_LIGHT)]
    for cx, cy, r in ((256, 62, 46), (170, 84, 30), (342, 84, 30)):
        s = star(cx, cy, r, r * 0.45)
        layers += [(grow(s, 5), GOLD_DARK), (s, GOLD), (star(cx - r * 0.15, cy - r * 0.15, r * 0.35, r * 0.15), GOLD_LIGHT)]
    return render(w, h, layers, shadow=shifted(union(ribbon, tails), 8))


def shine():
    def fn(x, y):
        r = math.hypot(x - 128, y - 128) / 128
        a = max(0.0, 1 - r) ** 2
        spokes = 0.5 + 0.5 * math.cos(math.atan2(y - 128, x - 128) * 8)
        return (1.0, 1.0, 1.0, min(1.0, a * (0.55 + 0.45 * spokes)))
    return field(256, 256, fn)


def rays():
    """Soft beams falling from the upper left, fading downwards."""
    def fn(x, y):
        u, v = x / 512, y / 512
        ang = math.atan2(v + 0.15, u + 0.25)
        beams = sum(max(0.0, math.cos((ang - a) * 22)) ** 6 * w for a, w in ((0.55, 1), (0.75, 0.7), (0.95, 0.8),
                                                                               (1.12, 0.5)))
        fade = max(0.0, 1 - math.hypot(u + 0.25, v + 0.15) / 1.25)
        return (1.0, 0.97, 0.88, min(1.0, beams * fade * 0.5))
    return field(512, 512, fn)


# ---- skies ----
def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def sky(top, middle, horizon, hills, clouds_seed):
    """A vertical evening gradient with soft clouds and two rows of hills far
    away, 360 x 480 (drawn stretched over the backdrop, 3:4)."""
    w, h = 360, 480
    cloud_list = []
    rnd = clouds_seed
    for i in range(6):
        rnd = (rnd * 1103515245 + 12345) % 2 ** 31
        cx = rnd % w
        rnd = (rnd * 1103515245 + 12345) % 2 ** 31
        cy = 40 + rnd % 150
        cloud_list.append((cx, cy, 26 + (i * 7) % 20))

    def hill(x, base, amp, freq, phase):
        return base - amp * (0.6 * math.sin(x * freq + phase) + 0.4 * math.sin(x * freq * 2.3 + phase * 1.7))

    def fn(x, y):
        t = y / h
        c = mix(top, middle, smooth(t / 0.45)) if t < 0.45 else mix(middle, horizon, smooth((t - 0.45) / 0.3))
        for cx, cy, r in cloud_list:
            d = min(math.hypot((x - cx) / 2.2, y - cy), math.hypot((x - cx - r) / 2.0, y - cy + r * 0.35),
                    math.hypot((x - cx + r * 0.9) / 2.0, y - cy + r * 0.2)) - r * 0.5
            a = max(0.0, min(1.0, 0.5 - d / 6)) * 0.35
            c = mix(c, (1.0, 0.97, 0.93, 1.0), a)
        far = hill(x, h * 0.74, 18, 0.022, 1.0)
        near = hill(x, h * 0.80, 22, 0.016, 2.6)
        if y > far:
            c = mix(c, hills[0], min(1.0, (y - far) / 1.5))
        if y > near:
            c = mix(c, hills[1], min(1.0, (y - near) / 1.5))
        return c
    return field(w, h, fn)


# ---- the building pictures of the building choice ----
def building_icon(wall, roof, kind, wing):
    """A front view of a building in its model's wall and roof colours; a
    bigger look gets a side wing; a tower is tall and narrow."""
    glass, door = hexc(0xBFE3F5), WOOD
    layers = []
    shadow = ellipse(128, 226, 100, 14)
    layers.append((shadow, (0.0, 0.0, 0.0, 0.18)))
    if kind == "tower":
        body = box(128, 150, 34, 74)
        top = box(128, 66, 46, 12)
        cap = polygon([(88, 56), (168, 56), (128, 14)])
        layers += outlined(body, wall) + outlined(top, roof) + outlined(cap, roof)
        layers += outlined(box(128, 100, 16, 14, 4), hexc(0xFFE07A))
        layers += outlined(box(128, 200, 14, 22, 4), door)
        return render(256, 256, layers)
    trim = roof if roof is not None else mix(wall, INK, 0.35)
    if wing:
        side = box(196, 178, 38, 44)
        layers += outlined(side, wall) + outlined(box(196, 128, 44, 8), trim)
        layers += outlined(box(196, 178, 16, 14, 3), glass)
    walls = box(112, 160, 70, 62)
    layers += outlined(walls, wall)
    if roof is not None:
        layers += outlined(polygon([(30, 104), (194, 104), (112, 30)]), roof)
    else:
        layers += outlined(box(112, 96, 78, 10), trim)
    layers += outlined(box(78, 150, 18, 16, 3), glass) + outlined(box(146, 150, 18, 16, 3), glass)
    layers += outlined(box(112, 196, 18, 26, 4), door)
    if kind == "clinic":
        layers += [(union(box(112, 118, 16, 5), box(112, 118, 5, 16)), RED)]
    return render(256, 256, layers)


def building_icons():
    import json
    towns = os.path.join(os.path.dirname(os.path.dirname(HERE)), "towns")
    for name in ("town1.json", "town2.json"):
        with open(os.path.join(towns, name)) as f:
            town = json.load(f)
        for lot in town["Lots"]:
            for model in lot["Building"]["Models"]:
                shapes = model.get("Shapes", [])
                boxes = [s for s in shapes if s.get("Mesh", "Box") == "Box"]
                prisms = [s for s in shapes if s.get("Mesh") == "Prism"]
                def colour(s):
                    c = s["Color"]
                    return (c["r"], c["g"], c["b"], 1.0)
                wall = colour(boxes[0]) if boxes else WHITE
                roof = colour(prisms[0]) if prisms else None
                building = lot["Building"]["BuildingId"]
                kind = "tower" if building == "lighthouse" else "clinic" if building == "clinic" else "house"
                if kind == "tower" and roof is None:
                    roof = RED
                icon = model["IconSprite"].split("/")[-1]
                png("buildings/" + icon, building_icon(wall, roof, kind, len(shapes) > 15))


def main():
    png("build_badge.png", build_badge())
    png("lock_badge.png", lock_badge())
    png("upgrade_arrow.png", upgrade_arrow())
    png("star.png", star_icon())
    png("book.png", book_icon())
    png("arrow.png", arrow_icon())
    png("close.png", close_icon())
    png("add_person.png", add_person_icon())
    png("video.png", video_icon())
    png("slot_male.png", figure("male"))
    png("slot_female.png", figure("female"))
    png("slot_any.png", figure("any"))
    png("slot_ring.png", slot_ring())
    png("dashed_frame.png", dashed_frame())
    png("balloon_arrow.png", balloon_arrow())
    png("complete_badge.png", complete_badge())
    png("shine.png", shine())
    png("ray.png", rays())
    png("bg_town1.png", sky(hexc(0x3B4A72), hexc(0x8C86B8), hexc(0xF6C79A), (hexc(0xA9A6C9), hexc(0x8E9BC0)), 7))
    png("bg_town2.png", sky(hexc(0x2F5177), hexc(0x7FA6C9), hexc(0xF3D7A6), (hexc(0x9DB5CF), hexc(0x7E9DBD)), 11))
    png("bg_soon.png", sky(hexc(0x2B3350), hexc(0x545E84), hexc(0x8E8FAE), (hexc(0x5E6688), hexc(0x4C5475)), 3))
    building_icons()


if __name__ == "__main__":
    main()
