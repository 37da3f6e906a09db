#!/usr/bin/env python3
"""Writes the two aimed-shot SVGs (an 8 x 8 enemy bullet) beside this script.

Developer tool: the build uses the committed SVGs and never runs this.
A white-hot core in an acid-green shell inside a dark rim: a hue that no
dragon, flame or fortress uses, so the bullet reads over all of them. The
second picture turns the shell's spark a quarter round; the game mirrors
both for the other two animation phases, so the spark seems to spin.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def shot(frame):
    spark = ("M4,0.9 L4.9,3.1 L7.1,4 L4.9,4.9 L4,7.1 L3.1,4.9 L0.9,4 L3.1,3.1Z" if frame == 0 else
             "M1.8,1.8 L4.3,3.1 L6.2,1.8 L4.9,3.7 L6.2,6.2 L3.7,4.9 L1.8,6.2 L3.1,4.3Z")
    core_r = 1.35 if frame == 0 else 1.6
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">\n'
            f'<title>aimed enemy shot, picture {frame + 1}</title>\n'
            '<defs><radialGradient id="s" gradientUnits="userSpaceOnUse" cx="3.4" cy="3.4" r="4">'
            '<stop offset="0" stop-color="#f4ffb0"/><stop offset="0.45" stop-color="#b4ff2a"/>'
            '<stop offset="1" stop-color="#2e9c10"/></radialGradient></defs>\n'
            '<circle cx="4" cy="4" r="3.95" fill="#071c04"/>\n'
            '<circle cx="4" cy="4" r="3.05" fill="url(#s)"/>\n'
            f'<path d="{spark}" fill="#eaffc0" fill-opacity="0.85"/>\n'
            f'<circle cx="3.7" cy="3.7" r="{core_r}" fill="#ffffff"/>\n'
            '</svg>\n')


def main():
    for f in range(2):
        fn = f"shot_{f + 1}.svg"
        with open(os.path.join(HERE, fn), "w") as out:
            out.write(shot(f))
        print("wrote", fn)


if __name__ == "__main__":
    main()
