#!/usr/bin/env python3
"""Writes the two aimed-shot SVGs (an 8 x 8 enemy bullet) beside this script.

Developer tool: the build uses the committed SVGs and never runs this.
A white-hot core in an acid-green shell inside a dark rim: a hue that no
dragon, flame or fortress uses, so the bullet reads over all of them. The
second picture turns the shell's spark a quarter round; the game mirrors
both for the other two animation phases, so the spark seems to spin.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import rad, path, circle, write  # noqa: E402


def shot(frame):
    spark = ("M4,0.9 L4.9,3.1 L7.1,4 L4.9,4.9 L4,7.1 L3.1,4.9 L0.9,4 L3.1,3.1Z" if frame == 0 else
             "M1.8,1.8 L4.3,3.1 L6.2,1.8 L4.9,3.7 L6.2,6.2 L3.7,4.9 L1.8,6.2 L3.1,4.3Z")
    core_r = 1.35 if frame == 0 else 1.6
    defs = [rad("s", 3.4, 3.4, 4, [(0, "#f4ffb0"), (0.45, "#b4ff2a"), (1, "#2e9c10")])]
    body = [
        circle(4, 4, 3.95, "#071c04"),
        circle(4, 4, 3.05, "url(#s)"),
        path(spark, "#eaffc0", extra=' fill-opacity="0.85"'),
        circle(3.7, 3.7, core_r, "#ffffff"),
    ]
    write("imgtm", f"shot_{frame + 1}.svg", 8, 8, defs, body, f"aimed enemy shot, picture {frame + 1}")


def main():
    for f in range(2):
        shot(f)


if __name__ == "__main__":
    main()
