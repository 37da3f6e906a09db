#!/usr/bin/env python3
"""Writes LUMIDRAX's sheets (developer tool; the build uses the SVGs).

    python3 make_lumidrax.py

Sheets written beside this folder: imglum (the body, two frames), imglump
(HP peg), imglumcr (the core's six opening stages), imgluma (arm joints, nine
directions), imglumb (arm tips, five directions) and imglums (shards, five
directions).

LUMIDRAX is the secret machine, earned last: radiant gold and white light
with prismatic inlays, unlike every other machine's family. It faces LEFT
here (the game mirrors it for the player), so the light falls from the upper
RIGHT in these files. Its shards are hot white darts in a ultraviolet halo
with a dark rim, so they read against the gold arms and the playfield.

Directions: a tip or shard frame t (0, 2 .. 8) points up turned clockwise by
t / 2 x 22.5 degrees (0 up, 8 right); a joint frame f (0, 2 .. 16) lies along
down turned clockwise by f / 2 x 11.25 degrees. The game mirrors them for the
other quadrants.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.dirname(HERE)
sys.path.insert(0, SPRITES)
from svgkit import hexc, lin, rad, poly, path, circle, ellipse, line, write, manifest  # noqa: E402

GOLD_HI = (255, 246, 200)
GOLD = (255, 206, 84)
GOLD_MID = (222, 158, 36)
GOLD_DK = (120, 74, 10)
GOLD_DEEP = (60, 34, 4)
WHITE = (255, 255, 255)
IVORY = (255, 250, 232)


def write_manifest(sheet, comment, entries):
    manifest(sheet, comment + '\nDrawn by imglum/make_lumidrax.py.', entries)


# Prismatic inlay colours, shifted by a phase so the two body frames shimmer.
PRISM = [(255, 90, 120), (255, 170, 60), (250, 240, 90), (90, 240, 150), (80, 200, 255), (170, 120, 255)]


def prism(i, phase):
    return PRISM[(i + phase) % len(PRISM)]


# --- the body: 102 x 111, centre of the machine at (53, 58) ---

def body(frame):
    phase = 0 if frame == 1 else 2
    glow = 1.0 if frame == 1 else 0.8
    d, b = [], []
    d.append(lin('plate', 0, 0, 0, 111, [(0, GOLD_HI), (0.22, GOLD), (0.5, GOLD_MID), (0.8, GOLD_DK), (1, GOLD_DEEP)]))
    d.append(lin('plateR', 102, 0, 20, 0, [(0, GOLD_HI), (0.35, GOLD), (0.75, GOLD_MID), (1, GOLD_DK)]))
    d.append(lin('spine', 74, 0, 46, 0, [(0, WHITE), (0.3, IVORY), (0.6, GOLD), (1, GOLD_DK)]))
    d.append(lin('horn', 30, 0, 0, 0, [(0, GOLD_MID), (0.5, GOLD), (1, GOLD_HI)]))
    d.append(rad('halo', 80, 58, 40, [(0, (255, 255, 230)), (0.35, (255, 220, 120)), (0.75, (160, 90, 20)),
                                      (1, (20, 10, 0))]))
    d.append(lin('ray', 74, 0, 102, 0, [(0, (255, 250, 220)), (0.6, (255, 205, 90)), (1, (150, 90, 10))]))

    b.append(ellipse(74, 58, 14, 32, 'url(#halo)', hexc(GOLD_DEEP), 0.8))
    # Sun fan at the rear: rays spreading back from the spine.
    for k in range(9):
        a = math.radians(-64 + 16 * k)
        length = 31 if k % 2 == 0 else 25
        cx, cy = 70, 58
        tipx, tipy = cx + length * math.cos(a), cy + length * 1.3 * math.sin(a)
        wx, wy = -math.sin(a) * 4.2, math.cos(a) * 4.2
        b.append(poly([(cx + wx, cy + wy), (tipx, tipy), (cx - wx, cy - wy)], 'url(#ray)', hexc(GOLD_DEEP), 0.6))
        b.append(line(cx, cy, cx + 0.8 * (tipx - cx), cy + 0.8 * (tipy - cy), hexc(GOLD_HI), 0.7,
                      ' opacity="%.2f"' % (0.9 * glow)))

    # Forward horns, top and bottom, curling toward the front.
    b.append(path('M 52,2 C 36,0 14,2 2,10 C 12,12 20,16 24,22 C 32,16 42,14 50,16 Z', 'url(#horn)',
                  hexc(GOLD_DEEP), 0.8))
    b.append(path('M 52,109 C 36,111 14,110 1,101 C 12,99 20,94 24,88 C 32,94 42,96 50,94 Z', 'url(#horn)',
                  hexc(GOLD_DEEP), 0.8))
    b.append(path('M 48,5 C 32,4 18,6 8,10', 'none', hexc(GOLD_HI), 0.9))
    b.append(path('M 48,106 C 34,107 20,105 8,101', 'none', hexc(GOLD_MID), 0.8))

    # Front masses above and below the slit, each a faceted wedge.
    upper = [(50, 12), (22, 18), (12, 30), (10, 50), (26, 52), (50, 52)]
    lower = [(50, 64), (26, 64), (10, 66), (12, 86), (22, 98), (50, 102)]
    b.append(poly(upper, 'url(#plate)', hexc(GOLD_DEEP), 0.9))
    b.append(poly(lower, 'url(#plate)', hexc(GOLD_DEEP), 0.9))
    b.append(poly([(50, 14), (24, 20), (30, 30), (50, 28)], hexc(GOLD_HI), None, 0, ' opacity="0.55"'))
    b.append(poly([(50, 66), (28, 66), (30, 74), (50, 76)], hexc(GOLD), None, 0, ' opacity="0.5"'))
    # facet lines
    for (x1, y1, x2, y2) in [(22, 18, 30, 30), (30, 30, 50, 28), (12, 30, 30, 30), (30, 30, 26, 52),
                             (22, 98, 30, 86), (30, 86, 50, 88), (12, 86, 30, 86), (30, 86, 26, 64)]:
        b.append(line(x1, y1, x2, y2, hexc(GOLD_DK), 0.5))
    # prismatic inlays along the wedges
    for i, (x, y) in enumerate([(18, 38), (24, 34), (30, 40), (36, 36), (42, 42)]):
        b.append(poly([(x, y - 3), (x + 2.4, y), (x, y + 3), (x - 2.4, y)], hexc(prism(i, phase)),
                      hexc(GOLD_DEEP), 0.4))
    for i, (x, y) in enumerate([(18, 78), (24, 82), (30, 76), (36, 80), (42, 74)]):
        b.append(poly([(x, y - 3), (x + 2.4, y), (x, y + 3), (x - 2.4, y)], hexc(prism(i + 3, phase)),
                      hexc(GOLD_DEEP), 0.4))

    # Laser emitters at the front of the slit.
    for y in (49, 65):
        b.append(ellipse(8, y, 6, 2.6, 'url(#plateR)', hexc(GOLD_DEEP), 0.6))
        b.append(circle(4, y, 2.0, hexc(WHITE), hexc((120, 200, 255)), 0.8))

    # The slit stays open: the HP pegs, drawn before the body, show through it.
    b.append(line(12, 52.6, 47, 52.6, hexc((255, 150, 40)), 0.5, ' opacity="%.2f"' % (0.9 * glow)))
    b.append(line(12, 63.4, 47, 63.4, hexc((255, 150, 40)), 0.5, ' opacity="%.2f"' % (0.9 * glow)))

    # The spine: a tall crystal pillar, full height.
    b.append(path('M 60,1 L 70,6 L 74,30 L 72,58 L 74,86 L 70,106 L 60,110 L 48,104 L 46,80 L 48,58 L 46,34 '
                  'L 48,8 Z', 'url(#spine)', hexc(GOLD_DEEP), 0.9))
    b.append(path('M 60,4 L 68,8 L 71,30 L 69,56', 'none', hexc(WHITE), 1.0))
    b.append(line(60, 4, 60, 108, hexc(GOLD_DK), 0.5))
    for y in (22, 40, 76, 94):
        b.append(line(48, y, 72, y + (2 if y < 58 else -2), hexc(GOLD_DK), 0.6))
    # a prism gem at the top and the bottom of the spine
    for i, (y, r) in enumerate([(14, 3.6), (100, 3.6)]):
        c = prism(i * 3 + 1, phase)
        d.append(rad('gem%d' % i, 59, y - 1, r, [(0, WHITE), (0.45, c), (1, tuple(v * 0.4 for v in c))]))
        b.append(poly([(59, y - r - 1), (59 + r, y), (59, y + r + 1), (59 - r, y)], 'url(#gem%d)' % i,
                      hexc(GOLD_DEEP), 0.5))
    # Rear fins at the spine's back.
    b.append(poly([(74, 20), (92, 18), (96, 36), (74, 40)], 'url(#plateR)', hexc(GOLD_DEEP), 0.7))
    b.append(poly([(74, 64), (97, 63), (92, 78), (74, 78)], 'url(#plateR)', hexc(GOLD_DEEP), 0.7))
    b.append(line(76, 22, 90, 21, hexc(GOLD_HI), 0.8))
    write('imglum', 'imglum_%d.svg' % frame, 102, 111, d, b)


# --- the HP peg: 4 x 12 ---

def peg():
    d = [lin('p', 0, 0, 4, 0, [(0, (90, 200, 255)), (0.5, WHITE), (1, (150, 230, 255))])]
    b = [path('M 2,0.4 L 3.6,2 L 3.6,10 L 2,11.6 L 0.4,10 L 0.4,2 Z', 'url(#p)', hexc((10, 40, 80)), 0.5),
         line(2, 2.5, 2, 9.5, hexc(WHITE), 0.7)]
    write('imglump', 'imglump_peg.svg', 4, 12, d, b)


# --- the core: 12 x 12, six stages from closed (1) to fully open (6) ---

def core(stage):
    openness = (stage - 1) / 5.0
    d = [rad('c', 6, 6, 6, [(0, WHITE), (0.3, (255, 250, 210)), (0.55, prism(stage, 0)), (1, (60, 20, 60))]),
         lin('s', 0, 0, 0, 12, [(0, GOLD_HI), (0.5, GOLD_MID), (1, GOLD_DK)])]
    b = [circle(6, 6, 5.6, 'url(#c)', hexc(GOLD_DEEP), 0.6)]
    # Four iris leaves drawing back as the core opens.
    for k in range(4):
        a = math.radians(45 + 90 * k)
        reach = 5.4 * (1 - openness) + 0.8
        pts = []
        for t in (-0.75, 0.0, 0.75):
            pts.append((6 + 5.6 * math.cos(a + t), 6 + 5.6 * math.sin(a + t)))
        inner = (6 + (5.6 - reach) * math.cos(a), 6 + (5.6 - reach) * math.sin(a))
        b.append(poly([pts[0], pts[1], pts[2], inner], 'url(#s)', hexc(GOLD_DEEP), 0.4))
    if stage == 6:
        b.append(circle(6, 6, 1.6, hexc(WHITE)))
    write('imglumcr', 'imglumcr_%d.svg' % stage, 12, 12, d, b)


# --- the arm joints: 24 x 24, a crystal link along the segment ---

def joint(f):
    turn = 180 + f / 2 * 11.25  # down, turned clockwise
    d = [lin('j', 7, 0, 17, 0, [(0, GOLD_DK), (0.35, GOLD), (0.55, GOLD_HI), (1, GOLD_MID)]),
         rad('o', 12, 11, 4.2, [(0, WHITE), (0.4, (255, 240, 170)), (1, (200, 120, 20))], 11.2, 10.2)]
    g = ['<g transform="rotate(%.3f 12 12)">' % turn,
         path('M 12,1.5 L 16.5,7 L 16.5,17 L 12,22.5 L 7.5,17 L 7.5,7 Z', 'url(#j)', hexc(GOLD_DEEP), 0.8),
         line(12, 3, 12, 21, hexc(GOLD_DK), 0.5),
         line(14.6, 7.5, 14.6, 16.5, hexc(GOLD_HI), 0.7),
         circle(12, 12, 3.8, 'url(#o)', hexc(GOLD_DEEP), 0.6),
         '</g>']
    write('imgluma', 'imgluma_%02d.svg' % f, 24, 24, d, g)


# --- the arm tips: 24 x 24, a prism blade pointing out ---

def tip(t):
    turn = t / 2 * 22.5  # up, turned clockwise
    d = [lin('b', 6, 0, 18, 0, [(0, GOLD_DK), (0.4, GOLD), (0.6, GOLD_HI), (1, GOLD_MID)]),
         lin('e', 0, 22, 0, 1, [(0, (255, 220, 120)), (1, WHITE)])]
    g = ['<g transform="rotate(%.3f 12 12)">' % turn,
         path('M 12,0.8 L 17.5,12 L 15,21 L 12,23 L 9,21 L 6.5,12 Z', 'url(#b)', hexc(GOLD_DEEP), 0.8),
         path('M 12,2.5 L 14.5,12 L 12,18 L 9.5,12 Z', 'url(#e)', None, 0, ' opacity="0.9"'),
         line(12, 3, 12, 17, hexc(WHITE), 0.6),
         poly([(8.2, 15), (12, 19.5), (15.8, 15), (12, 17)], hexc((140, 210, 255)), hexc(GOLD_DEEP), 0.4),
         '</g>']
    write('imglumb', 'imglumb_%d.svg' % t, 24, 24, d, g)


# --- the shards: 24 x 24, a hot dart pointing the way it flies ---

def shard(t):
    turn = t / 2 * 22.5
    d = [rad('h', 12, 10, 9, [(0, WHITE), (0.3, (236, 220, 255)), (0.6, (170, 110, 255)), (1, (110, 40, 235))],
             12, 8),
         lin('c', 0, 3, 0, 20, [(0, WHITE), (1, (215, 200, 255))])]
    g = ['<g transform="rotate(%.3f 12 12)">' % turn,
         path('M 12,1 L 17,10 L 15.5,18 L 12,23 L 8.5,18 L 7,10 Z', 'url(#h)', '#12052e', 1.3),
         path('M 12,3.5 L 14,10 L 12,17 L 10,10 Z', 'url(#c)'),
         circle(12, 9.5, 1.6, hexc(WHITE)),
         '</g>']
    write('imglums', 'imglums_%d.svg' % t, 24, 24, d, g)


# A sheet of direction frames: each frame's mask at its even index, its picture next.
def directional(sheet, draw, frames, name, comment):
    entries = []
    for f in frames:
        draw(f)
        entries += ['%d mask %d' % (f, f + 1), '%d pic  %s' % (f + 1, name % f)]
    write_manifest(sheet, comment, entries)


def main():
    for fr in (1, 2):
        body(fr)
    write_manifest('imglum', 'LUMIDRAX body, 102 x 111, facing left: 0 mask, 1 and 2 the two frames.',
                   ['0 mask 1,2', '1 pic  imglum_1.svg', '2 pic  imglum_2.svg'])
    peg()
    write_manifest('imglump', 'LUMIDRAX HP peg, 4 x 12: 0 mask, 1 picture.', ['0 mask 1', '1 pic  imglump_peg.svg'])
    for s in range(1, 7):
        core(s)
    write_manifest('imglumcr', 'LUMIDRAX core, 12 x 12: 0 the shared mask, 1..6 closed to fully open.',
                   ['0 mask 1,2,3,4,5,6'] + ['%d pic  imglumcr_%d.svg' % (s, s) for s in range(1, 7)])
    directional('imgluma', joint, range(0, 17, 2), 'imgluma_%02d.svg',
                'LUMIDRAX arm joints, 24 x 24: mask f, picture f + 1 for f = 0, 2 .. 16 '
                '(along down, turned clockwise by f / 2 x 11.25 degrees).')
    directional('imglumb', tip, range(0, 9, 2), 'imglumb_%d.svg',
                'LUMIDRAX arm tips, 24 x 24: mask t, picture t + 1 for t = 0, 2 .. 8 '
                '(up, turned clockwise by t / 2 x 22.5 degrees).')
    directional('imglums', shard, range(0, 9, 2), 'imglums_%d.svg',
                'LUMIDRAX shards, 24 x 24: mask t, picture t + 1 for t = 0, 2 .. 8 '
                '(up, turned clockwise by t / 2 x 22.5 degrees).')

if __name__ == '__main__':
    main()
