"""Shared by the picture scripts in the folders below: shapes as signed
distances (negative inside, in pixels, y down), anti-aliased coverage,
straight-alpha compositing and a PNG writer. Standard library only."""
import math
import os
import struct
import zlib


def hexc(v, a=1.0):
    return ((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, a


# ---- distances ----
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Not exact away from the edge, which is all the shadows need.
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


def star(cx, cy, r1, r2):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def union(*ds):
    return lambda x, y: min(d(x, y) for d in ds)


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def grow(d, by):
    return lambda x, y: d(x, y) - by


# ---- painting ----
def coverage(d):
    return max(0.0, min(1.0, 0.5 - d))


def over(dst, rgba, a):
    r, g, b, ca = rgba
    a *= ca
    if a <= 0:
        return dst
    out = dst[3] + a * (1 - dst[3])
    return tuple((c * a + dc * dst[3] * (1 - a)) / out for c, dc in zip((r, g, b), dst[:3])) + (out,)


def write_png(path, w, h, scanlines):
    """`scanlines`: h rows of RGBA bytes, each after its filter byte."""
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(scanlines, 9)) +
                chunk(b"IEND", b""))


def field(w, h, fn):
    """Pixels from a function of the pixel centre giving (r, g, b, a)."""
    return w, h, [fn(x + 0.5, y + 0.5) for y in range(h) for x in range(w)]


def save(path, image):
    """An image of (w, h, pixels), pixels as floats 0 to 1, as a PNG."""
    w, h, px = image
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for c in px[y * w:(y + 1) * w]:
            raw += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in c)
    write_png(path, w, h, bytes(raw))
    print(os.path.basename(path), w, "x", h)
