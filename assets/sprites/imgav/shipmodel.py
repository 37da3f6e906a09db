"""Tiny orthographic 3-D renderer for the player ships' bank frames.

Developer tool: the build does not run it. Each ship is a handful of convex
pieces (lofted hulls, thick plates). A bank frame rolls the model about the
flight axis, shades every face (light from the upper left, in front), sorts
the faces far to near and writes them as SVG polygons. Picture pixels are
game pixels; x grows toward the nose (right), y down, z away from the viewer.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import poly  # noqa: E402

LIGHT = (-0.45, -0.62, -0.64)  # toward the light: upper left, in front


def _norm(v):
    l = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / l for c in v)


LIGHT = _norm(LIGHT)
HALF = _norm((LIGHT[0], LIGHT[1], LIGHT[2] - 1.0))  # halfway to the viewer


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def mul(a, s):
    return tuple(x * s for x in a)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def centroid(pts):
    n = len(pts)
    return tuple(sum(p[i] for p in pts) / n for i in range(3))


class Face:
    def __init__(self, pts, mat, inside, bias=0.0, cull=True):
        self.pts = pts          # 3-D points, any winding
        self.mat = mat          # material dict
        self.inside = inside    # a point inside the piece, orients the normal
        self.bias = bias        # depth bias (negative draws later)
        self.cull = cull


def mat(base, amb=0.42, dif=0.75, gloss=0.0, shine=18, emit=False):
    return dict(base=base, amb=amb, dif=dif, gloss=gloss, shine=shine, emit=emit)


def hexrgb(s):
    s = s.lstrip('#')
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


def loft(stations, m, sides=8, bias=0.0, mats=None, cap_rear=True):
    """Hull through cross-sections (x, cy, ry, rz[, zc]); octagons with a flat top.

    mats: optional function (k, i) -> material for side k of segment i.
    """
    rings = []
    for st in stations:
        x, cy, ry, rz = st[:4]
        zc = st[4] if len(st) > 4 else 0.0
        ring = []
        for k in range(sides):
            th = math.radians(22.5 + 360.0 / sides * k)
            ring.append((x, cy + ry * math.sin(th), zc + rz * math.cos(th)))
        rings.append(ring)
    faces = []
    for i in range(len(rings) - 1):
        a, b = rings[i], rings[i + 1]
        xm = (stations[i][0] + stations[i + 1][0]) / 2
        cym = (stations[i][1] + stations[i + 1][1]) / 2
        zcm = ((stations[i][4] if len(stations[i]) > 4 else 0) +
               (stations[i + 1][4] if len(stations[i + 1]) > 4 else 0)) / 2
        inside = (xm, cym, zcm)
        for k in range(sides):
            k2 = (k + 1) % sides
            pts = [a[k], a[k2], b[k2], b[k]]
            faces.append(Face(pts, mats(k, i) if mats else m, inside, bias))
    if cap_rear:
        st = stations[0]
        faces.append(Face(list(rings[0]), m, (st[0] + 1, st[1], st[4] if len(st) > 4 else 0), bias))
    st = stations[-1]
    if st[2] > 0.01:
        faces.append(Face(list(rings[-1]), m, (st[0] - 1, st[1], st[4] if len(st) > 4 else 0), bias))
    return faces


def plate(outline, thick, top, bottom, edge, bias=0.0, top_regions=None, bottom_regions=None):
    """A flat piece of some thickness. outline: planar 3-D polygon.

    The 'top' side is the one whose normal points toward -y (or toward -z for
    an upright fin: the side facing the viewer at level flight).
    top_regions / bottom_regions: [(sub-outline, material)] tiling the side.
    """
    c = centroid(outline)
    n = _norm(cross(sub(outline[1], outline[0]), sub(outline[2], outline[0])))
    # make n the 'top' direction: toward -y, or toward -z for upright plates
    if abs(n[1]) > 0.3:
        if n[1] > 0:
            n = mul(n, -1)
    elif n[2] > 0:
        n = mul(n, -1)
    h = thick / 2
    up = [add(p, mul(n, h)) for p in outline]
    dn = [add(p, mul(n, -h)) for p in outline]
    faces = []
    if top_regions:
        for reg, m in top_regions:
            faces.append(Face([add(p, mul(n, h)) for p in reg], m, c, bias))
    else:
        faces.append(Face(up, top, c, bias))
    if bottom_regions:
        for reg, m in bottom_regions:
            faces.append(Face([add(p, mul(n, -h)) for p in reg], m, c, bias))
    else:
        faces.append(Face(dn, bottom, c, bias))
    for i in range(len(outline)):
        j = (i + 1) % len(outline)
        faces.append(Face([up[i], up[j], dn[j], dn[i]], edge, c, bias))
    return faces


def roll_point(p, phi, yc):
    c, s = math.cos(phi), math.sin(phi)
    y, z = p[1] - yc, p[2]
    return (p[0], yc + y * c - z * s, y * s + z * c)


def shade(m, n):
    if m['emit']:
        return m['base']
    d = max(0.0, dot(n, LIGHT))
    sp = m['gloss'] * max(0.0, dot(n, HALF)) ** m['shine'] if m['gloss'] else 0.0
    out = []
    for ch in m['base']:
        v = ch * (m['amb'] + m['dif'] * d) + 255 * sp
        out.append(max(0, min(255, int(round(v)))))
    return tuple(out)


def render(faces, phi_deg, yc, dy=0.0):
    """Roll, cull, shade and sort; return [(2-D points, rgb)] far to near."""
    phi = math.radians(phi_deg)
    polys = []
    for f in faces:
        pts = [roll_point(p, phi, yc) for p in f.pts]
        ins = roll_point(f.inside, phi, yc)
        c = centroid(pts)
        n = None
        for i in range(1, len(pts) - 1):
            cr = cross(sub(pts[i], pts[0]), sub(pts[i + 1], pts[0]))
            if dot(cr, cr) > 1e-9:
                n = _norm(cr)
                break
        if n is None:
            continue
        if dot(n, sub(c, ins)) < 0:
            n = mul(n, -1)
        if f.cull and n[2] > -0.02:
            continue  # faces away from the viewer
        polys.append((c[2] + f.bias, [(p[0], p[1] + dy) for p in pts], shade(f.mat, n)))
    polys.sort(key=lambda t: -t[0])
    return [(p, col) for _, p, col in polys]


def faces_svg(polys):
    """The sorted faces as SVG polygons; a thin stroke of the same colour closes
    the seams between facets."""
    return [poly(pts, col, col, 0.3) for pts, col in polys]
