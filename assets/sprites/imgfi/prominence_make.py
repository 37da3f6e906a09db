#!/usr/bin/env python3
"""Writes the eight prominence SVGs (a plasma arch standing on the floor) beside this script.

Developer tool: the build uses the committed SVGs and never runs this.
The arch is a tube of plasma on a circle of 70 game pixels around the point
48 pixels above the floor, where the game's solid rays end. It grows from
the right foot up over the top to the left foot, tears open at the upper
right and collapses to its two feet. The drawn spans follow the solid rays
of each picture, a little wider so that the plasma covers every hit box.
The plasma burns white-yellow inside an electric-blue rim, so that a deadly
arch is never taken for a fire dragon's orange body or the flames below it.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import svgkit  # noqa: E402
from svgkit import rad, write  # noqa: E402

W, H = 200, 160
CX, CY = 100.0, 112.0
R = 70.0

# Spans of the arch in screen degrees (0 right, 90 down), per picture.
SPANS = [
    [(12, 36)],
    [(-12, 36)],
    [(-72, 36)],
    [(-108, 36)],
    [(-144, 36)],
    [(-216, -48), (-12, 36)],
    [(-216, -48), (0, 36)],
    [(12, 36), (144, 180)],
]
PAD = 7  # degrees drawn past the last solid ray


def fmt(v):
    return svgkit.fmt(v, 1)  # the arch's outlines are drawn to a tenth of a pixel


def pt(a, r=R):
    t = math.radians(a)
    return CX + r * math.cos(t), CY + r * math.sin(t)


def arc(a0, a1, r=R):
    """Path along the circle from a0 to a1 degrees (increasing)."""
    x0, y0 = pt(a0, r)
    x1, y1 = pt(a1, r)
    large = 1 if a1 - a0 > 180 else 0
    return f"M{fmt(x0)},{fmt(y0)}A{fmt(r)},{fmt(r)} 0 {large} 1 {fmt(x1)},{fmt(y1)}"


def foot(a):
    """A flame base from the arch at angle a straight down to the floor."""
    x, y = pt(a)
    return f"M{fmt(x)},{fmt(y)}L{fmt(x)},{fmt(H - 2)}"


def tongues(a0, a1, rng, phase):
    """Plasma tongues licking out of the tube and rising, flickering with the picture."""
    out = []
    n = max(2, int((a1 - a0) / 8))
    for k in range(n + 1):
        a = a0 + (a1 - a0) * k / n + rng.uniform(-2.5, 2.5)
        length = 8 + 8 * abs(math.sin(a * 0.23 + phase * 1.9 + k)) + rng.uniform(0, 4)
        half = 5.0 + rng.uniform(0, 1.5)
        bx0, by0 = pt(a - half, R + 8)
        bx1, by1 = pt(a + half, R + 8)
        mx, my = pt(a, R + 8)
        t = math.radians(a)
        # Outward, then bent upward: fire rises.
        tx = mx + length * 0.55 * math.cos(t) + 2.5 * math.sin(phase * 2.3 + k)
        ty = my + length * 0.55 * math.sin(t) - length * 0.75
        c0x, c0y = (bx0 + tx) / 2 - 2, (by0 + ty) / 2
        c1x, c1y = (bx1 + tx) / 2 + 2, (by1 + ty) / 2 + 1
        out.append(f"M{fmt(bx0)},{fmt(by0)}Q{fmt(c0x)},{fmt(c0y)} {fmt(tx)},{fmt(ty)}"
                   f"Q{fmt(c1x)},{fmt(c1y)} {fmt(bx1)},{fmt(by1)}Z")
    return "".join(out)


def spans_of(p):
    return [(a0 - PAD, a1 + PAD) for a0, a1 in SPANS[p]]


def feet_of(p):
    """Angles where a span meets the floor region (below the centre line)."""
    feet = []
    for a0, a1 in SPANS[p]:
        for a in (a0, a1):
            if 20 <= a % 360 <= 160:
                feet.append(a)
    return feet


def prominence(p):
    rng = random.Random(17 + p)
    spans = spans_of(p)
    tube = "".join(arc(a0, a1) for a0, a1 in spans)
    bases = "".join(foot(a) for a in feet_of(p))
    licks = "".join(tongues(a0, a1, rng, p) for a0, a1 in spans)
    hx, hy = -1.6, -1.6  # light from the upper left
    defs = [rad("t", 100, 112, 96, [(0.78, "#f0fdff"), (0.88, "#7cdcff"), (1, "#3a76f0")])]
    layers = [f'<path d="{licks}" fill="url(#t)" stroke="#0a1c58" stroke-width="1.4" stroke-linejoin="round"/>']
    # the tube, rim to core: navy, electric blue, cyan, white-yellow, white
    for colour, width in (("#081a4c", 30), ("#1e6ee8", 25), ("#62dcff", 18), ("#fff2a8", 10), ("#ffffff", 3.5)):
        layers.append(f'<path d="{tube}{bases}" fill="none" stroke="{colour}" stroke-width="{width}" '
                      'stroke-linecap="round"/>')
    layers.append(f'<g transform="translate({hx},{hy})"><path d="{tube}" fill="none" stroke="#ffffff" '
                  'stroke-opacity="0.55" stroke-width="1.6" stroke-linecap="round" stroke-dasharray="7 9"/></g>')
    write("imgfi", f"prominence_{2 * p}.svg", W, H, defs, layers,
          f"prominence, picture {2 * p}: a plasma arch standing on the floor")


def main():
    for p in range(8):
        prominence(p)


if __name__ == "__main__":
    main()
