#!/usr/bin/env python3
"""Writes the sheets of the third VANTROX MEDLAY boss (developer tool; the
build uses the SVGs).

    python3 make_vantrox_mk3.py

Sheets written beside this folder: imgvm3 (the body), imgvm3cr (its cores,
five frames), imgvm3a (an arm), imgvm3cn (a side piece, five frames),
imgvm3n (the nose) and imgvm3f (a jaw). The game mirrors the lower arm and
jaw and the upper side piece; the boss faces LEFT, lit from the upper left.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), 'imgvm1'))
sys.path.insert(0, os.path.dirname(HERE))
from svgkit import hexc, lin, rad, poly, path, circle, ellipse, line, write, mirror_y  # noqa: E402
from make_medley_bosses import RIM, MAG_HOT, MAG_DEEP, core_frames, at, glow_line, socket, lens_defs  # noqa: E402

PEARL = [(0, (255, 255, 255)), (0.35, (236, 228, 248)), (0.7, (168, 150, 198)), (1, (70, 52, 96))]
DARK = [(0, (120, 100, 150)), (1, (34, 20, 50))]


def body():
    """The hull, 128 x 89: a heavy wedge with the core bay in front and the
    engine block behind; the jaws close over its front half."""
    W, H, CX, CY = 128, 89, 64.0, 44.5
    defs = [lin('hull', 30, 0, 70, 89, PEARL), lin('engine', 100, 0, 128, 0, DARK),
            lin('bay', 0, 20, 0, 69, [(0, (70, 20, 70)), (0.5, (22, 6, 28)), (1, (70, 20, 70))]),
            rad('bevel', 50, 44, 14, [(0, (255, 255, 255)), (0.6, (190, 176, 216)), (1, (60, 44, 86))], fx=44, fy=36),
            lens_defs('lens', 0, 0, 1),
            rad('nozzle', 126, 44, 12, [(0, (255, 255, 255)), (0.35, (255, 120, 230)), (1, (120, 0, 100))])]
    upper = at(CX, CY, [(-50, -8), (-42, -20), (-24, -30), (0, -38), (26, -43), (46, -42), (58, -34),
                        (62, -20), (63, 0)])
    hull = upper + mirror_y(upper[:-1], CY)
    b = [poly(hull, 'url(#hull)', RIM, 1.0)]
    # the core bay: a dark recess the cores and plates sit in
    bay = at(CX, CY, [(-46, -7), (-34, -18), (-12, -19), (2, -8), (2, 8), (-12, 19), (-34, 18), (-46, 7)])
    b.append(poly(bay, 'url(#bay)', MAG_DEEP, 0.7))
    # armour plates of the upper deck, lit, and of the lower, in shadow
    for s in (-1, 1):
        light = s < 0
        for pts in ([(6, 22), (24, 30), (40, 32), (22, 22)], [(-20, 24), (-4, 30), (4, 26), (-12, 21)],
                    [(30, 22), (48, 28), (54, 22), (40, 18)]):
            b.append(poly(at(CX, CY, [(x, y * s) for x, y in pts]),
                          hexc((246, 240, 255) if light else (96, 78, 124)),
                          hexc((140, 120, 170) if light else (36, 22, 52)), 0.4))
        b += glow_line(CX + 4, CY + 10 * s, CX + 44, CY + 16 * s, 1.0)
        b += glow_line(CX - 30, CY + 24 * s, CX + 20, CY + 38 * s, 0.8)
    # engine block and nozzles
    b.append(poly(at(CX, CY, [(46, -30), (60, -28), (63, -10), (63, 10), (60, 28), (46, 30), (44, 0)]),
                  'url(#engine)', RIM, 0.6))
    for dy in (-20, -8, 8, 20):
        b.append(ellipse(CX + 61.5, CY + dy, 1.6, 3.2, 'url(#nozzle)'))
    # sockets of the three cores and a ring of ports
    b += socket(CX - 22.3, CY - 12, 5.4)
    b += socket(CX - 22.3, CY + 12, 5.4)
    b += socket(CX - 6, CY, 5.4)
    for k in range(6):
        b.append(circle(CX + 14 + k * 5, CY - 3, 0.9, MAG_HOT))
        b.append(circle(CX + 14 + k * 5, CY + 3, 0.8, MAG_DEEP))
    b.append(line(CX - 42, CY - 20, CX - 24, CY - 30, '#ffffff', 0.9))
    b.append(line(CX - 24, CY - 30, CX + 26, CY - 43, '#ffffff', 0.8))
    b.append(line(CX - 24, CY + 30, CX + 46, CY + 42, hexc((40, 24, 60)), 0.9))
    b.append(path('M %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f Z'
                  % (CX - 36, CY - 22, CX + 4, CY - 36, CX + 14, CY - 36, CX - 28, CY - 21),
                  '#ffffff', extra=' opacity="0.5"'))
    write('imgvm3', 'imgvm3_body.svg', W, H, defs, b)


def cores():
    """Frames 1 to 5: a pearl iris opening on a white-hot magenta core."""
    core_frames('imgvm3cr', 14, 'imgvm3cr', frames=5, reach=0.7)


def arm():
    """The upper arm, 32 x 28: a hooked strut that swings out with the jaws."""
    w, h = 32, 28
    defs = [lin('arm', 0, 0, 0, h, PEARL)]
    b = [path('M 30 24 C 24 12 14 4 3 3 C 1 6 2 9 5 10 C 12 11 18 16 22 26 Z', 'url(#arm)', RIM, 0.7)]
    b.append(circle(26, 23, 3.6, hexc((150, 130, 182)), RIM, 0.6))
    b.append(circle(26, 23, 1.6, MAG_HOT))
    b += glow_line(8, 6.5, 22, 16, 0.7)
    b.append(line(4, 3.6, 14, 5, '#ffffff', 0.6))
    write('imgvm3a', 'imgvm3a_arm.svg', w, h, defs, b)


def side_pieces():
    """Five frames, 13 x 13: a vane (lower side) that fans open."""
    for f in range(5):
        defs = [lin('vane', 0, 0, 13, 13, PEARL), lens_defs('lens', 6.5, 4, 2)]
        spread = f / 4.0
        b = []
        for k in (-1, 0, 1):
            a = math.pi / 2 + k * (0.15 + 0.55 * spread)
            tip = (6.5 + 6 * math.cos(a), 4 + 8.5 * math.sin(a))
            b.append(poly([(5, 4), (8, 4), tip], 'url(#vane)', RIM, 0.45))
        b.append(circle(6.5, 4, 2.6, 'url(#lens)', RIM, 0.45))
        b.append(circle(6.5, 4, 1.1 + 0.6 * spread, MAG_HOT))
        write('imgvm3cn', 'imgvm3cn_%d.svg' % f, 13, 13, defs, b)


def nose():
    """The nose, 84 x 18: a long lance with a lit spine, tip to the left."""
    w, h = 84, 18
    defs = [lin('lance', 0, 0, 0, h, PEARL), lens_defs('lens', 8, 9, 2)]
    b = [poly([(0.5, 9), (14, 4), (60, 2.5), (83.5, 5), (83.5, 13), (60, 15.5), (14, 14)], 'url(#lance)', RIM, 0.8)]
    for x in (24, 40, 56):
        b.append(line(x, 3.4, x + 2, 14.6, hexc((120, 100, 150)), 0.5))
    b += glow_line(12, 9, 80, 9, 1.0)
    b.append(circle(8, 9, 2.2, 'url(#lens)', RIM, 0.4))
    b.append(line(14, 4.4, 60, 3, '#ffffff', 0.7))
    write('imgvm3n', 'imgvm3n_nose.svg', w, h, defs, b)


def jaw():
    """The upper jaw, 173 x 44: a thick toothed blade in front (left) and a
    hinge bar running back along its lower edge; the lower jaw mirrors it."""
    w, h = 173, 44
    defs = [lin('jaw', 0, 0, 0, h, PEARL), lin('under', 0, 30, 0, 44, DARK)]
    blade = [(0.5, 26), (10, 14), (30, 6), (60, 1.5), (82, 1), (88, 8), (84, 18), (92, 26), (172, 30),
             (172.5, 40), (120, 43.5), (86, 43), (70, 38), (40, 37), (14, 33)]
    b = [poly(blade, 'url(#jaw)', RIM, 0.9)]
    b.append(poly([(14, 33), (40, 37), (70, 38), (86, 43), (120, 43.5), (172.5, 40), (172, 36), (120, 39),
                   (86, 39), (70, 34), (40, 33)], 'url(#under)'))
    # teeth along the inner edge
    for k in range(9):
        x = 10 + k * 8
        b.append(poly([(x, 34 + k * 0.4), (x + 4, 41), (x + 6, 35 + k * 0.4)], hexc((236, 228, 248)), RIM, 0.4))
    b += glow_line(8, 25, 82, 10, 1.1)
    b += glow_line(94, 31, 168, 34, 0.9)
    for x in (30, 50, 70):
        b.append(line(x, 8, x - 4, 34, hexc((140, 120, 170)), 0.5))
    b.append(line(10, 14, 60, 2, '#ffffff', 0.9))
    b.append(circle(150, 36, 3, hexc((150, 130, 182)), RIM, 0.5))
    b.append(circle(150, 36, 1.3, MAG_HOT))
    write('imgvm3f', 'imgvm3f_jaw.svg', w, h, defs, b)


if __name__ == '__main__':
    body()
    cores()
    arm()
    side_pieces()
    nose()
    jaw()
