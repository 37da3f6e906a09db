#!/usr/bin/env python3
"""Writes the string laser tiles: 32 x 3 game pixels, flying right, tiled
end to end. Plain looks are a glowing string with bright knots every 16
pixels; the alternative looks are two braided strands."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import lin, rad, rect, ellipse, write  # noqa: E402

W, H = 32, 3

LOOKS = {
    # name: (rim, body, core)
    "cool": ("#1030c0", "#20c8ff", "#f0ffff"),     # ARVELIN, ARVELIN(2)
    "warm": ("#b01000", "#ff9a10", "#fffbe0"),     # MORDAYNE
    "gold": ("#a04808", "#ffc020", "#fffff0"),     # alternative ARVELIN
    "violet": ("#6010b0", "#e050ff", "#fff0ff"),   # alternative MORDAYNE
}


def string_tile(name, comment):
    rim, body, core = LOOKS[name]
    defs = [
        lin("rows", 0, 0, 0, H, [(0, rim), (0.3, body), (0.5, core), (0.7, body), (1, rim)]),
        rad("knot", 0.5, 0.5, 0.5, [(0, "#ffffff", 1), (0.6, core, 0.6), (1, body, 0)], box=True),
    ]
    b = [rect(0, 0, W, H, "url(#rows)")]
    b += [ellipse(cx, 1.5, 5, 1.5, "url(#knot)") for cx in (8, 24)]
    write("imgla", "imgla_%s.svg" % name, W, H, defs, b, comment)


def braid_tile(name, comment):
    """Two strands twisted about each other: the top and bottom rows swell
    and fade in turn every 16 pixels, the middle row stays hot."""
    rim, body, core = LOOKS[name]
    defs = [
        lin("twist", 0, 0, 16, 0, [(0, rim), (0.35, body), (0.55, core), (0.8, body), (1, rim)],
            extra=' spreadMethod="repeat"'),
        '<linearGradient id="twist2" href="#twist" gradientTransform="translate(8 0)"/>',
        lin("heart", 0, 0, 8, 0, [(0, core), (1, body)], extra=' spreadMethod="reflect"'),
    ]
    b = [rect(0, 0, W, 1, "url(#twist)"), rect(0, 1, W, 1, "url(#heart)"), rect(0, 2, W, 1, "url(#twist2)")]
    write("imgla", "imgla_%s.svg" % name, W, H, defs, b, comment)


if __name__ == "__main__":
    string_tile("cool", "String laser, ARVELIN: a white-hot string in cyan, knots every 16 px.")
    string_tile("warm", "String laser, MORDAYNE: a white-hot string in orange and red.")
    braid_tile("gold", "String laser, alternative ARVELIN: two braided gold strands.")
    braid_tile("violet", "String laser, alternative MORDAYNE: two braided violet strands.")
