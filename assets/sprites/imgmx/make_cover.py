#!/usr/bin/env python3
"""Writes MIREDOX's cover and muzzle glow into the imgmx sheet (developer
tool; the build uses the SVGs). The body (imgmx 0/1) comes from
imgnx/make_bodies.py.

    python3 make_cover.py

imgmx 2, 4, 6: the cover, 128 x 128, centred on the body: three glass
shields in bronze frames, 120 degrees apart. The game shows the eight phases
with these three pictures and their mirror images; picture 2 has its shields
centred at 30 degrees (clockwise from ahead-right on screen), 4 at 15 and
6 at 0, which is where the mirrored phases want them too, within 2 degrees.
Each shield spans the 48 degrees and the radii (33 to 67 game px) of the
ray points that block and grind.
imgmx 8: the muzzle glow, 32 x 32, a turquoise flare pointing up (the game
mirrors it downward for the lower launch phase).
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgkit import circle, hexc, lin, path, rad, write  # noqa: E402

C = 64.0


def arc(r, a0, a1, n=14):
    return [(C + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             C + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def sector(r0, r1, a0, a1):
    pts = arc(r1, a0, a1) + arc(r0, a1, a0)
    return 'M ' + ' L '.join('%.2f %.2f' % p for p in pts) + ' Z'


def polar(r, a):
    return C + r * math.cos(math.radians(a)), C + r * math.sin(math.radians(a))


def shield(k, c):
    """One shield centred at angle c; gradients named by k."""
    # light from the upper left: the frame's lit side faces (-1, -1)
    lx, ly = polar(62, 225)
    dx, dy = polar(62, 45)
    defs = [lin('frame%d' % k, lx, ly, dx, dy, [(0, (255, 236, 180)), (0.4, (196, 154, 88)), (0.8, (104, 72, 32)),
                                               (1, (50, 32, 12))]),
            rad('glass%d' % k, *polar(50, c - 8), 16, [(0, (230, 255, 250)), (0.25, (110, 245, 235)),
                                                      (0.7, (24, 160, 160)), (1, (8, 70, 76))],
                *polar(53, c - 14))]
    b = [path(sector(36, 63, c - 26, c + 26), 'url(#frame%d)' % k, hexc((40, 24, 8)), 1.0),
         path(sector(40, 59, c - 21, c + 21), hexc((10, 40, 44)), None),
         path(sector(41, 58, c - 20, c + 20), 'url(#glass%d)' % k, None)]
    # a mullion down the middle of the pane and glints on the glass
    b.append('<path d="M %.2f %.2f L %.2f %.2f" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>'
             % (polar(40.5, c) + polar(58.5, c) + (hexc((120, 88, 40)),)))
    b.append('<path d="M %.2f %.2f L %.2f %.2f" stroke="%s" stroke-width="0.6" stroke-linecap="round"/>'
             % (polar(41, c - 0.8) + polar(58, c - 0.8) + (hexc((255, 240, 200)),)))
    glint = arc(55.5, c - 17, c - 6, 6)
    b.append('<path d="M %s" fill="none" stroke="#ffffff" stroke-width="1.1" stroke-linecap="round"/>'
             % ' L '.join('%.2f %.2f' % p for p in glint))
    # the frame's outer highlight and four rivets
    hi = arc(61.8, c - 24, c + 24, 12)
    b.append('<path d="M %s" fill="none" stroke="%s" stroke-width="0.9" stroke-linecap="round" opacity="0.9"/>'
             % (' L '.join('%.2f %.2f' % p for p in hi), hexc((255, 245, 210))))
    for r, a in ((38, c - 23.5), (38, c + 23.5), (61, c - 24), (61, c + 24)):
        b.append(circle(*polar(r, a), 0.9, hexc((255, 232, 170)), hexc((60, 40, 14)), 0.4))
    return defs, b


def cover(index, c0):
    defs, body = [], []
    for k in range(3):
        d, b = shield(k, c0 + 120 * k)
        defs += d
        body += b
    write('imgmx', 'imgmx_cover%d.svg' % index, 128, 128, defs, body)


def muzzle():
    defs = [rad('flare', 16, 19, 15, [(0, (255, 255, 255)), (0.25, (200, 255, 250)), (0.6, (40, 220, 215)),
                                      (1, (6, 90, 100))], fx=16, fy=17),
            rad('core', 16, 18, 6, [(0, (255, 255, 255)), (0.6, (230, 255, 250)), (1, (120, 250, 240))])]
    flame = 'M 16 1 C 19 9 27 14 27 21 C 27 27.5 22 31 16 31 C 10 31 5 27.5 5 21 C 5 14 13 9 16 1 Z'
    b = [path(flame, 'url(#flare)', hexc((4, 40, 46)), 0.9)]
    for a in (-60, -120, -20, -160):
        t = math.radians(a)
        b.append('<path d="M %.2f %.2f L %.2f %.2f" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>'
                 % (16 + 7 * math.cos(t), 20 + 7 * math.sin(t), 16 + 12 * math.cos(t), 20 + 12 * math.sin(t),
                    hexc((220, 255, 250))))
    b.append('<ellipse cx="16" cy="19.5" rx="5.5" ry="7" fill="url(#core)"/>')
    write('imgmx', 'imgmx_muzzle.svg', 32, 32, defs, b)


if __name__ == '__main__':
    cover(2, 30)
    cover(4, 15)
    cover(6, 0)
    muzzle()
