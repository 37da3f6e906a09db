#!/usr/bin/env python3
"""Writes asteroid_<k>.svg, the seven asteroids of the ASTEROID BELT backdrop (8, 16, 20, 24,
24, 32 and 32 pixels square).

Developer tool: run it after editing, commit the SVGs it writes. The build does not run it.
They sit behind play, so they stay dim and cool: blue-grey rock lit from the upper left, a
dark rim, a few craters, one soft highlight; nothing as bright as a sprite in play.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import outline as path_d, rad, write  # noqa: E402

SIZES = [8, 16, 20, 24, 24, 32, 32]
# (body light, body mid, body dark) per asteroid: slate, blue-grey, a faintly violet grey.
TONES = [
    ('#7c8698', '#4a5264', '#1d2130'),
    ('#74809a', '#465068', '#1b2031'),
    ('#7f8794', '#4d5461', '#1e222c'),
    ('#707c94', '#424b63', '#191d2c'),
    ('#7a7f96', '#4a4d63', '#1d1e2e'),
    ('#76839a', '#475268', '#1b2133'),
    ('#7b8292', '#4b505f', '#1d202b'),
]


def outline(rng, cx, cy, r, n, lump):
    """A lumpy closed outline: radius varies smoothly around the circle."""
    phases = [rng.uniform(0, 2 * math.pi) for _ in range(3)]
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        f = 1 + lump * (0.55 * math.sin(2 * a + phases[0]) + 0.3 * math.sin(3 * a + phases[1])
                        + 0.15 * math.sin(5 * a + phases[2]))
        pts.append((cx + r * f * math.cos(a), cy + r * f * math.sin(a)))
    return path_d(pts)


def crater(cx, cy, rx, ry, dark, light):
    """A crater lit from the upper left: a pale rim on its lower right, the bowl in shadow."""
    return ('<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s" opacity="0.7"/>'
            '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s" opacity="0.85"/>'
            % (cx + rx * 0.22, cy + ry * 0.22, rx, ry, light,
               cx - rx * 0.08, cy - ry * 0.08, rx * 0.9, ry * 0.9, dark))


def asteroid(k):
    s = SIZES[k]
    rng = random.Random(17 + 31 * k)
    light, mid, dark = TONES[k]
    c = s / 2
    r = s / 2 - max(0.5, s * 0.06)
    n = 14 if s > 10 else 9
    body = outline(rng, c, c, r * 0.9, n, 0.2 if s > 10 else 0.12)
    defs = [
        rad('lit', 0.34, 0.3, 0.78, [(0, light), (0.5, mid), (1, dark)], box=True),
        '<clipPath id="rock"><path d="%s"/></clipPath>' % body,
    ]
    parts = [
        # dark rim: the outline drawn a little larger underneath
        '<path d="%s" fill="%s" stroke="%s" stroke-width="%.2f" stroke-linejoin="round"/>'
        % (body, dark, '#11131b', max(0.8, s * 0.05)),
        '<path d="%s" fill="url(#lit)"/>' % body,
        '<g clip-path="url(#rock)">',
    ]
    if s >= 16:
        for _ in range(2 if s < 24 else 4):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0.15, 0.6) * r
            cr = rng.uniform(0.07, 0.13) * s
            parts.append(crater(c + d * math.cos(a), c + d * math.sin(a), cr, cr * 0.8,
                                '#2b3040', light))
        # a shadowed lower-right flank gives the rock its volume
        parts.append('<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s" opacity="0.35"/>'
                     % (c + r * 0.7, c + r * 0.75, r * 0.6, r * 0.45, dark))
    parts.append('</g>')
    # one soft highlight on the upper left
    hr = max(0.9, s * 0.09)
    parts.append('<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="#a3abbb" opacity="0.8"/>'
                 % (c - r * 0.42, c - r * 0.45, hr * 1.3, hr * 0.8))
    write('imgas', 'asteroid_%d.svg' % k, s, s, defs, parts)


def main():
    for k in range(len(SIZES)):
        asteroid(k)


if __name__ == '__main__':
    main()
