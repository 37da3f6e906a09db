#!/usr/bin/env python3
"""Stone head, 54 x 64 (drawn stretched to 64 x 96), facing left: a weathered
stone face with a heavy brow and glowing jade runes; mouth shut (0) and open
(2), the open mouth lit from inside where the rings come out."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import lin, rad, write  # noqa: E402

DEFS = [
    rad("stone", 30, 16, 46, [(0, "#e2d8c4"), (0.35, "#a89a84"), (0.75, "#5e5446"), (1, "#262018")], fx=22, fy=12),
    lin("shade", 0, 0, 54, 0, [(0, "#000000", 0), (0.7, "#000000", 0), (1, "#000000", 0.55)]),
    rad("rune", 0.5, 0.5, 0.5, [(0, "#eafff0"), (0.5, "#4cf0a0"), (1, "#0a6a3c", 0)], box=True),
    rad("maw", 10, 40, 9, [(0, "#ffffff"), (0.3, "#bff8ff"), (0.7, "#2a8cc8"), (1, "#06121e")]),
]

HEAD = """  <!-- the block of the head: brow, nose to the left, mouth, chin -->
  <path d="M14 2 L44 1 Q52 2 52 12 L53 52 Q52 62 42 63 L16 63 Q10 62 9 56 L10 50 L5 48
           {mouth} L4 32 L9 30 L3 26 L1 21 L8 14 L9 6 Q10 2 14 2 Z"
        fill="url(#stone)" stroke="#141008" stroke-width="1.2" stroke-linejoin="round"/>
  <path d="M14 2 L44 1 Q52 2 52 12 L53 52 Q52 62 42 63 L16 63 Q10 62 9 56 L10 50 L5 48
           {mouth} L4 32 L9 30 L3 26 L1 21 L8 14 L9 6 Q10 2 14 2 Z" fill="url(#shade)"/>
  <!-- the heavy brow and the deep eye socket -->
  <path d="M7 13 Q18 9 30 12" fill="none" stroke="#2a241a" stroke-width="2.4" stroke-linecap="round"/>
  <path d="M8 12 Q18 8 29 11" fill="none" stroke="#f2ead8" stroke-width="0.9" stroke-linecap="round"/>
  <ellipse cx="17" cy="17" rx="5" ry="3" fill="#1a140c"/>
  <ellipse cx="16" cy="17" rx="2.2" ry="1.4" fill="url(#rune)"/>
  <!-- cheek line and ear -->
  <path d="M22 24 Q26 34 22 46" fill="none" stroke="#3a3226" stroke-width="1.4"/>
  <path d="M38 16 Q46 22 42 34 Q38 30 38 16 Z" fill="#6a5e4c" stroke="#2a241a" stroke-width="1"/>
  <!-- weathering: cracks and chips -->
  <path d="M31 2 L29 8 L32 12 L30 18" fill="none" stroke="#2a241a" stroke-width="0.8"/>
  <path d="M47 40 L43 45 L46 50 L42 56" fill="none" stroke="#2a241a" stroke-width="0.8"/>
  <path d="M14 56 L19 53 L22 58" fill="none" stroke="#2a241a" stroke-width="0.7"/>
  <circle cx="36" cy="54" r="1.2" fill="#3a3226"/>
  <circle cx="48" cy="26" r="0.9" fill="#3a3226"/>
  <!-- glowing runes carved in the cheek and the brow -->
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">
    <path d="M28 28 L32 24 L36 28 L32 32 Z M32 24 L32 36" stroke="#0a3a22" stroke-width="2.2"/>
    <path d="M28 28 L32 24 L36 28 L32 32 Z M32 24 L32 36" stroke="#5cffb0" stroke-width="1.0"/>
    <path d="M27 42 L31 40 L35 44 L39 42" stroke="#0a3a22" stroke-width="2.0"/>
    <path d="M27 42 L31 40 L35 44 L39 42" stroke="#5cffb0" stroke-width="0.9"/>
    <path d="M36 6 L40 6 M38 4 L38 9" stroke="#0a3a22" stroke-width="1.8"/>
    <path d="M36 6 L40 6 M38 4 L38 9" stroke="#9affd0" stroke-width="0.8"/>
  </g>
  {inside}"""

SHUT_MOUTH = "L6 44 L3 41 L8 39 L4 37"
OPEN_MOUTH = "L8 46 L15 44 L16 40 L15 36 L8 34"

SHUT_INSIDE = """<path d="M3 41 L12 40" stroke="#1a140c" stroke-width="1.4"/>"""
OPEN_INSIDE = """<path d="M8 46 L15 44 L16 40 L15 36 L8 34 Z" fill="url(#maw)" stroke="#0a0806" stroke-width="0.8"/>
  <path d="M9 35 L10 37 L11 35 L12 37 L13 35.6" fill="none" stroke="#d8cfbc" stroke-width="0.7"/>
  <path d="M9 45 L10 43 L11 45 L12 43 L13 44.4" fill="none" stroke="#d8cfbc" stroke-width="0.7"/>"""

for name, mouth, inside in (("shut", SHUT_MOUTH, SHUT_INSIDE), ("open", OPEN_MOUTH, OPEN_INSIDE)):
    write("imgog", f"imgog_{name}.svg", 54, 64, DEFS, HEAD.format(mouth=mouth, inside=inside), f"Stone head, mouth {name}")
