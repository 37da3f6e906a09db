#!/usr/bin/env python3
"""Writes the crab sheets (developer tool; the build uses the SVGs).

    python3 make_crab.py

Sheets written beside this folder: imgcr (the body), imgcrw (a corridor wall
panel), imgcr0 / imgcr1 / imgcr2 (a leg segment planted, lifted and at the
swing, eight angle frames each) and imgcrc (the claw, eight frames).

The crab is the rush's last machine: gunmetal armour with hazard-orange
stripes and a hot white-orange core between its two plates, so it reads
apart from every boss character. The pictures are drawn as the floor side
sees them (feet down); the game mirrors them for the ceiling side and for
legs right of the body. Light falls from the upper left.

The joints of every segment sit where the game's joint table places them:
joint A at (jointAX, jointAY), joint B at (5, jointBY), in picture pixels.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import hexc, lin, rad, poly, rect, circle, line, write, manifest  # noqa: E402

SET0_AX = [61, 52, 44, 36, 28, 20, 12, 7]
SET1_AX = [66, 58, 51, 43, 34, 22, 14, 6]
SET1_BY = [15, 15, 16, 16, 16, 16, 16, 16]
SET2_AX = [65, 58, 50, 42, 34, 22, 14, 6]
SET0_W = [66, 58, 50, 42, 34, 26, 18, 12]
SET1_W = [71, 64, 56, 48, 40, 28, 20, 12]
CLAW_W = [11, 11, 10, 11, 10, 11, 10, 10]

STEEL_HI = (200, 210, 222)
STEEL = (112, 122, 136)
STEEL_DK = (52, 58, 68)
STEEL_EDGE = (22, 25, 30)
ORANGE = (255, 128, 20)
ORANGE_HI = (255, 206, 120)
ORANGE_DK = (150, 56, 0)


# --------------------------------------------------------------------------
# The body, 50 x 44: two domed armour plates, the core glowing in the slot
# between them. Plates reach 20 px either side of the centre (25, 22) and
# 5 to 22 px up and down; the core 8 px either side and 5.5 px up and down.

def body():
    W, H, CX, CY = 50, 44, 25.0, 22.0
    defs = [
        lin('plateT', 0, 0, 14, 20, [(0, STEEL_HI), (0.35, STEEL), (1, STEEL_DK)]),
        lin('plateB', 0, 24, 10, 44, [(0, STEEL), (0.5, STEEL_DK), (1, (30, 34, 40))]),
        lin('slot', 0, 16, 0, 28, [(0, (10, 10, 12)), (0.5, (40, 30, 26)), (1, (8, 8, 10))]),
        rad('core', CX - 1.5, CY - 1.2, 8.5, [(0, (255, 255, 240)), (0.25, (255, 236, 150)), (0.55, ORANGE),
                                              (0.85, (190, 40, 0)), (1, (80, 10, 0))]),
        rad('glow', CX, CY, 12, [(0, (255, 140, 40)), (1, (30, 12, 6))]),
        lin('stripe', 0, 0, 0, 4, [(0, ORANGE_HI), (1, ORANGE_DK)]),
    ]
    b = []
    # the slot between the plates: pistons either side of the core
    b.append(rect(3, CY - 6, W - 6, 12, 'url(#slot)', hexc(STEEL_EDGE), 0.6, 2))
    for x in (6.5, 11.5, 38.5, 43.5):
        b.append(rect(x - 1.4, CY - 5.2, 2.8, 10.4, hexc((70, 76, 86)), hexc(STEEL_EDGE), 0.4, 0.8))
        b.append(line(x - 0.5, CY - 4.5, x - 0.5, CY + 4.5, hexc((170, 180, 192)), 0.5))
    b.append(circle(CX, CY, 10.5, 'url(#glow)'))
    # upper plate: a low dome with a hazard stripe and rivets
    top = [(3, 16.5), (5, 9), (11, 3.5), (19, 0.8), (31, 0.8), (39, 3.5), (45, 9), (47, 16.5), (40, 17),
           (33, 15.5), (17, 15.5), (10, 17)]
    b.append(poly(top, 'url(#plateT)', hexc(STEEL_EDGE), 1.0))
    b.append(poly([(8, 10.5), (14, 6), (36, 6), (42, 10.5), (36, 12), (14, 12)], 'url(#stripe)', hexc(ORANGE_DK), 0.5))
    for k in range(5):  # black chevrons on the stripe
        x = 15 + 5 * k
        b.append(poly([(x, 6.2), (x + 2.2, 6.2), (x + 0.6, 11.8), (x - 1.6, 11.8)], hexc((26, 22, 20))))
    for x in (8, 17, 33, 42):
        b.append(circle(x, 14.2, 0.9, hexc(STEEL_HI), hexc(STEEL_EDGE), 0.3))
    b.append('<path d="M 6 9 Q 10 4 19 1.8" fill="none" stroke="%s" stroke-width="1.1" stroke-linecap="round"/>'
             % hexc((240, 246, 255)))
    # lower plate, the upper one turned over, in shadow
    bot = [(x, 2 * CY - y) for x, y in top]
    b.append(poly(bot, 'url(#plateB)', hexc(STEEL_EDGE), 1.0))
    b.append(poly([(8, 33.5), (14, 38), (36, 38), (42, 33.5), (36, 32), (14, 32)], hexc(ORANGE_DK), hexc((90, 30, 0)), 0.5))
    for x in (8, 17, 33, 42):
        b.append(circle(x, 29.8, 0.9, hexc((130, 140, 152)), hexc(STEEL_EDGE), 0.3))
    b.append(line(10, 28.2, 40, 28.2, hexc((150, 160, 172)), 0.6))
    # the core
    b.append('<ellipse cx="%.2f" cy="%.2f" rx="8" ry="5.4" fill="url(#core)" stroke="%s" stroke-width="0.6"/>'
             % (CX, CY, hexc((110, 30, 0))))
    b.append('<ellipse cx="%.2f" cy="%.2f" rx="2.6" ry="1.3" fill="#ffffff"/>' % (CX - 2.5, CY - 2))
    write('imgcr', 'imgcr_body.svg', W, H, defs, b)
    manifest('imgcr', 'The crab body, 50 x 44: two armour plates, the core between them.',
             ['0 pic  imgcr_body.svg', '1 mask 0'])


# --------------------------------------------------------------------------
# A wall panel, 120 x 80: the corridor floor, its walking surface on top.
# The game mirrors it for the ceiling. 120 px repeats without a seam.

def wall():
    W, H = 120, 80
    defs = [
        lin('deck', 0, 0, 0, 10, [(0, (230, 236, 244)), (0.25, (150, 160, 172)), (1, (60, 66, 76))]),
        lin('hull', 0, 10, 0, 80, [(0, (86, 94, 106)), (0.5, (50, 56, 66)), (1, (20, 22, 28))]),
        lin('plate', 0, 0, 30, 30, [(0, (120, 130, 144)), (1, (56, 62, 72))]),
        lin('haz', 0, 10, 0, 17, [(0, ORANGE_HI), (0.4, ORANGE), (1, ORANGE_DK)]),
    ]
    b = [rect(0, 0, W, H, 'url(#hull)')]
    # the deck rail the claws stand on
    b.append(rect(0, 0, W, 10, 'url(#deck)'))
    b.append(line(0, 1.0, W, 1.0, '#ffffff', 1.2, cap='butt'))
    b.append(line(0, 9.6, W, 9.6, hexc(STEEL_EDGE), 0.8, cap='butt'))
    for x in range(0, W, 12):
        b.append(rect(x + 3, 3.5, 6, 3, hexc((40, 44, 52)), None, 0, 1))
    # a hazard stripe under the deck
    b.append(rect(0, 10, W, 7, 'url(#haz)'))
    for k in range(-1, 12):
        x = 10 * k
        b.append(poly([(x + 2, 10), (x + 7, 10), (x + 4, 17), (x - 1, 17)], hexc((24, 20, 18))))
    b.append(line(0, 17.4, W, 17.4, hexc(STEEL_EDGE), 0.8, cap='butt'))
    # two bolted armour plates per panel, with a seam between
    for x0 in (2, 62):
        b.append(rect(x0, 21, 56, 26, 'url(#plate)', hexc(STEEL_EDGE), 0.8, 2))
        b.append(line(x0 + 2, 22.2, x0 + 54, 22.2, hexc((200, 208, 220)), 0.7))
        b.append(line(x0 + 1.2, 23, x0 + 1.2, 45, hexc((170, 178, 190)), 0.6))
        for bx in (x0 + 4, x0 + 52):
            for by in (25, 43):
                b.append(circle(bx, by, 1.2, hexc((170, 178, 190)), hexc(STEEL_EDGE), 0.4))
        b.append(rect(x0 + 14, 29, 28, 10, hexc((34, 38, 46)), hexc((16, 18, 22)), 0.6, 1))
        for k in range(4):  # vents
            b.append(line(x0 + 17 + 7 * k, 31, x0 + 17 + 7 * k, 37, hexc((255, 120, 30)), 1.2))
    # the deep hull: ribs fading into the dark
    for x in (0, 30, 60, 90):
        b.append(rect(x + 12, 50, 6, 30, hexc((40, 44, 52)), hexc((16, 18, 22)), 0.6))
        b.append(line(x + 13, 51, x + 13, 79, hexc((96, 104, 116)), 0.6))
    b.append(line(0, 50, W, 50, hexc((100, 108, 120)), 0.8, cap='butt'))
    write('imgcrw', 'imgcrw_panel.svg', W, H, defs, b)
    manifest('imgcrw', 'A crab corridor wall panel, 120 x 80, the floor as drawn; mirrored for the ceiling.',
             ['0 pic  imgcrw_panel.svg', '1 mask 0'])


# --------------------------------------------------------------------------
# Leg segments: a hydraulic strut from joint A (the hip side) to joint B
# (where the claw hangs), a hinge disc at each end.

def strut(name, sheet, w, h, ax, ay, bx, by, thick, tint):
    defs = [
        lin('beam', ax, min(ay, by) - thick, ax + 2, max(ay, by) + thick,
            [(0, STEEL_HI), (0.45, STEEL), (1, STEEL_DK)]),
        rad('hinge', 0.4, 0.4, 0.6, [(0, ORANGE_HI), (0.5, ORANGE), (1, ORANGE_DK)], box=True),
    ]
    dx, dy = bx - ax, by - ay
    n = (dx * dx + dy * dy) ** 0.5 or 1.0
    nx, ny = -dy / n, dx / n  # normal
    t = thick / 2
    quad = [(ax + nx * t, ay + ny * t), (bx + nx * t, by + ny * t), (bx - nx * t, by - ny * t),
            (ax - nx * t, ay - ny * t)]
    b = [poly(quad, 'url(#beam)', hexc(STEEL_EDGE), 0.9)]
    # the lit edge, toward the upper left
    side = 1 if ny < 0 or (ny == 0 and nx < 0) else -1
    e = t * 0.55 * side
    b.append(line(ax + nx * e, ay + ny * e, bx + nx * e, by + ny * e, hexc((236, 242, 250)), 0.8))
    # the orange hydraulic line along the strut
    b.append(line(ax - nx * t * 0.35, ay - ny * t * 0.35, bx - nx * t * 0.35, by - ny * t * 0.35, hexc(tint), 1.1))
    for (x, y, r) in ((ax, ay, thick * 0.62), (bx, by, thick * 0.62)):
        b.append(circle(x, y, r, hexc(STEEL_DK), hexc(STEEL_EDGE), 0.7))
        b.append(circle(x, y, r * 0.55, 'url(#hinge)'))
        b.append(circle(x - r * 0.3, y - r * 0.3, r * 0.2, '#ffffff'))
    write(sheet, name, w, h, defs, b)


def segments():
    lines0, lines1, lines2 = [], [], []
    for f in range(8):
        strut('seg0_%d.svg' % f, 'imgcr0', SET0_W[f], 36, SET0_AX[f], 6, 5, 30, 7.5, ORANGE)
        h1 = 20 if f == 7 else 21
        strut('seg1_%d.svg' % f, 'imgcr1', SET1_W[f], h1, SET1_AX[f], 6, 5, SET1_BY[f], 7.0, ORANGE)
        strut('seg2_%d.svg' % f, 'imgcr2', SET1_W[f], 20, SET2_AX[f], 14, 5, 6, 7.0, ORANGE_HI)
        for ls, sheet in ((lines0, 'seg0'), (lines1, 'seg1'), (lines2, 'seg2')):
            ls.append('%d pic  %s_%d.svg' % (2 * f, sheet, f))
            ls.append('%d mask %d' % (2 * f + 1, 2 * f))
    manifest('imgcr0', 'Crab leg segment of a planted leg, 36 px tall; angle frame f at 2f, its mask at 2f + 1.',
             lines0)
    manifest('imgcr1', 'Crab leg segment of a lifted leg; angle frame f at 2f, its mask at 2f + 1.', lines1)
    manifest('imgcr2', 'Crab leg segment at the swing; angle frame f at 2f, its mask at 2f + 1.', lines2)


# --------------------------------------------------------------------------
# The claw, 61 px tall: a piston leg hanging from its hinge at the top to a
# pointed, orange-tipped foot at the bottom.

def claws():
    lines = []
    for f in range(8):
        w, h = CLAW_W[f], 61
        cx = w / 2.0
        defs = [
            lin('shaft', 0, 0, w, 0, [(0, STEEL_HI), (0.4, STEEL), (1, STEEL_DK)]),
            lin('foot', 0, 44, w, 61, [(0, ORANGE_HI), (0.45, ORANGE), (1, ORANGE_DK)]),
        ]
        b = []
        # upper sleeve, the piston rod, the lower sleeve, the pointed foot
        b.append(rect(0.6, 0.6, w - 1.2, 18, 'url(#shaft)', hexc(STEEL_EDGE), 0.7, 2))
        b.append(rect(cx - 1.3, 18, 2.6, 10, hexc((210, 218, 228)), hexc(STEEL_EDGE), 0.4))
        b.append(rect(0.8, 27, w - 1.6, 18, 'url(#shaft)', hexc(STEEL_EDGE), 0.7, 1.5))
        b.append(rect(1.4, 30, w - 2.8, 2.4, hexc(ORANGE), None))
        b.append(poly([(0.4, 45), (w - 0.4, 45), (w - 1.0, 52), (cx + 0.8, 60.6), (cx - 0.8, 60.6), (1.0, 52)],
                      'url(#foot)', hexc((90, 30, 0)), 0.7))
        b.append(line(1.8, 2.5, 1.8, 17, hexc((240, 246, 255)), 0.8))
        b.append(line(2.0, 28.5, 2.0, 43.5, hexc((230, 238, 248)), 0.7))
        b.append(line(1.8, 46.5, cx - 0.5, 58.5, hexc((255, 236, 190)), 0.7))
        b.append(circle(cx, 4.5, 2.2, hexc(STEEL_DK), hexc(STEEL_EDGE), 0.5))
        b.append(circle(cx, 4.5, 1.1, hexc(ORANGE), None))
        write('imgcrc', 'claw_%d.svg' % f, w, h, defs, b)
        lines.append('%d pic  claw_%d.svg' % (2 * f, f))
        lines.append('%d mask %d' % (2 * f + 1, 2 * f))
    manifest('imgcrc', 'Crab claw, 61 px tall, hinge at the top; angle frame f at 2f, its mask at 2f + 1.', lines)


if __name__ == '__main__':
    body()
    wall()
    segments()
    claws()
