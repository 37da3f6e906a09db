#!/usr/bin/env python3
"""BRUMMOK tip shot, 8 x 8, four frames: a hot white-yellow spark in a lime
halo with a dark rim, its four spikes turning a quarter step a frame."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import rad, write  # noqa: E402

DEFS = [rad("hot", 4, 4, 3.4, [(0, "#ffffff"), (0.3, "#fcff9a"), (0.65, "#9aff1e"), (1, "#2a6a00")])]

BODY = """<g transform="rotate({angle:.1f} 4 4)">
  <path d="M4 0.2 L4.9 3.1 L7.8 4 L4.9 4.9 L4 7.8 L3.1 4.9 L0.2 4 L3.1 3.1 Z" fill="#0a1a00"/>
  <path d="M4 0.9 L4.6 3.4 L7.1 4 L4.6 4.6 L4 7.1 L3.4 4.6 L0.9 4 L3.4 3.4 Z" fill="#c8ff3c"/>
</g>
<circle cx="4" cy="4" r="2.7" fill="#0a1a00"/>
<circle cx="4" cy="4" r="2.2" fill="url(#hot)"/>
<circle cx="3.5" cy="3.4" r="0.7" fill="#ffffff"/>"""

for frame in range(4):
    write("imgbkt", f"imgbkt_{frame}.svg", 8, 8, DEFS, BODY.format(angle=frame * 22.5),
          f"BRUMMOK tip shot, frame {frame}")
