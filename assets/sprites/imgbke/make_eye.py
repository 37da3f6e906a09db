#!/usr/bin/env python3
"""BRUMMOK's eye, 16 x 16, facing left: stages 1 to 4 open a slit wider and
wider between violet lids, stage 5 is the eye wide open with its hot pupil."""
import os

# Half height of the opening between the lids, by stage.
OPEN = {1: 1.0, 2: 2.2, 3: 3.4, 4: 4.6, 5: 6.0}

TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <!-- BRUMMOK eye, stage {stage} of 5. -->
  <defs>
    <radialGradient id="white" cx="7" cy="7" r="7.5" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fff4fc"/>
      <stop offset="0.7" stop-color="#e6b8e8"/>
      <stop offset="1" stop-color="#8a4a9a"/>
    </radialGradient>
    <radialGradient id="iris" cx="5.6" cy="7.4" r="4.2" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fff6a0"/>
      <stop offset="0.28" stop-color="#ff9a2a"/>
      <stop offset="0.55" stop-color="#36d8c8"/>
      <stop offset="1" stop-color="#0c4a50"/>
    </radialGradient>
    <radialGradient id="lid" cx="9" cy="3" r="10" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#d8a0ec"/>
      <stop offset="0.55" stop-color="#6a2c8c"/>
      <stop offset="1" stop-color="#22082e"/>
    </radialGradient>
    <clipPath id="slit">
      <ellipse cx="8" cy="8" rx="7.0" ry="{ry:.2f}"/>
    </clipPath>
  </defs>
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
  <path d="M2.4 7.2 Q8 {topHi:.2f} 13.6 7.2" fill="none" stroke="#f0c8ff" stroke-width="0.45" opacity="0.8"/>
</svg>
"""

here = os.path.dirname(os.path.abspath(__file__))
for stage, ry in OPEN.items():
    iris = min(4.2, 1.2 + ry * 0.55)
    text = TEMPLATE.format(stage=stage, ry=ry, iris=iris, px=0.8 + 0.12 * ry, py=min(ry, 1.4 + 0.25 * ry),
                           top=8 - 2 * ry, bottom=8 + 2 * ry, topHi=8 - 2 * ry - 0.8)
    with open(os.path.join(here, f"imgbke_{stage}.svg"), "w") as f:
        f.write(text)
