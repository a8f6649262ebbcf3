#!/usr/bin/env python3
"""Draws the piggy bank's pictures beside this file: the piggy (pink, the
accent of piggy-bank coins, with a gold coin dropping into its slot) and the
red notice badge of a full bank. Flat filled shapes, anti-aliased from signed
distances, a soft shadow below, as the item icons are drawn. Standard library
only. Run it again after changing a shape:  python3 make_piggy_art.py"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def hexc(v, a=1.0):
    return ((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, a


PINK, PINK_DARK, PINK_LIGHT = hexc(0xF08CB0), hexc(0xC25A82), hexc(0xF7B8CE)
GOLD, GOLD_DARK = hexc(0xF5B82E), hexc(0xC98A12)
RED, RED_DARK, INK, WHITE = hexc(0xE5484D), hexc(0xB8333A), hexc(0x2B2B2B), hexc(0xFFFFFF)


# ---- distances (negative inside), in pixels, y down ----
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w / 2


def box(cx, cy, hw, hh, rad=0.0):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + rad, abs(y - cy) - hh + rad
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
    return d


def segment(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def polygon(points):
    def d(x, y):
        best, inside = 1e9, False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def union(*ds):
    return lambda x, y: min(d(x, y) for d in ds)


def star(cx, cy, r1, r2):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


# ---- the pictures: (size, layers of (distance, colour) painted in order) ----
PICTURES = {
    "piggy": (256, [
        (box(88, 206, 16, 22, 8), PINK_DARK), (box(168, 206, 16, 22, 8), PINK_DARK),
        (ring(38, 128, 13, 7), PINK_DARK),
        (polygon([(70, 96), (82, 46), (118, 80)]), PINK_DARK),
        (ellipse(128, 140, 94, 74), PINK),
        (polygon([(150, 82), (186, 46), (194, 98)]), PINK_DARK),
        (ellipse(206, 150, 28, 24), PINK_LIGHT),
        (ellipse(198, 150, 5, 8), PINK_DARK), (ellipse(214, 150, 5, 8), PINK_DARK),
        (circle(166, 114, 10), INK), (circle(169, 110, 3.5), WHITE),
        (circle(116, 50, 28), GOLD_DARK), (circle(116, 50, 21), GOLD), (star(116, 51, 12, 5), GOLD_DARK),
        (box(116, 80, 30, 7, 6), PINK_DARK),
    ]),
    "notice": (96, [
        (circle(48, 48, 40), RED_DARK), (circle(48, 46, 36), RED),
        (segment(48, 26, 48, 54, 6), WHITE), (circle(48, 68, 6.5), WHITE),
    ]),
}


def coverage(d):
    return max(0.0, min(1.0, 0.5 - d))


def over(dst, rgba, a):
    r, g, b, ca = rgba
    a *= ca
    out = dst[3] + a * (1 - dst[3])
    if a <= 0:
        return dst
    if out <= 0:
        return (0, 0, 0, 0)
    return tuple((c * a + dc * dst[3] * (1 - a)) / out for c, dc in zip((r, g, b), dst[:3])) + (out,)


def render(size, layers):
    shape = union(*[d for d, c in layers])
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            x, y = px + 0.5, py + 0.5
            # soft shadow: the whole picture, a little lower, blurred by distance
            sd = shape(x, y - size / 32)
            c = (0.0, 0.0, 0.0, 0.22 * max(0.0, min(1.0, (3 - sd) / 6)))
            for d, col in layers:
                cov = coverage(d(x, y))
                if cov > 0:
                    c = over(c, col, cov)
            row += bytes(int(round(v * 255)) for v in (c[0], c[1], c[2], c[3]))
        rows.append(bytes(row))
    return b"".join(rows)


def png(path, size, pixels):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
                chunk(b"IEND", b""))


if __name__ == "__main__":
    for name, (size, layers) in PICTURES.items():
        png(os.path.join(HERE, name + ".png"), size, render(size, layers))
        print(name + ".png")
