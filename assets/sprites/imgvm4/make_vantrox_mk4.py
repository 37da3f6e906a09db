#!/usr/bin/env python3
"""Writes the sheets of the fourth and last VANTROX MEDLAY boss (developer
tool; the build uses the SVGs).

    python3 make_vantrox_mk4.py

Sheets written beside this folder: imgvm4 (the hull, 139 x 72), imgvm4s (the
upper and lower side sections, 139 x 54), imgvm4c (the two arm cannons,
61 x 15) and imgvm4p (the wall plate, 1 x 8).

The boss faces LEFT, light from the upper left. The family's pearl white and
magenta light, on the largest frame of the four: a stepped dreadnought hull
with twin core sockets, and two crescent-shaped side sections that carry a
core each and dock the cannons at their noses.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(SPRITES, 'imgvm1'))
sys.path.insert(0, SPRITES)
from svgkit import hexc, lin, rad, poly, circle, ellipse, line, write, mirror_y  # noqa: E402
from make_medley_bosses import RIM, MAG_HOT, MAG_DEEP, glow_line, lens, lens_defs, socket  # noqa: E402

DARK = (46, 30, 66)


def flip(points, h):
    return [(x, h - y) for x, y in points]


def hull():
    W, H, CX, CY = 139, 72, 69.5, 36.0
    defs = [
        lin('hull', 30, 0, 70, 72, [(0, (255, 255, 255)), (0.28, (236, 228, 248)), (0.6, (156, 136, 190)),
                                     (1, DARK)]),
        lin('deck', 0, 0, 0, 20, [(0, (255, 255, 255)), (1, (190, 176, 218))]),
        lin('keel', 0, 52, 0, 72, [(0, (110, 92, 140)), (1, (36, 22, 52))]),
        lin('prow', 0, 24, 0, 48, [(0, (255, 255, 255)), (0.5, (196, 182, 224)), (1, (70, 52, 96))]),
        lin('engine', 120, 0, 139, 0, [(0, (120, 100, 150)), (1, (36, 22, 54))]),
        rad('bevel', 55, 11, 9, [(0, (255, 255, 255)), (0.6, (190, 176, 216)), (1, (60, 44, 86))], fx=52, fy=8),
        lens_defs('lens', 0, 0, 1),
        lin('barrel', 0, 0, 0, 1, [(0, (255, 255, 255)), (0.4, (222, 210, 242)), (1, (96, 76, 128))], box=True),
        rad('nozzle', 138, 36, 10, [(0, (255, 255, 255)), (0.35, (255, 120, 230)), (1, (120, 0, 100))]),
    ]
    # upper outline from the prow tip to the stern's centre line (game px)
    upper = [(0.5, 30), (2, 27), (12, 24), (30, 22), (35, 17), (45, 14), (48, 8), (56, 3), (63, 1.2), (100, 1.2),
             (108, 5), (118, 8), (125, 12), (138, 14), (138.5, 25), (134, 30), (138.5, 34), (138.5, 36)]
    outline = upper + mirror_y(upper, CY)[1:]
    b = [poly(outline, 'url(#hull)', RIM, 1.0)]
    # the raised command deck and its dark underside
    deck = [(46, 9), (57, 3.6), (99, 3.6), (106, 7), (104, 12), (50, 12)]
    b.append(poly(deck, 'url(#deck)', hexc((110, 90, 140)), 0.5))
    b.append(poly(flip(deck, H), 'url(#keel)', hexc((30, 18, 44)), 0.5))
    # the long prow ram between the core sockets
    ram = [(1.5, 33), (12, 30.5), (60, 31.5), (84, 33), (84, 39), (60, 40.5), (12, 41.5), (1.5, 39)]
    b.append(poly(ram, 'url(#prow)', RIM, 0.6))
    b += glow_line(6, 36, 80, 36, 1.0)
    # armour plates: light above, dark below
    for pts in ([(14, 23.5), (30, 21.6), (34, 26), (16, 27.5)], [(66, 14.5), (96, 14.5), (98, 20), (70, 20)],
                [(102, 12), (120, 12.5), (122, 20), (104, 19)]):
        b.append(poly(pts, hexc((246, 240, 255)), hexc((140, 120, 170)), 0.4))
        b.append(poly(flip(pts, H), hexc((92, 74, 120)), hexc((36, 22, 52)), 0.4))
    # a row of lit ports along the deck and dim ones under the keel
    for k in range(8):
        px = 60 + k * 5
        b.append('<rect x="%.2f" y="6.2" width="2.4" height="1.2" rx="0.4" fill="#fff4fe"/>' % px)
        b.append('<rect x="%.2f" y="64.6" width="2.4" height="1.2" rx="0.4" fill="%s"/>'
                 % (px, hexc((200, 60, 170))))
    # magenta light veins from the sockets back to the engines
    for s in (-1, 1):
        b += glow_line(64, CY + 25 * s, 104, CY + 20 * s, 0.9)
        b += glow_line(36, CY + 19 * s, 46, CY + 24 * s, 0.7)
        b += glow_line(108, CY + 10 * s, 124, CY + 14 * s, 0.8)
    # the engine block and its four nozzles
    eng = [(124, 12.5), (137.5, 14.5), (138, 25), (133.5, 30), (133.5, 42), (138, 47), (137.5, 57.5), (124, 59.5),
           (120, 46), (120, 26)]
    b.append(poly(eng, 'url(#engine)', RIM, 0.6))
    for dy in (-18, -8, 8, 18):
        b.append(ellipse(137, CY + dy, 1.6, 3.0, 'url(#nozzle)'))
    # a gun barrel forward of each socket: pearl, lit along its top, a magenta muzzle
    for s in (-1, 1):
        y = CY + 25.3 * s if s < 0 else CY + 26 * s
        b.append('<rect x="16" y="%.2f" width="32" height="3.4" rx="1" fill="url(#barrel)" stroke="%s" '
                 'stroke-width="0.6"/>' % (y - 1.7, RIM))
        b.append(line(18, y - 0.9, 46, y - 0.9, '#ffffff', 0.7))
        for x in (27, 38):
            b.append('<rect x="%.2f" y="%.2f" width="1.6" height="4.2" fill="%s" stroke="%s" stroke-width="0.4"/>'
                     % (x, y - 2.1, hexc((150, 130, 182)), RIM))
        b.append(ellipse(16.4, y, 1.1, 1.6, MAG_HOT, RIM, 0.4))
    # twin core sockets (the cores sit on them) and the gun lenses
    b += socket(55.5, 10.7, 7.6)
    b += socket(55.5, 62.0, 7.6)
    for s in (-1, 1):
        b += lens(2.6, CY + 4.5 * s, 1.4)
        b += lens(13, CY + 11 * s, 1.6)
    # lit leading edges and a sheen across the upper hull
    b.append(line(2, 27, 30, 22, '#ffffff', 0.9))
    b.append(line(35, 17, 56, 3, '#ffffff', 0.9))
    b.append(line(63, 1.4, 100, 1.4, hexc((250, 240, 255)), 0.8))
    b.append(line(2, 45, 30, 50, hexc((40, 24, 60)), 0.9))
    b.append(poly([(66, 3.2), (92, 3.2), (80, 9.5), (60, 9.5)], '#ffffff', extra=' opacity="0.5"'))
    write('imgvm4', 'imgvm4_hull.svg', W, H, defs, b)


def section(lower):
    """The upper side section (its body-facing side down); lower mirrors it."""
    W, H = 139, 54
    cy = 27.0

    def f(pts):
        return flip(pts, H) if lower else pts

    defs = [
        lin('sec', 20, 0 if not lower else H, 60, H if not lower else 0,
            [(0, (255, 255, 255)), (0.3, (234, 226, 248)), (0.65, (150, 130, 184)), (1, DARK)]),
        lin('blade', 0, 30, 0, 54, [(0, (200, 186, 226)), (1, (60, 44, 86))]),
        rad('bevel', 0, 0, 8, [(0, (255, 255, 255)), (0.6, (190, 176, 216)), (1, (60, 44, 86))], fx=-2, fy=-2),
        lens_defs('lens', 0, 0, 1),
    ]
    # a crescent: a spine along the top, the cannon mount at the nose (left),
    # and a long blade sweeping back underneath toward the hull
    body = [(1, 14), (10, 10), (26, 8), (40, 3), (62, 2.5), (76, 6), (84, 12), (94, 16), (104, 22), (118, 28),
            (138, 32), (137, 40), (118, 42), (100, 46), (84, 51), (70, 51), (60, 47), (40, 45), (22, 42), (10, 39),
            (6, 32), (14, 28), (8, 22), (1, 20)]
    b = [poly(f(body), 'url(#sec)', RIM, 0.9)]
    blade = [(34, 40), (60, 44), (84, 48), (100, 44), (118, 40), (128, 39), (110, 37), (90, 40), (60, 39)]
    b.append(poly(f(blade), 'url(#blade)', hexc((40, 26, 60)), 0.5))
    # the cannon mount: a dark collar the cannon docks into
    b.append(poly(f([(1, 14), (10, 10), (14, 12), (14, 20), (8, 22), (1, 20)]), hexc((70, 52, 96)), RIM, 0.6))
    # light veins and panel seams
    y0 = 12 if not lower else H - 12
    b += glow_line(14, y0 + (2 if not lower else -2), 64, y0 + (-5 if not lower else 5), 0.9)
    b += glow_line(40, 38 if not lower else H - 38, 112, 36 if not lower else H - 36, 0.8)
    for x in (30, 46, 70, 92):
        ya, yb = (10, 30) if not lower else (H - 10, H - 30)
        b.append(line(x, ya, x + 3, yb, hexc((120, 100, 150)), 0.5))
    # the lit spine and a dark lower rim
    b.append(line(*(f([(10, 10), (26, 8)])[0] + f([(10, 10), (26, 8)])[1]), '#ffffff', 0.9))
    b.append(line(*(f([(40, 3), (62, 2.5)])[0] + f([(40, 3), (62, 2.5)])[1]), '#ffffff', 0.9))
    # the side core's socket at the nose (the core sits on it)
    b += socket(3.5, 23.7 if not lower else 31.0, 6.4)
    write('imgvm4s', 'imgvm4s_%s.svg' % ('lower' if lower else 'upper'), W, H, defs, b)


def cannon(arm):
    """An arm cannon, muzzle left, its tether socket at the right end."""
    W, H = 61, 15
    cy = 7.5
    defs = [lin('gun', 0, 0 if arm == 0 else H, 0, H if arm == 0 else 0,
                [(0, (255, 255, 255)), (0.45, (214, 200, 236)), (1, (60, 44, 86))]),
            rad('tether', 58, cy, 5, [(0, (255, 255, 255)), (0.4, (120, 240, 255)), (1, (0, 60, 200))]),
            lens_defs('lens', 3, cy, 3)]
    barrel = [(1, 5), (20, 4), (26, 1.5), (48, 1.5), (56, 4), (60, 6), (60, 9), (56, 11), (48, 13.5), (26, 13.5),
              (20, 11), (1, 10)]
    fin = [(30, 13.5), (44, 13.5), (48, 14.8), (34, 14.8)]
    if arm == 1:
        fin = flip(fin, H)
    b = [poly(barrel, 'url(#gun)', RIM, 0.7), poly(fin, hexc((90, 70, 120)), RIM, 0.4)]
    b += glow_line(8, cy, 44, cy, 0.9)
    b.append(circle(3, cy, 2.4, 'url(#lens)', RIM, 0.4))
    b.append(circle(56, cy, 3.2, 'url(#tether)', RIM, 0.5))
    y = 2.2 if arm == 0 else H - 2.2
    b.append(line(27, y, 47, y, '#ffffff', 0.6))
    write('imgvm4c', 'imgvm4c_arm%d.svg' % arm, W, H, defs, b)


def plate():
    w, h = 1, 8
    defs = [lin('slab', 0, 0, 0, h, [(0, (255, 255, 255)), (0.5, (206, 192, 230)), (1, (90, 70, 120))])]
    b = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, MAG_DEEP),
         '<rect x="0.15" y="0.3" width="0.7" height="%.1f" fill="url(#slab)"/>' % (h - 0.6)]
    write('imgvm4p', 'imgvm4p_wall.svg', w, h, defs, b)


if __name__ == '__main__':
    hull()
    section(False)
    section(True)
    cannon(0)
    cannon(1)
    plate()
