#!/usr/bin/env python3
"""Writes the dragon fireball SVGs (three flame phases, facing right) beside this script.

Developer tool: the build uses the committed SVGs and never runs this.
A white-hot ball leads; flame tongues trail behind it. The flame is violet
and magenta inside a dark rim, so that it stands out from the dragons'
orange bodies and from the fire sea it flies over. The phases move the
tongues and pulse the white core; the ball stays put so it does not jitter.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import fmt, rad, path, circle, write  # noqa: E402

C = 8.0
# The ball sits just ahead of the centre, where the game tests hits, and the
# tail is squeezed to fit behind it.
LEAD = -1.2
TAIL = 0.82


def p(u, v):
    if u < 0:
        u *= TAIL
    return f"{fmt(C + LEAD + u)},{fmt(C + v)}"


def flame(front, r, outline):
    """A rounded front of radius r, then the outline round the back.

    outline: points from the top side (v < 0) round the tail to the bottom
    side, alternating tongue tips and the notches between them.
    """
    cu = front - r
    d = [f"M{p(front, 0)}", f"A{fmt(r)},{fmt(r)} 0 0 0 {p(cu, -r)}"]
    first = outline[0]
    d.append(f"Q{p((cu + first[0]) / 2, -r)} {p(*first)}")
    for a, b in zip(outline, outline[1:]):
        d.append(f"Q{p((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 * 1.15)} {p(*b)}")
    last = outline[-1]
    d.append(f"Q{p((cu + last[0]) / 2, r)} {p(cu, r)}")
    d.append(f"A{fmt(r)},{fmt(r)} 0 0 0 {p(front, 0)}Z")
    return "".join(d)


# Per phase: the outlines of the outer (red-orange) and inner (yellow) flame,
# tips and notches from the top side round the tail to the bottom side.
PHASES = [
    ([(-3.2, -3.6), (-2.2, -1.9), (-7.9, -0.3), (-2.6, 1.9), (-4, 3.3)],
     [(-1.2, -2), (-4.4, -0.2), (-1.4, 1.9)]),
    ([(-4.2, -3), (-2.8, -1.5), (-7.2, 0.9), (-2.4, 2.2), (-2.8, 3.7)],
     [(-2, -1.6), (-3.8, 0.8), (-0.8, 2.2)]),
    ([(-2.6, -3.8), (-3, -1.9), (-7.6, -1.4), (-3.6, 1.3), (-5.2, 2.8)],
     [(-0.8, -2.2), (-4.2, -0.8), (-1.8, 1.6)]),
]


def fireball(phase):
    outer, inner = PHASES[phase]
    defs = [
        rad("o", C + LEAD + 3, C, 9, [(0, "#ff7cf0"), (0.45, "#d62cf0"), (1, "#6a12c0")]),
        rad("i", C + LEAD + 3.5, C, 6.5, [(0, "#fff0ff"), (1, "#ff8cf4")]),
    ]
    body = [
        path(flame(7.3, 4.1, outer), "#1c0630", "#1c0630", 2.2),
        path(flame(7.3, 4.1, outer), "url(#o)", "url(#o)", 0.5),
        path(flame(6.6, 3, inner), "url(#i)"),
        circle(C + LEAD + 4, C, (2, 2.3, 1.8)[phase], "#ffffff"),
    ]
    write("imgbr", f"fireball_{phase}.svg", 16, 16, defs, body,
          f"dragon fireball, flame phase {phase}, facing right")


def main():
    for ph in range(3):
        fireball(ph)


if __name__ == "__main__":
    main()
