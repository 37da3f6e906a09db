#!/usr/bin/env python3
"""Writes logo.svg, the 420 x 234 title logo: "ZEPHRANE" in chrome letters with a hot rim,
over a ringed planet.

Developer tool: run it after editing, commit the SVG it writes. The build does not run it.
Everything drawn is opaque (the mask is the picture's coverage), so the soft-looking glow is
built from solid bands that end in a dark edge.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import outline, lin, rad, write  # noqa: E402

W, H = 420, 234

# Letter outlines on a LW x LH box, y down; further subpaths are holes (even-odd).
# Top-left and bottom-right corners are cut at 45 degrees for a machined look.
LW, LH = 44, 78
S, BAR, C = 14, 13, 9          # stem width, bar thickness, corner cut
M = LH // 2
LETTERS = {
    'Z': [[(C, 0), (LW, 0), (LW, BAR), (S + 4, LH - BAR), (LW, LH - BAR), (LW, LH - C), (LW - C, LH),
           (0, LH), (0, LH - BAR), (LW - S - 4, BAR), (0, BAR), (0, C)]],
    'E': [[(C, 0), (LW, 0), (LW, BAR), (S, BAR), (S, M - 6), (LW - 7, M - 6), (LW - 7, M + 7), (S, M + 7),
           (S, LH - BAR), (LW, LH - BAR), (LW, LH - C), (LW - C, LH), (0, LH), (0, C)]],
    'P': [[(C, 0), (LW - 11, 0), (LW, 11), (LW, 41), (LW - 11, 52), (S, 52), (S, LH), (0, LH), (0, C)],
          [(S, BAR), (LW - S, BAR), (LW - S, 52 - BAR), (S, 52 - BAR)]],
    'H': [[(0, C), (C, 0), (S, 0), (S, M - 6), (LW - S, M - 6), (LW - S, 0), (LW, 0), (LW, LH - C),
           (LW - C, LH), (LW - S, LH), (LW - S, M + 7), (S, M + 7), (S, LH), (0, LH)]],
    'R': [[(C, 0), (LW - 11, 0), (LW, 11), (LW, 40), (LW - 8, 48), (LW + 1, LH), (LW - 14, LH),
           (LW - 21, 53), (S, 53), (S, LH), (0, LH), (0, C)],
          [(S, BAR), (LW - S, BAR), (LW - S, 40), (S, 40)]],
    'A': [[(0, LH), (0, 14), (14, 0), (LW - 14, 0), (LW, 14), (LW, LH - C), (LW - C, LH), (LW - S, LH),
           (LW - S, 56), (S, 56), (S, LH)],
          [(S + 5, BAR), (LW - S - 5, BAR), (LW - S, BAR + 5), (LW - S, 43), (S, 43), (S, BAR + 5)]],
    'N': [[(0, C), (C, 0), (S, 0), (LW - S, 40), (LW - S, 0), (LW, 0), (LW, LH - C), (LW - C, LH),
           (LW - S, LH), (S, 38), (S, LH), (0, LH)]],
}

WORD = 'ZEPHRANE'
GAP = 5            # between letter boxes
SLANT = 0.14       # x shift per unit of height (italic lean to the right)
TOP = 146          # top of the letters
LEFT = 11


def letter_paths():
    """(outer contours, all contours) as SVG path data, letters placed and slanted."""
    outer, full = [], []
    x = LEFT
    for ch in WORD:
        for k, poly in enumerate(LETTERS[ch]):
            pts = [(x + px + (LH - py) * SLANT, TOP + py) for px, py in poly]
            d = outline(pts)
            full.append(d)
            if k == 0:
                outer.append(d)
        x += LW + GAP
    return ''.join(outer), ''.join(full)


def ellipse_arc(cx, cy, rx, ry, rot, a0, a1, n=48):
    """Polyline path along an ellipse from angle a0 to a1 (degrees)."""
    r = math.radians(rot)
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        ex, ey = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + ex * math.cos(r) - ey * math.sin(r), cy + ex * math.sin(r) + ey * math.cos(r)))
    return outline(pts, closed=False)


def sparkle(cx, cy, r, col):
    """A four-pointed glint, arms tapering from 3 pixels wide."""
    q = 1.6
    pts = [(cx, cy - r), (cx + q, cy - q), (cx + r, cy), (cx + q, cy + q),
           (cx, cy + r), (cx - q, cy + q), (cx - r, cy), (cx - q, cy - q)]
    return '<path d="%s" fill="%s"/>' % (outline(pts, 1), col)


def ship(x, y, rot):
    """A small fighter flying up and to the right, its engine trail reaching back over the planet."""
    return ('''<g transform="translate(%d %d) rotate(%d)">
<path d="M-130 -1.5L-2 -3L-2 3L-130 1.5Z" fill="#30c8ff"/>
<path d="M-80 -0.8L-2 -1.6L-2 1.6L-80 0.8Z" fill="#f0ffff"/>
<path d="M-2 -4L-16 0L-2 4Z" fill="#58d8ff"/>
<path d="M20 -5L6 -17L0 -17L5 -5Z" fill="#8a98b8"/>
<path d="M20 5L6 17L0 17L5 5Z" fill="#5a6888"/>
<path d="M42 0L22 -6L6 -7L-1 -4L-1 4L6 7L22 6Z" fill="#1a2038"/>
<path d="M40 0L22 -5L6 -5.5L0 -3L0 0Z" fill="#f0f6ff"/>
<path d="M40 0L22 5L6 5.5L0 3L0 0Z" fill="#8c9ab8"/>
<path d="M30 -1.2L22 -3.4L16 -2L16 0.6L24 0.6Z" fill="#38e0ff"/>
</g>''') % (x, y, rot)


def main():
    outer, full = letter_paths()
    # Planet and its ring, light from the upper left.
    pcx, pcy, pr = 210, 98, 92
    rcx, rcy, rrx, rry, rrot = pcx, pcy - 8, 200, 34, -8
    ring_back = ellipse_arc(rcx, rcy, rrx, rry, rrot, 180, 360)
    ring_front = ellipse_arc(rcx, rcy, rrx, rry, rrot, 0, 180)

    def ring_layers(d, grad):
        return ('<path d="%s" fill="none" stroke="#1a0c30" stroke-width="17"/>'
                '<path d="%s" fill="none" stroke="url(#%s)" stroke-width="13"/>'
                '<path d="%s" fill="none" stroke="#1a0c30" stroke-width="2" transform="translate(0 -1)"/>') % (d, d, grad, d)

    # Cloud bands of the gas giant, clipped to its disc.
    bands = []
    for y, h, col, op in [(-74, 9, '#b8ecff', 0.30), (-50, 12, '#1a2a80', 0.45), (-26, 7, '#b8ecff', 0.22),
                          (-6, 16, '#1a2a80', 0.45), (20, 6, '#b8ecff', 0.18), (36, 14, '#120c50', 0.55),
                          (60, 20, '#0c0838', 0.55)]:
            bands.append('<path d="M%d %dh%dv%dh-%dz" fill="%s" fill-opacity="%.2f" transform="rotate(%d %d %d)"/>'
                     % (pcx - pr - 30, pcy + y, 2 * pr + 60, h, 2 * pr + 60, col, op, rrot, pcx, pcy))

    defs = [
        rad('planet', 0.34, 0.28, 0.8, [(0, '#b0f0ff'), (0.2, '#48a0f0'), (0.52, '#2c40b0'), (0.82, '#1e1664'),
                                        (1, '#140a38')], box=True),
        lin('ringf', 0, 0, 1, 0, [(0, '#9a6a48'), (0.28, '#f6d68c'), (0.5, '#fff6dc'), (0.78, '#e0a868'),
                                  (1, '#7a4650')], box=True),
        lin('ringb', 0, 0, 1, 0, [(0, '#6a4660'), (0.35, '#b08870'), (0.7, '#a07060'), (1, '#583850')], box=True),
        lin('chrome', 0, TOP, 0, TOP + LH, [(0, '#ffffff'), (0.12, '#d8f0ff'), (0.46, '#5c9ce0'), (0.5, '#f4fbff'),
                                            (0.53, '#6a3410'), (0.72, '#d2661a'), (1, '#ffd66a')]),
        '<clipPath id="disc"><circle cx="%d" cy="%d" r="%d"/></clipPath>' % (pcx, pcy, pr),
    ]
    body = '''{ring_back}
<circle cx="{pcx}" cy="{pcy}" r="{pr2}" fill="#1a0c30"/>
<circle cx="{pcx}" cy="{pcy}" r="{pr}" fill="url(#planet)"/>
<g clip-path="url(#disc)">{bands}</g>
<path d="{rim}" fill="none" stroke="#e8fbff" stroke-width="3" stroke-linecap="round"/>
{ring_front}
<path d="{outer}" fill="none" stroke="#3a0410" stroke-width="18" stroke-linejoin="round"/>
<path d="{outer}" fill="none" stroke="#b81c0c" stroke-width="14" stroke-linejoin="round"/>
<path d="{outer}" fill="none" stroke="#ff7a18" stroke-width="10" stroke-linejoin="round"/>
<path d="{outer}" fill="none" stroke="#ffd860" stroke-width="6" stroke-linejoin="round"/>
<path d="{full}" fill="none" stroke="#140818" stroke-width="4" stroke-linejoin="miter"/>
<path d="{full}" fill="url(#chrome)" fill-rule="evenodd"/>
{glints}'''.format(pcx=pcx, pcy=pcy, pr=pr, pr2=pr + 2,
           ring_back=ring_layers(ring_back, 'ringb'), ring_front=ring_layers(ring_front, 'ringf'),
           bands=''.join(bands),
           rim=ellipse_arc(pcx, pcy, pr - 3, pr - 3, 0, 165, 285),
           outer=outer, full=full,
           glints=sparkle(LEFT + 14, TOP + 3, 12, '#ffffff') + ship(362, 34, -16))
    write('picttl', 'logo.svg', W, H, defs, body)


if __name__ == '__main__':
    main()
