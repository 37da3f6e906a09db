#!/usr/bin/env python3
"""Writes the bank frames of the four player ship sheets.

Developer tool (python3 make_ships.py); the build uses the SVGs it writes:
imgav/, imgrb/, imgav1/, imgav3/ beside this folder. Frames: 0 level,
2 and 4 banked after upward travel (slight, strong: the top rolls toward the
viewer), 6 and 8 banked after downward travel (slight, strong: the underside
shows). Ships face right; the engine glow sits at the rear (left) edge on the
rows where the game draws the flame lines.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shipmodel import loft, plate, mat, render, faces_svg  # noqa: E402
from svgkit import write  # noqa: E402  (shipmodel puts it on the path)

FRAMES = (0, 2, 4, 6, 8)


def nozzle(x0, yc, h, rim, glow, core):
    """Engine mouth at the rear edge: dark rim, glowing throat, hot core."""
    return ('<rect x="%.2f" y="%.2f" width="2.4" height="%.2f" rx="0.6" fill="%s"/>'
            '<rect x="%.2f" y="%.2f" width="1.5" height="%.2f" rx="0.5" fill="%s"/>'
            '<rect x="%.2f" y="%.2f" width="0.8" height="%.2f" fill="%s"/>') % (
        x0, yc - h / 2, h, rim,
        x0, yc - h / 2 + 0.35, h - 0.7, glow,
        x0, yc - h / 2 + 0.6, max(0.4, h - 1.2), core)


# --------------------------------------------------------------------------
# ARVELIN, normal look: needle-nosed steel-white dart, cyan canopy and trim,
# twin engines in a broad tail block, blue glow.

def arvelin():
    steel = mat((226, 233, 243), amb=0.38, dif=0.72, gloss=0.35)
    panel = mat((150, 166, 190), amb=0.40, dif=0.70, gloss=0.15)
    glass = mat((50, 205, 255), amb=0.45, dif=0.65, gloss=1.0, shine=14)
    cyan = mat((40, 220, 255), amb=0.55, dif=0.55, gloss=0.3)
    under = mat((150, 166, 198), amb=0.48, dif=0.6)
    belly = mat((60, 150, 255), amb=0.6, dif=0.5)
    edge = mat((120, 136, 165), amb=0.45, dif=0.6)
    wtop = mat((214, 224, 238), amb=0.38, dif=0.70, gloss=0.25)

    def hullmat(k, i):
        # rear segments darker (engine block), a cyan band round the waist
        if i == 0:
            return panel
        if i == 2 and k in (4, 5, 6):
            return cyan
        return steel

    f = []
    f += loft([(0.3, 8.3, 2.6, 3.2), (3.5, 8.2, 2.6, 3.0), (8.5, 8.1, 2.4, 2.3),
               (13.0, 8.1, 2.0, 1.8), (17.0, 8.3, 1.5, 1.3), (20.5, 8.5, 0.8, 0.7),
               (23.9, 8.7, 0.05, 0.05)], steel, mats=hullmat)
    f += loft([(10.2, 6.7, 0.2, 0.3), (12.3, 5.5, 1.0, 1.0), (15.0, 5.9, 0.9, 0.8),
               (17.8, 7.0, 0.1, 0.2)], glass, bias=-0.6)
    y = 9.0
    for s in (-1, 1):
        out = [(3.0, y, 2.6 * s), (15.5, y, 1.7 * s), (6.8, y, 7.6 * s), (2.6, y, 7.6 * s)]
        stripe = [(6.8, y, 7.6 * s), (15.5, y, 1.7 * s), (14.0, y, 1.9 * s), (5.9, y, 7.6 * s)]
        main = [(3.0, y, 2.6 * s), (14.0, y, 1.9 * s), (5.9, y, 7.6 * s), (2.6, y, 7.6 * s)]
        f += plate(out, 0.8, wtop, under, edge, bias=-0.3,
                   top_regions=[(main, wtop), (stripe, cyan)],
                   bottom_regions=[(main, under), (stripe, belly)])
    fin = [(0.8, 6.6, 0), (8.6, 6.4, 0), (3.6, 1.0, 0), (0.5, 1.0, 0)]
    fin_tip = [(3.6, 1.0, 0), (0.5, 1.0, 0), (0.6, 2.4, 0), (4.9, 2.4, 0)]
    fin_low = [(0.8, 6.6, 0), (8.6, 6.4, 0), (4.9, 2.4, 0), (0.6, 2.4, 0)]
    f += plate(fin, 0.7, steel, steel, edge,
               top_regions=[(fin_low, steel), (fin_tip, cyan)],
               bottom_regions=[(fin_low, steel), (fin_tip, cyan)])
    f += plate([(2.4, 10.4, 0), (7.2, 10.4, 0), (3.6, 13.9, 0), (1.6, 13.9, 0)], 0.6,
               panel, panel, edge)
    return f


ARVELIN = dict(
    name='imgav', w=24, h=16, yc=8.2, model=arvelin,
    roll={0: 0, 2: 34, 4: 62, 6: -42, 8: -62},
    # flame rows in picture y: level one row, banked two
    rows={0: [8.5], 2: [5.33, 8.67], 4: [5.33, 10.67], 6: [5.33, 9.33], 8: [5.33, 10.67]},
    nozzle=dict(h=2.2, rim='#3a4660', glow='#3a7cff', core='#d8f0ff'),
)


# --------------------------------------------------------------------------
# MORDAYNE, normal look: heavier interceptor with a forked nose (a hot cannon
# between the prongs), forward-swept wings, a V tail and one big engine on the
# roll axis. Warm white hull, red panels, orange and yellow trim.

def mordayne():
    hull = mat((226, 218, 208), amb=0.38, dif=0.70, gloss=0.30)
    red = mat((214, 42, 32), amb=0.42, dif=0.70, gloss=0.25)
    dred = mat((120, 40, 38), amb=0.45, dif=0.6)
    orange = mat((255, 140, 30), amb=0.55, dif=0.55, gloss=0.2)
    yellow = mat((255, 226, 60), amb=0.6, dif=0.5, gloss=0.3)
    glass = mat((255, 150, 40), amb=0.45, dif=0.65, gloss=1.0, shine=14)
    can = mat((130, 122, 120), amb=0.42, dif=0.65, gloss=0.2)
    hot = mat((255, 236, 120), emit=True)

    def hullmat(k, i):
        if i == 0:
            return can
        if k in (4, 5, 6) and i in (1, 2, 3):
            return red          # red spine, white belly
        return hull

    f = []
    f += loft([(0.3, 8.0, 2.4, 2.4), (3.5, 8.0, 3.1, 2.7), (9.0, 7.9, 3.1, 2.5),
               (14.0, 7.9, 2.6, 2.0), (17.2, 7.9, 1.9, 1.5)], hull, mats=hullmat)
    f += loft([(16.0, 6.4, 1.1, 1.1), (20.0, 6.2, 0.85, 0.8), (23.9, 6.7, 0.1, 0.15)], hull)
    f += loft([(16.0, 9.5, 1.1, 1.1), (20.5, 9.8, 0.75, 0.7), (23.0, 9.6, 0.1, 0.15)], hull)
    f += loft([(16.5, 8.0, 0.8, 0.8), (18.8, 8.0, 0.6, 0.6), (19.3, 8.0, 0.05, 0.05)], hot)
    f += loft([(7.0, 5.4, 0.2, 0.3), (9.4, 4.3, 1.1, 1.0), (12.2, 4.6, 0.9, 0.8),
               (14.6, 5.7, 0.1, 0.2)], glass, bias=-0.6)
    y = 8.9
    for s in (-1, 1):
        out = [(4.6, y, 2.4 * s), (11.2, y, 2.1 * s), (12.6, y, 7.5 * s), (9.6, y, 7.5 * s)]
        lead = [(11.2, y, 2.1 * s), (12.6, y, 7.5 * s), (11.6, y, 7.5 * s), (10.0, y, 2.2 * s)]
        main = [(4.6, y, 2.4 * s), (10.0, y, 2.2 * s), (11.6, y, 7.5 * s), (9.6, y, 7.5 * s)]
        f += plate(out, 0.8, red, dred, dred, bias=-0.3,
                   top_regions=[(main, red), (lead, orange)],
                   bottom_regions=[(main, dred), (lead, orange)])
        # V tail: two fins canted outward, one over the other at level flight
        fin = [(0.6, 6.0, 1.0 * s), (6.4, 6.0, 1.0 * s), (2.9, 1.0, 3.4 * s), (0.3, 1.0, 3.4 * s)]
        tip = [(2.9, 1.0, 3.4 * s), (0.3, 1.0, 3.4 * s), (0.4, 2.3, 2.8 * s), (3.8, 2.3, 2.8 * s)]
        low = [(0.6, 6.0, 1.0 * s), (6.4, 6.0, 1.0 * s), (3.8, 2.3, 2.8 * s), (0.4, 2.3, 2.8 * s)]
        f += plate(fin, 0.6, red, red, dred,
                   top_regions=[(low, red), (tip, orange)],
                   bottom_regions=[(low, red), (tip, orange)])
    f += plate([(1.6, 10.2, 0), (5.6, 10.2, 0), (3.2, 13.2, 0), (1.4, 13.2, 0)], 0.6, can, can, dred)
    return f


MORDAYNE = dict(
    name='imgrb', w=24, h=16, yc=8.0, model=mordayne,
    roll={0: 0, 2: 34, 4: 62, 6: -38, 8: -62},
    rows={fr: [8.0] for fr in FRAMES},
    nozzle=dict(h=4.0, rim='#5a3430', glow='#ff5a18', core='#fff07a'),
)


# --------------------------------------------------------------------------
# ARVELIN, alternative look: the dart re-cut with one engine, crimson hull,
# gold trim and an amber canopy (its engine row sits one pixel above centre).

def arvelin_alt():
    hull = mat((204, 46, 48), amb=0.40, dif=0.72, gloss=0.35)
    pale = mat((240, 226, 196), amb=0.38, dif=0.70, gloss=0.30)
    gold = mat((255, 196, 60), amb=0.55, dif=0.55, gloss=0.35)
    glass = mat((255, 200, 70), amb=0.45, dif=0.65, gloss=1.0, shine=14)
    under = mat((128, 54, 58), amb=0.5, dif=0.6)
    edge = mat((140, 50, 50), amb=0.45, dif=0.6)
    can = mat((150, 120, 110), amb=0.42, dif=0.65, gloss=0.2)

    def hullmat(k, i):
        if i == 0:
            return can
        if k in (4, 5, 6) and i in (2, 3):
            return pale
        return hull

    f = []
    f += loft([(0.3, 7.1, 2.3, 2.3), (3.4, 7.1, 2.5, 2.6), (8.1, 7.1, 2.3, 2.2),
               (12.5, 7.2, 1.9, 1.7), (16.3, 7.4, 1.4, 1.2), (19.6, 7.6, 0.75, 0.65),
               (22.9, 7.8, 0.05, 0.05)], hull, mats=hullmat)
    f += loft([(9.8, 5.8, 0.2, 0.3), (11.8, 4.7, 0.9, 0.9), (14.4, 5.1, 0.8, 0.7),
               (17.0, 6.1, 0.1, 0.2)], glass, bias=-0.6)
    y = 8.1
    for s in (-1, 1):
        out = [(2.9, y, 2.4 * s), (14.8, y, 1.6 * s), (6.5, y, 7.5 * s), (2.5, y, 7.5 * s)]
        stripe = [(6.5, y, 7.5 * s), (14.8, y, 1.6 * s), (13.4, y, 1.8 * s), (5.6, y, 7.5 * s)]
        main = [(2.9, y, 2.4 * s), (13.4, y, 1.8 * s), (5.6, y, 7.5 * s), (2.5, y, 7.5 * s)]
        f += plate(out, 0.8, hull, under, edge, bias=-0.3,
                   top_regions=[(main, hull), (stripe, gold)],
                   bottom_regions=[(main, under), (stripe, gold)])
    fin = [(0.8, 5.3, 0), (8.2, 5.2, 0), (3.4, 0.6, 0), (0.5, 0.6, 0)]
    fin_tip = [(3.4, 0.6, 0), (0.5, 0.6, 0), (0.6, 1.9, 0), (4.7, 1.9, 0)]
    fin_low = [(0.8, 5.3, 0), (8.2, 5.2, 0), (4.7, 1.9, 0), (0.6, 1.9, 0)]
    f += plate(fin, 0.7, hull, hull, edge,
               top_regions=[(fin_low, hull), (fin_tip, gold)],
               bottom_regions=[(fin_low, hull), (fin_tip, gold)])
    f += plate([(2.2, 9.2, 0), (7.0, 9.2, 0), (3.4, 13.4, 0), (1.5, 13.4, 0)], 0.6,
               hull, hull, edge)
    return f


ARVELIN_ALT = dict(
    name='imgav1', w=23, h=16, yc=7.0, model=arvelin_alt,
    roll={0: 0, 2: 34, 4: 62, 6: -38, 8: -62},
    rows={fr: [7.0] for fr in FRAMES},
    nozzle=dict(h=3.4, rim='#4a2624', glow='#f47a54', core='#f4ee90'),
)


# --------------------------------------------------------------------------
# MORDAYNE, alternative look: a lance-nosed gunship with long swept wings
# ending in tip blades that reach both up and down; gold and orange hull,
# bronze and red trim, one engine a pixel above centre.

def mordayne_alt():
    gold = mat((244, 184, 70), amb=0.40, dif=0.70, gloss=0.35)
    orange = mat((240, 110, 34), amb=0.42, dif=0.70, gloss=0.25)
    bronze = mat((150, 92, 52), amb=0.45, dif=0.6, gloss=0.15)
    red = mat((200, 36, 30), amb=0.45, dif=0.65, gloss=0.2)
    glass = mat((255, 90, 50), amb=0.45, dif=0.65, gloss=1.0, shine=14)
    lance = mat((250, 236, 200), amb=0.45, dif=0.6, gloss=0.5)
    can = mat((120, 96, 80), amb=0.42, dif=0.65, gloss=0.2)

    def hullmat(k, i):
        if i == 0:
            return can
        if k in (0, 1, 2) and i in (1, 2, 3):
            return bronze       # bronze belly
        return gold

    f = []
    f += loft([(0.4, 7.0, 2.5, 2.5), (3.0, 7.0, 3.0, 2.9), (9.0, 7.0, 2.9, 2.6),
               (14.0, 7.2, 2.2, 2.0), (17.5, 7.4, 1.3, 1.2)], gold, mats=hullmat)
    f += loft([(16.8, 7.4, 0.55, 0.55), (24.9, 7.4, 0.45, 0.45)], lance, cap_rear=False)
    f += loft([(8.8, 4.9, 0.2, 0.3), (10.8, 3.7, 1.0, 1.0), (13.4, 4.2, 0.8, 0.8),
               (16.0, 5.6, 0.1, 0.2)], glass, bias=-0.6)
    y = 7.6
    for s in (-1, 1):
        out = [(3.4, y, 2.7 * s), (13.0, y, 2.0 * s), (4.8, y, 7.0 * s), (1.8, y, 7.0 * s)]
        lead = [(13.0, y, 2.0 * s), (4.8, y, 7.0 * s), (3.9, y, 7.0 * s), (11.5, y, 2.2 * s)]
        main = [(3.4, y, 2.7 * s), (11.5, y, 2.2 * s), (3.9, y, 7.0 * s), (1.8, y, 7.0 * s)]
        f += plate(out, 0.8, orange, bronze, bronze, bias=-0.3,
                   top_regions=[(main, orange), (lead, red)],
                   bottom_regions=[(main, bronze), (lead, red)])
        # tip blade, upright, through the wing tip
        z = 7.0 * s
        blade = [(0.6, 1.6, z), (2.0, 1.6, z), (6.0, y, z), (2.6, 13.4, z), (1.3, 13.4, z), (2.4, y, z)]
        upper = [(0.6, 1.6, z), (2.0, 1.6, z), (6.0, y, z), (2.4, y, z)]
        lower = [(2.4, y, z), (6.0, y, z), (2.6, 13.4, z), (1.3, 13.4, z)]
        f += plate(blade, 0.6, red, red, gold, bias=-0.2,
                   top_regions=[(upper, red), (lower, orange)],
                   bottom_regions=[(upper, red), (lower, orange)])
    return f


MORDAYNE_ALT = dict(
    name='imgav3', w=25, h=16, yc=7.0, model=mordayne_alt,
    roll={0: 0, 2: 34, 4: 62, 6: -38, 8: -62},
    rows={fr: [7.0] for fr in FRAMES},
    nozzle=dict(h=3.4, rim='#4a2a20', glow='#f47a54', core='#f4ee90'),
)


def build(ship):
    faces = ship['model']()
    lines = []
    for fr in FRAMES:
        polys = render(faces, ship['roll'][fr], ship['yc'])
        n = ship['nozzle']
        over = ''.join(nozzle(0.0, r, n['h'], n['rim'], n['glow'], n['core']) for r in ship['rows'][fr])
        fn = '%s_bank%d.svg' % (ship['name'], fr)
        write(ship['name'], fn, ship['w'], ship['h'], (), faces_svg(polys) + [over])
        lines.append((fr, fn))
    return lines


if __name__ == '__main__':
    for s in (ARVELIN, MORDAYNE, ARVELIN_ALT, MORDAYNE_ALT):
        build(s)
