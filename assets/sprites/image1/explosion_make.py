#!/usr/bin/env python3
"""Writes the four explosion drawings (explosion_*.svg) beside this script.

The explosion is drawn anywhere from 32 x 32 to 256 x 256 game pixels by
nearest-pixel scaling of 128 x 128 pictures, so every shape here is bold:
flat bands with strong steps between them, lobes and tongues at least
eight pixels across, nothing that turns into noise when a quarter of the
pixels are dropped. Light falls from the upper left, so the hot inner
bands sit a little up and to the left of the centre.

Run it after changing it; the build uses the SVGs, not this script.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import outline as poly, rad, path, circle, write  # noqa: E402

SIZE = 128
C = SIZE / 2


def lobed(cx, cy, radius, waves, steps=120):
    """A closed outline r(t) = radius * (1 + sum a*sin(k*t + p)) around (cx, cy)."""
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        r = radius * (1 + sum(a * math.sin(k * t + p) for k, a, p in waves))
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def star(cx, cy, tips, valleys, turn=0.0):
    """Sharp tongues: tip radii at even angles, valley radii between them."""
    n = len(tips)
    pts = []
    for i in range(n):
        t = turn + 2 * math.pi * i / n
        pts.append((cx + tips[i] * math.cos(t), cy + tips[i] * math.sin(t)))
        t2 = t + math.pi / n
        v = valleys[i]
        pts.append((cx + v * math.cos(t2), cy + v * math.sin(t2)))
    return pts


def scaled(points, cx, cy, f, dx=0.0, dy=0.0):
    return [(cx + (x - cx) * f + dx, cy + (y - cy) * f + dy) for x, y in points]


def svg(name, body, defs=()):
    write("image1", name, SIZE, SIZE, defs, body)


def billows(circles, dark, light):
    """A lumpy cloud: circles in the dark tone, then each again smaller,
    up and to the left, in the light tone."""
    return ([circle(x, y, r, dark) for x, y, r in circles] +
            [circle(x - r * 0.18, y - r * 0.22, r * 0.7, light) for x, y, r in circles])


def burst():
    """Frame 3: the first flash, a small white-hot core throwing sharp tongues."""
    rnd = random.Random(7)
    n = 12
    tips = [rnd.choice([rnd.uniform(52, 62), rnd.uniform(38, 48)]) for _ in range(n)]
    valleys = [rnd.uniform(17, 22) for _ in range(n)]
    outer = star(C, C, tips, valleys, turn=-1.4)
    tips2 = [rnd.uniform(30, 40) for _ in range(n)]
    valleys2 = [rnd.uniform(14, 17) for _ in range(n)]
    inner = star(C - 1, C - 1, tips2, valleys2, turn=-1.4 + math.pi / n)
    defs = [rad("core", 0.4, 0.4, 0.5, [(0, "#ffffff"), (0.6, "#fffbe6"), (1, "#ffee90")], box=True)]
    body = []
    body.append(path(poly(outer), "#d4440c"))  # rim of the tongues
    body.append(path(poly(scaled(outer, C, C, 0.76, -1, -1)), "#ff8a1c"))
    body.append(path(poly(inner), "#ffb52e"))
    body.append(path(poly(scaled(inner, C - 1, C - 1, 0.72, -1, -1)), "#ffe04a"))
    body.append(circle(C - 1, C - 1, 16, "#fff0a0"))
    body.append(circle(C - 2, C - 2, 12, "url(#core)"))
    body.append(circle(C - 5, C - 6, 4, "#ffffff"))  # highlight
    svg("explosion_burst.svg", body, defs)


def fireball():
    """Frame 2: the full fireball, yellow-orange with a ragged edge and bright spots."""
    edge = [(5, 0.07, 0.4), (7, 0.05, 2.1), (11, 0.045, 4.0), (3, 0.04, 1.2)]
    rim = lobed(C, C, 56, edge)
    # Short flames leaving the edge make it ragged rather than round.
    rnd = random.Random(2)
    flames = []
    for i in range(9):
        t = 2 * math.pi * (i + rnd.uniform(-0.25, 0.25)) / 9 - 1.2
        r0 = 46
        r1 = rnd.uniform(60, 63)
        w = 0.16
        flames.append(poly([
            (C + r0 * math.cos(t - w), C + r0 * math.sin(t - w)),
            (C + r1 * math.cos(t), C + r1 * math.sin(t)),
            (C + r0 * math.cos(t + w), C + r0 * math.sin(t + w)),
        ]))
    band1 = lobed(C - 2, C - 2, 47, [(5, 0.08, 1.0), (8, 0.05, 3.0), (3, 0.05, 0.2)])
    band2 = lobed(C - 4, C - 4, 35, [(4, 0.10, 2.2), (7, 0.07, 0.5)])
    band3 = lobed(C - 6, C - 6, 22, [(3, 0.12, 0.9), (5, 0.08, 2.5)])
    body = []
    for f in flames:
        body.append(path(f, "#c8340a"))
    body.append(path(poly(rim), "#c8340a"))  # dark rim
    body.append(path(poly(band1), "#f46414"))  # orange
    body.append(path(poly(band2), "#ff9a22"))  # orange-yellow
    body.append(path(poly(band3), "#ffd23c"))  # yellow
    # Bright spots: hot pockets, big enough to survive at 32 x 32.
    for x, y, r, p in [(C - 8, C - 9, 11, 0.5), (C + 20, C - 14, 8, 2.0), (C - 22, C + 16, 7, 3.1),
                       (C + 13, C + 20, 7, 4.4)]:
        body.append(path(poly(lobed(x, y, r, [(2, 0.1, p), (3, 0.05, p * 2)], 40)), "#ffe870"))
        body.append(path(poly(lobed(x - 1.5, y - 1.5, r * 0.55, [(2, 0.1, p + 1)], 30)), "#fffbe0"))
    svg("explosion_fireball.svg", body)


def breakup():
    """Frame 1: the fireball breaking up: an orange-red mass burnt through in
    places, pieces flying off, smoke rolling in round it."""
    holes = [(C + 10, C - 8, 10, 0.4), (C - 16, C + 14, 7, 2.2), (C + 30, C + 24, 9, 1.1)]
    defs = ('<mask id="holes" maskUnits="userSpaceOnUse" x="0" y="0" width="128" height="128">'
            '<rect width="128" height="128" fill="#fff"/>'
            + "".join(path(poly(lobed(x, y, r, [(2, 0.15, p), (5, 0.06, p)], 40)), "#000") for x, y, r, p in holes)
            + "</mask>")
    smoke = [(C - 36, C - 28, 16), (C - 18, C - 44, 12), (C + 4, C - 48, 13), (C + 26, C - 42, 11),
             (C + 42, C - 24, 13), (C + 50, C + 2, 9), (C - 50, C - 4, 11), (C - 46, C + 20, 9),
             (C + 40, C + 40, 11), (C - 30, C + 44, 12), (C - 8, C + 52, 8), (C + 16, C + 50, 10)]
    body = ['<g mask="url(#holes)">']
    body += billows(smoke, "#3c2640", "#5c3c5c")
    mass = lobed(C, C, 44, [(4, 0.07, 0.8), (5, 0.07, 2.9), (7, 0.06, 2.4), (3, 0.06, 4.0)])
    body.append(path(poly(mass), "#8a1c10"))
    body.append(path(poly(lobed(C - 2, C - 2, 35, [(4, 0.08, 1.5), (5, 0.08, 3.4), (6, 0.06, 0.3)])), "#d84416"))
    body.append(path(poly(lobed(C - 8, C - 6, 19, [(2, 0.18, 2.6), (5, 0.08, 1.0)])), "#ff7a24"))
    for x, y, r in [(C - 12, C - 12, 6), (C - 28, C + 2, 4)]:
        body.append(circle(x, y, r, "#ffb444"))
    body.append("</g>")
    # Pieces flung off the mass.
    for x, y, r, p in [(C + 50, C - 44, 7, 0.2), (C - 54, C + 44, 6, 1.9), (C + 52, C + 52, 5, 3.0)]:
        body.append(path(poly(lobed(x, y, r, [(2, 0.12, p)], 30)), "#8a1c10"))
        body.append(path(poly(lobed(x - 1, y - 1, r * 0.6, [(2, 0.12, p)], 30)), "#e85a1c"))
    svg("explosion_breakup.svg", body, defs)


def trail(cx, cy, r, a0, a1, thick, steps=24):
    """A curl of smoke leaving a puff: full width at a0, tapering to a point at a1."""
    outer, inner = [], []
    for i in range(steps + 1):
        u = i / steps
        t = math.radians(a0 + (a1 - a0) * u)
        w = thick * (1 - u) ** 0.7
        outer.append((cx + (r + w / 2) * math.cos(t), cy + (r + w / 2) * math.sin(t)))
        inner.append((cx + (r - w / 2) * math.cos(t), cy + (r - w / 2) * math.sin(t)))
    return poly(outer + inner[::-1])


def fade():
    """Frame 0: what is left, a sparse cloud of smoky purple and dark red
    puffs trailing curls."""
    body = []
    purple = ("#3a2044", "#52305e", "#6c4c7e")   # rim, body, light
    red = ("#4a1420", "#762028", "#983a34")
    # Curls first, so the puffs they leave sit on top of them.
    for cx, cy, r, a0, a1, w in [(C, C, 44, -150, -95, 12), (C, C, 42, -20, 35, 11),
                                 (C, C, 46, 138, 92, 11), (C, C, 19, 200, 262, 9)]:
        body.append(path(trail(cx, cy, r, a0, a1, w), red[1]))
    puffs = [
        (purple, [(C - 38, C - 24, 10), (C - 30, C - 32, 8), (C - 44, C - 14, 6)]),
        (red, [(C + 34, C - 26, 9), (C + 42, C - 18, 7)]),
        (purple, [(C - 28, C + 38, 10), (C - 18, C + 42, 7), (C - 36, C + 30, 6)]),
        (purple, [(C + 38, C + 30, 7), (C + 30, C + 38, 6)]),
        (red, [(C - 6, C - 4, 9), (C + 4, C + 2, 7)]),
        (purple, [(C + 8, C - 48, 6)]),
    ]
    for (rim, mid, light), group in puffs:
        body += [circle(x + 1, y + 1.5, r, rim) for x, y, r in group]
        body += [circle(x - 0.5, y - 0.5, r * 0.86, mid) for x, y, r in group]
        body += [circle(x - r * 0.3, y - r * 0.3, r * 0.45, light) for x, y, r in group]
    svg("explosion_fade.svg", body)


if __name__ == "__main__":
    burst()
    fireball()
    breakup()
    fade()
