#!/usr/bin/env python3
"""Writes the crab sheets (developer tool; the build uses the SVGs).

    python3 make_crab.py

Sheets written beside this folder: imgcr (the body), imgcrw (a corridor wall
panel), imgcr0 / imgcr1 / imgcr2 (a leg segment planted, lifted and at the
swing, eight angle frames each) and imgcrc (the claw, eight frames).

The crab is the rush's last machine: gunmetal armour with hazard-orange
stripes and a hot white-orange core between its two plates, so it reads
apart from every boss character; its legs end in orange pincers. The pictures are drawn as the floor side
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
# The crab's own armour sits a step darker than the wall's, so that the core
# is the brightest thing on it; the legs go darker still, between a black rim
# and one lit edge, so that a leg reads in front of another crab's body.
ARMOUR_HI = (160, 170, 184)
ARMOUR = (94, 102, 116)
ARMOUR_DK = (42, 47, 56)
LEG_HI = (176, 186, 200)
LEG = (78, 86, 100)
LEG_DK = (44, 50, 60)
RIM = (8, 9, 12)


# --------------------------------------------------------------------------
# The body, 50 x 44: two domed armour plates, the core glowing in the slot
# between them. Plates reach 20 px either side of the centre (25, 22) and
# 5 to 22 px up and down; the core 8 px either side and 5.5 px up and down.

def body():
    W, H, CX, CY = 50, 44, 25.0, 22.0
    defs = [
        lin('plateT', 0, 0, 14, 20, [(0, ARMOUR_HI), (0.35, ARMOUR), (1, ARMOUR_DK)]),
        lin('plateB', 0, 24, 10, 44, [(0, ARMOUR), (0.5, ARMOUR_DK), (1, (24, 27, 33))]),
        # the chamber between the plates glows with the core's light from end to
        # end, so the core still reads with a leg or a claw across it
        rad('glow', CX, CY, 20, [(0, (255, 214, 110)), (0.3, (255, 140, 30)), (0.7, (170, 46, 6)),
                                 (1, (50, 12, 4))]),
        rad('core', CX - 1.5, CY - 1.2, 8.5, [(0, (255, 255, 255)), (0.3, (255, 250, 206)), (0.6, (255, 206, 90)),
                                              (0.85, (255, 130, 24)), (1, (190, 52, 0))]),
        lin('stripe', 0, 0, 0, 4, [(0, ORANGE_HI), (1, ORANGE_DK)]),
    ]
    b = []
    # the chamber between the plates, a piston at each end
    b.append(rect(3, CY - 6, W - 6, 12, hexc((18, 10, 8)), hexc(RIM), 0.6, 2))
    b.append('<ellipse cx="%.2f" cy="%.2f" rx="19.5" ry="5.4" fill="url(#glow)"/>' % (CX, CY))
    for x in (6.0, 44.0):
        b.append(rect(x - 1.4, CY - 5.2, 2.8, 10.4, hexc(ARMOUR_DK), hexc(RIM), 0.4, 0.8))
        b.append(line(x - 0.5, CY - 4.5, x - 0.5, CY + 4.5, hexc(ARMOUR), 0.5))
    # upper plate: a low dome with a hazard stripe and rivets
    top = [(3, 16.5), (5, 9), (11, 3.5), (19, 0.8), (31, 0.8), (39, 3.5), (45, 9), (47, 16.5), (40, 17),
           (33, 15.5), (17, 15.5), (10, 17)]
    b.append(poly(top, 'url(#plateT)', hexc(RIM), 1.0))
    b.append(poly([(8, 10.5), (14, 6), (36, 6), (42, 10.5), (36, 12), (14, 12)], 'url(#stripe)', hexc(ORANGE_DK), 0.5))
    for k in range(5):  # black chevrons on the stripe
        x = 15 + 5 * k
        b.append(poly([(x, 6.2), (x + 2.2, 6.2), (x + 0.6, 11.8), (x - 1.6, 11.8)], hexc((26, 22, 20))))
    for x in (8, 17, 33, 42):
        b.append(circle(x, 14.2, 0.9, hexc(ARMOUR_HI), hexc(RIM), 0.3))
    b.append('<path d="M 6 9 Q 10 4 19 1.8" fill="none" stroke="%s" stroke-width="1.1" stroke-linecap="round"/>'
             % hexc((206, 214, 226)))
    # lower plate, the upper one turned over, in shadow
    bot = [(x, 2 * CY - y) for x, y in top]
    b.append(poly(bot, 'url(#plateB)', hexc(RIM), 1.0))
    b.append(poly([(8, 33.5), (14, 38), (36, 38), (42, 33.5), (36, 32), (14, 32)], hexc(ORANGE_DK), hexc((90, 30, 0)), 0.5))
    for x in (8, 17, 33, 42):
        b.append(circle(x, 29.8, 0.9, hexc(ARMOUR), hexc(RIM), 0.3))
    b.append(line(10, 28.2, 40, 28.2, hexc((120, 128, 140)), 0.6))
    # the core: white-hot, ringed with light
    b.append('<ellipse cx="%.2f" cy="%.2f" rx="8" ry="5.4" fill="url(#core)" stroke="%s" stroke-width="1"/>'
             % (CX, CY, hexc((255, 244, 180))))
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
# (where the claw hangs), a hinge at each end. Dark steel in a black rim with
# one lit edge: the legs cross the bodies of their own and other crabs.

def strut(name, sheet, w, h, ax, ay, bx, by, thick):
    defs = [
        lin('beam', ax, min(ay, by) - thick, ax + 2, max(ay, by) + thick,
            [(0, LEG_HI), (0.4, LEG), (1, LEG_DK)]),
        rad('hinge', 0.4, 0.4, 0.6, [(0, ORANGE_HI), (0.5, ORANGE), (1, ORANGE_DK)], box=True),
    ]
    dx, dy = bx - ax, by - ay
    n = (dx * dx + dy * dy) ** 0.5 or 1.0
    nx, ny = -dy / n, dx / n  # normal
    t = thick / 2
    quad = [(ax + nx * t, ay + ny * t), (bx + nx * t, by + ny * t), (bx - nx * t, by - ny * t),
            (ax - nx * t, ay - ny * t)]
    b = [poly(quad, 'url(#beam)', hexc(RIM), 1.2)]
    # the lit edge, toward the upper left, and a dark groove along the other side
    side = 1 if ny < 0 or (ny == 0 and nx < 0) else -1
    e = t * 0.5 * side
    b.append(line(ax + nx * e, ay + ny * e, bx + nx * e, by + ny * e, hexc(LEG_HI), 0.9))
    g = -t * 0.35 * side
    b.append(line(ax + nx * g, ay + ny * g, bx + nx * g, by + ny * g, hexc(RIM), 0.8))
    for (x, y, r) in ((ax, ay, thick * 0.6), (bx, by, thick * 0.6)):
        b.append(circle(x, y, r, hexc(LEG), hexc(RIM), 0.9))
        b.append(circle(x - r * 0.15, y - r * 0.15, r * 0.62, 'none', hexc(LEG_HI), 0.6))
        b.append(circle(x, y, r * 0.45, 'url(#hinge)'))
    write(sheet, name, w, h, defs, b)


def segments():
    lines0, lines1, lines2 = [], [], []
    for f in range(8):
        strut('seg0_%d.svg' % f, 'imgcr0', SET0_W[f], 36, SET0_AX[f], 6, 5, 30, 7.0)
        h1 = 20 if f == 7 else 21
        strut('seg1_%d.svg' % f, 'imgcr1', SET1_W[f], h1, SET1_AX[f], 6, 5, SET1_BY[f], 6.0)
        strut('seg2_%d.svg' % f, 'imgcr2', SET1_W[f], 20, SET2_AX[f], 14, 5, 6, 6.0)
        for ls, sheet in ((lines0, 'seg0'), (lines1, 'seg1'), (lines2, 'seg2')):
            ls.append('%d pic  %s_%d.svg' % (2 * f, sheet, f))
            ls.append('%d mask %d' % (2 * f + 1, 2 * f))
    manifest('imgcr0', 'Crab leg segment of a planted leg, 36 px tall; angle frame f at 2f, its mask at 2f + 1.',
             lines0)
    manifest('imgcr1', 'Crab leg segment of a lifted leg; angle frame f at 2f, its mask at 2f + 1.', lines1)
    manifest('imgcr2', 'Crab leg segment at the swing; angle frame f at 2f, its mask at 2f + 1.', lines2)


# --------------------------------------------------------------------------
# The claw, 61 px tall: the leg's last joint hanging from its hinge at the top,
# slim where it may hang across the body's core, down to an orange pincer whose
# two fingers close on the floor, black-tipped.

def claws():
    lines = []
    for f in range(8):
        w, h = CLAW_W[f], 61
        cx = w / 2.0
        defs = [
            lin('shaft', 0, 0, w, 0, [(0, LEG_HI), (0.45, LEG), (1, LEG_DK)]),
            lin('hand', 0, 34, w, 52, [(0, ORANGE_HI), (0.4, ORANGE), (1, ORANGE_DK)]),
            lin('finger', 0, 45, 0, 61, [(0, ORANGE_HI), (0.35, ORANGE), (0.72, ORANGE_DK), (1, (26, 10, 4))]),
        ]
        b = []
        # the upper joint, slim, and the knee
        b.append(poly([(cx - 2.3, 5), (cx + 2.3, 5), (cx + 3.2, 27), (cx - 3.2, 27)], 'url(#shaft)', hexc(RIM), 1.0))
        b.append(line(cx - 1.2, 7, cx - 1.8, 25.5, hexc(LEG_HI), 0.7))
        b.append('<ellipse cx="%.2f" cy="28.5" rx="3.9" ry="2.1" fill="%s" stroke="%s" stroke-width="0.9"/>'
                 % (cx, hexc(LEG_DK), hexc(RIM)))
        # the wrist, widening into the hand
        b.append(poly([(cx - 3.4, 30), (cx + 3.4, 30), (w - 0.8, 37), (0.8, 37)], 'url(#shaft)', hexc(RIM), 1.0))
        b.append('<path d="M 0.8 36 L %.2f 36 Q %.2f 41 %.2f 47 L 0.6 47 Q 0.2 41 0.8 36 Z" fill="url(#hand)" '
                 'stroke="%s" stroke-width="1" stroke-linejoin="round"/>' % (w - 0.8, w - 0.2, w - 0.6, hexc(RIM)))
        b.append('<path d="M 2.1 38 Q 1.7 41 2.1 44" fill="none" stroke="%s" stroke-width="0.9" '
                 'stroke-linecap="round"/>' % hexc((255, 236, 196)))
        # two hooked fingers bowed wide apart, their black tips closing on the floor
        for m in (1, -1):
            def X(x):
                return x if m == 1 else w - x
            fing = [(X(0.6), 45.5), (X(cx - 0.2), 45.5), (X(3.6), 48), (X(2.6), 51.5), (X(2.7), 55.2), (X(3.5), 58.2),
                    (X(cx - 0.9), 60.9), (X(2.4), 60), (X(0.9), 57), (X(0.2), 52.5)]
            b.append(poly(fing, 'url(#finger)', hexc(RIM), 0.9))
        b.append(circle(cx, 3.4, 2.9, hexc(LEG_DK), hexc(RIM), 0.8))
        b.append(circle(cx, 3.4, 1.2, hexc(ORANGE)))
        write('imgcrc', 'claw_%d.svg' % f, w, h, defs, b)
        lines.append('%d pic  claw_%d.svg' % (2 * f, f))
        lines.append('%d mask %d' % (2 * f + 1, 2 * f))
    manifest('imgcrc', 'Crab claw, 61 px tall, hinge at the top; angle frame f at 2f, its mask at 2f + 1.', lines)


if __name__ == '__main__':
    body()
    wall()
    segments()
    claws()
