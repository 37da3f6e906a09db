#!/usr/bin/env python3
"""Writes HEXAVOND's three animation frames (developer tool; the build uses the SVGs).

The machine faces LEFT here: the game draws it mirrored, so the light, which
falls from the upper left on screen, falls from the upper RIGHT in these files.
The three frames share one silhouette (one mask); inside, the turbine core and
the vents pulse dim, mid, bright (shown 0, 1, 2, 1).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import hexc as hexcol, pts, rad, write  # noqa: E402

W = H = 128
CX, CY = 64.0, 64.0
LIGHT = (0.62, -0.78)  # toward the light, picture coordinates (y down)


def hexpts(r, cx=CX, cy=CY, rot=0.0):
    # a vertex points left (the prow) and one right
    return [(cx + r * math.cos(math.radians(180 + 60 * k + rot)),
             cy + r * math.sin(math.radians(180 + 60 * k + rot))) for k in range(6)]


def lit(rgb, nx, ny, amb=0.45, dif=0.75):
    d = max(0.0, nx * LIGHT[0] + ny * LIGHT[1])
    return hexcol(tuple(int(c * (amb + dif * d)) for c in rgb))


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def bevel_ring(r_out, r_in, rgb, inward=False, amb=0.45, dif=0.75):
    """Six trapezoids between two hexagons, each shaded by its facing."""
    o, i = hexpts(r_out), hexpts(r_in)
    out = []
    for k in range(6):
        k2 = (k + 1) % 6
        a = math.radians(180 + 60 * k + 30)  # outward normal of side k
        nx, ny = math.cos(a), math.sin(a)
        if inward:
            nx, ny = -nx, -ny
        c = lit(rgb, nx, ny, amb, dif)
        out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.4"/>' % (
            pts([o[k], o[k2], i[k2], i[k]]), c, c))
    return out


PULSE = [  # core centre, mid, rim of the glow, vent colour
    dict(core=(255, 150, 60), mid=(200, 40, 16), rim=(70, 6, 8), vent=(170, 30, 14), halo=9),
    dict(core=(255, 214, 96), mid=(236, 92, 24), rim=(110, 14, 10), vent=(236, 96, 28), halo=12),
    dict(core=(255, 255, 214), mid=(255, 170, 48), rim=(170, 36, 12), vent=(255, 214, 90), halo=15),
]

CRIMSON = (178, 34, 44)
GOLD = (232, 176, 64)
BRONZE = (150, 96, 40)
IRON = (52, 40, 46)


def crown(top, p):
    """Armour block on the top (or bottom) flat side: bevelled, three glowing slots."""
    s = -1 if top else 1
    y0 = CY + s * 52.0          # rooted well inside the hull
    y1 = CY + s * 62.5          # outer face
    xa, xb, ins = 42.0, 86.0, 7.0
    outer = [(xa, y0), (xb, y0), (xb - ins, y1), (xa + ins, y1)]
    inner = [(xa + 3.5, y0), (xb - 3.5, y0), (xb - ins - 2.0, y1 - s * 3.0), (xa + ins + 2.0, y1 - s * 3.0)]
    out = []
    for k, (nx, ny) in enumerate([(0.0, -s * 1.0), (0.72, s * 0.7), (0.0, s * 1.0), (-0.72, s * 0.7)]):
        if k == 0:
            continue  # the root side is hidden in the hull
        k2 = (k + 1) % 4
        c = lit(GOLD, nx, ny, 0.35, 0.9)
        out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.4"/>' % (
            pts([outer[k], outer[k2], inner[k2], inner[k]]), c, c))
    out.append('<polygon points="%s" fill="%s"/>' % (pts(inner), lit(CRIMSON, 0.3, s * 0.5, 0.55, 0.6)))
    for k in range(3):
        x = 55.5 + 7 * k
        ya, yb = sorted((y1 - s * 4.5, y1 - s * 9.5))
        out.append('<rect x="%.1f" y="%.1f" width="3" height="%.1f" fill="%s"/>' % (x, ya, yb - ya, hexcol(IRON)))
        out.append('<rect x="%.1f" y="%.1f" width="1.6" height="%.1f" fill="%s"/>' % (x + 0.7, ya + 1, yb - ya - 2, hexcol(p['vent'])))
    return out


def prow(p):
    """Armoured beak over the front vertex, with the visor eye."""
    out = []
    beak = [(0.8, 64), (15, 50), (27, 52.5), (27, 75.5), (15, 78)]
    faces = [([beak[0], beak[1], (17, 54), (5, 64)], (-0.6, -0.8)),
             ([beak[1], beak[2], (25, 55.5), (17, 54)], (0.1, -1.0)),
             ([beak[3], beak[4], (17, 74), (25, 72.5)], (0.1, 1.0)),
             ([beak[4], beak[0], (5, 64), (17, 74)], (-0.6, 0.8))]
    for poly, (nx, ny) in faces:
        c = lit(GOLD, nx, ny, 0.35, 0.9)
        out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.4"/>' % (pts(poly), c, c))
    out.append('<polygon points="%s" fill="%s"/>' % (pts([(5, 64), (17, 54), (25, 55.5), (25, 72.5), (17, 74)]),
                                                     lit(CRIMSON, 0.0, -0.3, 0.6, 0.5)))
    out.append('<polygon points="%s" fill="%s"/>' % (pts([(7, 64), (15, 59), (24, 59.5), (24, 68.5), (15, 69)]), hexcol(IRON)))
    out.append('<polygon points="%s" fill="%s"/>' % (pts([(10, 64), (15.5, 61), (22.8, 61.5), (22.8, 66.5), (15.5, 67)]), hexcol(p['vent'])))
    out.append('<rect x="13" y="63" width="9" height="2" fill="%s"/>' % hexcol(p['core']))
    return out


def stern(p):
    """Exhaust block over the rear vertex."""
    out = []
    blk = [(102, 53), (124, 58), (127.2, 64), (124, 70), (102, 75)]
    c_top = lit(GOLD, 0.3, -0.95, 0.35, 0.9)
    c_bot = lit(GOLD, 0.3, 0.95, 0.35, 0.9)
    out.append('<polygon points="%s" fill="%s"/>' % (pts([blk[0], blk[1], blk[2], (102, 64)]), c_top))
    out.append('<polygon points="%s" fill="%s"/>' % (pts([(102, 64), blk[2], blk[3], blk[4]]), c_bot))
    out.append('<polygon points="%s" fill="%s"/>' % (pts([(105, 57), (121, 60.5), (121, 67.5), (105, 71)]),
                                                     lit(CRIMSON, 0.5, -0.2, 0.6, 0.5)))
    for y in (60.0, 65.0):
        out.append('<rect x="107" y="%.1f" width="12" height="3" fill="%s"/>' % (y, hexcol(IRON)))
        out.append('<rect x="108" y="%.1f" width="10" height="1.6" fill="%s"/>' % (y + 0.7, hexcol(p['vent'])))
    return out


def frame(n):
    p = PULSE[n]
    defs = [rad('glow', 64, 64, 34, [(0, p['core']), (0.35, p['mid']), (1, p['rim'])]),
            rad('core', 64, 64, p['halo'], [(0, '#ffffff'), (0.45, p['core']), (1, p['mid'])])]
    o = []
    # armour blocks above and below, then the hull
    o += crown(True, p)
    o += crown(False, p)
    o += bevel_ring(63, 57, GOLD, amb=0.35, dif=0.9)
    o.append('<polygon points="%s" fill="%s"/>' % (pts(hexpts(57)), hexcol(IRON)))
    # six armour plates with dark seams between them
    po, pi = hexpts(56), hexpts(43)
    for k in range(6):
        k2 = (k + 1) % 6
        a = math.radians(180 + 60 * k + 30)
        tx, ty = -math.sin(a), math.cos(a)  # along the side
        g = 1.3
        q = [(po[k][0] + tx * g, po[k][1] + ty * g), (po[k2][0] - tx * g, po[k2][1] - ty * g),
             (pi[k2][0] - tx * g, pi[k2][1] - ty * g), (pi[k][0] + tx * g, pi[k][1] + ty * g)]
        c = lit(CRIMSON, math.cos(a), math.sin(a), 0.62, 0.45)
        o.append('<polygon points="%s" fill="%s"/>' % (pts(q), c))
        # a lit lip along the plate's outer edge
        o.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="1.2"/>' % (
            pts(q[:2]), lit(mix(CRIMSON, (255, 200, 180), 0.35), math.cos(a), math.sin(a), 0.5, 0.7)))
    # rivets: one per armour panel, highlighted toward the light
    for k in range(6):
        a = math.radians(180 + 60 * k + 30)
        x, y = CX + 47 * math.cos(a), CY + 47 * math.sin(a)
        o.append('<circle cx="%.2f" cy="%.2f" r="1.8" fill="%s"/>' % (x, y, hexcol(BRONZE)))
        o.append('<circle cx="%.2f" cy="%.2f" r="0.9" fill="%s"/>' % (x + 0.6, y - 0.6, hexcol(GOLD)))
    # vents at the panel corners, pulsing with the core
    for k in range(6):
        if k in (0, 3):
            continue  # prow and stern carry their own blocks
        a = math.radians(180 + 60 * k)
        x, y = CX + 49 * math.cos(a), CY + 49 * math.sin(a)
        o.append('<circle cx="%.2f" cy="%.2f" r="2.6" fill="%s"/>' % (x, y, hexcol(IRON)))
        o.append('<circle cx="%.2f" cy="%.2f" r="1.6" fill="%s"/>' % (x, y, hexcol(p['vent'])))
    # inner bevel sloping down into the turbine well
    o += bevel_ring(42, 38, GOLD, inward=True, amb=0.35, dif=0.9)
    o.append('<polygon points="%s" fill="%s"/>' % (pts(hexpts(38)), hexcol(IRON)))
    o.append('<circle cx="64" cy="64" r="34" fill="url(#glow)"/>')
    # turbine blades, swept, fixed; the glow between them breathes
    for k in range(6):
        base = 15 + 60 * k
        poly = []
        for j in range(9):
            t = j / 8
            r = 11 + 22 * t
            poly.append((r, base + 34 * t))
        for j in range(8, -1, -1):
            t = j / 8
            r = 11 + 22 * t
            poly.append((r, base + 34 * t + 16 + 8 * t))
        xy = [(CX + r * math.cos(math.radians(a)), CY + r * math.sin(math.radians(a))) for r, a in poly]
        mid = math.radians(base + 30)
        c = lit(mix(IRON, BRONZE, 0.55), math.cos(mid + 1.2), math.sin(mid + 1.2), 0.6, 0.7)
        o.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.8" stroke-linejoin="round"/>' % (
            pts(xy), c, hexcol(IRON)))
        # bright leading edge
        edge = xy[:9]
        o.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="1.3" stroke-linecap="round"/>' % (
            pts(edge), lit(GOLD, math.cos(mid - 0.4), math.sin(mid - 0.4), 0.6, 0.7)))
    # hub and core
    o.append('<circle cx="64" cy="64" r="11.5" fill="%s"/>' % hexcol(IRON))
    o.append('<circle cx="64" cy="64" r="10" fill="%s"/>' % lit(GOLD, 0.0, -1.0, 0.55, 0.5))
    o.append('<circle cx="64" cy="64" r="7.5" fill="url(#core)"/>')
    o.append('<circle cx="66" cy="61.5" r="%.1f" fill="#ffffff" opacity="%.2f"/>' % (1.2 + 0.4 * n, 0.5 + 0.25 * n))
    o += prow(p)
    o += stern(p)
    write('imghx', 'imghx_frame%d.svg' % n, W, H, defs, o)


if __name__ == '__main__':
    for n in range(3):
        frame(n)
