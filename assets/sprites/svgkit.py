"""Drawing helpers shared by the sheet generators (assets/sprites/*/make_*.py).

A generator imports this module, builds its pictures from the element and
gradient helpers below and writes them with write(); the build only reads the
SVG files and manifests written, never runs Python. Run a generator after
changing it or this module and commit what it writes: the test
assets.GeneratorsWriteTheCommittedDrawings fails while they differ.

    import os, sys
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    from svgkit import lin, circle, write  # noqa: E402

Numbers are written with at most two decimals (fmt), colours as '#rrggbb':
a colour argument may be such a string or an (r, g, b) tuple of numbers,
which is rounded and held to 0..255.
"""
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sheets

SPRITES = os.path.dirname(os.path.abspath(__file__))


# --- numbers and colours -----------------------------------------------------

def fmt(v, places=2):
    """v with at most `places` decimals and no trailing zeros ('-0' is '0')."""
    s = '%.*f' % (places, v)
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    return '0' if s == '-0' else s


def hexc(c):
    if isinstance(c, str):
        return c
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in c)


def shade(rgb, k):
    return tuple(v * k for v in rgb)


def mirror_y(points, cy):
    """The points mirrored top to bottom about y = cy, in reverse order, so that
    they continue an outline drawn down one side."""
    return [(x, 2 * cy - y) for x, y in reversed(points)]


def pts(points, places=2):
    """A points list: 'x,y x,y ...'."""
    return ' '.join('%s,%s' % (fmt(x, places), fmt(y, places)) for x, y in points)


def outline(points, places=2, closed=True):
    """Path data through the points: 'Mx,y Lx,y ... Z'."""
    d = 'M' + ' L'.join('%s,%s' % (fmt(x, places), fmt(y, places)) for x, y in points)
    return d + ' Z' if closed else d


def runs(rows):
    """The horizontal ink runs (row, first column, length) of a bitmap glyph
    given as rows of 'X' (ink) and '.'."""
    out = []
    for r, row in enumerate(rows):
        c = 0
        while c < len(row):
            if row[c] == 'X':
                s = c
                while c < len(row) and row[c] == 'X':
                    c += 1
                out.append((r, s, c - s))
            else:
                c += 1
    return out


# --- gradients -----------------------------------------------------------------

def stops(pairs):
    """Gradient stops from (offset, colour) or (offset, colour, opacity) tuples."""
    out = []
    for p in pairs:
        op = '' if len(p) < 3 or p[2] is None else ' stop-opacity="%s"' % fmt(p[2], 3)
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (fmt(p[0], 3), hexc(p[1]), op))
    return ''.join(out)


def _units(box):
    return '' if box else ' gradientUnits="userSpaceOnUse"'


def lin(gid, x1, y1, x2, y2, pairs, box=False, extra=''):
    """A linear gradient in user space, or in the shape's box (0..1) with box=True."""
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s%s>%s</linearGradient>'
            % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), _units(box), extra, stops(pairs)))


def rad(gid, cx, cy, r, pairs, fx=None, fy=None, box=False, extra=''):
    """A radial gradient, its focus at (fx, fy) when given."""
    f = '' if fx is None else ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s%s>%s</radialGradient>'
            % (gid, fmt(cx), fmt(cy), fmt(r), f, _units(box), extra, stops(pairs)))


# --- shapes --------------------------------------------------------------------

def _stroke(stroke, sw, join=True):
    if stroke is None:
        return ''
    j = ' stroke-linejoin="round"' if join else ''
    return ' stroke="%s" stroke-width="%s"%s' % (hexc(stroke), fmt(sw), j)


def poly(points, fill, stroke=None, sw=0.6, extra=''):
    return '<polygon points="%s" fill="%s"%s%s/>' % (pts(points), hexc(fill), _stroke(stroke, sw), extra)


def path(d, fill, stroke=None, sw=0.6, extra=''):
    return '<path d="%s" fill="%s"%s%s/>' % (d, hexc(fill), _stroke(stroke, sw), extra)


def circle(cx, cy, r, fill, stroke=None, sw=0.6, extra=''):
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>'
            % (fmt(cx), fmt(cy), fmt(r), hexc(fill), _stroke(stroke, sw, False), extra))


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=0.6, extra=''):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>'
            % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), hexc(fill), _stroke(stroke, sw, False), extra))


def rect(x, y, w, h, fill, stroke=None, sw=0.6, rx=0, extra=''):
    r = ' rx="%s"' % fmt(rx) if rx else ''
    return ('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s%s/>'
            % (fmt(x), fmt(y), fmt(w), fmt(h), r, hexc(fill), _stroke(stroke, sw, False), extra))


def line(x1, y1, x2, y2, colour, sw=0.6, extra='', cap='round'):
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="%s"%s/>'
            % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), hexc(colour), fmt(sw), cap, extra))


# --- documents -----------------------------------------------------------------

def _joined(parts):
    return parts if isinstance(parts, str) else '\n'.join(p for p in parts if p)


def document(w, h, defs, body, title=None):
    """The text of an SVG of w x h pixels (its viewBox the same), drawn on black
    by the sheet compiler. defs and body: strings or lists of element strings."""
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
           % (fmt(w), fmt(h), fmt(w), fmt(h))]
    if title:
        out.append('<title>%s</title>' % title)
    d = _joined(defs)
    if d:
        out.append('<defs>\n%s\n</defs>' % d)
    b = _joined(body)
    if b:
        out.append(b)
    out.append('</svg>\n')
    return '\n'.join(out)


def write(sheet, name, w, h, defs, body, title=None):
    """Writes the drawing to sprites/<sheet>/<name>."""
    folder = os.path.join(SPRITES, sheet)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'w') as f:
        f.write(document(w, h, defs, body, title))


def manifest(sheet, comment, entries):
    """Writes sprites/<sheet>.sheet: the comment's lines as '#' lines, then one entry a line."""
    with open(os.path.join(SPRITES, sheet + '.sheet'), 'w') as f:
        f.write(''.join('# %s\n' % c for c in comment.split('\n')))
        f.write(''.join(e + '\n' for e in entries))
