#!/usr/bin/env python3
"""BRUMMOK's eye, 16 x 16, facing left: stages 1 to 4 open a slit wider and
wider between violet lids, stage 5 is the eye wide open with its hot pupil."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import rad, write  # noqa: E402

# Half height of the opening between the lids, by stage.
OPEN = {1: 1.0, 2: 2.2, 3: 3.4, 4: 4.6, 5: 6.0}

DEFS = [
    rad("white", 7, 7, 7.5, [(0, "#fff4fc"), (0.7, "#e6b8e8"), (1, "#8a4a9a")]),
    rad("iris", 5.6, 7.4, 4.2, [(0, "#fff6a0"), (0.28, "#ff9a2a"), (0.55, "#36d8c8"), (1, "#0c4a50")]),
    rad("lid", 9, 3, 10, [(0, "#d8a0ec"), (0.55, "#6a2c8c"), (1, "#22082e")]),
]

BODY = """<clipPath id="slit">
  <ellipse cx="8" cy="8" rx="7.0" ry="{ry:.2f}"/>
</clipPath>
<circle cx="8" cy="8" r="7.9" fill="#160420"/>
<circle cx="8" cy="8" r="7.3" fill="url(#lid)"/>
<g clip-path="url(#slit)">
  <rect x="0" y="0" width="16" height="16" fill="url(#white)"/>
  <circle cx="6.2" cy="8" r="{iris:.2f}" fill="url(#iris)" stroke="#06262a" stroke-width="0.6"/>
  <ellipse cx="5.8" cy="8" rx="{px:.2f}" ry="{py:.2f}" fill="#12020a"/>
  <circle cx="7.4" cy="6.4" r="0.9" fill="#ffffff"/>
</g>
<!-- lid rims -->
<path d="M1 8 Q8 {top:.2f} 15 8" fill="none" stroke="#2a0a36" stroke-width="0.9"/>
<path d="M1 8 Q8 {bottom:.2f} 15 8" fill="none" stroke="#2a0a36" stroke-width="0.9"/>
<path d="M2.4 7.2 Q8 {topHi:.2f} 13.6 7.2" fill="none" stroke="#f0c8ff" stroke-width="0.45" opacity="0.8"/>"""

for stage, ry in OPEN.items():
    iris = min(4.2, 1.2 + ry * 0.55)
    body = BODY.format(ry=ry, iris=iris, px=0.8 + 0.12 * ry, py=min(ry, 1.4 + 0.25 * ry),
                       top=8 - 2 * ry, bottom=8 + 2 * ry, topHi=8 - 2 * ry - 0.8)
    write("imgbke", f"imgbke_{stage}.svg", 16, 16, DEFS, body, f"BRUMMOK eye, stage {stage} of 5")
