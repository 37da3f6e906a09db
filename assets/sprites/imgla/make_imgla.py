#!/usr/bin/env python3
"""Writes the string laser tiles: 32 x 3 game pixels, flying right, tiled
end to end. Plain looks are a glowing string with bright knots every 16
pixels; the alternative looks are two braided strands."""
W, H = 32, 3

LOOKS = {
    # name: (rim, body, core)
    "cool": ("#1030c0", "#20c8ff", "#f0ffff"),     # ARVELIN, ARVELIN(2)
    "warm": ("#b01000", "#ff9a10", "#fffbe0"),     # MORDAYNE
    "gold": ("#a04808", "#ffc020", "#fffff0"),     # alternative ARVELIN
    "violet": ("#6010b0", "#e050ff", "#fff0ff"),   # alternative MORDAYNE
}


def header(comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
            f'viewBox="0 0 {W} {H}">\n  <!-- {comment} -->\n')


def string_tile(name, comment):
    rim, body, core = LOOKS[name]
    s = header(comment)
    s += f'''  <defs>
    <linearGradient id="rows" x1="0" y1="0" x2="0" y2="{H}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{rim}"/>
      <stop offset="0.3" stop-color="{body}"/>
      <stop offset="0.5" stop-color="{core}"/>
      <stop offset="0.7" stop-color="{body}"/>
      <stop offset="1" stop-color="{rim}"/>
    </linearGradient>
    <radialGradient id="knot" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffffff" stop-opacity="1"/>
      <stop offset="0.6" stop-color="{core}" stop-opacity="0.6"/>
      <stop offset="1" stop-color="{body}" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#rows)"/>
'''
    for cx in (8, 24):
        s += f'  <ellipse cx="{cx}" cy="1.5" rx="5" ry="1.5" fill="url(#knot)"/>\n'
    s += '</svg>\n'
    return s


def braid_tile(name, comment):
    """Two strands twisted about each other: the top and bottom rows swell
    and fade in turn every 16 pixels, the middle row stays hot."""
    rim, body, core = LOOKS[name]
    s = header(comment)
    s += f'''  <defs>
    <linearGradient id="twist" x1="0" y1="0" x2="16" y2="0" gradientUnits="userSpaceOnUse" spreadMethod="repeat">
      <stop offset="0" stop-color="{rim}"/>
      <stop offset="0.35" stop-color="{body}"/>
      <stop offset="0.55" stop-color="{core}"/>
      <stop offset="0.8" stop-color="{body}"/>
      <stop offset="1" stop-color="{rim}"/>
    </linearGradient>
    <linearGradient id="twist2" href="#twist" gradientTransform="translate(8 0)"/>
    <linearGradient id="heart" x1="0" y1="0" x2="8" y2="0" gradientUnits="userSpaceOnUse" spreadMethod="reflect">
      <stop offset="0" stop-color="{core}"/>
      <stop offset="1" stop-color="{body}"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="{W}" height="1" fill="url(#twist)"/>
  <rect x="0" y="1" width="{W}" height="1" fill="url(#heart)"/>
  <rect x="0" y="2" width="{W}" height="1" fill="url(#twist2)"/>
</svg>
'''
    return s


FILES = {
    "imgla_cool.svg": string_tile("cool", "String laser, ARVELIN: a white-hot string in cyan, knots every 16 px."),
    "imgla_warm.svg": string_tile("warm", "String laser, MORDAYNE: a white-hot string in orange and red."),
    "imgla_gold.svg": braid_tile("gold", "String laser, alternative ARVELIN: two braided gold strands."),
    "imgla_violet.svg": braid_tile("violet", "String laser, alternative MORDAYNE: two braided violet strands."),
}

if __name__ == "__main__":
    for name, text in FILES.items():
        with open(name, "w") as f:
            f.write(text)
