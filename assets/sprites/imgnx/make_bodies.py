#!/usr/bin/env python3
"""Writes the boss characters' body sheets (developer tool; the build uses the SVGs).

    python3 make_bodies.py

Sheets written beside this folder: imgnx (NEX mkII), imgsp (SPINDRAK), imgbk
(BRUMMOK), imgmx (MIREDOX), imgspp (arm stubs), imgvxs / imgvx / imgvxp
(VANTROX's small form, body and barrier plates) and imgnxc (the cores).

Every machine faces LEFT here: the game mirrors it for the player, so the
light, which falls from the upper left on screen, falls from the upper RIGHT
in these files. Each machine has its own silhouette and colour family:
NEX mkII cobalt and silver, SPINDRAK black carapace and acid green, BRUMMOK
violet flesh-metal with teal ribs, MIREDOX sand-bronze with turquoise glass,
VANTROX pearl white with magenta light. The cores glow warm (red through
white) so they read as the weak point on every body; MIREDOX's glow
turquoise, matching its glass.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import hexc, shade, lin, rad, poly, path, circle, ellipse, line, write, mirror_y  # noqa: E402


def core_socket(cx, cy, r, metal, dark):
    """A dark socket with a bevelled rim for the core sprite to sit in."""
    return [circle(cx, cy, r + 1.6, 'url(#rim)'),
            circle(cx, cy, r, hexc(dark)),
            circle(cx, cy, r - 1.2, 'none', hexc(shade(metal, 0.35)), 0.8)]


# --------------------------------------------------------------------------
# NEX mkII: a cobalt battleship, 96 x 64, prow left, twin engines right.
# The core sits in a socket 8 game px ahead of the centre, at (40, 32).

def nex():
    W, H, CY = 96, 64, 32.0
    blue = (60, 110, 235)
    defs = [
        lin('hull', 0, 12, 0, 52, [(0, (150, 195, 255)), (0.28, (70, 125, 245)), (0.62, (28, 58, 170)),
                                    (1, (10, 20, 70))]),
        lin('fin_t', 50, 0, 80, 18, [(0, (190, 215, 255)), (1, (50, 90, 200))]),
        lin('fin_b', 50, 64, 80, 46, [(0, (20, 34, 100)), (1, (40, 70, 170))]),
        lin('band', 0, 27, 0, 37, [(0, (245, 248, 255)), (0.45, (170, 182, 205)), (1, (70, 78, 100))]),
        lin('gun', 0, 0, 0, 1, [(0, (220, 228, 240)), (1, (90, 96, 115))]),
        rad('eng', 92, 32, 8, [(0, (255, 255, 255)), (0.3, (140, 220, 255)), (0.7, (40, 110, 255)),
                                (1, (10, 30, 120))]),
        lin('rim', 30, 22, 50, 42, [(0, (240, 244, 255)), (0.5, (140, 150, 175)), (1, (50, 56, 80))]),
    ]
    hull_top = [(3, 32), (14, 25), (30, 18.5), (58, 15), (80, 18), (91, 23.5), (94, 28)]
    hull = hull_top + mirror_y(hull_top, CY)
    fin_t = [(44, 18), (62, 4), (82, 1.5), (88, 3.5), (80, 18.5)]
    fin_b = mirror_y(fin_t, CY)
    b = []
    # fins behind the hull
    b.append(poly(fin_t, 'url(#fin_t)', hexc((20, 40, 110)), 0.8))
    b.append(poly(fin_b, 'url(#fin_b)', hexc((8, 16, 50)), 0.8))
    b.append(line(60, 6.5, 84, 3.8, hexc((235, 245, 255)), 0.9))  # fin leading edge glint
    b.append(line(52, 14, 64, 5.5, hexc((130, 170, 255)), 0.6))
    # the prow cannons, under the hull's nose
    for gy in (26.5, 37.5):
        b.append('<rect x="0.5" y="%.2f" width="20" height="2.4" rx="1" fill="%s" stroke="%s" stroke-width="0.4"/>'
                 % (gy - 1.2, hexc((200, 208, 225)), hexc((60, 66, 90))))
        b.append('<rect x="0.5" y="%.2f" width="3" height="2.4" rx="1" fill="%s"/>' % (gy - 1.2, hexc((255, 170, 60))))
    b.append(poly(hull, 'url(#hull)', hexc((8, 14, 50)), 1.0))
    # silver armour band along the keel
    band = [(8, 29.5), (70, 28), (88, 29.5), (88, 34.5), (70, 36), (8, 34.5)]
    b.append(poly(band, 'url(#band)', hexc((40, 46, 70)), 0.5))
    # deck plates and panel seams
    b.append(poly([(34, 20), (56, 17), (76, 19.5), (72, 24), (38, 25)], hexc(shade(blue, 1.25)), hexc((20, 40, 120)), 0.5))
    b.append(poly([(58, 19.5), (70, 20.5), (68, 23), (59, 23)], hexc((170, 220, 255)), hexc((30, 60, 140)), 0.4))
    for x in (24, 48, 66, 80):
        b.append(line(x, 20 + (x - 24) * 0.02, x + 1.5, 27.5, hexc((14, 28, 90)), 0.6))
        b.append(line(x, 44 - (x - 24) * 0.02, x + 1.5, 36.5, hexc((6, 12, 45)), 0.6))
    b.append(line(14, 25.2, 30, 19.2, hexc((210, 230, 255)), 0.9))   # lit upper edge
    b.append(line(30, 19.2, 58, 15.7, hexc((190, 215, 255)), 0.9))
    b.append(line(58, 15.7, 80, 18.6, hexc((240, 248, 255)), 1.0))
    # engines: two nozzles glowing blue-white at the stern
    for ey in (24.5, 39.5):
        b.append('<rect x="84" y="%.2f" width="9" height="7" rx="2" fill="%s" stroke="%s" stroke-width="0.5"/>'
                 % (ey - 3.5, hexc((120, 130, 155)), hexc((30, 34, 50))))
        b.append(ellipse(93.2, ey, 2.6, 3.0, 'url(#eng)'))
        b.append(ellipse(93.6, ey, 1.1, 1.6, '#ffffff'))
    # running lights
    for x, y in ((20, 27.4), (74, 21.4)):
        b.append(circle(x, y, 0.9, hexc((255, 220, 120))))
    b += core_socket(40, CY, 8.2, (200, 210, 230), (6, 10, 30))
    write('imgnx', 'imgnx_body.svg', W, H, defs, b)


# --------------------------------------------------------------------------
# SPINDRAK: a black-green carapace, 64 x 64, its front (left) open: the three
# arm stubs form a neck there, and the arms leave from its tip. The core sits
# at (41, 32) in the carapace.

def spindrak():
    W, H = 64, 64
    defs = [
        rad('shell', 48, 20, 30, [(0, (130, 215, 100)), (0.25, (44, 118, 42)), (0.7, (14, 44, 18)),
                                   (1, (4, 14, 6))], fx=52, fy=14),
        lin('mand', 0, 0, 30, 0, [(0, (220, 255, 120)), (0.45, (110, 190, 40)), (1, (24, 60, 18))]),
        lin('rim', 33, 24, 49, 40, [(0, (220, 255, 160)), (0.5, (90, 150, 70)), (1, (20, 40, 20))]),
    ]
    acid = hexc((170, 255, 60))
    b = []
    # mandibles: hooked blades from the carapace's brow and chin, curving forward
    for s in (1, -1):
        y0 = 32 - s * 17
        d = ('M 32 %.1f C 22 %.1f 10 %.1f 2 %.1f C 9 %.1f 18 %.1f 30 %.1f Z'
             % (y0, y0 - s * 5, y0 - s * 2, y0 + s * 8, y0 + s * 3, y0 + s * 4, y0 + s * 8))
        b.append(path(d, 'url(#mand)', hexc((8, 26, 6)), 0.7))
        b.append(path('M 28 %.1f C 20 %.1f 11 %.1f 4 %.1f' % (y0 + s * 1.5, y0 - s * 2.5, y0 - s * 0.5, y0 + s * 6.5),
                      'none', hexc((230, 255, 170)), 0.6))
    # rear spines
    for k, a in enumerate((-62, -31, 0, 31, 62)):
        r0, r1 = 17, 23 - abs(k - 2) * 1.2
        t = math.radians(a)
        base = [(45 + r0 * math.cos(t - 0.16), 32 + r0 * math.sin(t - 0.16)),
                (45 + r1 * math.cos(t), 32 + r1 * math.sin(t)),
                (45 + r0 * math.cos(t + 0.16), 32 + r0 * math.sin(t + 0.16))]
        b.append(poly(base, hexc((34, 80, 28)), hexc((4, 14, 4)), 0.5))
    # the carapace, segmented, with acid veins
    b.append(ellipse(44, 32, 18.5, 24, 'url(#shell)', hexc((4, 14, 6)), 1.0))
    for k, (rx, ry) in enumerate(((13, 20), (8, 14))):
        b.append('<path d="M %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f" fill="none" stroke="%s" stroke-width="0.9"/>'
                 % (46, 32 - ry, rx, ry, 46, 32 + ry, hexc((6, 24, 8))))
    b.append('<path d="M 45 8.6 A 18 23.5 0 0 1 61 24" fill="none" stroke="%s" stroke-width="1.1" '
             'stroke-linecap="round"/>' % hexc((210, 255, 160)))
    for y0 in (13, 51):
        b.append('<path d="M 52 %.1f Q 60 32 52 %.1f" fill="none" stroke="%s" stroke-width="0.8"/>'
                 % (y0, 64 - y0, acid))
    # the brow: a dark socket ring where the neck leaves, with three eyes above it
    b.append(ellipse(27.5, 32, 4.5, 9.5, hexc((6, 20, 8)), hexc((90, 160, 60)), 0.7))
    for ex, ey, r in ((31, 21.5, 1.7), (31, 42.5, 1.7), (34.5, 17.8, 1.2), (34.5, 46.2, 1.2)):
        b.append(circle(ex, ey, r + 0.6, hexc((20, 6, 4))))
        b.append(circle(ex, ey, r, hexc((255, 60, 40))))
        b.append(circle(ex + 0.4, ey - 0.5, r * 0.4, hexc((255, 220, 200))))
    b += core_socket(41, 32, 8.2, (150, 200, 120), (4, 10, 4))
    write('imgsp', 'imgsp_body.svg', W, H, defs, b)


# --------------------------------------------------------------------------
# BRUMMOK: a violet bulb, 96 x 96; its one eye sits at the prow (8, 42),
# shut in this picture (the open eye is a sprite of its own).

def brummok():
    W, H = 96, 96
    defs = [
        rad('flesh', 62, 30, 52, [(0, (235, 170, 255)), (0.22, (160, 80, 210)), (0.6, (80, 26, 120)),
                                   (1, (26, 6, 44))], fx=70, fy=22),
        lin('rib', 0, 0, 0, 1, [(0, (140, 255, 235)), (1, (20, 110, 110))]),
        rad('lid', 9, 41, 9, [(0, (200, 150, 220)), (0.7, (90, 40, 120)), (1, (30, 8, 40))], fx=11, fy=38),
        rad('pod', 0, 0, 1, [(0, (160, 255, 240)), (1, (10, 90, 90))]),
    ]
    teal = hexc((40, 200, 190))
    b = []
    # the bulb: a teardrop, pointed at the eye, broad at the back
    d = ('M 3 42 C 8 24 24 8 50 5 C 76 2 93 20 93 46 C 93 72 78 92 54 92 '
         'C 30 92 10 70 3 42 Z')
    b.append(path(d, 'url(#flesh)', hexc((20, 4, 34)), 1.1))
    # teal ribs wrapping the bulb
    for k, (a, c) in enumerate(((28, 14), (44, 8), (62, 6), (78, 10))):
        b.append('<path d="M %.1f %.1f Q %.1f 48 %.1f %.1f" fill="none" stroke="%s" stroke-width="%.1f" '
                 'stroke-linecap="round" opacity="0.95"/>'
                 % (a, c, a + 14 + k * 2, a, 96 - c - 2, hexc((10, 60, 64)), 3.6))
        b.append('<path d="M %.1f %.1f Q %.1f 48 %.1f %.1f" fill="none" stroke="%s" stroke-width="%.1f" '
                 'stroke-linecap="round"/>' % (a, c, a + 14 + k * 2, a, 96 - c - 2, teal, 1.8))
    # glowing pods between the ribs
    for x, y, r in ((52, 22, 2.6), (70, 30, 3.0), (82, 50, 2.6), (66, 70, 2.8), (46, 76, 2.2), (36, 26, 2.0)):
        b.append(circle(x, y, r + 0.8, hexc((16, 40, 44))))
        b.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, r, hexc((90, 230, 220))))
        b.append(circle(x + 0.6, y - 0.7, r * 0.4, '#ffffff'))
    b.append('<path d="M 50 8 C 70 5 86 16 90 34" fill="none" stroke="%s" stroke-width="1.3" '
             'stroke-linecap="round" opacity="0.9"/>' % hexc((250, 220, 255)))
    # the shut eye at the prow: a heavy lid with a seam
    b.append(ellipse(10, 42, 8.6, 7.4, hexc((24, 6, 34))))
    b.append(ellipse(10, 41.5, 7.8, 6.6, 'url(#lid)', hexc((30, 8, 44)), 0.6))
    b.append('<path d="M 3 42 Q 10 45.5 17.5 42" fill="none" stroke="%s" stroke-width="1.0"/>' % hexc((20, 2, 28)))
    b.append('<path d="M 5 38.5 Q 10 35 15 37" fill="none" stroke="%s" stroke-width="0.7"/>' % hexc((230, 190, 245)))
    write('imgbk', 'imgbk_body.svg', W, H, defs, b)


# --------------------------------------------------------------------------
# MIREDOX: a sand-bronze fortress, 128 x 128, centred; a domed keep with a
# turquoise glass ring round the core (64, 64) and a great rear shell. The
# front (left) stays open: the arm stubs reach out there.

def miredox():
    W, H = 128, 128
    C = 64.0
    defs = [
        rad('keep', 72, 52, 34, [(0, (255, 240, 200)), (0.3, (214, 176, 110)), (0.75, (120, 86, 42)),
                                  (1, (48, 32, 14))], fx=76, fy=46),
        lin('shell', 70, 4, 110, 124, [(0, (240, 214, 150)), (0.35, (180, 140, 80)), (0.8, (90, 62, 28)),
                                        (1, (40, 26, 10))]),
        rad('glass', 64, 64, 24, [(0, (10, 40, 44)), (0.6, (20, 150, 150)), (0.85, (120, 250, 240)),
                                   (1, (20, 120, 120))]),
        lin('rim', 54, 54, 74, 74, [(0, (255, 250, 220)), (0.5, (170, 140, 90)), (1, (60, 44, 20))]),
    ]
    b = []
    # the rear shell: a thick crescent round the back, open to the front
    outer, inner = 60.0, 44.0
    a0, a1 = math.radians(-118), math.radians(118)
    def arc_pts(r, a_from, a_to, n=24):
        return [(C + r * math.cos(a_from + (a_to - a_from) * i / n), C + r * math.sin(a_from + (a_to - a_from) * i / n))
                for i in range(n + 1)]
    crescent = arc_pts(outer, a0, a1) + arc_pts(inner, a1, a0)
    b.append(poly(crescent, 'url(#shell)', hexc((34, 22, 8)), 1.1))
    # armour joints and turquoise vents on the shell
    for deg in (-90, -45, 0, 45, 90):
        t = math.radians(deg)
        b.append(line(C + (inner + 1) * math.cos(t), C + (inner + 1) * math.sin(t),
                      C + (outer - 1) * math.cos(t), C + (outer - 1) * math.sin(t), hexc((50, 34, 12)), 1.0))
    for deg in (-68, -22, 22, 68):
        t = math.radians(deg)
        x, y = C + 52 * math.cos(t), C + 52 * math.sin(t)
        b.append('<rect x="%.2f" y="%.2f" width="7" height="3.2" rx="1.2" transform="rotate(%.1f %.2f %.2f)" '
                 'fill="%s" stroke="%s" stroke-width="0.5"/>' % (x - 3.5, y - 1.6, deg + 90, x, y,
                                                                hexc((60, 230, 220)), hexc((10, 40, 40))))
    b.append('<path d="%s" fill="none" stroke="%s" stroke-width="1.3" stroke-linecap="round"/>'
             % ('M ' + ' L '.join('%.2f %.2f' % p for p in arc_pts(outer - 1.2, math.radians(-112), math.radians(-20), 10)),
                hexc((255, 245, 210))))
    # rivets
    for deg in range(-110, 111, 20):
        t = math.radians(deg)
        b.append(circle(C + 56.5 * math.cos(t), C + 56.5 * math.sin(t), 0.9, hexc((250, 230, 180))))
    # the keep: a dome with a glass ring round the core
    b.append(circle(C, C, 34, 'url(#keep)', hexc((40, 26, 10)), 1.1))
    b.append(circle(C, C, 25, 'url(#glass)', hexc((10, 40, 40)), 0.8))
    for deg in range(0, 360, 45):
        t = math.radians(deg + 22.5)
        b.append(line(C + 16 * math.cos(t), C + 16 * math.sin(t), C + 24.5 * math.cos(t), C + 24.5 * math.sin(t),
                      hexc((30, 80, 70)), 1.0))
    b.append('<path d="M 70 31.5 A 33 33 0 0 1 95 52" fill="none" stroke="%s" stroke-width="1.4" '
             'stroke-linecap="round"/>' % hexc((255, 250, 230)))
    b += core_socket(C, C, 9.0, (230, 200, 140), (20, 12, 4))
    write('imgmx', 'imgmx_body.svg', W, H, defs, b)


# --------------------------------------------------------------------------
# Arm stubs, 8 x 16: one shape (one mask), SPINDRAK's acid-green joint and
# MIREDOX's bronze coupling.

def stubs():
    W, H = 8, 16
    shape = 'M 1 2.5 Q 1 0.5 4 0.5 Q 7 0.5 7 2.5 L 7.5 13.5 Q 7.5 15.5 4 15.5 Q 0.5 15.5 0.5 13.5 Z'
    for name, base, light, dark, band in (
            ('imgspp_spindrak.svg', (40, 110, 40), (190, 255, 140), (6, 24, 8), (170, 255, 60)),
            ('imgspp_miredox.svg', (180, 140, 80), (255, 240, 200), (50, 34, 12), (60, 230, 220))):
        defs = [lin('seg', 0, 0, 8, 0, [(0, dark), (0.45, base), (0.8, light), (1, base)])]
        b = [path(shape, 'url(#seg)', hexc(dark), 0.6),
             '<rect x="0.8" y="6.6" width="6.6" height="2.8" fill="%s"/>' % hexc(band),
             line(5.8, 2, 6.2, 13.5, hexc(light), 0.6)]
        write('imgspp', name, W, H, defs, b)


# --------------------------------------------------------------------------
# VANTROX: the small form, a pearl pod (33 x 32); the body, a pearl-white
# knight of a machine with magenta light (64 x 50); a barrier plate (2 x 6).

def vantrox():
    pearl_defs = lambda cx, cy, r: [
        rad('pearl', cx, cy, r, [(0, (255, 255, 255)), (0.3, (236, 226, 248)), (0.7, (160, 140, 190)),
                                  (1, (60, 40, 80))], fx=cx + r * 0.25, fy=cy - r * 0.35),
        rad('mag', 0, 0, 1, [(0, (255, 255, 255)), (1, (255, 40, 200))]),
    ]
    # the small form: a pointed pod with a magenta seam
    defs = pearl_defs(17, 16, 18)
    b = [path('M 1.5 16 C 6 6 14 2 22 2.5 C 29 3 32 9 32 16 C 32 23 29 29 22 29.5 C 14 30 6 26 1.5 16 Z',
              'url(#pearl)', hexc((50, 30, 70)), 0.8),
         '<path d="M 4 16 C 12 13 22 13 30 16" fill="none" stroke="%s" stroke-width="1.6"/>' % hexc((255, 60, 210)),
         '<path d="M 4 16 C 12 13 22 13 30 16" fill="none" stroke="#ffd0f4" stroke-width="0.6"/>',
         path('M 20 6 C 25 5.5 29 8 30 12', 'none', hexc((255, 255, 255)), 1.0),
         circle(12, 16, 2.2, hexc((255, 90, 220))), circle(11.6, 15.4, 0.9, '#ffffff')]
    write('imgvxs', 'imgvxs_pod.svg', 33, 32, defs, b)

    # the body: swept wings, a lance prow, a magenta heart
    W, H, CY = 64, 50, 25.0
    defs = pearl_defs(38, 18, 30) + [
        lin('wing_t', 30, 0, 50, 20, [(0, (250, 246, 255)), (1, (150, 130, 180))]),
        lin('wing_b', 30, 50, 50, 30, [(0, (50, 34, 70)), (1, (130, 110, 160))]),
        rad('heart', 34, 25, 6, [(0, (255, 255, 255)), (0.4, (255, 120, 230)), (1, (160, 0, 120))]),
    ]
    wing_t = [(22, 21), (40, 2.5), (60, 1), (56, 9), (48, 20)]
    wing_b = mirror_y(wing_t, CY)
    hull_top = [(1, 25), (12, 21.5), (30, 16.5), (50, 15.5), (62, 20)]
    hull = hull_top + mirror_y(hull_top, CY)
    b = [poly(wing_t, 'url(#wing_t)', hexc((60, 40, 80)), 0.7),
         poly(wing_b, 'url(#wing_b)', hexc((30, 16, 44)), 0.7),
         line(40, 3.5, 59, 2, hexc((255, 120, 230)), 0.9),
         line(40, 46.5, 59, 48, hexc((180, 40, 150)), 0.9),
         poly(hull, 'url(#pearl)', hexc((50, 30, 70)), 0.9),
         line(12, 22, 30, 17.3, '#ffffff', 0.8),
         line(30, 17.3, 50, 16.3, hexc((250, 240, 255)), 0.8),
         # magenta light lines along the flanks
         '<path d="M 8 25 L 28 22 L 56 22.5" fill="none" stroke="%s" stroke-width="1.1"/>' % hexc((255, 60, 210)),
         '<path d="M 8 25 L 28 28 L 56 27.5" fill="none" stroke="%s" stroke-width="1.1"/>' % hexc((200, 30, 170)),
         '<rect x="56" y="19" width="7" height="12" rx="2" fill="%s" stroke="%s" stroke-width="0.5"/>'
         % (hexc((120, 100, 150)), hexc((40, 24, 60))),
         ellipse(62.5, 25, 1.4, 4.2, hexc((255, 120, 230))),
         circle(34, 25, 5.2, hexc((40, 10, 40))),
         circle(34, 25, 4.4, 'url(#heart)')]
    write('imgvx', 'imgvx_body.svg', W, H, defs, b)

    defs = [lin('plate', 0, 0, 2, 0, [(0, (255, 120, 230)), (0.5, (255, 255, 255)), (1, (180, 40, 160))])]
    b = ['<rect x="0.1" y="0.2" width="1.8" height="5.6" rx="0.6" fill="url(#plate)"/>']
    write('imgvxp', 'imgvxp_plate.svg', 2, 6, defs, b)


# --------------------------------------------------------------------------
# Cores, 16 x 16: levels 1 (dim ember) to 5 (white-hot), and MIREDOX's
# turquoise levels 2 to 5.

def cores():
    warm = [((120, 20, 20), (60, 6, 10), (20, 2, 4)),
            ((230, 60, 30), (130, 14, 12), (40, 4, 6)),
            ((255, 140, 40), (200, 50, 16), (70, 10, 8)),
            ((255, 220, 90), (250, 130, 30), (120, 30, 10)),
            ((255, 255, 240), (255, 210, 90), (220, 80, 20))]
    cool = [((40, 180, 170), (10, 90, 90), (4, 30, 30)),
            ((90, 240, 230), (20, 150, 150), (6, 50, 50)),
            ((190, 255, 250), (60, 220, 220), (10, 90, 90)),
            ((255, 255, 255), (150, 255, 250), (30, 160, 160))]
    for name, (hot, mid, rim), level in ([('imgnxc_level%d.svg' % (i + 1), c, i + 1) for i, c in enumerate(warm)] +
                                         [('imgnxc_turq%d.svg' % (i + 2), c, i + 2) for i, c in enumerate(cool)]):
        defs = [rad('orb', 8, 8, 7.5, [(0, hot), (0.18 + 0.06 * level, hot), (0.7, mid), (1, rim)], fx=9, fy=7)]
        b = [circle(8, 8, 7.6, hexc(shade(rim, 0.6))),
             circle(8, 8, 7.0, 'url(#orb)'),
             ellipse(9.6, 5.6, 2.2, 1.4, '#ffffff', extra=' opacity="%.2f"' % (0.35 + 0.12 * level))]
        write('imgnxc', name, 16, 16, defs, b)


# --------------------------------------------------------------------------
# NEX mkII's nose shield, 16 x 32, in four states: two cobalt leaves that
# close over a glowing seam (0), part (2), retract (4), or lie broken (6).

def shield():
    W, H, CY = 16, 32, 16.0

    def leaf(sign, gap, length, broken=False):
        """One leaf, above (sign -1) or below (+1) the seam, as a lens slice."""
        pts_l, pts_r = [], []
        n = 10
        for k in range(n + 1):
            t = k / n  # 0 at the seam end, 1 at the outer end
            d = gap / 2 + t * length
            u = min(1.0, d / 16.0)
            y = CY + sign * d
            xl = 1.0 + 6.5 * u * u
            xr = 11.5 + 3.0 * u * u
            if broken and k in (3, 7):
                xl += 2.2
                xr -= 1.6
            pts_l.append((xl, y))
            pts_r.append((xr, y))
        return pts_l + list(reversed(pts_r))

    states = (('imgnxm_closed.svg', 0.0, 16.0, False), ('imgnxm_half.svg', 9.0, 11.5, False),
              ('imgnxm_open.svg', 19.0, 6.5, False), ('imgnxm_broken.svg', 5.0, 10.0, True))
    for name, gap, length, broken in states:
        if broken:
            defs = [lin('leaf', 16, 0, 0, 0, [(0, (40, 44, 60)), (0.5, (90, 96, 120)), (1, (30, 30, 44))])]
        else:
            defs = [lin('leaf', 16, 0, 0, 0, [(0, (40, 70, 170)), (0.35, (110, 160, 255)), (0.7, (50, 90, 220)),
                                              (1, (14, 26, 90))])]
        defs.append(rad('seam', 6, 16, 9, [(0, (255, 255, 255)), (0.35, (120, 220, 255)), (1, (20, 60, 200))]))
        b = []
        if gap < 1:
            b.append(ellipse(6, CY, 4.5, 3.5, 'url(#seam)'))
        for sign in (-1, 1):
            pl = leaf(sign, gap, length, broken)
            b.append(poly(pl, 'url(#leaf)', hexc((10, 16, 50)) if not broken else hexc((16, 16, 24)), 0.6))
            # the lit rim along the leaf's face
            face = pl[:11]
            b.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="0.7"/>'
                     % (' '.join('%.2f,%.2f' % (x + 0.6, y) for x, y in face),
                        hexc((220, 235, 255)) if not broken else hexc((150, 150, 170))))
        if gap < 1:
            b.append(line(2.2, CY, 11, CY, hexc((200, 240, 255)), 1.0))
            b.append(ellipse(5, CY, 2, 1, '#ffffff'))
        if broken:
            for x, y, r in ((4, 12, 1.2), (9, 20.5, 1.0), (6, 17, 0.8)):
                b.append(circle(x, y, r, hexc((255, 200, 90))))
        write('imgnxm', name, W, H, defs, b)


# --------------------------------------------------------------------------
# NEX mkII's bouncing shot, 16 x 16: a violet-blue plasma ball, white-hot
# at the heart, with a dark rim so it reads over fire and over the sea.

def bounce_shot():
    # The ball's edge is a lit blue, its dark rim a ring just inside it: where
    # two balls overlap, the upper one's edge meets the other's blue, not black.
    defs = [rad('ball', 8, 8, 6, [(0, (255, 255, 255)), (0.3, (200, 220, 255)), (0.7, (110, 110, 255)),
                                   (1, (80, 40, 210))], fx=9.2, fy=6.6)]
    b = [circle(8, 8, 7.4, hexc((86, 78, 236))), circle(8, 8, 6.6, hexc((28, 12, 96))),
         circle(8, 8, 6, 'url(#ball)'),
         '<path d="M 4 9.5 A 4.5 4.5 0 0 0 10.8 12" fill="none" stroke="%s" stroke-width="0.8"/>' % hexc((170, 120, 255))]
    write('imgnxcr', 'imgnxcr_ball.svg', 16, 16, defs, b)


if __name__ == '__main__':
    shield()
    bounce_shot()
    nex()
    spindrak()
    brummok()
    miredox()
    stubs()
    vantrox()
    cores()
