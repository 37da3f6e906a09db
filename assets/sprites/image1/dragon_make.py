#!/usr/bin/env python3
"""Writes the fire dragon's SVGs (head and three body-segment sets) beside this script.

Developer tool: the build uses the committed SVGs and never runs this.
Every picture faces right and is symmetric about its travel axis, so the
manifest's rotations and the game's mirroring all show the same creature.
The fire is its own light: the bright parts sit on the midline, not on one side.
Everything stays inside the picture's inscribed circle so rotation clips nothing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import fmt, lin, write  # noqa: E402


class Frame:
    """Maps (u along the heading, v across it) to picture coordinates."""

    def __init__(self, size, shift=0.0):
        self.c = size / 2.0
        self.cu = self.c + shift  # where u = 0 lies

    def p(self, u, v):
        return f"{fmt(self.cu + u)},{fmt(self.c + v)}"


def sym_path(fr, front, half, back):
    """Closed path symmetric about the axis.

    half: list of segments for the v<0 side, walked from the front point to the
    back point: ('L', (u, v)) or ('Q', (cu, cv), (u, v)) or
    ('C', (c1u, c1v), (c2u, c2v), (u, v)). The v>0 side is its mirror walked back.
    """
    d = [f"M{fr.p(*front)}"]
    for seg in half:
        d.append(seg[0] + " ".join(fr.p(*pt) for pt in seg[1:]))
    # mirror, walking from back to front
    pts = [front] + [seg[-1] for seg in half]
    for i in range(len(half) - 1, -1, -1):
        seg = half[i]
        start = pts[i]
        ctrl = [(u, -v) for (u, v) in seg[1:-1]][::-1]
        end = (start[0], -start[1])
        d.append(seg[0] + " ".join(fr.p(*pt) for pt in ctrl + [end]))
    d.append("Z")
    return "".join(d)


def mirror(fr, pts_cmds):
    """The same open shape on the v>0 side."""
    return [(c[0],) + tuple((u, -v) for (u, v) in c[1:]) for c in pts_cmds]


def side_path(fr, cmds):
    d = []
    for c in cmds:
        d.append(c[0] + " ".join(fr.p(*pt) for pt in c[1:]))
    return "".join(d) + "Z"


def linear(gid, fr, u1, v1, u2, v2, stops):
    return lin(gid, fr.cu + u1, fr.c + v1, fr.cu + u2, fr.c + v2, stops)


# --- head ------------------------------------------------------------------

def head():
    # drawn a little back from the centre, so the head point sits mid-skull
    fr = Frame(64, -3)
    defs = [
        linear("skull", fr, 0, -15, 0, 15, [(0, "#c02a10"), (0.28, "#f8761e"), (0.5, "#ffb83a"),
                                            (0.72, "#f8761e"), (1, "#c02a10")]),
        linear("blaze", fr, 28, 0, -15, 0, [(0, "#ffe066"), (0.35, "#fffef4"), (1, "#ffd44a")]),
        linear("horn", fr, 2, 0, -26, 0, [(0, "#7a1208"), (0.45, "#c43412"), (0.8, "#f88a26"), (1, "#ffd860")]),
        linear("spike", fr, 6, 0, -4, 0, [(0, "#a01c0c"), (1, "#ff9a28")]),
    ]
    rim = 'stroke="#5a0a06" stroke-width="1.4" stroke-linejoin="round"'
    body = []
    spike = [("M", (8, -10.5)), ("Q", (2, -18), (-4, -23.5)),
             ("Q", (-3, -16.5), (-4, -12.5))]
    for f in (spike, mirror(fr, spike)):
        body.append(f'<path d="{side_path(fr, f)}" fill="url(#spike)" {rim}/>')
    # tusks poke out behind the nose
    tusk = [("M", (23.5, -4.5)), ("Q", (20.5, -7.5), (16.5, -11)), ("L", (17, -5))]
    for t in (tusk, mirror(fr, tusk)):
        body.append(f'<path d="{side_path(fr, t)}" fill="#ffe68a" stroke="#8a1408" '
                    'stroke-width="0.8" stroke-linejoin="round"/>')
    skull = sym_path(fr, (29.5, 0), [
        ("Q", (29.5, -5), (26, -5.8)),
        ("Q", (22, -5.8), (19, -5.2)),
        ("Q", (15, -5.4), (12, -8)),
        ("Q", (8, -11), (4, -13.5)),
        ("Q", (-3, -16), (-8, -11.5)),
        ("Q", (-12, -8.5), (-14.5, -4)),
        ("L", (-16, 0)),
    ], (-16, 0))
    body.append(f'<path d="{skull}" fill="url(#skull)" {rim}/>')
    blaze = sym_path(fr, (27, 0), [
        ("Q", (20, -1.8), (12, -3)),
        ("Q", (4, -5), (-2, -4)),
        ("Q", (-8, -3), (-13, 0)),
    ], (-13, 0))
    body.append(f'<path d="{blaze}" fill="url(#blaze)"/>')
    nostril = [("M", (26, -2)), ("L", (22, -4.4)), ("L", (22, -2.4))]
    for n in (nostril, mirror(fr, nostril)):
        body.append(f'<path d="{side_path(fr, n)}" fill="#8a1408"/>')
    # dark sockets slanting toward the snout give the scowl
    socket = [("M", (18.5, -4.2)), ("L", (10.5, -12.6)), ("L", (3, -14.6)), ("L", (3.5, -9.5)),
              ("L", (8.5, -6.6))]
    for b in (socket, mirror(fr, socket)):
        body.append(f'<path d="{side_path(fr, b)}" fill="#4a0804"/>')
    eye = [("M", (16.2, -5.4)), ("L", (10.5, -11.2)), ("L", (5.6, -12.8)), ("L", (5.4, -10.6)),
           ("L", (9, -7.8))]
    for e in (eye, mirror(fr, eye)):
        body.append(f'<path d="{side_path(fr, e)}" fill="#ffe850"/>')
    glint = [("M", (14, -6.6)), ("L", (9.5, -10.6)), ("L", (8.2, -9))]
    for e in (glint, mirror(fr, glint)):
        body.append(f'<path d="{side_path(fr, e)}" fill="#ffffff"/>')
    horn = [("M", (0, -11)), ("Q", (-12, -17.5), (-24.5, -14.8)),
            ("Q", (-15, -12.5), (-6, -7))]
    for h in (horn, mirror(fr, horn)):
        body.append(f'<path d="{side_path(fr, h)}" fill="url(#horn)" {rim}/>')
    write("image1", "dragon_head.svg", 64, 64, defs, body, "fire dragon head, facing right")


# --- body segments -----------------------------------------------------------

SETS = {
    # plate half-length rx and half-width ry, fin tip (u, v), colours across the
    # plate: core (midline), mid, flank, edge; scale band; rim
    "neck": dict(rx=9.5, ry=8.5, fin=(-10.5, -12), core="#fff6c8", mid="#ffb030",
                 flank="#f0601a", edge="#b8260e", band="#a8200c", rim="#5e0a06",
                 fin_pal=[(0, "#c02c0e"), (1, "#ffb838")]),
    "body": dict(rx=8.5, ry=7.2, fin=(-10.5, -10.8), core="#ffe27a", mid="#ff942a",
                 flank="#dc4a18", edge="#961a0c", band="#861608", rim="#520906",
                 fin_pal=[(0, "#a01c0c"), (1, "#ff8a24")]),
    "tail": dict(rx=7.5, ry=5.4, fin=(-11, -8.6), core="#f88030", mid="#d84e1a",
                 flank="#a4260e", edge="#600c07", band="#500806", rim="#3a0504",
                 fin_pal=[(0, "#7a1008"), (1, "#e8541c")]),
}


def segment(name):
    s = SETS[name]
    fr = Frame(32)
    rx, ry = s["rx"], s["ry"]
    across = [(0, s["edge"]), (0.2, s["flank"]), (0.38, s["mid"]), (0.5, s["core"]),
              (0.62, s["mid"]), (0.8, s["flank"]), (1, s["edge"])]
    defs = [
        linear("across", fr, 0, -ry, 0, ry, across),
        linear("fin", fr, 3, 0, s["fin"][0], 0, s["fin_pal"]),
    ]
    rim = f'stroke="{s["rim"]}" stroke-width="1.2" stroke-linejoin="round"'
    body = []
    fu, fv = s["fin"]
    fin = [("M", (3, -ry + 1.5)), ("Q", (-2, fv + 0.5), (fu, fv)),
           ("Q", (-5, -ry + 0.5), (-6, -ry + 2.5))]
    for f in (fin, mirror(fr, fin)):
        body.append(f'<path d="{side_path(fr, f)}" fill="url(#fin)" {rim}/>')
    tail = -rx - 2.5
    plate = sym_path(fr, (rx, 0), [
        ("C", (rx, -ry * 0.6), (rx * 0.45, -ry), (0, -ry)),
        ("C", (-rx * 0.6, -ry), (-rx - 1, -ry * 0.55), (tail, 0)),
    ], (tail, 0))
    body.append(f'<path d="{plate}" fill="url(#across)" stroke="{s["rim"]}" '
                'stroke-width="1" stroke-linejoin="round"/>')
    # the scale's rear edge: a band inside the outline, darker at the flanks
    o1, o2 = (-rx * 0.6, -ry), (-rx - 1, -ry * 0.55)
    w = 2.0
    i1, i2 = (-rx * 0.55, -ry + w), (-rx + 0.2, -ry * 0.5)
    band = (f"M{fr.p(0, -ry)}C{fr.p(*o1)} {fr.p(*o2)} {fr.p(tail, 0)}"
            f"C{fr.p(o2[0], -o2[1])} {fr.p(o1[0], -o1[1])} {fr.p(0, ry)}"
            f"L{fr.p(0, ry - w)}C{fr.p(i1[0], -i1[1])} {fr.p(i2[0], -i2[1])} {fr.p(tail + w, 0)}"
            f"C{fr.p(*i2)} {fr.p(*i1)} {fr.p(0, -ry + w)}Z")
    defs.append(linear("band", fr, 0, -ry, 0, ry, [(0, s["rim"]), (0.5, s["band"]),
                                                      (1, s["rim"])]))
    body.append(f'<path d="{band}" fill="url(#band)"/>')
    write("image1", f"dragon_{name}.svg", 32, 32, defs, body, f"fire dragon {name} segment, facing right")


def main():
    head()
    for name in SETS:
        segment(name)


if __name__ == "__main__":
    main()
