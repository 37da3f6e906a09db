#!/usr/bin/env python3
"""BRUMMOK claw in five directions, 16 x 16: teal steel pincers on a violet
knuckle. Picture 0 points nearly straight up, 8 nearly straight right; the
game mirrors them for the other quarters."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import lin, rad, write  # noqa: E402

ANGLES = {0: -85.0, 2: -62.5, 4: -40.0, 6: -17.5, 8: 5.0}

DEFS = [
    lin("jawTop", 0, 2, 0, 8, [(0, "#c8fff4"), (0.45, "#3fb4aa"), (1, "#0e4a4c")]),
    lin("jawLow", 0, 8, 0, 14, [(0, "#6ad8cc"), (0.6, "#1f7c7a"), (1, "#0a3034")]),
    rad("knuckle", 4.2, 6.6, 5, [(0, "#f2b0ff"), (0.45, "#a23cc0"), (1, "#3a0c50")]),
]

BODY = """<g transform="rotate({angle:.1f} 8 8)">
  <!-- upper jaw: a hooked blade -->
  <path d="M4.6 5.4 C7.6 1.6 12.6 1.8 15.4 6.6 C13.2 5.4 10.8 5.6 8.8 7.6 Z"
        fill="url(#jawTop)" stroke="#06201f" stroke-width="0.7" stroke-linejoin="round"/>
  <!-- lower jaw -->
  <path d="M4.6 10.6 C7.6 14.4 12.6 14.2 15.4 9.4 C13.2 10.6 10.8 10.4 8.8 8.4 Z"
        fill="url(#jawLow)" stroke="#06201f" stroke-width="0.7" stroke-linejoin="round"/>
  <!-- serrations on the inner edges -->
  <path d="M9.6 6.9 L10.4 6.0 L11.2 6.4 L12.0 5.6 L12.8 6.0" fill="none" stroke="#e8fffa" stroke-width="0.45"/>
  <path d="M9.6 9.1 L10.4 10.0 L11.2 9.6 L12.0 10.4 L12.8 10.0" fill="none" stroke="#9ef0e4" stroke-width="0.45"/>
  <!-- the knuckle the jaws turn on -->
  <circle cx="4.6" cy="8" r="4.0" fill="#1c0626"/>
  <circle cx="4.6" cy="8" r="3.3" fill="url(#knuckle)"/>
  <circle cx="4.6" cy="8" r="1.2" fill="#2ab8ae" stroke="#0a3034" stroke-width="0.5"/>
  <ellipse cx="3.7" cy="6.6" rx="0.9" ry="0.6" fill="#ffeefe"/>
</g>"""

for pic, angle in ANGLES.items():
    write("imgbkc", f"imgbkc_{pic}.svg", 16, 16, DEFS, BODY.format(angle=angle),
          f"BRUMMOK claw, pointing {angle:.1f} degrees from the right (y down)")
