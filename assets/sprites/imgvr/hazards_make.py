#!/usr/bin/env python3
"""Writes the SVGs of the shutter and fortress sheets (imgwa, imgba, imgvr)
into their folders beside this one.

Developer tool: the build uses the committed SVGs and never runs this.
One palette for both machines: gunmetal steel with cool highlights, magenta
for their energy lights; the fortress's cores and blue balls have sheets of
their own (imgnxc, imgnxcr).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import lin, rad, write  # noqa: E402

# steel, dark to light
S0, S1, S2, S3, S4, S5 = "#0c1018", "#1e2634", "#364256", "#5a6a84", "#93a3bc", "#dfe8f4"
# magenta energy, dark to hot
M0, M1, M2, M3 = "#4a0838", "#b0147c", "#ff3cc8", "#ffc8f0"


def rivet(x, y, r=0.8):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{S0}"/>'
            f'<circle cx="{x - 0.2}" cy="{y - 0.2}" r="{r * 0.65}" fill="{S4}"/>')


# --- imgwa: the rail, 48 x 16, the playfield side up -------------------------
def rail():
    d = lin("top", 0, 0, 0, 6, [(0, S5), (0.3, S4), (1, S2)]) + lin("bed", 0, 6, 0, 16, [(0, S2), (1, S0)])
    b = f'<rect x="0" y="6" width="48" height="10" fill="url(#bed)"/>'
    # sleepers under the rail
    for x in range(2, 48, 8):
        b += f'<rect x="{x}" y="8" width="4" height="8" fill="{S1}"/><rect x="{x}" y="8" width="4" height="1" fill="{S3}"/>'
    b += f'<rect x="0" y="1" width="48" height="5" fill="url(#top)"/>'
    b += f'<rect x="0" y="0" width="48" height="1" fill="{S3}"/>'
    b += f'<rect x="0" y="5" width="48" height="1.2" fill="{S0}"/>'
    for x in range(4, 48, 8):
        b += rivet(x, 3.5, 0.7)
    # the joint between two strips, where columns come in
    b += f'<rect x="0" y="1" width="1" height="5" fill="{S1}"/><rect x="47" y="1" width="1" height="5" fill="{S1}"/>'
    write("imgwa", "rail.svg", 48, 16, d, b, "shutter rail, playfield side up")


# --- imgba: the blocks, 16 x 16, the gap side up -----------------------------
def plate_defs():
    return (lin("face", 0, 0, 16, 16, [(0, S4), (0.45, S3), (1, S1)]) +
            lin("edge", 0, 0, 0, 16, [(0, S5), (1, S2)]))


def plate(y0=0.5, y1=15.5):
    h = y1 - y0
    b = f'<rect x="0.5" y="{y0}" width="15" height="{h}" rx="1.2" fill="url(#face)" stroke="{S0}" stroke-width="1"/>'
    # bevel: light top and left, dark bottom and right
    b += f'<path d="M1.5,{y1 - 1.2}V{y0 + 1.2}H14.5" fill="none" stroke="{S5}" stroke-width="0.8" stroke-opacity="0.8"/>'
    b += f'<path d="M1.5,{y1 - 1}H14.5V{y0 + 1.2}" fill="none" stroke="{S0}" stroke-width="0.8" stroke-opacity="0.7"/>'
    return b


def blocks():
    d = plate_defs()
    # first block: the foot on the rail, a heavy base with two rivets
    b = plate(0.5, 15.5)
    b += f'<rect x="0.5" y="11" width="15" height="4.5" fill="{S1}" stroke="{S0}" stroke-width="0.8"/>'
    b += f'<rect x="1" y="11" width="14" height="1" fill="{S3}"/>'
    b += rivet(4, 6) + rivet(12, 6)
    b += f'<rect x="6" y="4.5" width="4" height="3" fill="{S0}"/><rect x="6.5" y="5" width="3" height="2" fill="{M1}"/>'
    write("imgba", "block_first.svg", 16, 16, d, b, "shutter block at the rail")
    # middle block: an armour plate with a cross brace
    b = plate()
    b += f'<path d="M3,3L13,13M13,3L3,13" stroke="{S1}" stroke-width="1.6"/>'
    b += f'<path d="M3,2.6L13,12.6M13,2.6L3,12.6" stroke="{S4}" stroke-width="0.5" stroke-opacity="0.8"/>'
    b += rivet(3, 3) + rivet(13, 3) + rivet(3, 13) + rivet(13, 13) + rivet(8, 8, 1)
    write("imgba", "block_middle.svg", 16, 16, d, b, "shutter middle block")
    # last block: the tip toward the gap, a toothed edge lit magenta
    d2 = d + lin("glow", 0, 0, 0, 5, [(0, M3), (0.4, M2), (1, M1)])
    b = plate(3, 15.5)
    teeth = "M0.5,4" + "".join(f"L{x + 2},0.6L{x + 4},4" for x in (0.5, 4.5, 8.5, 12.5 - 0.5)) + "Z"
    b += f'<path d="M0.5,4.5L2.5,0.8L4.5,4.5L6.5,0.8L8.5,4.5L10.5,0.8L12.5,4.5L14.5,0.8L15.5,2.5V5H0.5Z" fill="url(#glow)" stroke="{M0}" stroke-width="0.6" stroke-linejoin="round"/>'
    b += f'<rect x="1.5" y="5" width="13" height="1.2" fill="{S0}"/>'
    b += rivet(4, 10) + rivet(12, 10)
    b += f'<rect x="6" y="8.5" width="4" height="3" fill="{S0}"/><rect x="6.5" y="9" width="3" height="2" fill="{M2}"/>'
    write("imgba", "block_last.svg", 16, 16, d2, b, "shutter tip block, toward the gap")


# --- imgvr: the fortress ------------------------------------------------------
def wall_defs():
    return (lin("wall", 0, 0, 32, 0, [(0, S3), (0.5, S2), (1, S1)]) +
            rad("sock", 8, 32, 9, [(0, S0), (0.7, S1), (1, S2)]))


def wall(n):
    """Wall tile 32 x 64; the core sits in the socket at its left middle."""
    d = wall_defs()
    b = f'<rect x="0" y="0" width="32" height="64" fill="url(#wall)"/>'
    b += f'<rect x="0" y="0" width="32" height="1" fill="{S4}"/><rect x="0" y="63" width="32" height="1" fill="{S0}"/>'
    # pipes running down the tile, each tile its own arrangement
    pipes = {1: (20, 27), 2: (18, 24, 29), 3: (22, 28)}[n]
    for x in pipes:
        b += f'<rect x="{x - 1.5}" y="0" width="3" height="64" fill="{S1}"/><rect x="{x - 1}" y="0" width="1" height="64" fill="{S4}" opacity="0.6"/>'
    # panel seams
    for y in (10, 54):
        b += f'<rect x="0" y="{y}" width="32" height="1" fill="{S0}"/><rect x="0" y="{y + 1}" width="32" height="0.6" fill="{S4}" opacity="0.5"/>'
    # the socket housing round the core
    b += f'<rect x="0" y="20" width="19" height="24" rx="3" fill="{S1}" stroke="{S0}" stroke-width="1"/>'
    b += f'<circle cx="8" cy="32" r="9" fill="url(#sock)" stroke="{S4}" stroke-width="0.8"/>'
    b += f'<circle cx="8" cy="32" r="8.4" fill="none" stroke="{M0}" stroke-width="0.8"/>'
    b += rivet(16, 22) + rivet(16, 42) + rivet(26, 5) + rivet(26, 59)
    write("imgvr", f"wall_{n}.svg", 32, 64, d, b, f"fortress wall tile {n}")


def cap(top):
    """End cap 32 x 64 in front of the wall: armour with the core's channel
    across its middle (8 game pixels high), where the armour ticks stand."""
    d = lin("cap", 0, 0, 32, 0, [(0, S5), (0.25, S4), (0.7, S3), (1, S2)])
    d += lin("chan", 0, 28, 0, 36, [(0, S0), (0.5, M0), (1, S0)])
    if top:
        outline = "M8,2L30,0H32V64H4V24L2,22V10Z"
    else:
        outline = "M4,0H32V64H4V42L2,40V24L4,22Z"
    b = f'<path d="{outline}" fill="url(#cap)" stroke="{S0}" stroke-width="1" stroke-linejoin="round"/>'
    b += f'<path d="M5,4V60" stroke="{S5}" stroke-width="0.8" opacity="0.8"/>'
    # horizontal armour bands
    for y in (12, 50):
        b += f'<rect x="4" y="{y}" width="28" height="2" fill="{S2}"/><rect x="4" y="{y}" width="28" height="0.7" fill="{S5}" opacity="0.7"/>'
    # the channel to the core
    b += f'<rect x="0" y="27.5" width="32" height="9" fill="url(#chan)"/>'
    b += f'<rect x="0" y="27" width="32" height="0.8" fill="{S0}"/><rect x="0" y="36.2" width="32" height="0.8" fill="{S0}"/>'
    b += f'<rect x="0" y="26.2" width="32" height="0.8" fill="{S5}" opacity="0.8"/>'
    b += rivet(10, 20) + rivet(24, 20) + rivet(10, 44) + rivet(24, 44)
    write("imgvr", "cap_top.svg" if top else "cap_middle.svg", 32, 64, d, b,
          "fortress end cap, top row (mirrored for the bottom row)" if top else "fortress end cap, middle rows")


def beam():
    """Beam 128 x 48 closing the band, the playfield side up; tiles every 128."""
    d = lin("flange", 0, 0, 0, 8, [(0, S5), (0.4, S4), (1, S2)])
    d += lin("web", 0, 8, 0, 48, [(0, S2), (1, S0)])
    b = f'<rect x="0" y="6" width="128" height="42" fill="url(#web)"/>'
    # truss diagonals between the flanges
    for x in range(0, 128, 32):
        b += f'<path d="M{x},10L{x + 16},30L{x + 32},10" fill="none" stroke="{S3}" stroke-width="3"/>'
        b += f'<path d="M{x},9.5L{x + 16},29.5L{x + 32},9.5" fill="none" stroke="{S4}" stroke-width="0.8" opacity="0.7"/>'
    b += f'<rect x="0" y="29" width="128" height="4" fill="{S2}"/><rect x="0" y="29" width="128" height="1" fill="{S4}"/>'
    b += f'<rect x="0" y="0" width="128" height="8" fill="url(#flange)"/>'
    b += f'<rect x="0" y="0" width="128" height="1" fill="{S5}"/><rect x="0" y="7.5" width="128" height="1" fill="{S0}"/>'
    # a magenta light strip on the band side
    b += f'<rect x="0" y="3" width="128" height="1.4" fill="{M1}"/>'
    for x in range(8, 128, 16):
        b += f'<rect x="{x - 2}" y="2.6" width="4" height="2.2" fill="{M2}"/><rect x="{x - 1}" y="3" width="2" height="1" fill="{M3}"/>'
    b += rivet(0.8, 31) + rivet(32, 31) + rivet(64, 31) + rivet(96, 31) + rivet(127.2, 31)
    write("imgvr", "beam.svg", 128, 48, d, b, "fortress beam, the band side up")


def tick():
    d = lin("t", 0, 0, 4, 0, [(0, S5), (0.5, S4), (1, S2)])
    b = f'<rect x="0.3" y="0.3" width="3.4" height="15.4" rx="0.8" fill="url(#t)" stroke="{S0}" stroke-width="0.6"/>'
    b += f'<rect x="1" y="3" width="1.2" height="10" fill="#ffffff" opacity="0.7"/>'
    write("imgvr", "tick.svg", 4, 16, d, b, "fortress armour tick")


if __name__ == "__main__":
    rail()
    blocks()
    for n in (1, 2, 3):
        wall(n)
    cap(True)
    cap(False)
    beam()
    tick()
