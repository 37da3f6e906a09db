#!/usr/bin/env python3
"""Writes the dragon fireball SVGs (three flame phases, facing right) beside this script.

Developer tool: the build uses the committed SVGs and never runs this.
A white-hot ball leads; flame tongues trail behind it. The phases move the
tongues so that the ball flickers; the ball itself stays put so it does not jitter.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
C = 8.0


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


def p(u, v):
    return f"{fmt(C + u)},{fmt(C + v)}"


def flame(front, r, tongues):
    """A rounded front of radius r around (front - r, 0), then tongues round the back.

    tongues: list of (u, v) tips from the top side (v < 0) to the bottom side,
    with notches between them placed automatically.
    """
    cu = front - r
    d = [f"M{p(front, 0)}", f"A{fmt(r)},{fmt(r)} 0 0 0 {p(cu, -r)}"]
    prev = (cu, -r)
    for i, tip in enumerate(tongues):
        d.append(f"Q{p((prev[0] + tip[0]) / 2 + 0.5, prev[1] - 0.3)} {p(*tip)}")
        if i + 1 < len(tongues):
            nxt = tongues[i + 1]
            notch = (cu - r * 0.45 + (tip[0] + nxt[0]) * 0.08, (tip[1] + nxt[1]) / 2 * 0.8)
            d.append(f"Q{p(notch[0] - 0.5, notch[1])} {p(*notch)}")
            prev = notch
    end = (cu, r)
    d.append(f"Q{p((tongues[-1][0] + end[0]) / 2 + 0.5, end[1] + 0.3)} {p(*end)}")
    d.append(f"A{fmt(r)},{fmt(r)} 0 0 0 {p(front, 0)}Z")
    return "".join(d)


# Per phase: tongue tips of the outer (red-orange) and inner (yellow) flame,
# from the top side round the back to the bottom side.
PHASES = [
    ([(-4.2, -4.6), (-7.8, -0.8), (-4.8, 3.8)], [(-2.8, -1.8), (-5.2, 1)]),
    ([(-5.4, -3.4), (-7.2, 1.6), (-3.6, 4.6)], [(-4.8, -1), (-2.6, 2)]),
    ([(-3.6, -4.8), (-6.4, -2.4), (-7.6, 2.2)], [(-3.8, -1.8), (-4.6, 1.4)]),
]


def fireball(phase):
    outer, inner = PHASES[phase]
    defs = ('<defs><radialGradient id="o" gradientUnits="userSpaceOnUse" '
            f'cx="{fmt(C + 3)}" cy="{fmt(C)}" r="10">'
            '<stop offset="0" stop-color="#ffb030"/><stop offset="0.45" stop-color="#f86a1c"/>'
            '<stop offset="1" stop-color="#b01e0c"/></radialGradient>'
            '<radialGradient id="i" gradientUnits="userSpaceOnUse" '
            f'cx="{fmt(C + 3.5)}" cy="{fmt(C)}" r="7">'
            '<stop offset="0" stop-color="#fff6b0"/><stop offset="1" stop-color="#ffb02c"/>'
            '</radialGradient></defs>')
    body = [
        f'<path d="{flame(7.2, 3.9, outer)}" fill="url(#o)" stroke="url(#o)" stroke-width="0.7" '
        'stroke-linejoin="round"/>',
        f'<path d="{flame(6.6, 2.9, inner)}" fill="url(#i)"/>',
        f'<circle cx="{fmt(C + 4)}" cy="{fmt(C)}" r="1.9" fill="#ffffff"/>',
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
