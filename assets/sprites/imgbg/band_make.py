#!/usr/bin/env python3
"""Writes the four fire-sea band SVGs (flames rising from the floor) beside this script.

Developer tool: the build uses the committed SVGs and never runs this.
The game lays the 160-pixel tiles every 128 pixels, so the flames repeat
every 128 pixels and the overlapping 32 match the next tile's start. The
ceiling band is the same drawing turned upside down (imgbgu's manifest).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import fmt, lin, write  # noqa: E402

W, H = 160, 48
PERIOD = 128
SPACING = 16  # one tall tongue every 16 pixels, a short one between


def tongue(x, base, height, half, lean):
    tip_x, tip_y = x + lean, base - height
    return (f"M{fmt(x - half)},{fmt(base)}"
            f"C{fmt(x - half)},{fmt(base - height * 0.45)} {fmt(tip_x - half * 0.2)},{fmt(tip_y + height * 0.3)} "
            f"{fmt(tip_x)},{fmt(tip_y)}"
            f"C{fmt(tip_x + half * 0.3)},{fmt(tip_y + height * 0.35)} {fmt(x + half)},{fmt(base - height * 0.4)} "
            f"{fmt(x + half)},{fmt(base)}Z")


def row(frame, scale, base, half_scale):
    d = []
    n = PERIOD // SPACING
    for k in range(-1, W // SPACING + 2):
        phase = (k % n) * 2 * math.pi / n
        for sub, off in ((0, 0.0), (1, SPACING / 2)):
            x = k * SPACING + off
            wave = math.sin(phase * (2 if sub else 1) + frame * math.pi / 2 + sub)
            height = (34 + 9 * wave if sub == 0 else 24 + 7 * wave) * scale
            lean = 2.5 * math.sin(frame * math.pi / 2 + phase * 3)
            d.append(tongue(x, base, height, (9.5 if sub == 0 else 7) * half_scale, lean))
    return "".join(d)


def band(frame):
    defs = [
        lin("o", 0, 0, 0, 1, [(0, "#b01a08"), (0.45, "#f04c10"), (1, "#ff9a24")], box=True),
        lin("i", 0, 0, 0, 1, [(0.3, "#ff8a1c"), (0.75, "#ffd048"), (1, "#fff4c0")], box=True),
        lin("bed", 0, 0, 0, 1, [(0, "#ffb830"), (0.6, "#ffe68a"), (1, "#fffae0")], box=True),
    ]
    outer = row(frame, 1.0, H, 1.0)
    inner = row((frame + 1) % 4, 0.7, H, 0.7)
    layers = [
        f'<path d="{outer}" fill="url(#o)" stroke="#6e0e04" stroke-width="1.2" stroke-linejoin="round"/>',
        f'<rect x="0" y="{H - 20}" width="{W}" height="20" fill="#ff7a1c"/>',
        f'<path d="{inner}" fill="url(#i)" transform="translate(0,-6)"/>',
        f'<rect x="0" y="{H - 12}" width="{W}" height="12" fill="url(#bed)"/>',
    ]
    write("imgbg", f"band_{frame}.svg", W, H, defs, layers,
          f"fire sea band, frame {frame}: flames rising from the floor")


def main():
    for f in range(4):
        band(f)


if __name__ == "__main__":
    main()
