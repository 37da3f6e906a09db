#!/usr/bin/env python3
"""Writes the rush's carrier and pickup sheets (developer tool; the build uses the SVGs).

    python3 make_rush.py

imgzb: a carrier drone, 16 x 16, materialising in five stages: a cyan
spark, a wire ring, the frame, the plated hull, and the complete drone with
its hot red eye (the eye says: it will dive at you). imgit: the weapon
pickups, capsules with their letter, L (string laser, blue), R (ripple,
green) and M (missiles, orange), each bright and dim for the blink.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import svgkit  # noqa: E402
from svgkit import lin, rad, runs  # noqa: E402


def write(sheet, name, body, defs=()):
    svgkit.write(sheet, name, 16, 16, defs, body)


HULL = [rad('hull', 9, 6, 8, [(0, '#d8dde8'), (0.5, '#8a94aa'), (1, '#3a4050')]),
        rad('eye', 8, 8, 3, [(0, '#ffffff'), (0.35, '#ffd040'), (1, '#e01010')])]

WINGS = '<path d="M 8 1 L 10 5 L 15 8 L 10 11 L 8 15 L 6 11 L 1 8 L 6 5 Z" fill="%s" stroke="%s" stroke-width="0.7"/>'


def carrier():
    # stage 1: a spark
    write('imgzb', 'imgzb_1.svg', '<circle cx="8" cy="8" r="2.2" fill="#9ff6ff"/><circle cx="8" cy="8" r="1" fill="#ffffff"/>'
          '<path d="M 8 3.5 L 8 12.5 M 3.5 8 L 12.5 8" stroke="#9ff6ff" stroke-width="0.8"/>')
    # stage 2: a wire ring
    write('imgzb', 'imgzb_2.svg', '<circle cx="8" cy="8" r="5" fill="none" stroke="#7fe8ff" stroke-width="1.2"/>'
          '<circle cx="8" cy="8" r="1.6" fill="#ffffff"/>')
    # stage 3: the wire frame of the hull
    write('imgzb', 'imgzb_3.svg', WINGS % ('none', '#7fe8ff') + '<circle cx="8" cy="8" r="2.4" fill="none" stroke="#bff6ff" stroke-width="0.9"/>')
    # stage 4: the plated hull, eye still dark
    write('imgzb', 'imgzb_4.svg', WINGS % ('url(#hull)', '#7fe8ff') + '<circle cx="8" cy="8" r="2.6" fill="#30101a"/>', HULL)
    # stage 5: complete
    write('imgzb', 'imgzb_5.svg', WINGS % ('url(#hull)', '#c8d0e0') +
          '<circle cx="8" cy="8" r="3" fill="#14161c"/><circle cx="8" cy="8" r="2.4" fill="url(#eye)"/>'
          '<path d="M 8.6 2.4 L 9.8 5.2 L 13.6 7.6" fill="none" stroke="#f2f6ff" stroke-width="0.6"/>', HULL)


# The pickups' letters, drawn on the pixel grid (a stem two pixels wide) so they
# stay sharp at play size: (left column, rows top to bottom).
GLYPHS = {
    'L': (5, ['XX...', 'XX...', 'XX...', 'XX...', 'XX...', 'XXXXX', 'XXXXX']),
    'R': (5, ['XXXXX.', 'XX..XX', 'XX..XX', 'XXXXX.', 'XX.XX.', 'XX..XX', 'XX..XX']),
    'M': (4, ['XX...XX', 'XXX.XXX', 'XXXXXXX', 'XX.X.XX', 'XX...XX', 'XX...XX', 'XX...XX']),
}
GLYPH_TOP = 4


def glyph_path(letter):
    x0, rows = GLYPHS[letter]
    return ''.join('M%d %dh%dv1h-%dz' % (x0 + s, GLYPH_TOP + r, n, n) for r, s, n in runs(rows))


def pickups():
    for r, (letter, light, base, dark) in enumerate((('L', '#b8dcff', '#2f7bff', '#0a2a80'),
                                                     ('R', '#c8ffb8', '#2fcf3a', '#0a5a14'),
                                                     ('M', '#ffc884', '#ff8a1a', '#803000'))):
        for k, bright in ((1, True), (2, False)):
            top, mid, low = (light, base, dark) if bright else (base, dark, '#000000')
            defs = [lin('cap', 0, 2, 0, 14, [(0, top), (0.5, mid), (1, low)])]
            d = glyph_path(letter)
            body = [
                '<rect x="1" y="2.5" width="14" height="11" rx="5.5" fill="url(#cap)" stroke="%s" stroke-width="0.8"/>'
                % ('#ffffff' if bright else light),
                '<path d="M 2.3 9 Q 2 6.2 3.6 4.4" fill="none" stroke="#ffffff" stroke-width="0.9" opacity="%.1f" '
                'stroke-linecap="round"/>' % (0.9 if bright else 0.3),
                # the letter, a black outline one pixel wide all round it
                '<path d="%s" fill="#000000" stroke="#000000" stroke-width="2" stroke-linejoin="miter"/>' % d,
                '<path d="%s" fill="%s"/>' % (d, '#ffffff' if bright else light),
            ]
            write('imgit', 'imgit_%s%d.svg' % (letter.lower(), k), body, defs)


if __name__ == '__main__':
    carrier()
    pickups()
