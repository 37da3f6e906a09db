#!/usr/bin/env python3
"""Writes the dragon fireball SVGs (three flame phases, facing right) beside this script.

Developer tool: the build uses the committed SVGs and never runs this.
A white-hot ball leads; flame tongues trail behind it. The flame is violet
and magenta inside a dark rim, so that it stands out from the dragons'
orange bodies and from the fire sea it flies over. The phases move the
tongues and pulse the white core; the ball stays put so it does not jitter.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
C = 8.0
# The ball sits just ahead of the centre, where the game tests hits, and the
# tail is squeezed to fit behind it.
LEAD = -1.2
TAIL = 0.82


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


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
    defs = ('<defs><radialGradient id="o" gradientUnits="userSpaceOnUse" '
            f'cx="{fmt(C + LEAD + 3)}" cy="{fmt(C)}" r="9">'
            '<stop offset="0" stop-color="#ff7cf0"/><stop offset="0.45" stop-color="#d62cf0"/>'
            '<stop offset="1" stop-color="#6a12c0"/></radialGradient>'
            '<radialGradient id="i" gradientUnits="userSpaceOnUse" '
            f'cx="{fmt(C + LEAD + 3.5)}" cy="{fmt(C)}" r="6.5">'
            '<stop offset="0" stop-color="#fff0ff"/><stop offset="1" stop-color="#ff8cf4"/>'
            '</radialGradient></defs>')
    body = [
        f'<path d="{flame(7.3, 4.1, outer)}" fill="#1c0630" stroke="#1c0630" stroke-width="2.2" '
        'stroke-linejoin="round"/>',
        f'<path d="{flame(7.3, 4.1, outer)}" fill="url(#o)" stroke="url(#o)" stroke-width="0.5" '
        'stroke-linejoin="round"/>',
        f'<path d="{flame(6.6, 3, inner)}" fill="url(#i)"/>',
        f'<circle cx="{fmt(C + LEAD + 4)}" cy="{fmt(C)}" r="{(2, 2.3, 1.8)[phase]}" fill="#ffffff"/>',
    ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'
            f'<title>dragon fireball, flame phase {phase}, facing right</title>\n'
            + defs + "\n" + "\n".join(body) + "\n</svg>\n")


def main():
    for ph in range(3):
        fn = f"fireball_{ph}.svg"
        with open(os.path.join(HERE, fn), "w") as f:
            f.write(fireball(ph))
        print("wrote", fn)


if __name__ == "__main__":
    main()
