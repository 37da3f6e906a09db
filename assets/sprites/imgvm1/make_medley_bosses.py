#!/usr/bin/env python3
"""Writes the sheets of the first two VANTROX MEDLAY bosses (developer tool;
the build uses the SVGs).

    python3 make_medley_bosses.py

Sheets written beside this folder: imgvm1 / imgvm1cr (the first boss and its
core), imgvm3p (the barrier plates), imgvm2 / imgvm2cr / imgvm2p (the second
boss, its cores and wall plates), imgvm2fl (its thruster flames), imgvm2s /
imgvm2a / imgvm2c (its arm: segment, middle piece, claw).

The bosses face LEFT and the game draws them as they are, so the light falls
from the upper LEFT here. They are the VANTROX family: pearl white hulls with
magenta light, dark violet rims; the cores glow white-hot through pink to
crimson so they read as the weak point.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgkit import hexc, lin, rad, poly, path, circle, ellipse, line, write, mirror_y  # noqa: E402

PEARL = [(0, (255, 255, 255)), (0.35, (236, 228, 248)), (0.7, (168, 150, 198)), (1, (70, 52, 96))]
RIM = '#24142e'
MAG = '#ff3cd2'
MAG_HOT = '#ff8ef0'
MAG_DEEP = '#a0107e'


def at(cx, cy, pts):
    return [(cx + x, cy + y) for x, y in pts]


def glow_line(x1, y1, x2, y2, width=1.0):
    """A magenta light strip: a soft wide stroke under a hot thin one."""
    return [line(x1, y1, x2, y2, MAG_DEEP, width + 0.9),
            line(x1, y1, x2, y2, MAG, width),
            line(x1, y1, x2, y2, MAG_HOT, width * 0.4)]


def lens(cx, cy, r):
    return [circle(cx, cy, r + 0.6, RIM), circle(cx, cy, r, 'url(#lens)')]


def socket(cx, cy, r):
    return [circle(cx, cy, r + 1.2, 'url(#bevel)', RIM, 0.6), circle(cx, cy, r, '#1a0820'),
            circle(cx, cy, r - 0.8, 'none', MAG_DEEP, 0.6)]


def lens_defs(name, cx, cy, r):
    return rad(name, cx, cy, r, [(0, (255, 255, 255)), (0.45, (255, 130, 235)), (1, (170, 10, 130))],
               fx=cx - r * 0.35, fy=cy - r * 0.35)


# --------------------------------------------------------------------------
# First boss: a forked battleship, 96 x 64. Its bow splits into two prongs
# with an open channel between them, where the barrier plates hang in front
# of the core socket (2 px ahead of the centre).

def boss1():
    W, H, CX, CY = 96, 64, 48.0, 32.0
    defs = [
        lin('hull', 20, 0, 56, 64, [(0, (255, 255, 255)), (0.3, (234, 224, 248)), (0.62, (150, 130, 184)),
                                     (1, (46, 30, 66))]),
        lin('wing_t', 10, 4, 40, 26, [(0, (255, 255, 255)), (1, (184, 168, 214))]),
        lin('wing_b', 10, 60, 40, 38, [(0, (52, 36, 74)), (1, (120, 100, 150))]),
        lin('prong', 0, 22, 0, 42, [(0, (255, 255, 255)), (0.5, (200, 186, 226)), (1, (80, 62, 108))]),
        lin('spine', 0, 24, 0, 40, [(0, (250, 246, 255)), (0.5, (176, 160, 206)), (1, (70, 54, 96))]),
        lin('engine', 84, 0, 96, 0, [(0, (120, 100, 150)), (1, (40, 26, 60))]),
        lin('channel', 0, 26, 0, 38, [(0, (60, 10, 60)), (0.5, (20, 4, 26)), (1, (60, 10, 60))]),
        rad('bevel', 46, 32, 10, [(0, (255, 255, 255)), (0.6, (190, 176, 216)), (1, (60, 44, 86))], fx=42, fy=27),
        lens_defs('lens', 0, 0, 1),
        rad('nozzle', 95, 32, 10, [(0, (255, 255, 255)), (0.35, (255, 120, 230)), (1, (120, 0, 100))]),
    ]
    # upper outline in offsets from the centre, nose to stern
    upper = [(-46, -5.2), (-48, -8.2), (-45, -11), (-38, -15.5), (-28, -20.5), (-18, -26), (-8, -31.3),
             (6, -31.8), (26, -31), (32, -26.5), (45, -25), (47.6, -20), (46.6, -11), (47.8, -7.5), (47.8, 0)]
    upper = at(CX, CY, upper)
    back = at(CX, CY, [(-12, -5.2)])
    hull = back + upper[:-1] + [upper[-1]] + mirror_y(upper[:-1], CY) + at(CX, CY, [(-12, 5.2)])
    b = []
    b.append(poly(hull, 'url(#hull)', RIM, 1.0))
    # the swept wing armour, lit above and shaded below
    wt = at(CX, CY, [(-40, -14.2), (-18, -24.8), (-8, -29.8), (24, -29.6), (29, -26), (18, -19), (-6, -16.5),
                     (-30, -12.2)])
    b.append(poly(wt, 'url(#wing_t)', hexc((90, 70, 120)), 0.5))
    b.append(poly(mirror_y(wt, CY), 'url(#wing_b)', hexc((30, 18, 44)), 0.5))
    # armour seams across the wings
    for dx in (-24, -10, 6, 18):
        top = -24.5 + (dx + 24) * -0.2 if dx < -8 else -29.4
        b.append(line(CX + dx, CY + top + 1.2, CX + dx + 4, CY - 17, hexc((120, 100, 150)), 0.5))
        b.append(line(CX + dx, CY - top - 1.2, CX + dx + 4, CY + 17, hexc((34, 20, 50)), 0.5))
    # hull plating: lighter and darker plates break the wings into panels
    for s_ in (-1, 1):
        light = s_ < 0
        for pts in ([(-34, 14.5), (-22, 20.5), (-14, 17.5), (-26, 12.6)],
                    [(-10, 23.5), (4, 27.5), (14, 24.5), (2, 19.5)],
                    [(8, 28.8), (22, 28.8), (25, 26), (12, 25.2)]):
            pp = at(CX, CY, [(x, y * s_) for x, y in pts])
            b.append(poly(pp, hexc((246, 240, 255) if light else (96, 78, 124)),
                          hexc((140, 120, 170) if light else (36, 22, 52)), 0.4))
    # a row of lit ports along the upper deck, dim ones below
    for k in range(7):
        px = CX - 26 + k * 5.2
        py = CY - 19.5 - k * 1.05
        b.append('<rect x="%.2f" y="%.2f" width="2.2" height="1.1" rx="0.4" fill="%s"/>' % (px, py, '#fff4fe'))
        b.append('<rect x="%.2f" y="%.2f" width="2.2" height="1.1" rx="0.4" fill="%s"/>'
                 % (px, 2 * CY - py - 1.1, hexc((200, 60, 170))))
    # prongs: bright bars with a light strip each
    for s in (-1, 1):
        pr = at(CX, CY, [(-47.5, 8 * s), (-44, 10.2 * s), (-12, 10.2 * s), (-12, 5.4 * s), (-45.5, 5.4 * s)])
        b.append(poly(pr, 'url(#prong)', RIM, 0.6))
        b += glow_line(CX - 44, CY + 7.6 * s, CX - 14, CY + 7.6 * s, 0.9)
    # the channel's back wall and the rails where the plates hang
    b.append(poly(at(CX, CY, [(-13, -5), (-9, -5), (-9, 5), (-13, 5)]), 'url(#channel)'))
    # raised spine behind the core
    sp = at(CX, CY, [(4, -6.5), (40, -6.5), (44, -4), (44, 4), (40, 6.5), (4, 6.5)])
    b.append(poly(sp, 'url(#spine)', RIM, 0.6))
    b.append(line(CX + 6, CY - 5.6, CX + 39, CY - 5.6, '#ffffff', 0.7))
    for dx in (12, 20, 28, 36):
        b.append(circle(CX + dx, CY - 2.2, 0.9, MAG_HOT))
        b.append(circle(CX + dx, CY + 2.4, 0.8, MAG_DEEP))
    # glowing V from the core out to the wing tips
    b += glow_line(CX + 2, CY - 6, CX + 24, CY - 27, 1.0)
    b += glow_line(CX + 2, CY + 6, CX + 24, CY + 27, 1.0)
    b += glow_line(CX - 36, CY - 16, CX - 10, CY - 27.5, 0.8)
    b += glow_line(CX - 36, CY + 16, CX - 10, CY + 27.5, 0.8)
    # engine block and nozzles at the stern
    b.append(poly(at(CX, CY, [(40, -22), (47.4, -20), (46.4, -11), (47.6, -7.5), (47.6, 7.5), (46.4, 11),
                              (47.4, 20), (40, 22), (38, 12), (38, -12)]), 'url(#engine)', RIM, 0.6))
    for dy in (-16, -4, 4, 16):
        b.append(ellipse(CX + 46.4, CY + dy, 1.5, 2.6, 'url(#nozzle)'))
    # gun lenses where the bolts leave: prong tips and the wing's leading edge
    for s in (-1, 1):
        b += lens(CX - 45.8, CY + 7.8 * s, 1.5)
        b += lens(CX - 24, CY + 22.6 * s, 1.8)
    # a sheen across the upper hull, where the light from the upper left catches it
    b.append(path('M %.2f %.2f L %.2f %.2f L %.2f %.2f L %.2f %.2f Z'
                  % (CX - 30, CY - 18.2, CX - 6, CY - 28.6, CX + 2, CY - 28.4, CX - 24, CY - 17.2),
                  '#ffffff', extra=' opacity="0.55"'))
    # vents on the engine block's sides
    for dy in (-20, 20):
        for k in range(3):
            b.append(line(CX + 33 + k * 2.2, CY + dy - 2.2, CX + 33 + k * 2.2, CY + dy + 2.2, '#1a0820', 0.8))
    # lit leading edges (upper left) and a dark lower rim
    b.append(line(CX - 44.6, CY - 11.2, CX - 28, CY - 20.2, '#ffffff', 0.9))
    b.append(line(CX - 28, CY - 20.2, CX - 8, CY - 30.8, '#ffffff', 0.9))
    b.append(line(CX - 8, CY - 30.8, CX + 24, CY - 30.6, hexc((250, 240, 255)), 0.8))
    b.append(line(CX - 28, CY + 20.4, CX + 24, CY + 30.6, hexc((40, 24, 60)), 0.9))
    # the core socket (the core sprite sits on it)
    b += socket(CX - 2, CY, 8.2)
    write('imgvm1', 'imgvm1_body.svg', W, H, defs, b)


def core_frames(sheet, size, prefix, frames=4, reach=0.62):
    """Frames 1 to `frames`: a pearl iris that opens on a white-hot magenta core;
    `reach`: how far the petals draw back by the last frame before open."""
    c = size / 2.0
    r = size / 2.0 - 0.4
    for f in range(1, frames + 1):
        defs = [
            rad('hot', c, c, r, [(0, (255, 255, 255)), (0.3, (255, 200, 246)), (0.62, (255, 50, 190)),
                                  (1, (120, 0, 60))], fx=c - r * 0.25, fy=c - r * 0.25),
            lin('petal', 0, 0, size, size, [(0, (255, 255, 255)), (0.5, (210, 196, 232)), (1, (80, 60, 110))]),
        ]
        b = [circle(c, c, r, RIM), circle(c, c, r - 0.5, 'url(#hot)')]
        opening = (f - 1) / (frames - 1.0)  # 0 closed .. 1 open
        if f < frames:
            for k in range(6):
                a0 = 2 * math.pi * k / 6
                a1 = a0 + 2 * math.pi / 6
                ri = r * (0.05 + reach * opening)
                pts = [(c + (r - 0.5) * math.cos(a0), c + (r - 0.5) * math.sin(a0)),
                       (c + (r - 0.5) * math.cos(a1), c + (r - 0.5) * math.sin(a1)),
                       (c + ri * math.cos(a1 + 0.5), c + ri * math.sin(a1 + 0.5))]
                b.append(poly(pts, 'url(#petal)', RIM, 0.35))
        else:
            b.append(circle(c, c, r - 0.5, 'none', MAG_HOT, 0.5))
            b.append(ellipse(c - r * 0.3, c - r * 0.35, r * 0.28, r * 0.18, '#ffffff'))
        write(sheet, '%s_%d.svg' % (prefix, f), size, size, defs, b)


def plates():
    """The barrier plates: pearl slabs edged with magenta light."""
    for sheet, name, w, h in (('imgvm3p', 'imgvm3p_bar.svg', 2, 8), ('imgvm3p', 'imgvm3p_block.svg', 4, 4),
                              ('imgvm2p', 'imgvm2p_wall.svg', 2, 10)):
        defs = [lin('slab', 0, 0, w, h, [(0, (255, 255, 255)), (0.5, (206, 192, 230)), (1, (90, 70, 120))])]
        b = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, MAG_DEEP),
             '<rect x="0.3" y="0.3" width="%.1f" height="%.1f" fill="url(#slab)"/>' % (w - 0.6, h - 0.6),
             line(0.3, 0.5, 0.3, h - 0.5, MAG, 0.35)]
        write(sheet, name, w, h, defs, b)


# --------------------------------------------------------------------------
# Second boss: a carrier, 122 x 76. A tall armoured stern, a long lance
# forward, and two jaws that form the core pockets (1 px behind the centre,
# 14 px up and down); the wall plates stand in the pockets' mouths. The
# arms are mounted on top and under the stern (separate sheets).

def boss2():
    W, H, CX, CY = 122, 76, 61.0, 38.0
    defs = [
        lin('stern', 60, 4, 100, 72, [(0, (255, 255, 255)), (0.32, (232, 222, 246)), (0.66, (146, 126, 180)),
                                      (1, (40, 26, 60))]),
        lin('lance', 0, 32, 0, 44, [(0, (255, 255, 255)), (0.45, (206, 192, 230)), (1, (66, 48, 92))]),
        lin('jaw_t', 30, 10, 60, 20, [(0, (255, 255, 255)), (1, (170, 152, 204))]),
        lin('jaw_b', 30, 66, 60, 56, [(0, (48, 32, 70)), (1, (130, 110, 160))]),
        lin('pocket', 40, 0, 68, 0, [(0, (16, 4, 20)), (1, (70, 16, 70))]),
        lin('fin_t', 90, 0, 118, 10, [(0, (250, 246, 255)), (1, (140, 120, 176))]),
        lin('fin_b', 90, 76, 118, 66, [(0, (40, 26, 60)), (1, (110, 90, 140))]),
        lin('deck', 0, 10, 0, 30, [(0, (255, 255, 255)), (1, (190, 176, 216))]),
        rad('bevel', 62, 38, 8, [(0, (255, 255, 255)), (0.6, (190, 176, 216)), (1, (60, 44, 86))], fx=58, fy=33),
        lens_defs('lens', 0, 0, 1),
    ]
    b = []
    # stern fins out to the flame corners
    fin = at(CX, CY, [(30, -29), (44, -36.5), (58, -37.5), (60.5, -33), (58, -27)])
    b.append(poly(fin, 'url(#fin_t)', RIM, 0.7))
    b.append(poly(mirror_y(fin, CY), 'url(#fin_b)', RIM, 0.7))
    # the stern block
    st = at(CX, CY, [(4, -24), (12, -30), (30, -31), (52, -30), (60.5, -24), (60.5, 24), (52, 30), (30, 31),
                     (12, 30), (4, 24)])
    b.append(poly(st, 'url(#stern)', RIM, 1.0))
    # the jaws (outer rails) and the inner rails along the lance
    for s in (-1, 1):
        jaw = at(CX, CY, [(-22, 20 * s), (-19, 25.5 * s), (6, 26 * s), (6, 19.5 * s)])
        b.append(poly(jaw, 'url(#jaw_t)' if s < 0 else 'url(#jaw_b)', RIM, 0.6))
        rail = at(CX, CY, [(-22, 5 * s), (-21, 7.6 * s), (6, 7.6 * s), (6, 5 * s)])
        b.append(poly(rail, 'url(#lance)', RIM, 0.5))
        # pocket back wall behind the core
        b.append(poly(at(CX, CY, [(-6, 7.6 * s), (6, 7.6 * s), (6, 19.6 * s), (-6, 19.6 * s)]), 'url(#pocket)'))
        b += glow_line(CX - 20, CY + 22.8 * s, CX + 4, CY + 22.8 * s, 0.9)
    # the lance
    la = at(CX, CY, [(-60.5, 0), (-54, -3.4), (-20, -5), (8, -5.2), (8, 5.2), (-20, 5), (-54, 3.4)])
    b.append(poly(la, 'url(#lance)', RIM, 0.8))
    b += glow_line(CX - 52, CY, CX + 2, CY, 0.9)
    b += lens(CX - 59, CY, 1.6)
    b.append(line(CX - 54, CY - 2.8, CX - 20, CY - 4.3, '#ffffff', 0.7))
    # deck plating of the stern, with the arm mounts top and bottom
    deck = at(CX, CY, [(10, -27.5), (48, -27), (56, -22), (56, -12), (12, -12)])
    b.append(poly(deck, 'url(#deck)', hexc((100, 80, 130)), 0.5))
    b.append(poly(mirror_y(deck, CY), hexc((110, 92, 140)), hexc((30, 18, 44)), 0.5))
    for dx in (20, 32, 44):
        b.append(line(CX + dx, CY - 27, CX + dx, CY - 12.5, hexc((120, 100, 150)), 0.5))
        b.append(line(CX + dx, CY + 27, CX + dx, CY + 12.5, hexc((30, 18, 44)), 0.5))
    b += glow_line(CX + 10, CY - 9.5, CX + 56, CY - 9.5, 1.0)
    b += glow_line(CX + 10, CY + 9.5, CX + 56, CY + 9.5, 1.0)
    # the reactor vents along the stern's centre
    for dx in (16, 26, 36, 46):
        b.append('<rect x="%.2f" y="%.2f" width="5" height="9" rx="1.4" fill="#1a0820" stroke="%s" stroke-width="0.5"/>'
                 % (CX + dx - 2.5, CY - 4.5, RIM))
        b.append(ellipse(CX + dx, CY, 1.5, 3.2, MAG))
        b.append(ellipse(CX + dx - 0.4, CY - 1.2, 0.6, 1.3, MAG_HOT))
    # arm mounts
    for s in (-1, 1):
        b.append(circle(CX + 20, CY + 27 * s, 3.4, 'url(#bevel)', RIM, 0.6))
        b.append(circle(CX + 20, CY + 27 * s, 1.4, MAG))
    # sockets for the cores
    for s in (-1, 1):
        b += socket(CX + 1, CY + 14 * s, 6.2)
    # lit top edge, dark bottom edge
    b.append(line(CX + 12, CY - 29.6, CX + 52, CY - 28.8, '#ffffff', 0.9))
    b.append(line(CX + 12, CY + 29.6, CX + 52, CY + 28.8, hexc((30, 18, 44)), 0.9))
    write('imgvm2', 'imgvm2_body.svg', W, H, defs, b)


def flames():
    """Set A (pushing left): long plumes; set B: short ones; four flickers each.
    The throat sits left of the centre, where the stern's corner is."""
    for set_index, base in ((0, 'a'), (1, 'b')):
        for f in range(4):
            length = (21 if set_index == 0 else 12) + (1.5, -1.0, 0.6, -1.8)[f]
            width = (5.0 if set_index == 0 else 4.0) + (0.4, -0.3, 0.2, -0.5)[f]
            x0, y0 = 8.0, 15.0
            tip = x0 + length
            defs = [lin('plume', x0, 0, tip, 0, [(0, (255, 255, 255)), (0.2, (255, 180, 244)),
                                                 (0.55, (240, 50, 200)), (1, (110, 0, 110))]),
                    rad('throat', x0 + 1, y0, width * 1.4, [(0, (255, 255, 255)), (0.5, (255, 200, 250)),
                                                            (1, (255, 80, 220))])]
            sway = (0.0, 0.8, -0.6, 0.4)[f]
            outer = ('M %.2f %.2f C %.2f %.2f %.2f %.2f %.2f %.2f C %.2f %.2f %.2f %.2f %.2f %.2f Z'
                     % (x0, y0 - width, x0 + length * 0.45, y0 - width * 1.05, tip - 3, y0 - 1.5 + sway,
                        tip, y0 + sway, tip - 3, y0 + 1.5 + sway, x0 + length * 0.45, y0 + width * 1.05,
                        x0, y0 + width))
            inner = ('M %.2f %.2f C %.2f %.2f %.2f %.2f %.2f %.2f C %.2f %.2f %.2f %.2f %.2f %.2f Z'
                     % (x0, y0 - width * 0.5, x0 + length * 0.3, y0 - width * 0.5, x0 + length * 0.55,
                        y0 + sway * 0.5, x0 + length * 0.6, y0 + sway * 0.5, x0 + length * 0.55, y0 + sway * 0.5,
                        x0 + length * 0.3, y0 + width * 0.5, x0, y0 + width * 0.5))
            b = [path(outer, 'url(#plume)'), path(inner, 'url(#throat)'),
                 ellipse(x0 - 1.2, y0, 2.2, width * 1.05, hexc((120, 96, 150)), RIM, 0.5),
                 ellipse(x0 - 0.6, y0, 1.1, width * 0.75, '#ffffff')]
            write('imgvm2fl', 'imgvm2fl_%s%d.svg' % (base, f), 30, 30, defs, b)


def strut(w, h, shoulder, elbow, thick):
    """An armoured strut from the shoulder hub (right) to the elbow (left)."""
    (ax, ay), (bx, by) = shoulder, elbow
    dx, dy = bx - ax, by - ay
    n = math.hypot(dx, dy)
    nx, ny = -dy / n, dx / n
    t = thick / 2.0
    body = [(ax + nx * t, ay + ny * t), (bx + nx * t * 0.8, by + ny * t * 0.8),
            (bx - nx * t * 0.8, by - ny * t * 0.8), (ax - nx * t, ay - ny * t)]
    defs = [lin('arm', 0, 0, 0, h, [(0, (255, 255, 255)), (0.45, (214, 200, 236)), (1, (70, 52, 96))]),
            rad('bevel', ax, ay, thick * 0.7, [(0, (255, 255, 255)), (0.6, (190, 176, 216)), (1, (60, 44, 86))],
                fx=ax - 1.5, fy=ay - 1.5)]
    b = [poly(body, 'url(#arm)', RIM, 0.7)]
    b += glow_line(ax + (bx - ax) * 0.1, ay + (by - ay) * 0.1, ax + (bx - ax) * 0.85, ay + (by - ay) * 0.85, 0.8)
    b.append(circle(ax, ay, thick * 0.62, 'url(#bevel)', RIM, 0.6))
    b.append(circle(ax, ay, thick * 0.22, MAG))
    b.append(circle(bx, by, thick * 0.45, hexc((150, 130, 182)), RIM, 0.5))
    return defs, b


def arms():
    sizes = ((34, 19), (33, 24), (31, 25), (31, 26))
    ends = (((27, 6.5), (6, 12.5)), ((26, 10.5), (6, 13)), ((24, 15), (6, 9.5)), ((24, 19), (6, 7)))
    for f, ((w, h), (sh, el)) in enumerate(zip(sizes, ends)):
        defs, b = strut(w, h, sh, el, 9.0)
        write('imgvm2s', 'imgvm2s_%d.svg' % f, w, h, defs, b)
    # the middle piece: a forearm whose underside blade folds flat as it opens
    for f, (w, h) in enumerate(((50, 39), (58, 33), (64, 28))):
        cy = h * 0.42
        blade = h - 2 - cy
        defs = [lin('arm', 0, 0, 0, h, [(0, (255, 255, 255)), (0.4, (220, 206, 240)), (1, (64, 46, 90))]),
                lin('blade', 0, cy, 0, h, [(0, (150, 130, 182)), (1, (40, 26, 60))])]
        fore = [(w - 2, cy - 6), (w * 0.45, cy - 5), (2, cy - 2.5), (2, cy + 2.5), (w * 0.45, cy + 5), (w - 2, cy + 6)]
        fin = [(w * 0.78, cy + 4), (w * 0.5, cy + blade), (w * 0.3, cy + blade * 0.75), (w * 0.2, cy + 3)]
        crest = [(w * 0.8, cy - 5.5), (w * 0.55, cy - 5 - (h - 28) * 0.25 - 2), (w * 0.35, cy - 4.2)]
        b = [poly(fin, 'url(#blade)', RIM, 0.6), poly(fore, 'url(#arm)', RIM, 0.8),
             poly(crest, hexc((240, 232, 252)), RIM, 0.5)]
        b += glow_line(w * 0.12, cy, w * 0.86, cy, 0.9)
        b.append(line(w * 0.45, cy - 4.4, w - 3, cy - 5.3, '#ffffff', 0.6))
        b.append(circle(w - 4, cy, 3.6, hexc((170, 150, 200)), RIM, 0.6))
        b.append(circle(w - 4, cy, 1.3, MAG))
        write('imgvm2a', 'imgvm2a_%d.svg' % f, w, h, defs, b)
    # the claw: a pincer opening to the left with an emitter between its jaws
    w, h = 58, 18
    defs = [lin('claw', 0, 0, 0, h, [(0, (255, 255, 255)), (0.45, (212, 198, 234)), (1, (60, 44, 86))]),
            lens_defs('lens', 14, 9, 3)]
    b = [poly([(56, 5), (30, 3.5), (20, 5.5), (30, 9), (56, 13)], hexc((150, 130, 182)), RIM, 0.6)]
    b.append(path('M 34 3.5 C 20 0.5 8 0.8 1 4.8 C 8 5.2 14 6.2 20 8 C 24 7.5 30 6.5 34 7 Z', 'url(#claw)', RIM, 0.7))
    b.append(path('M 34 14.5 C 20 17.5 8 17.2 1 13.2 C 8 12.8 14 11.8 20 10 C 24 10.5 30 11.5 34 11 Z',
                  'url(#claw)', RIM, 0.7))
    b.append(circle(14, 9, 2.6, 'url(#lens)', RIM, 0.4))
    b += glow_line(36, 9, 54, 9, 0.9)
    b.append(line(4, 4.2, 26, 2.4, '#ffffff', 0.6))
    write('imgvm2c', 'imgvm2c_claw.svg', w, h, defs, b)


if __name__ == '__main__':
    boss1()
    core_frames('imgvm1cr', 16, 'imgvm1cr')
    plates()
    boss2()
    core_frames('imgvm2cr', 12, 'imgvm2cr')
    flames()
    arms()
