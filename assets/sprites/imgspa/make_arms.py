#!/usr/bin/env python3
"""Writes SPINDRAK's arm sheets (developer tool; the build uses the SVGs).

    python3 make_arms.py

imgspa: nine segment directions, 16 x 16, picture 2d with its mask at 2d + 1.
imgspn: five tip directions (the pincers), 16 x 16, picture 2t, mask 2t + 1.

The game picks a frame and a mirroring from the sprite's angle; each frame
here is drawn at the mean of the directions that the game shows it for, so
that mirrored and unmirrored uses agree as well as they can. A segment is
centred on its joint and reads the same both ways along its axis; a tip
points outward from its joint. Black carapace with acid green, like the
body (imgsp); light from the upper left.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgkit import circle, hexc, lin, path, rad, write  # noqa: E402

ACID = (170, 255, 60)


def frame_for(A):
    """Frame and mirroring of a sprite angle, as the game chooses them."""
    a = A - 22.5
    while a < 0:
        a += 360
    if a > 354.75:
        return 16, False, False
    n = int(math.floor((a + 6) / 11.25))
    if n <= 5:
        return [14, 12, 10, 8, 6, 4][n], False, True
    if n <= 15:
        return [2, 0, 2, 4, 6, 8, 10, 12, 14, 16][n - 6], True, True
    if n <= 23:
        return [14, 12, 10, 8, 6, 4, 2, 0][n - 16], True, False
    if n <= 31:
        return [2, 4, 6, 8, 10, 12, 14, 16][n - 24], False, False
    return 16, False, False


def drawn_direction(A, fx, fy):
    """The direction a frame must show so that its mirrored copy points at A."""
    d = A
    if fy:
        d = -d
    if fx:
        d = 180 - d
    return d % 360


def mean_direction(angles, axial):
    k = 2 if axial else 1
    sx = sum(math.cos(math.radians(k * a)) for a in angles)
    sy = sum(math.sin(math.radians(k * a)) for a in angles)
    return math.degrees(math.atan2(sy, sx)) / k


def directions(tip):
    groups = {}
    for A in range(360):
        f, fx, fy = frame_for(A)
        key = f // 4 * 2 if tip else f
        groups.setdefault(key, []).append(drawn_direction(A, fx, fy))
    return {k: mean_direction(v, axial=not tip) for k, v in groups.items()}


def place(D, pts, c=8.0):
    """Local (u along D, v across) to picture coordinates."""
    t = math.radians(D)
    cu, su = math.cos(t), math.sin(t)
    return [(c + u * cu - v * su, c + u * su + v * cu) for u, v in pts]


def lit_side(D):
    """+1 when the +v side faces the upper left."""
    t = math.radians(D)
    nx, ny = -math.sin(t), math.cos(t)
    return 1 if nx + ny < 0 else -1


def d_of(points):
    return 'M ' + ' L '.join('%.2f %.2f' % p for p in points) + ' Z'


def segment(D):
    s = lit_side(D)
    half = 7.6
    top, bottom = [], []
    steps = 12
    for i in range(steps + 1):
        u = -half + 2 * half * i / steps
        w = 0.9 + 2.6 * math.sqrt(max(0.0, 1 - (u / half) ** 2))
        top.append((u, w))
        bottom.append((u, -w))
    outline = place(D, top + bottom[::-1])
    lx, ly = place(D, [(0, 3.5 * s)])[0]
    dx, dy = place(D, [(0, -3.5 * s)])[0]
    defs = [lin('shell', lx, ly, dx, dy, [(0, (160, 235, 115)), (0.3, (56, 128, 48)), (0.75, (18, 48, 20)),
                                          (1, (6, 16, 8))]),
            rad('knob', 8, 8, 2.6, [(0, (250, 255, 200)), (0.45, ACID), (1, (30, 90, 10))], fx=7.2, fy=7.2)]
    b = [path(d_of(outline), 'url(#shell)', hexc((2, 10, 4)), 0.7)]
    # the lit edge and the acid vein along the back
    edge = place(D, [(u, 2.3 * s) for u in (-5.2, -2.5, 0, 2.5, 5.2)])
    b.append(path('M ' + ' L '.join('%.2f %.2f' % p for p in edge), 'none', hexc((200, 255, 150)), 0.6,
                  ' stroke-linecap="round"'))
    vein = place(D, [(-6.2, -0.6 * s), (6.2, -0.6 * s)])
    b.append(path('M %.2f %.2f L %.2f %.2f' % (vein[0] + vein[1]), 'none', hexc((80, 170, 30)), 0.6,
                  ' stroke-linecap="round"'))
    # the joint
    b.append(circle(8, 8, 2.6, hexc((2, 10, 4))))
    b.append(circle(8, 8, 2.0, 'url(#knob)'))
    return defs, b


def tip(D):
    s = lit_side(D)
    # a pincer: a bulb at the joint, two hooked prongs closing ahead
    bulb = [(-5.5, 0)]
    for i in range(1, 10):
        a = math.pi * i / 10
        bulb.append((-5.5 * math.cos(a) * 0.7 - 0.8, 3.4 * math.sin(a)))
    bulb.append((1.5, 0))
    bulb = bulb + [(u, -v) for u, v in reversed(bulb[1:-1])]
    defs = [lin('shell', *place(D, [(0, 3.5 * s)])[0], *place(D, [(0, -3.5 * s)])[0],
                [(0, (160, 235, 115)), (0.3, (56, 128, 48)), (0.75, (18, 48, 20)), (1, (6, 16, 8))]),
            lin('prong', *place(D, [(0, 0)])[0], *place(D, [(7.8, 0)])[0],
                [(0, (30, 80, 20)), (0.6, (120, 220, 40)), (1, (240, 255, 190))]),
            rad('knob', 8, 8, 2.4, [(0, (250, 255, 200)), (0.45, ACID), (1, (30, 90, 10))], fx=7.2, fy=7.2)]
    b = []
    for side in (1, -1):
        prong = [(-0.5, 1.2 * side), (2.5, 3.8 * side), (5.5, 3.9 * side), (7.8, 1.0 * side),
                 (6.6, 0.9 * side), (4.6, 2.4 * side), (2.2, 2.0 * side), (0.5, 0.2 * side)]
        b.append(path(d_of(place(D, prong)), 'url(#prong)', hexc((4, 16, 4)), 0.55))
    b.append(path(d_of(place(D, bulb)), 'url(#shell)', hexc((2, 10, 4)), 0.7))
    edge = place(D, [(-4.6, 2.2 * s), (-2.2, 2.9 * s), (0.6, 2.0 * s)])
    b.append(path('M ' + ' L '.join('%.2f %.2f' % p for p in edge), 'none', hexc((200, 255, 150)), 0.6,
                  ' stroke-linecap="round"'))
    b.append(circle(8, 8, 2.6, hexc((2, 10, 4))))
    b.append(circle(8, 8, 2.0, 'url(#knob)'))
    for x, y in place(D, [(7.4, 1.1), (7.4, -1.1)]):
        b.append(circle(x, y, 0.7, hexc((240, 255, 200))))
    return defs, b


def main():
    for f, D in sorted(directions(tip=False).items()):
        defs, b = segment(D)
        write('imgspa', 'imgspa_seg%02d.svg' % f, 16, 16, defs, b)
    for t, D in sorted(directions(tip=True).items()):
        defs, b = tip(D)
        write('imgspn', 'imgspn_tip%d.svg' % t, 16, 16, defs, b)


if __name__ == '__main__':
    main()
