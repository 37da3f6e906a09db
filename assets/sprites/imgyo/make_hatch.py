#!/usr/bin/env python3
"""Writes hatch_<k>.svg, the seven frames (k = 0 closed to 6 open) of the boss hatch, 64 x 224.

Developer tool: run it after editing, commit the SVGs it writes. The build does not run it.
A gunmetal gate standing at the right edge of the field: armoured housings above and below,
a rail on the right, and two door leaves that slide apart into the housings. Where the
leaves have gone the gate is open (transparent), so the boss is seen coming through.
Signal lamps show amber while the gate moves and green once it stands open.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import lin, rad, write  # noqa: E402

W, H = 64, 224
TOP, BOT = 46, 178          # inner faces of the housings
MID = (TOP + BOT) / 2       # where the leaves meet
TRAVEL = 62                 # how far each leaf slides into its housing
LEAF_X0, LEAF_X1 = 5, 54


def defs():
    return [
        lin('steel', 0, 0, 1, 0.35, [(0, '#c4cedd'), (0.3, '#7d8aa0'), (0.75, '#46516a'), (1, '#1d2331')], box=True),
        lin('steelLow', 0, 1, 1, 0.65, [(0, '#a9b4c6'), (0.3, '#6c7890'), (0.75, '#3d475e'), (1, '#1a1f2c')], box=True),
        lin('rail', 0, 0, 1, 0, [(0, '#5d6a82'), (0.45, '#3a445a'), (1, '#161b26')], box=True),
        lin('leaf', 0, 0, 1, 0, [(0, '#8e9bb2'), (0.2, '#606d86'), (0.7, '#3b4560'), (1, '#232a3a')], box=True),
        lin('edge', 0, 0, 1, 0, [(0, '#fff1b0'), (0.35, '#e7aa3a'), (1, '#6e420e')], box=True),
        '<pattern id="hazard" width="8" height="8" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
        '<rect width="8" height="8" fill="#2a2626"/><rect width="4" height="8" fill="#d9a12a"/></pattern>',
        rad('amber', 0.38, 0.35, 0.65, [(0, '#fffbe0'), (0.35, '#ffc640'), (1, '#8a4a00')], box=True),
        rad('green', 0.38, 0.35, 0.65, [(0, '#f0fff0'), (0.35, '#52f07a'), (1, '#0b6a24')], box=True),
    ]


def leaf(upper, edge_y):
    """One door leaf from its housing to its leading edge at edge_y (already slid)."""
    out = []
    if upper:
        y0, y1 = TOP - 4, edge_y
    else:
        y0, y1 = edge_y, BOT + 4
    if y1 - y0 <= 0:
        return ''
    out.append('<rect x="%d" y="%.1f" width="%d" height="%.1f" fill="url(#leaf)" stroke="#121722" '
               'stroke-width="1"/>' % (LEAF_X0, y0, LEAF_X1 - LEAF_X0, y1 - y0))
    # armour ribs ride with the leaf
    sign = -1 if upper else 1
    for n in range(1, 6):
        ry = edge_y + sign * (6 + 11 * n)
        if y0 + 2 < ry < y1 - 2:
            out.append('<rect x="%d" y="%.1f" width="%d" height="3" fill="#2a3245"/>'
                       % (LEAF_X0 + 2, ry - 1.5, LEAF_X1 - LEAF_X0 - 4))
            out.append('<rect x="%d" y="%.1f" width="%d" height="1" fill="#a8b4c8" opacity="0.8"/>'
                       % (LEAF_X0 + 2, ry - 2.5, LEAF_X1 - LEAF_X0 - 14))
    # the leading edge: a gold lip with interlocking teeth
    lip = 5
    ly = edge_y - lip if upper else edge_y
    out.append('<rect x="%d" y="%.1f" width="%d" height="%d" fill="url(#edge)" stroke="#3a2406" '
               'stroke-width="0.6"/>' % (LEAF_X0, ly, LEAF_X1 - LEAF_X0, lip))
    teeth = []
    for t in range(4):
        x = LEAF_X0 + 3 + t * 12 + (0 if upper else 6)
        if x + 6 > LEAF_X1:
            continue
        if upper:
            teeth.append('M%d %.1f L%d %.1f L%d %.1f Z' % (x, edge_y, x + 3, edge_y + 3, x + 6, edge_y))
        else:
            teeth.append('M%d %.1f L%d %.1f L%d %.1f Z' % (x, edge_y, x + 3, edge_y - 3, x + 6, edge_y))
    out.append('<path d="%s" fill="#e7aa3a" stroke="#3a2406" stroke-width="0.5"/>' % ''.join(teeth))
    return '\n'.join(out)


def housing(upper, lamp):
    """An armoured housing with a hazard-striped lip and a signal lamp."""
    if upper:
        body = 'M10 0 L64 0 L64 %d L14 %d L4 %d L4 6 Z' % (TOP, TOP, TOP - 10)
        stripe_y = TOP - 9
        lamp_y = 16
        grad = 'steel'
    else:
        body = 'M4 %d L14 %d L64 %d L64 %d L10 %d L4 %d Z' % (BOT + 10, BOT, BOT, H, H, H - 6)
        stripe_y = BOT + 1
        lamp_y = H - 16
        grad = 'steelLow'
    out = ['<path d="%s" fill="url(#%s)" stroke="#121722" stroke-width="1.2" stroke-linejoin="round"/>'
           % (body, grad)]
    out.append('<rect x="14" y="%d" width="49" height="8" fill="url(#hazard)" stroke="#121722" '
               'stroke-width="0.8"/>' % stripe_y)
    # plates and rivets
    py = 6 if upper else BOT + 14
    out.append('<rect x="22" y="%d" width="36" height="20" rx="2" fill="none" stroke="#2a3245" '
               'stroke-width="1.2"/>' % py)
    for rx in (25, 55):
        for ry in (py + 3, py + 17):
            out.append('<circle cx="%d" cy="%d" r="1.1" fill="#c9d3e2"/>' % (rx, ry))
    # the lamp
    out.append('<circle cx="12" cy="%d" r="4.6" fill="#141923" stroke="#6c7890" stroke-width="0.8"/>' % lamp_y)
    out.append('<circle cx="12" cy="%d" r="3.4" fill="url(#%s)"/>' % (lamp_y, lamp))
    # highlight along the upper-left bevel
    if upper:
        out.append('<path d="M5.5 7 L10.5 1.5 L62 1.5" fill="none" stroke="#eef3fb" stroke-width="1" '
                   'stroke-linecap="round"/>')
    else:
        out.append('<path d="M5.5 %d L14.5 %d L62 %d" fill="none" stroke="#dde5f1" stroke-width="1" '
                   'stroke-linecap="round" opacity="0.8"/>' % (BOT + 10, BOT + 1.5, BOT + 1.5))
    return '\n'.join(out)


def rail(lit):
    """The right-hand rail with its guide lights."""
    out = ['<rect x="52" y="%d" width="12" height="%d" fill="url(#rail)" stroke="#121722" stroke-width="1"/>'
           % (TOP - 2, BOT - TOP + 4)]
    colour = '#5ef08a' if lit else '#e8a93c'
    for n in range(9):
        y = TOP + 8 + n * 14
        out.append('<rect x="56" y="%d" width="4" height="6" rx="1" fill="%s"/>' % (y, colour))
        out.append('<rect x="56.5" y="%d" width="1.6" height="2.4" fill="#ffffff" opacity="0.8"/>' % (y + 0.6))
    return '\n'.join(out)


def frame(k):
    open_ = k == 6
    slide = TRAVEL * k / 6
    parts = [rail(open_)]
    parts.append(leaf(True, MID - slide))
    parts.append(leaf(False, MID + slide))
    if k == 0:
        # the closed seam glows faintly
        parts.append('<rect x="%d" y="%.1f" width="%d" height="1.4" fill="#ffd27a" opacity="0.9"/>'
                     % (LEAF_X0 + 1, MID - 0.7, LEAF_X1 - LEAF_X0 - 2))
    lamp = 'green' if open_ else 'amber'
    parts.append(housing(True, lamp))
    parts.append(housing(False, lamp))
    write('imgyo', 'hatch_%d.svg' % k, W, H, defs(), parts)


def main():
    for k in range(7):
        frame(k)


if __name__ == '__main__':
    main()
