#!/usr/bin/env python3
"""Writes the town templates beside this file (town1.json, town2.json,
town_soon.json): each town a small floating island of grass seen from its
front left, with paths, lots and their buildings in every look, trees and
props, all of boxes and gable prisms in flat colours. The town camera looks
from -x and -z, where the light falls, so fronts (doors, signs) face -z.
The ids, steps, requirements and star values must stay those of
assets/templates/TownManager.json. Run it again after changing a town:
python3 make_towns.py"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def rgb(v):
    return {"r": round(((v >> 16) & 255) / 255, 3), "g": round(((v >> 8) & 255) / 255, 3),
            "b": round((v & 255) / 255, 3)}


def vec(x, y, z):
    return {"x": round(x, 3), "y": round(y, 3), "z": round(z, 3)}


def box(x, y, z, sx, sy, sz, color, rot=0.0, layer=None, surface=False):
    """A box standing on (x, y, z): its base at y."""
    s = {"Mesh": "Box", "Pose": {"Position": vec(x, y + sy / 2, z)}, "Size": vec(sx, sy, sz), "Color": rgb(color)}
    if rot:
        s["Pose"]["Rotation"] = vec(0, rot, 0)
    if layer:
        s["Layer"] = layer
    if surface:
        s["LotSurface"] = True
    return s


def prism(x, y, z, sx, sy, sz, color, rot=0.0):
    """A gable standing on (x, y, z), its ridge along z (along x when turned 90)."""
    s = {"Mesh": "Prism", "Pose": {"Position": vec(x, y, z)}, "Size": vec(sx, sy, sz), "Color": rgb(color)}
    if rot:
        s["Pose"]["Rotation"] = vec(0, rot, 0)
    return s


def translated(shapes, dx, dz):
    out = []
    for s in shapes:
        t = json.loads(json.dumps(s))
        p = t["Pose"]["Position"]
        p["x"] = round(p["x"] + dx, 3)
        p["z"] = round(p["z"] + dz, 3)
        out.append(t)
    return out


# ---- palette ----
GRASS, GRASS_EDGE, SOIL, SOIL_DARK = 0x9CD46A, 0x86C057, 0xB98A5E, 0x8F6642
PATH, PATH_EDGE, STONE, STONE_DARK = 0xF1DDB0, 0xD9C193, 0xC9CED6, 0xA9AFBA
WOOD, WOOD_DARK, TRUNK = 0xC0895A, 0x8C5E3C, 0x9A6A44
LEAF, LEAF_DARK, LEAF_LIGHT, PINE = 0x6DBE5A, 0x4FA04A, 0x8FD46C, 0x3F9256
GLASS, GLASS_DARK, WHITE, CREAM = 0x9ED8F2, 0x6FB8DC, 0xFBF8F2, 0xFFF1D6
RED_ROOF, BLUE_ROOF, TEAL_ROOF, BROWN_ROOF = 0xE06A52, 0x5E8FD6, 0x49B3A3, 0xA8734E
GOLD, PINK, YELLOW, WATER, WATER_LIGHT, SAND = 0xF5B82E, 0xF39AB4, 0xFFD66B, 0x5DB7E3, 0x8ED2F0, 0xF4E2B4
LOT_BORDER = 0xA77B52


# ---- small pieces ----
def tree(x, z, s=1.0, kind="round"):
    if kind == "pine":
        return [box(x, 0, z, 0.45 * s, 1.1 * s, 0.45 * s, TRUNK),
                box(x, 1.0 * s, z, 2.2 * s, 1.1 * s, 2.2 * s, PINE, 45),
                box(x, 2.0 * s, z, 1.6 * s, 1.0 * s, 1.6 * s, PINE, 45),
                box(x, 2.9 * s, z, 0.9 * s, 0.9 * s, 0.9 * s, LEAF_DARK, 45)]
    return [box(x, 0, z, 0.5 * s, 1.3 * s, 0.5 * s, TRUNK),
            box(x, 1.1 * s, z, 2.3 * s, 1.7 * s, 2.3 * s, LEAF, 45),
            box(x + 0.2 * s, 2.6 * s, z - 0.1 * s, 1.5 * s, 1.0 * s, 1.5 * s, LEAF_LIGHT, 20)]


def bush(x, z, s=1.0, color=LEAF_DARK):
    return [box(x, 0, z, 1.2 * s, 0.8 * s, 1.0 * s, color, 15)]


def flowers(x, z, colors=(PINK, YELLOW, WHITE)):
    out = [box(x, 0, z, 1.6, 0.25, 0.8, SOIL_DARK)]
    for i, c in enumerate(colors):
        out.append(box(x - 0.5 + 0.5 * i, 0.25, z, 0.32, 0.3, 0.32, c))
    return out


def lamp(x, z):
    return [box(x, 0, z, 0.3, 0.2, 0.3, STONE_DARK), box(x, 0.2, z, 0.16, 2.4, 0.16, 0x4A5266),
            box(x, 2.6, z, 0.5, 0.45, 0.5, YELLOW)]


def fence(x0, z0, x1, z1, color=WHITE):
    out = []
    length = math.hypot(x1 - x0, z1 - z0)
    n = max(2, int(length / 1.1) + 1)
    rot = -math.degrees(math.atan2(z1 - z0, x1 - x0))
    for i in range(n):
        t = i / (n - 1)
        out.append(box(x0 + (x1 - x0) * t, 0, z0 + (z1 - z0) * t, 0.22, 0.9, 0.22, color))
    out.append(box((x0 + x1) / 2, 0.5, (z0 + z1) / 2, length, 0.16, 0.1, color, rot))
    return out


def bench(x, z, rot=0):
    return [box(x, 0.4, z, 1.6, 0.14, 0.55, WOOD, rot), box(x, 0, z, 1.4, 0.4, 0.3, WOOD_DARK, rot)]


def rock(x, z, s=1.0):
    return [box(x, 0, z, 1.0 * s, 0.6 * s, 0.8 * s, STONE, 30), box(x + 0.3 * s, 0, z - 0.2 * s, 0.6 * s, 0.4 * s,
                                                                       0.6 * s, STONE_DARK, 10)]


def windows_front(cx, cz, sx, sz, ys, xs, w=0.7, h=0.8, color=GLASS):
    """Windows on the -z face of a wall box centred on (cx, cz)."""
    return [box(cx + x, y, cz - sz / 2 - 0.05, w, h, 0.12, color) for y in ys for x in xs]


def windows_side(cx, cz, sx, sz, ys, zs, w=0.7, h=0.8, color=GLASS):
    """Windows on the -x face."""
    return [box(cx - sx / 2 - 0.05, y, cz + z, 0.12, h, w, color) for y in ys for z in zs]


def door(cx, cz, sz, x=0.0, w=0.9, h=1.4, color=WOOD_DARK):
    return [box(cx + x, 0, cz - sz / 2 - 0.06, w, h, 0.14, color)]


# ---- the buildings, each centred on its lot ----
def cottage(wall, roof, extra=False):
    s = [box(0, 0, 0, 4.0, 2.8, 3.6, wall), prism(0, 2.8, 0, 4.6, 1.8, 4.1, roof),
         box(1.1, 3.0, 0.6, 0.6, 1.4, 0.6, 0xB9A08A)]
    s += door(0, 0, 3.6, x=-0.8)
    s += windows_front(0, 0, 4.0, 3.6, [1.1], [0.8], w=1.0)
    s += windows_side(0, 0, 4.0, 3.6, [1.1], [-0.7, 0.8])
    s += [box(0, 0, -2.2, 1.6, 0.12, 0.8, PATH_EDGE)]
    if extra:
        s += fence(-2.8, -2.7, -2.8, 2.6) + fence(-2.8, -2.7, -1.4, -2.7)
        s += flowers(1.6, -2.5) + tree(2.6, 2.2, 0.8) + bush(-2.3, 2.2, 0.9)
    return s


def bakery(deluxe=False):
    wall, roof = (0xFFD9B8, BROWN_ROOF) if not deluxe else (0xFFE3A8, 0xD8564A)
    h = 3.0 if not deluxe else 4.6
    s = [box(0, 0, 0, 4.6, h, 4.0, wall), prism(0, h, 0, 5.0, 1.6, 4.4, roof, 90)]
    s += door(0, 0, 4.0, x=1.2, w=1.0, h=1.6)
    s += windows_front(0, 0, 4.6, 4.0, [1.0], [-0.8], w=1.8, h=1.2)
    # A striped awning over the shop window.
    for i in range(4):
        s.append(box(-1.55 + 0.5 * i, 2.2, -2.35, 0.5, 0.22, 0.8, [0xE5484D, WHITE][i % 2]))
    s += [box(0, h - 0.9, -2.12, 2.6, 0.6, 0.14, WOOD), box(-0.2, h - 0.78, -2.22, 0.7, 0.36, 0.1, YELLOW)]
    s += windows_side(0, 0, 4.6, 4.0, [1.0] + ([2.9] if deluxe else []), [-0.8, 0.9])
    if deluxe:
        s += windows_front(0, 0, 4.6, 4.0, [3.0], [-1.2, 0.3, 1.5], w=0.8)
        s += [box(0, h + 1.6 - 0.2, 0, 0.8, 1.0, 0.8, GOLD)] + bench(-1.4, -3.0) + flowers(1.9, -2.9, (PINK, GOLD, PINK))
    else:
        s += [box(1.5, h + 0.2, 0.9, 0.6, 1.4, 0.6, 0x9C8672)]
    return s


def clinic(level):
    if level == 0:
        s = [box(0, 0, 0, 4.8, 3.0, 4.2, WHITE), box(0, 3.0, 0, 5.0, 0.35, 4.4, 0xD7DDE6)]
        s += windows_front(0, 0, 4.8, 4.2, [1.1], [-1.5, 1.5])
        s += windows_side(0, 0, 4.8, 4.2, [1.1], [-1.0, 1.0])
        top = 3.35
    elif level == 1:
        s = [box(0, 0, 0, 5.0, 4.6, 4.4, 0xEAF4FA), box(0, 4.6, 0, 5.2, 0.35, 4.6, 0xB9C9D8)]
        s += windows_front(0, 0, 5.0, 4.4, [1.1, 2.9], [-1.6, 1.6], w=1.1, color=GLASS_DARK)
        s += windows_side(0, 0, 5.0, 4.4, [1.1, 2.9], [-1.1, 0.2, 1.5], color=GLASS_DARK)
        top = 4.95
    else:
        s = [box(0, 0, 0, 5.4, 6.2, 4.6, WHITE), box(0, 6.2, 0, 5.6, 0.35, 4.8, 0xC8D3DF),
             box(-0.2, 6.55, 0.4, 3.0, 0.2, 3.0, 0x5A6478), box(-0.2, 6.75, 0.4, 1.6, 0.05, 0.3, WHITE),
             box(-0.2, 6.75, 0.4, 0.3, 0.05, 1.6, WHITE)]
        s += windows_front(0, 0, 5.4, 4.6, [1.1, 2.8, 4.5], [-1.7, 1.7], w=1.2, color=GLASS_DARK)
        s += windows_side(0, 0, 5.4, 4.6, [1.1, 2.8, 4.5], [-1.2, 0.2, 1.6], color=GLASS_DARK)
        top = 6.55
    s += door(0, 0, 4.2 + 0.2 * level, x=0, w=1.3, h=1.7, color=GLASS_DARK)
    # The red cross over the door.
    y = 2.1 if level == 0 else 3.9 if level == 1 else 5.6
    z = -(4.2 + 0.2 * level) / 2 - 0.09
    s += [box(0, y - 0.45, z, 0.36, 1.2, 0.12, 0xE5484D), box(0, y - 0.03, z - 0.01, 1.2, 0.36, 0.12, 0xE5484D)]
    del top
    return s


def station(hq=False):
    wall = 0x7FA3CF if not hq else 0x6D91C4
    h = 3.2 if not hq else 4.8
    s = [box(0, 0, 0, 5.0, h, 4.2, wall), box(0, h, 0, 5.2, 0.35, 4.4, 0x4A6A90)]
    s += [box(-1.1, 0, -2.16, 2.2, 2.2, 0.14, 0xE4E8EE)]
    for i in range(4):
        s.append(box(-1.1, 0.3 + 0.5 * i, -2.24, 2.0, 0.08, 0.08, 0xB9C2CF))
    s += door(0, 0, 4.2, x=1.3, w=1.0, h=1.6, color=0x3B4663)
    s += windows_front(0, 0, 5.0, 4.2, [2.4 if not hq else 3.4], [1.3], w=1.0)
    s += windows_side(0, 0, 5.0, 4.2, [1.2] + ([3.3] if hq else []), [-0.9, 0.9])
    s += [box(-0.4, h + 0.35, 0, 0.5, 0.4, 0.5, 0xE5484D), box(0.4, h + 0.35, 0, 0.5, 0.4, 0.5, 0x4C7DF0)]
    if hq:
        s += [box(1.6, h + 0.35, 1.0, 1.6, 2.2, 1.6, 0x5A7FB0), prism(1.6, h + 2.55, 1.0, 1.9, 1.0, 1.9, 0x3B4663),
              box(1.6, h + 1.6, 0.17, 0.9, 0.9, 0.1, WHITE), box(1.6, h + 1.6, 0.11, 0.12, 0.5, 0.05, INK_DARK)]
        s += [box(-2.9, 0, -2.8, 0.12, 3.6, 0.12, 0xDDDDDD), box(-2.5, 3.0, -2.8, 0.8, 0.5, 0.06, 0xE5484D)]
    return s


INK_DARK = 0x2B2B2B


def cafe(terrace=False):
    s = [box(0, 0, 0, 4.4, 2.9, 4.0, 0xFFE6CC), prism(0, 2.9, 0, 4.8, 1.4, 4.4, TEAL_ROOF, 90)]
    s += door(0, 0, 4.0, x=-1.2, w=1.0, h=1.6, color=GLASS_DARK)
    s += windows_front(0, 0, 4.4, 4.0, [0.9], [0.7], w=2.0, h=1.3)
    s += windows_side(0, 0, 4.4, 4.0, [1.0], [-0.8, 0.9])
    for i in range(5):
        s.append(box(-1.6 + 0.64 * i, 2.1, -2.3, 0.64, 0.2, 0.7, [TEAL_ROOF, WHITE][i % 2]))
    s += [box(0.7, 2.45, -2.08, 1.8, 0.4, 0.1, WOOD)]
    if terrace:
        for x in (-1.6, 0.4):
            s += [box(x, 0, -3.3, 0.12, 0.8, 0.12, WOOD_DARK), box(x, 0.8, -3.3, 0.9, 0.08, 0.9, WHITE),
                  box(x, 1.6, -3.3, 0.08, 1.0, 0.08, 0xDDDDDD), prism(x, 2.2, -3.3, 1.8, 0.5, 1.8, 0xE5484D)]
        s += flowers(2.1, -2.8, (PINK, PINK, YELLOW)) + bush(-2.6, 1.6)
    return s


def school(academy=False):
    h = 3.4 if not academy else 4.8
    s = [box(0, 0, 0, 5.4, h, 4.0, 0xF6C8A0 if not academy else 0xE9B98F),
         prism(0, h, 0, 5.8, 1.5, 4.4, RED_ROOF, 90)]
    s += [box(0, h + 0.3, -1.6, 1.3, 1.8, 1.0, 0xF6C8A0 if not academy else 0xE9B98F),
          prism(0, h + 2.1, -1.6, 1.6, 0.9, 1.3, RED_ROOF), box(0, h + 0.9, -2.12, 0.7, 0.7, 0.1, WHITE)]
    s += door(0, 0, 4.0, x=0, w=1.2, h=1.8, color=WOOD_DARK)
    s += windows_front(0, 0, 5.4, 4.0, [1.2] + ([3.2] if academy else []), [-1.8, -0.9, 0.9, 1.8], w=0.6)
    s += windows_side(0, 0, 5.4, 4.0, [1.2] + ([3.2] if academy else []), [-0.9, 0.9])
    s += [box(-2.2, 0, -2.9, 0.12, 3.4, 0.12, 0xDDDDDD), box(-1.8, 2.8, -2.9, 0.8, 0.5, 0.06, 0xE5484D)]
    if academy:
        s += tree(2.6, -2.6, 0.7) + bench(-0.2, -3.0)
    return s


def lighthouse(grand=False):
    h = 6.0 if not grand else 8.0
    s = [box(0, 0, 0, 3.4, 0.8, 3.4, STONE_DARK, 20), box(0, 0.8, 0, 2.4, 0.4, 2.4, STONE)]
    n = 4 if not grand else 5
    seg = (h - 1.2) / n
    for i in range(n):
        w = 2.0 - 0.12 * i
        s.append(box(0, 1.2 + seg * i, 0, w, seg, w, [WHITE, 0xE5484D][i % 2], 45))
    top = 1.2 + seg * n
    s += [box(0, top, 0, 1.8, 0.2, 1.8, 0x4A5266, 45), box(0, top + 0.2, 0, 1.1, 1.0, 1.1, YELLOW, 45),
          prism(0, top + 1.2, 0, 1.5, 0.9, 1.5, 0xE5484D, 45)]
    s += door(0, 0, 2.4, x=0, w=0.7, h=1.1)
    if grand:
        s += [box(-1.9, 0, 0.6, 2.0, 2.0, 2.4, WHITE), prism(-1.9, 2.0, 0.6, 2.3, 1.0, 2.7, 0xE5484D)]
        s += windows_front(-1.9, 0.6, 2.0, 2.4, [0.9], [0], w=0.7)
    return s


def scaffold():
    s = [box(0, 0, 0, 6, 0.3, 6, 0xB5B9C2)]
    for x, z in ((-2.5, -2.5), (2.5, -2.5), (-2.5, 2.5), (2.5, 2.5)):
        s.append(box(x, 0.3, z, 0.3, 4.4, 0.3, 0xF5B82E))
    s += [box(0, 2.3, -2.5, 5.3, 0.25, 0.3, 0xF5B82E), box(0, 4.4, -2.5, 5.3, 0.25, 0.3, 0xF5B82E),
          box(-2.5, 2.3, 0, 0.3, 0.25, 5.3, 0xF5B82E), box(-2.5, 4.4, 0, 0.3, 0.25, 5.3, 0xF5B82E)]
    for i in range(5):
        s.append(box(-1.8 + 0.9 * i, 0.3, -3.3, 0.8, 0.7, 0.2, [0xE5484D, WHITE][i % 2]))
    s += [box(1.2, 0.3, 0.8, 1.6, 1.2, 1.4, 0xC0895A), box(1.2, 1.5, 0.8, 1.2, 0.8, 1.0, 0xB07A4A, 15)]
    return s


# ---- one lot ----
def lot(pos, building, lot_size=7.0):
    x, z = pos
    half = lot_size / 2
    shapes = [box(0, 0, 0, lot_size, 0.3, lot_size, 0xD9B37A, layer="Flat", surface=True)]
    for sx, sz, px, pz in ((lot_size + 0.6, 0.3, 0, -half - 0.15), (lot_size + 0.6, 0.3, 0, half + 0.15),
                           (0.3, lot_size, -half - 0.15, 0), (0.3, lot_size, half + 0.15, 0)):
        shapes.append(box(px, 0, pz, sx, 0.22, sz, LOT_BORDER, layer="Flat"))
    value = {
        "Pose": {"Position": vec(x, 0, z)},
        "Collider": {"Center": vec(0, 0.2, 0), "Size": vec(lot_size, 0.4, lot_size)},
        "DescRef": vec(0, 1.2, 0),
        "BuildIcon": vec(0, 1.6, 0),
        "IconSize": 2.0,
        "Shapes": shapes,
        "Building": building,
    }
    return value


def req(key, label, gender=0, occupation=0):
    r = {"LabelL10N": {"Key": key, "Value": label}}
    if gender:
        r["Gender"] = gender
    if occupation:
        r["Occupation"] = occupation
    return r


def model(name, rating, icon, shapes, exclusive=False, upgrade_at=5.5):
    m = {"ModelName": name, "TownRating": rating, "IconSprite": "sprites/town/buildings/" + icon + ".png",
         "Shapes": shapes, "HasUpgradeIcon": True, "UpgradeIconPosition": vec(0, upgrade_at, 0)}
    if exclusive:
        m["IsExclusive"] = True
    return m


def building(bid, name, step, reqs, models, collider_h=5.0):
    return {"BuildingId": bid, "BuildingName": name, "BuildStep": step, "PersonReqs": reqs,
            "Collider": {"Center": vec(0, collider_h / 2, 0), "Size": vec(5.6, collider_h, 5.6)}, "Models": models}


# ---- the ground ----
def island(sx, sz, extra=()):
    """A grass plate over a rim of soil, with the given flat extras (paths)."""
    g = [box(0, -3.0, 0, sx - 1.0, 1.6, sz - 1.0, SOIL_DARK, layer="Ground"),
         box(0, -1.4, 0, sx, 1.05, sz, SOIL, layer="Ground"),
         box(0, -0.35, 0, sx, 0.35, sz, GRASS, layer="Ground")]
    return g + list(extra)


def path(x, z, sx, sz):
    return [box(x, 0, z, sx, 0.05, sz, PATH, layer="Flat")]


def write(name, town):
    text = json.dumps(town, ensure_ascii=False, indent=1)
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        f.write(text + "\n")
    print(name + ".json", len(text), "bytes")


def town1():
    lots = [
        lot((-5.0, -4.8), building("house1", "小屋", 0, [req("Town/req.resident_woman", "女居民", gender=20)], [
            model("default", 1, "house1_default", cottage(CREAM, RED_ROOF)),
            model("house1_garden", 2, "house1_garden", cottage(0xFFF6E5, 0xC9553F, extra=True))])),
        lot((5.0, -4.8), building("bakery", "面包店", 1, [
            req("Town/req.baker", "面包师", occupation=30), req("Town/req.helper_man", "男帮工", gender=10)], [
            model("default", 1, "bakery_default", bakery()),
            model("bakery_deluxe", 3, "bakery_deluxe", bakery(deluxe=True), exclusive=True, upgrade_at=7.5)])),
        lot((-5.0, 5.2), building("clinic", "诊所", 1, [
            req("Town/req.doctor", "医生", occupation=40), req("Town/req.nurse", "女护士", gender=20, occupation=70),
            req("Town/req.porter", "搬运工")], [
            model("default", 2, "clinic_default", clinic(0)),
            model("clinic_modern", 4, "clinic_modern", clinic(1), upgrade_at=6.5),
            model("clinic_hospital", 6, "clinic_hospital", clinic(2), exclusive=True, upgrade_at=8.2)], 6.0)),
        lot((5.0, 5.2), building("station", "警察局", 2, [
            req("Town/req.officer_man", "男警察", gender=10, occupation=80), req("Town/req.officer", "警察", occupation=80),
            req("Town/req.firefighter", "消防员", occupation=60)], [
            model("default", 2, "station_default", station()),
            model("station_hq", 5, "station_hq", station(hq=True), exclusive=True, upgrade_at=8.5)], 6.0)),
    ]
    ground = island(24, 25, path(0, 0.2, 24, 2.4) + path(0, 0, 2.4, 25))
    props = [
        {"Name": "fountain", "Buildings": ["house1", "bakery"], "Pose": {"Position": vec(0, 0, 0.2)},
         "Shapes": [box(0, 0, 0, 2.4, 0.5, 2.4, STONE), box(0, 0.5, 0, 2.0, 0.1, 2.0, WATER),
                    box(0, 0.5, 0, 0.5, 1.2, 0.5, STONE_DARK), box(0, 1.7, 0, 0.9, 0.2, 0.9, WATER_LIGHT)]},
        {"Name": "park_trees", "Buildings": ["clinic", "station"], "Pose": {"Position": vec(0, 0, 0)},
         "Shapes": tree(-10.6, 10.8, 0.9) + tree(10.6, 10.6, 1.0, "pine") + bench(0, 11.2) + flowers(-2.4, 11.3)},
        {"Name": "welcome_sign", "Pose": {"Position": vec(0, 0, 0)},
         "Shapes": tree(-10.8, -10.6, 1.0) + tree(-10.9, -0.9, 0.8, "pine") + tree(10.9, -10.8, 0.9, "pine")
         + tree(10.8, 1.2, 0.85) + bush(-2.2, -11.3) + bush(2.3, -11.2, 0.8, LEAF) + lamp(-1.7, -1.7)
         + lamp(1.7, 2.1) + rock(-11.2, 5.6, 0.8) + rock(11.0, -5.8, 0.7) + flowers(-2.4, -9.0)
         + [box(2.2, 0, -11.6, 0.2, 1.4, 0.2, WOOD_DARK), box(2.2, 1.1, -11.7, 1.8, 0.8, 0.14, WOOD)]},
    ]
    town = {
        "TownId": "town1",
        "TownNameL10N": {"Key": "Town/town1.name", "Value": "枫叶街"},
        "IsPlaceholder": False,
        "BackgroundTexture": "sprites/town/bg_town1.png",
        "RayTexture": "sprites/town/ray.png",
        "HighlightDelay": 0.2,
        "GroundCollider": {"Center": vec(0, -0.3, 0), "Size": vec(24, 0.6, 25)},
        "GroundShapes": ground,
        "Lots": lots,
        "ExtraProps": props,
        "FireworkPosition": vec(0, 9, 0),
        "FireworkDistance": vec(9, 0, 9),
    }
    write("town1", town)


def town2():
    lots = [
        lot((-5.0, -4.6), building("cafe", "咖啡馆", 0, [
            req("Town/req.waiter", "男服务员", gender=10, occupation=142),
            req("Town/req.waitress", "女服务员", gender=20, occupation=140)], [
            model("default", 1, "cafe_default", cafe()),
            model("cafe_terrace", 3, "cafe_terrace", cafe(terrace=True))])),
        lot((5.0, -4.6), building("school", "学校", 0, [
            req("Town/req.student", "学生", occupation=380), req("Town/req.student", "学生", occupation=380),
            req("Town/req.scientist", "科学家", occupation=240)], [
            model("default", 2, "school_default", school()),
            model("school_academy", 4, "school_academy", school(academy=True), upgrade_at=7.8)], 6.0)),
        lot((-1.0, 6.0), building("lighthouse", "灯塔", 1, [
            req("Town/req.sailor", "男水手", gender=10, occupation=110), req("Town/req.pilot", "飞行员", occupation=220)], [
            model("default", 3, "lighthouse_default", lighthouse(), upgrade_at=8.4),
            model("lighthouse_grand", 6, "lighthouse_grand", lighthouse(grand=True), exclusive=True, upgrade_at=10.4)],
            8.0)),
    ]
    ground = island(24, 25, path(0, 0.6, 24, 2.4) + path(0, -6.2, 2.4, 12.6)
                    + [box(8.2, -0.02, 7.4, 7.6, 0.05, 10.2, WATER, layer="Flat"),
                       box(4.1, -0.02, 7.4, 0.6, 0.06, 10.2, SAND, layer="Flat")])
    props = [
        {"Name": "pier", "Buildings": ["lighthouse"], "Pose": {"Position": vec(8.0, 0, 7.0)},
         "Shapes": [box(0, 0.05, 0, 1.6, 0.16, 7.0, WOOD)] + [box(sx, -0.4, sz, 0.22, 0.6, 0.22, WOOD_DARK)
                                                            for sx in (-0.7, 0.7) for sz in (-3.0, 0, 3.0)]
         + [box(1.8, 0, 1.5, 1.4, 0.5, 3.0, 0xE5484D), prism(1.8, 0.5, 1.5, 1.4, 0.9, 0.4, WHITE)]},
        {"Name": "harbour_life", "Pose": {"Position": vec(0, 0, 0)},
         "Shapes": tree(-10.8, -10.6, 0.9) + tree(10.8, -10.8, 1.0, "pine") + tree(-10.9, 1.0, 0.85, "pine")
         + tree(-10.6, 10.8, 0.9) + bush(-2.2, -11.2) + lamp(-1.7, -2.0) + lamp(1.7, 2.6) + rock(-7.4, 11.2, 0.9)
         + flowers(2.4, -9.0, (YELLOW, PINK, WHITE)) + bench(-1.2, 2.9)},
    ]
    town = {
        "TownId": "town2",
        "TownNameL10N": {"Key": "Town/town2.name", "Value": "港湾路"},
        "IsPlaceholder": False,
        "BackgroundTexture": "sprites/town/bg_town2.png",
        "RayTexture": "sprites/town/ray.png",
        "HighlightDelay": 0.2,
        "GroundCollider": {"Center": vec(0, -0.3, 0), "Size": vec(24, 0.6, 25)},
        "GroundShapes": ground,
        "Lots": lots,
        "ExtraProps": props,
        "FireworkPosition": vec(0, 9, 0),
        "FireworkDistance": vec(9, 0, 9),
    }
    write("town2", town)


def town_soon():
    town = {
        "TownId": "town_soon",
        "TownNameL10N": {"Key": "Town/town_soon.name", "Value": "敬请期待"},
        "IsPlaceholder": True,
        "BackgroundTexture": "sprites/town/bg_soon.png",
        "RayTexture": "sprites/town/ray.png",
        "GroundCollider": {"Center": vec(0, -0.3, 0), "Size": vec(24, 0.6, 25)},
        "GroundShapes": island(24, 25, path(0, 0, 24, 2.4)),
        "Lots": [],
        "ExtraProps": [{"Name": "scaffold", "Pose": {"Position": vec(0, 0, 4)}, "Shapes": scaffold()},
                       {"Name": "trees", "Pose": {"Position": vec(0, 0, 0)},
                        "Shapes": tree(-9, -8, 0.9, "pine") + tree(9, -9, 1.0) + rock(-8, 8) + bush(8, 9)}],
    }
    write("town_soon", town)


if __name__ == "__main__":
    town1()
    town2()
    town_soon()
