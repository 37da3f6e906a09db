#!/usr/bin/env python3
"""Writes the ending's pictures (developer tool; the build uses the SVGs).

    python3 make_ending.py

The planet is an ocean world with drifting cloud bands and a glowing rim,
lit from the upper left; the mothership is a pearl-white VANTROX carrier with
magenta running lights, prow to the left. Both are drawn larger than the game
ever shows them at rest (the ending scales them up to several times their
base size as they fly in), so they stay crisp when enlarged.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import hexc, lin, rad, write  # noqa: E402


def r1(v):
    """The planet is drawn to a tenth of a pixel."""
    return round(v, 1)


def planet():
    S = 192
    C, R = S / 2, S / 2 - 4
    defs = [
        rad('sea', r1(C), r1(C), r1(R * 1.05), [(0, (120, 220, 255)), (0.35, (30, 120, 200)), (0.75, (10, 50, 120)),
                                                (1, (4, 16, 50))], fx=r1(C - R * 0.42), fy=r1(C - R * 0.45)),
        rad('night', r1(C - R * 0.55), r1(C - R * 0.55), r1(R * 2.0),
            [(0, (0, 0, 0), 0), (0.42, (0, 0, 0), 0), (0.7, (0, 0, 12), 0.7), (0.85, (0, 0, 10), 0.93),
             (1, (0, 0, 10), 1)]),
        rad('air', r1(C), r1(C), r1(R + 4), [(0, (120, 230, 255), 0), (0.9, (120, 230, 255), 0),
                                            (0.96, (150, 240, 255), 0.9), (1, (150, 240, 255), 0)]),
        '<clipPath id="ball"><circle cx="%.1f" cy="%.1f" r="%.1f"/></clipPath>' % (C, C, R),
    ]
    b = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#air)"/>' % (C, C, R + 4),
         '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#sea)"/>' % (C, C, R)]
    land = []
    # continents: lumpy shapes along a few latitudes, green lowlands and ochre uplands
    for (ax, ay, sx, sy, rot, col) in ((60, 70, 34, 20, -20, (70, 150, 70)), (120, 60, 24, 14, 15, (90, 160, 70)),
                                       (110, 125, 38, 22, 25, (60, 130, 60)), (45, 140, 20, 12, -35, (80, 150, 70)),
                                       (150, 100, 16, 26, 5, (70, 140, 60))):
        pts = []
        for k in range(18):
            t = 2 * math.pi * k / 18
            r = 1 + 0.22 * math.sin(3 * t + ax) + 0.12 * math.cos(5 * t + ay)
            pts.append((ax + sx * r * math.cos(t), ay + sy * r * math.sin(t)))
        pts = [(ax + (x - ax) * math.cos(math.radians(rot)) - (y - ay) * math.sin(math.radians(rot)),
                ay + (x - ax) * math.sin(math.radians(rot)) + (y - ay) * math.cos(math.radians(rot))) for x, y in pts]
        d = 'M ' + ' L '.join('%.1f %.1f' % p for p in pts) + ' Z'
        land.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2"/>' % (d, hexc(col), hexc((200, 190, 120))))
        land.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="0.8"/>'
                    % (ax + 3, ay - 2, sx * 0.35, sy * 0.3, hexc((170, 150, 90))))
    clouds = []
    for k, (y, amp, wdt, op) in enumerate(((40, 6, 7, 0.75), (78, 8, 5, 0.6), (112, 7, 8, 0.7), (150, 5, 5, 0.55))):
        d = 'M 0 %.1f' % y + ''.join(' Q %.1f %.1f %.1f %.1f' % (
            x + 8 + 5 * math.sin(x * 0.7 + k), y + amp * math.sin(x * 0.37 + 2 * k) * 1.4, x + 16 + 6 * math.sin(x + k),
            y + 3 * math.cos(x * 0.23 + k)) for x in range(0, S, 22))
        clouds.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="%.1f" stroke-linecap="round" '
                      'stroke-dasharray="%d %d" opacity="%.2f"/>' % (d, wdt, 40 + 13 * k, 9 + 4 * k, op))
    b.append('<g clip-path="url(#ball)">%s%s<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#night)"/></g>'
             % (''.join(land), ''.join(clouds), C, C, R))
    b.append('<path d="M %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f" fill="none" stroke="#e8fbff" stroke-width="2.4" '
             'stroke-linecap="round" opacity="0.9"/>' % (C - R * 0.92, C - R * 0.3, R * 0.98, R * 0.98, C + R * 0.2,
                                                         C - R * 0.96))
    write('imged', 'imged_planet.svg', S, S, defs, b)


def mothership():
    W, H = 256, 112
    CY = H / 2
    defs = [
        lin('hull', 0, 10, 0, 102, [(0, (255, 255, 255)), (0.25, (232, 222, 246)), (0.6, (150, 130, 180)),
                                    (1, (50, 34, 70))]),
        lin('deck', 0, 0, 0, 40, [(0, (250, 246, 255)), (1, (140, 120, 170))]),
        rad('eng', 250, 56, 16, [(0, (255, 255, 255)), (0.35, (255, 140, 230)), (1, (120, 0, 90))]),
        rad('heart', 110, 56, 12, [(0, (255, 255, 255)), (0.4, (255, 110, 225)), (1, (150, 0, 110))]),
    ]
    def mirror(pts):
        return pts + [(x, 2 * CY - y) for x, y in reversed(pts)]
    hull = mirror([(2, 56), (30, 44), (70, 30), (130, 22), (196, 20), (236, 28), (252, 40), (252, 56)])
    tower = [(120, 22), (140, 6), (196, 4), (214, 20)]
    b = ['<polygon points="%s" fill="url(#deck)" stroke="#281a36" stroke-width="1.2"/>' % ' '.join('%.1f,%.1f' % p for p in tower),
         '<polygon points="%s" fill="url(#hull)" stroke="#281a36" stroke-width="1.5"/>' % ' '.join('%.1f,%.1f' % p for p in hull)]
    # hangar decks and panel seams
    for x in range(60, 240, 22):
        b.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#6a5488" stroke-width="1.2"/>'
                 % (x, 30 - (x - 60) * 0.04, x + 4, 82 + (x - 60) * 0.04))
    b.append('<rect x="150" y="50" width="76" height="12" rx="3" fill="#2a1838" stroke="#c9b6e6" stroke-width="1"/>')
    for k in range(6):
        b.append('<rect x="%d" y="53" width="8" height="6" rx="1" fill="#ff7ae0"/>' % (154 + 12 * k))
    # magenta running lights along both flanks and the bridge windows
    b.append('<path d="M 12 56 L 70 38 L 200 30 L 244 36" fill="none" stroke="#ff3cd2" stroke-width="2.2"/>')
    b.append('<path d="M 12 56 L 70 74 L 200 82 L 244 76" fill="none" stroke="#c01ea6" stroke-width="2.2"/>')
    b.append('<path d="M 12 56 L 70 38 L 200 30 L 244 36" fill="none" stroke="#ffd6f6" stroke-width="0.8"/>')
    for k in range(7):
        b.append('<rect x="%d" y="10" width="5" height="4" rx="1" fill="#9ff0ff"/>' % (146 + 8 * k))
    b.append('<path d="M 30 44 L 70 30 L 130 22 L 196 20" fill="none" stroke="#ffffff" stroke-width="1.6"/>')
    b.append('<circle cx="110" cy="56" r="13" fill="#3a0c34"/>')
    b.append('<circle cx="110" cy="56" r="11" fill="url(#heart)"/>')
    b.append('<ellipse cx="250" cy="56" rx="5" ry="14" fill="url(#eng)"/>')
    write('imged', 'imged_mothership.svg', W, H, defs, b)


if __name__ == '__main__':
    planet()
    mothership()
