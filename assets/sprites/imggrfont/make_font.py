#!/usr/bin/env python3
"""Writes the six glyph sheets of the bitmap font (sheet1_white.svg .. sheet6_yellow_red.svg).

Developer tool: run it after editing a glyph, commit the SVGs it writes. The build does not run it.

Each sheet is 240 x 240: ten rows of ten 24 x 24 cells, codes 32..131 in order.
Glyphs are drawn on a 3-pixel grid (7 x 7 units for capitals), so strokes are 3 or 6 pixels
wide and every edge falls on a whole pixel. Every sheet draws the same shapes, only the
colours differ, so one mask (the union of glyph and shadow) serves all six.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import lin, runs, write  # noqa: E402

UNIT = 3          # pixels per glyph grid unit
CELL = 24         # cell size in pixels
GLYPH_TOP = 1     # top pixel of a capital inside its cell
SHADOW = 2        # drop shadow offset, down-right, in pixels

# Each glyph: 7 rows of equal width ('X' ink, '.' blank), the row order top to bottom.
# Narrow glyphs are centred in the cell.
G = {}


def glyph(ch, *rows):
    assert len(rows) == 7, ch
    w = len(rows[0])
    assert all(len(r) == w for r in rows), ch
    G[ch] = rows


B = '.' * 7

glyph('!', 'XX', 'XX', 'XX', 'XX', 'XX', '..', 'XX')
glyph('"', 'XX.XX', 'XX.XX', 'X..X.', '.....', '.....', '.....', '.....')
glyph('#', '.XX.XX.', '.XX.XX.', 'XXXXXXX', '.XX.XX.', 'XXXXXXX', '.XX.XX.', '.XX.XX.')
glyph('$', '...X...', '.XXXXXX', 'XX.X...', '.XXXXX.', '...X.XX', 'XXXXXX.', '...X...')
glyph('%', 'XX...XX', 'XX..XX.', '...XX..', '..XX...', '.XX....', 'XX..XX.', 'X...XX.')
glyph('&', '.XXX...', 'XX.XX..', 'XX.XX..', '.XXX...', 'XX.XX.X', 'XX..XX.', '.XXX.XX')
glyph("'", 'XX', 'XX', 'X.', '..', '..', '..', '..')
glyph('(', '..XX', '.XX.', 'XX..', 'XX..', 'XX..', '.XX.', '..XX')
glyph(')', 'XX..', '.XX.', '..XX', '..XX', '..XX', '.XX.', 'XX..')
glyph('*', B, '.XX.XX.', '..XXX..', 'XXXXXXX', '..XXX..', '.XX.XX.', B)
glyph('+', '......', '..XX..', '..XX..', 'XXXXXX', '..XX..', '..XX..', '......')
glyph(',', '...', '...', '...', '...', '.XX', '.XX', 'XX.')
glyph('-', '......', '......', '......', 'XXXXXX', '......', '......', '......')
glyph('.', '..', '..', '..', '..', '..', 'XX', 'XX')
glyph('/', '.....XX', '....XX.', '...XX..', '..XX...', '.XX....', 'XX.....', 'X......')
glyph('0', '.XXXXX.', 'XX...XX', 'XX..XXX', 'XX.X.XX', 'XXX..XX', 'XX...XX', '.XXXXX.')
glyph('1', '..XX..', '.XXX..', '..XX..', '..XX..', '..XX..', '..XX..', 'XXXXXX')
glyph('2', '.XXXXX.', 'XX...XX', '.....XX', '..XXXX.', '.XX....', 'XX.....', 'XXXXXXX')
glyph('3', 'XXXXXXX', '....XX.', '...XX..', '..XXXX.', '.....XX', 'XX...XX', '.XXXXX.')
glyph('4', '...XXX.', '..XXXX.', '.XX.XX.', 'XX..XX.', 'XXXXXXX', '....XX.', '....XX.')
glyph('5', 'XXXXXX.', 'XX.....', 'XXXXXX.', '.....XX', '.....XX', 'XX...XX', '.XXXXX.')
glyph('6', '..XXXX.', '.XX....', 'XX.....', 'XXXXXX.', 'XX...XX', 'XX...XX', '.XXXXX.')
glyph('7', 'XXXXXXX', 'XX...XX', '....XX.', '...XX..', '..XX...', '..XX...', '..XX...')
glyph('8', '.XXXXX.', 'XX...XX', 'XX...XX', '.XXXXX.', 'XX...XX', 'XX...XX', '.XXXXX.')
glyph('9', '.XXXXX.', 'XX...XX', 'XX...XX', '.XXXXXX', '.....XX', '....XX.', '.XXXX..')
glyph(':', '..', 'XX', 'XX', '..', 'XX', 'XX', '..')
glyph(';', '...', '.XX', '.XX', '...', '.XX', '.XX', 'XX.')
glyph('<', '....XX', '...XX.', '..XX..', '.XX...', '..XX..', '...XX.', '....XX')
glyph('=', B, B, 'XXXXXXX', B, 'XXXXXXX', B, B)
glyph('>', 'XX....', '.XX...', '..XX..', '...XX.', '..XX..', '.XX...', 'XX....')
glyph('?', '.XXXXX.', 'XX...XX', '....XX.', '...XX..', '...XX..', B, '...XX..')
glyph('@', '.XXXXX.', 'XX...XX', 'XX.XXXX', 'XX.XXXX', 'XX.XXX.', 'XX.....', '.XXXXX.')
glyph('A', '..XXX..', '.XX.XX.', 'XX...XX', 'XX...XX', 'XXXXXXX', 'XX...XX', 'XX...XX')
glyph('B', 'XXXXXX.', 'XX...XX', 'XX...XX', 'XXXXXX.', 'XX...XX', 'XX...XX', 'XXXXXX.')
glyph('C', '..XXXX.', '.XX..XX', 'XX.....', 'XX.....', 'XX.....', '.XX..XX', '..XXXX.')
glyph('D', 'XXXXX..', 'XX..XX.', 'XX...XX', 'XX...XX', 'XX...XX', 'XX..XX.', 'XXXXX..')
glyph('E', 'XXXXXXX', 'XX.....', 'XX.....', 'XXXXXX.', 'XX.....', 'XX.....', 'XXXXXXX')
glyph('F', 'XXXXXXX', 'XX.....', 'XX.....', 'XXXXXX.', 'XX.....', 'XX.....', 'XX.....')
glyph('G', '..XXXXX', '.XX....', 'XX.....', 'XX..XXX', 'XX...XX', '.XX..XX', '..XXXXX')
glyph('H', 'XX...XX', 'XX...XX', 'XX...XX', 'XXXXXXX', 'XX...XX', 'XX...XX', 'XX...XX')
glyph('I', 'XXXXXX', '..XX..', '..XX..', '..XX..', '..XX..', '..XX..', 'XXXXXX')
glyph('J', '.....XX', '.....XX', '.....XX', '.....XX', '.....XX', 'XX...XX', '.XXXXX.')
glyph('K', 'XX...XX', 'XX..XX.', 'XX.XX..', 'XXXX...', 'XXXXX..', 'XX..XX.', 'XX...XX')
glyph('L', 'XX.....', 'XX.....', 'XX.....', 'XX.....', 'XX.....', 'XX.....', 'XXXXXXX')
glyph('M', 'XX...XX', 'XXX.XXX', 'XXXXXXX', 'XX.X.XX', 'XX...XX', 'XX...XX', 'XX...XX')
glyph('N', 'XX...XX', 'XXX..XX', 'XXXX.XX', 'XX.XXXX', 'XX..XXX', 'XX...XX', 'XX...XX')
glyph('O', '.XXXXX.', 'XX...XX', 'XX...XX', 'XX...XX', 'XX...XX', 'XX...XX', '.XXXXX.')
glyph('P', 'XXXXXX.', 'XX...XX', 'XX...XX', 'XXXXXX.', 'XX.....', 'XX.....', 'XX.....')
glyph('Q', '.XXXXX.', 'XX...XX', 'XX...XX', 'XX...XX', 'XX.X.XX', 'XX..XX.', '.XXX.XX')
glyph('R', 'XXXXXX.', 'XX...XX', 'XX...XX', 'XXXXXX.', 'XX.XX..', 'XX..XX.', 'XX...XX')
glyph('S', '.XXXXX.', 'XX...XX', 'XX.....', '.XXXXX.', '.....XX', 'XX...XX', '.XXXXX.')
glyph('T', 'XXXXXX', '..XX..', '..XX..', '..XX..', '..XX..', '..XX..', '..XX..')
glyph('U', 'XX...XX', 'XX...XX', 'XX...XX', 'XX...XX', 'XX...XX', 'XX...XX', '.XXXXX.')
glyph('V', 'XX...XX', 'XX...XX', 'XX...XX', 'XXX.XXX', '.XXXXX.', '..XXX..', '...X...')
glyph('W', 'XX...XX', 'XX...XX', 'XX...XX', 'XX.X.XX', 'XXXXXXX', 'XXX.XXX', 'XX...XX')
glyph('X', 'XX...XX', 'XXX.XXX', '.XXXXX.', '..XXX..', '.XXXXX.', 'XXX.XXX', 'XX...XX')
glyph('Y', 'XX..XX', 'XX..XX', 'XX..XX', '.XXXX.', '..XX..', '..XX..', '..XX..')
glyph('Z', 'XXXXXXX', '....XXX', '...XXX.', '..XXX..', '.XXX...', 'XXX....', 'XXXXXXX')
glyph('[', 'XXXX', 'XX..', 'XX..', 'XX..', 'XX..', 'XX..', 'XXXX')
glyph('\\', 'XX.....', '.XX....', '..XX...', '...XX..', '....XX.', '.....XX', '......X')
glyph(']', 'XXXX', '..XX', '..XX', '..XX', '..XX', '..XX', 'XXXX')
glyph('^', '..XX..', '.XXXX.', 'XX..XX', '......', '......', '......', '......')
glyph('_', B, B, B, B, B, B, 'XXXXXXX')
glyph('`', 'XX.', '.XX', '...', '...', '...', '...', '...')
glyph('a', B, B, '.XXXXX.', '.....XX', '.XXXXXX', 'XX...XX', '.XXXXXX')
glyph('b', 'XX.....', 'XX.....', 'XXXXXX.', 'XX...XX', 'XX...XX', 'XX...XX', 'XXXXXX.')
glyph('c', B, B, '.XXXXX.', 'XX...XX', 'XX.....', 'XX...XX', '.XXXXX.')
glyph('d', '.....XX', '.....XX', '.XXXXXX', 'XX...XX', 'XX...XX', 'XX...XX', '.XXXXXX')
glyph('e', B, B, '.XXXXX.', 'XX...XX', 'XXXXXXX', 'XX.....', '.XXXXX.')
glyph('f', '..XXXX', '.XX...', 'XXXXX.', '.XX...', '.XX...', '.XX...', '.XX...')
glyph('g', B, '.XXXXXX', 'XX...XX', 'XX...XX', '.XXXXXX', '.....XX', '.XXXXX.')
glyph('h', 'XX.....', 'XX.....', 'XXXXXX.', 'XX...XX', 'XX...XX', 'XX...XX', 'XX...XX')
glyph('i', '.XX.', '....', 'XXX.', '.XX.', '.XX.', '.XX.', 'XXXX')
glyph('j', '...XX', '.....', '..XXX', '...XX', '...XX', 'XX.XX', '.XXX.')
glyph('k', 'XX....', 'XX....', 'XX..XX', 'XX.XX.', 'XXXX..', 'XX.XX.', 'XX..XX')
glyph('l', 'XXX.', '.XX.', '.XX.', '.XX.', '.XX.', '.XX.', 'XXXX')
glyph('m', B, B, 'XXX.XX.', 'XXXXXXX', 'XX.X.XX', 'XX.X.XX', 'XX.X.XX')
glyph('n', B, B, 'XXXXXX.', 'XX...XX', 'XX...XX', 'XX...XX', 'XX...XX')
glyph('o', B, B, '.XXXXX.', 'XX...XX', 'XX...XX', 'XX...XX', '.XXXXX.')
glyph('p', B, 'XXXXXX.', 'XX...XX', 'XX...XX', 'XXXXXX.', 'XX.....', 'XX.....')
glyph('q', B, '.XXXXXX', 'XX...XX', 'XX...XX', '.XXXXXX', '.....XX', '.....XX')
glyph('r', B, B, 'XX.XXX.', 'XXX..XX', 'XX.....', 'XX.....', 'XX.....')
glyph('s', B, B, '.XXXXXX', 'XX.....', '.XXXXX.', '.....XX', 'XXXXXX.')
glyph('t', '.XX...', '.XX...', 'XXXXXX', '.XX...', '.XX...', '.XX.XX', '..XXX.')
glyph('u', B, B, 'XX...XX', 'XX...XX', 'XX...XX', 'XX...XX', '.XXXXXX')
glyph('v', B, B, 'XX...XX', 'XX...XX', 'XXX.XXX', '.XXXXX.', '..XXX..')
glyph('w', B, B, 'XX...XX', 'XX.X.XX', 'XX.X.XX', 'XXXXXXX', '.XX.XX.')
glyph('x', B, B, 'XX...XX', '.XX.XX.', '..XXX..', '.XX.XX.', 'XX...XX')
glyph('y', B, 'XX...XX', 'XX...XX', 'XX...XX', '.XXXXXX', '.....XX', '.XXXXX.')
glyph('z', B, B, 'XXXXXXX', '...XXX.', '..XXX..', '.XXX...', 'XXXXXXX')
glyph('{', '..XXX', '.XX..', '.XX..', 'XX...', '.XX..', '.XX..', '..XXX')
glyph('|', 'XX', 'XX', 'XX', 'XX', 'XX', 'XX', 'XX')
glyph('}', 'XXX..', '..XX.', '..XX.', '...XX', '..XX.', '..XX.', 'XXX..')
glyph('~', B, B, '.XXX.XX', 'XX.XXX.', B, B, B)

# Colour schemes: (face gradient stops top to bottom, highlight, shadow).
SCHEMES = [
    ('sheet1_white', ['#ffffff', '#e4ecff', '#98a4c8'], '#ffffff', '#1838f0'),
    ('sheet2_green', ['#e8ffd8', '#58f040', '#109818'], '#f4fff0', '#1838f0'),
    ('sheet3_magenta', ['#ffe0ff', '#ff50f0', '#a81898'], '#fff0ff', '#1838f0'),
    ('sheet4_cyan', ['#e0ffff', '#40f0ff', '#10a8c8'], '#f0ffff', '#1838f0'),
    ('sheet5_yellow', ['#ffffd0', '#ffe820', '#f09000'], '#ffffff', '#1838f0'),
    ('sheet6_yellow_red', ['#ffffd0', '#ffe820', '#f09000'], '#ffffff', '#c80818'),
]


def glyph_path(code):
    """Path data of one glyph's face, in sheet pixels, or '' for a blank cell."""
    ch = chr(code)
    if ch not in G:
        return '', ''
    rows = G[ch]
    w = len(rows[0])
    col, row = (code - 32) % 10, (code - 32) // 10
    # Centre narrow glyphs in the 21-pixel face area (cell column 1..21).
    x0 = col * CELL + 1 + (7 - w) * UNIT // 2
    y0 = row * CELL + GLYPH_TOP
    face = []
    for r, s, n in runs(rows):
        face.append('M%d %dh%dv%dh-%dz' % (x0 + s * UNIT, y0 + r * UNIT, n * UNIT, UNIT, n * UNIT))
    # Highlight: a 1-pixel line along every top edge of the face (light from above).
    hi = []
    for r, rowtxt in enumerate(rows):
        c = 0
        while c < w:
            if rowtxt[c] == 'X' and (r == 0 or rows[r - 1][c] != 'X'):
                s = c
                while c < w and rowtxt[c] == 'X' and (r == 0 or rows[r - 1][c] != 'X'):
                    c += 1
                hi.append('M%d %dh%dv1h-%dz' % (x0 + s * UNIT, y0 + r * UNIT, (c - s) * UNIT, (c - s) * UNIT))
            else:
                c += 1
    return ''.join(face), ''.join(hi)


def sheet_svg(name, stops, highlight, shadow):
    face, hi = [], []
    for code in range(32, 132):
        f, h = glyph_path(code)
        face.append(f)
        hi.append(h)
    face = ''.join(face)
    hi = ''.join(hi)
    # One gradient per cell row, so every line of text shades alike.
    grads, faces = [], []
    for row in range(10):
        top = row * CELL + GLYPH_TOP
        bot = top + 7 * UNIT
        grads.append(lin('g%d' % row, 0, top, 0, bot, [(round(i / (len(stops) - 1), 2), c) for i, c in enumerate(stops)]))
        rowface = ''.join(glyph_path(code)[0] for code in range(32 + row * 10, 42 + row * 10))
        if rowface:
            faces.append('<path fill="url(#g%d)" d="%s"/>' % (row, rowface))
    body = ['<path fill="%s" transform="translate(%d %d)" d="%s"/>' % (shadow, SHADOW, SHADOW, face)] + faces
    body.append('<path fill="%s" fill-opacity="0.85" d="%s"/>' % (highlight, hi))
    write('imggrfont', name + '.svg', 240, 240, grads, body)


def main():
    for name, stops, highlight, shadow in SCHEMES:
        sheet_svg(name, stops, highlight, shadow)


if __name__ == '__main__':
    main()
