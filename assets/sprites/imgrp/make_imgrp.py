#!/usr/bin/env python3
"""Writes the ripple laser's two pictures (developer tool; the build uses the SVGs).

A thick crescent whose horns point right, the way the ripple flies; it is
drawn stretched from about 5 x 10 up to 25 x 58 game pixels, so the band is
bold and the bright core runs down its middle. Both colourings share one
shape (one mask).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import poly, write  # noqa: E402
W, H = 24, 56
CX, CY, RX, RY = 23.0, 28.0, 16.5, 24.6   # centre line of the band
PHI_MAX = math.radians(94)
THICK = 11.0                              # band width at its back


def band(scale, n=48):
    left, right = [], []
    for i in range(n + 1):
        phi = -PHI_MAX + 2 * PHI_MAX * i / n
        t = THICK * max(0.0, math.cos(phi * math.pi / 2 / PHI_MAX)) ** 0.7 * scale / 2
        x, y = CX - RX * math.cos(phi), CY + RY * math.sin(phi)
        gx, gy = -math.cos(phi) / RX, math.sin(phi) / RY
        g = math.hypot(gx, gy)
        gx, gy = gx / g, gy / g
        left.append((x + gx * t, y + gy * t))
        right.append((x - gx * t, y - gy * t))
    return left + right[::-1]


def svg(name, cols, note):
    out = [poly(band(scale), col) for scale, col in zip((1.0, 0.68, 0.34), cols)]
    # a bright glint on the upper curve, where the light falls
    out.append('<ellipse cx="9.6" cy="13.5" rx="1.3" ry="3.0" transform="rotate(28 9.6 13.5)" fill="#ffffff"/>')
    write('imgrp', name, W, H, (), out, note)


if __name__ == '__main__':
    svg('imgrp_warm.svg', ('#e8401a', '#ffb42a', '#fff6c8'), 'Ripple, warm: MORDAYNE and the alternative looks.')
    svg('imgrp_cool.svg', ('#2a6cff', '#3ce4ff', '#f0ffff'), 'Ripple, cool: the normal look.')
