#!/usr/bin/env python3
"""Mock-up frames of flying fire dragons, to judge the dragon art in play.

Developer tool (needs rsvg-convert and ImageMagick's convert). Usage:
    dragon_mockup.py OUTDIR
Renders the manifest pictures the way the game uses them (rotated SVG, hard
mask at half coverage, colour premultiplied on black, then mirrored by the
heading's sector) and writes, at 2x on black and on a starfield: dragons flown
with the game's steering and body rules (mock_*), whole dragons laid along
curves with fans of fireballs (arc_*), a compass of all sixteen sectors and
the two sheets' pictures in a row.
"""
import math
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.dirname(HERE)

PI = 3.14159
TURN_STEP = PI / 60
TURN_LIMIT = PI / 61
HEADING_WRAP = 2 * PI - PI / 61
FIELD_W, FIELD_H = 12000, 8610
TWIPS = 30.0  # per game pixel


def read_manifest(sheet):
    pics = {}
    with open(os.path.join(SPRITES, sheet + ".sheet")) as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if len(line) >= 3 and line[1] == "pic":
                opts = dict(o.split("=", 1) if "=" in o else (o, "1") for o in line[3:])
                pics[int(line[0])] = (line[2], opts)
    return pics


class Renderer:
    def __init__(self, sheet, work):
        self.sheet = sheet
        self.pics = read_manifest(sheet)
        self.work = work
        self.cache = {}

    def picture(self, index):
        """PNG of a manifest picture with a hard mask, as the game holds it."""
        if index in self.cache:
            return self.cache[index]
        fn, opts = self.pics[index]
        src = open(os.path.join(SPRITES, self.sheet, fn)).read()
        m = re.search(r'<svg[^>]*width="(\d+)"[^>]*height="(\d+)"[^>]*>', src)
        w, h = int(m.group(1)), int(m.group(2))
        if "size" in opts:
            w, h = (int(x) for x in opts["size"].split("x"))
        inner = src[m.end():src.rindex("</svg>")]
        vb = re.search(r'viewBox="([^"]+)"', m.group(0)).group(1).split()
        vw, vh = float(vb[2]), float(vb[3])
        tf = []
        if "rot" in opts:
            tf.append(f"rotate({opts['rot']} {w / 2} {h / 2})")
        if "flipx" in opts:
            tf.append(f"translate({w} 0) scale(-1 1)")
        if "flipy" in opts:
            tf.append(f"translate(0 {h}) scale(1 -1)")
        tf.append(f"scale({w / vw} {h / vh})")
        wrap = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">'
                f'<g transform="{" ".join(tf)}">{inner}</g></svg>')
        base = os.path.join(self.work, f"{self.sheet}_{index}")
        with open(base + ".svg", "w") as f:
            f.write(wrap)
        subprocess.run(["rsvg-convert", base + ".svg", "-o", base + "_raw.png"], check=True)
        subprocess.run(["convert", "(", base + "_raw.png", "-background", "black",
                        "-alpha", "remove", "-alpha", "off", ")",
                        "(", base + "_raw.png", "-alpha", "extract", "-threshold", "50%", ")",
                        "-compose", "CopyOpacity", "-composite", base + ".png"], check=True)
        self.cache[index] = (base + ".png", w, h)
        return self.cache[index]


# sector k -> (offset, mirror) for head/body; fireballs use the next row down
SECTORS = [(6, "v"), (4, "v"), (2, "v"), (0, "b"), (2, "b"), (4, "b"), (6, "b"), (8, "b"),
           (6, "h"), (4, "h"), (2, "h"), (0, "h"), (2, ""), (4, ""), (6, ""), (8, "")]


def sector(heading, fireball=False):
    b = 60 * heading
    while b > 360:
        b -= 360
    while b < 0:
        b += 360
    if b - 6 > 348.5:
        return 8, ""
    k = int(math.floor((b - 6 + 11) / 22.5))
    assert 0 <= k <= 15, heading
    if fireball:
        return SECTORS[(k - 1) % 16] if k > 0 else (8, "")
    return SECTORS[k]


class Dragon:
    def __init__(self, x, y, heading, turn=0.0):
        self.x = [x] * 97
        self.y = [y] * 97
        self.h = [heading] * 97
        self.g = [0.0] * 97
        self.turn = turn
        self.v = 128
        self.balls = []  # [x, y, heading, speed]
        self.volley = 0

    def steer(self, px, py):
        h, t, g, v = self.h[0], self.turn, self.g[0], self.v
        keep = h + t
        right = h + t + TURN_STEP * g
        if right > HEADING_WRAP:
            right = 0
        left = h + t - TURN_STEP * g
        if left < 0:
            left = HEADING_WRAP

        def cand(a):
            x = self.x[0] + v * math.cos(a)
            y = self.y[0] + v * math.sin(a)
            return x, y, abs(x - px) + abs(y - py)
        k, r, l = cand(keep), cand(right), cand(left)
        if k[2] < FIELD_W + FIELD_H and k[2] < r[2] and k[2] < l[2]:
            self.h[0] = keep
            self.g[0] = max(0.0, g - 0.005)
            self.x[0], self.y[0] = k[0], k[1]
        elif l[2] >= r[2]:
            self.h[0] = right
            self.turn += TURN_STEP * g
            if self.turn > TURN_STEP:
                self.turn = TURN_LIMIT
            self.g[0] = min(0.5, g + 0.005)
            self.x[0], self.y[0] = r[0], r[1]
        else:
            self.h[0] = left
            self.turn -= TURN_STEP * g
            if self.turn < -TURN_STEP:
                self.turn = -TURN_LIMIT
            self.g[0] = min(0.5, g + 0.005)
            self.x[0], self.y[0] = l[0], l[1]
        for n in range(96, 0, -1):
            a = self.h[n - 1]
            if a > HEADING_WRAP:
                a = 0
            elif a < 0:
                a = HEADING_WRAP
            self.h[n] = a
            self.g[n] = self.g[n - 1]
        for n in range(1, 97):
            a = self.h[n] + self.g[n]
            self.x[n] = self.x[n - 1] - v * math.cos(a)
            self.y[n] = self.y[n - 1] - v * math.sin(a)
        for b in self.balls:
            b[0] += b[3] * math.cos(b[2])
            b[1] += b[3] * math.sin(b[2])

    def fan(self):
        step = TURN_STEP * 2
        for d in (0, step, -step, 2 * step, -2 * step):
            self.balls.append([self.x[0], self.y[0], self.h[0] + d, 256])


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.ops = []

    def sprite(self, png, size, x_tw, y_tw, mirror):
        cx, cy = x_tw / TWIPS, y_tw / TWIPS
        left, top = int(round(cx - size / 2)), int(round(cy - size / 2))
        flips = []
        if mirror in ("v", "b"):
            flips.append("-flip")
        if mirror in ("h", "b"):
            flips.append("-flop")
        self.ops += ["(", png] + flips + [")", "-geometry", f"{left:+d}{top:+d}", "-composite"]

    def draw_dragon(self, r1, rb, d, phase, last=96):
        for b in d.balls:
            o, m = sector(b[2], fireball=True)
            png, w, h = rb.picture(3 * o + 2 * phase)
            self.sprite(png, 16, b[0], b[1], m)
        for n in range(last, -1, -3):
            o, m = sector(d.h[n])
            if n == 0:
                idx, size = o, 64
            else:
                idx, size = o + (10 if n < 64 else 20 if n < 84 else 30), 32
            png, w, h = r1.picture(idx)
            self.sprite(png, size, d.x[n], d.y[n], m)

    def save(self, out, background):
        cmd = ["convert"] + background + ["-compose", "Over"] + self.ops
        cmd += ["-filter", "point", "-resize", "200%", out]
        subprocess.run(cmd, check=True)


def starfield(w, h, path):
    rnd = random.Random(7)
    draw = []
    for _ in range(w * h // 180):
        x, y = rnd.randrange(w), rnd.randrange(h)
        c = rnd.choice(["#303848", "#505a70", "#8890a8", "#d0d8ff"])
        draw += ["-fill", c, "-draw", f"point {x},{y}"]
    subprocess.run(["convert", "-size", f"{w}x{h}", "xc:#05060c"] + draw + [path], check=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    work = os.path.join(out, "work")
    os.makedirs(work, exist_ok=True)
    r1, rb = Renderer("image1", work), Renderer("imgbr", work)
    gw, gh = FIELD_W // 30, FIELD_H // 30
    stars = os.path.join(work, "stars.png")
    starfield(gw, gh, stars)

    # One dragon from the left at the bottom, chasing a ship that circles.
    d = Dragon(-0.5 * FIELD_W, FIELD_H, 0.0)
    d2 = Dragon(1.5 * FIELD_W, 0, HEADING_WRAP / 2, TURN_STEP / 4)
    snaps = (100, 140, 180, 220, 260, 300)
    fans = {s - k for s in snaps for k in (8, 24)}
    for f in range(1, 321):
        px = FIELD_W * (0.55 + 0.25 * math.cos(f / 40))
        py = FIELD_H * (0.5 + 0.3 * math.sin(f / 40))
        d.steer(px, py)
        d2.steer(px, py)
        if f in fans:
            d.fan()
            d2.fan()
        d.balls = [b for b in d.balls if -FIELD_W < b[0] < 2 * FIELD_W and -FIELD_H < b[1] < 2 * FIELD_H]
        d2.balls = [b for b in d2.balls if -FIELD_W < b[0] < 2 * FIELD_W and -FIELD_H < b[1] < 2 * FIELD_H]
        if f in snaps:
            for tag, bg in (("black", ["-size", f"{gw}x{gh}", "xc:black"]), ("stars", [stars])):
                c = Canvas(gw, gh)
                c.draw_dragon(r1, rb, d2, f % 3)
                c.draw_dragon(r1, rb, d, (f + 1) % 3)
                c.save(os.path.join(out, f"mock_{f}_{tag}.png"), bg)

    # Arcs: a whole dragon laid along a curve across the screen, a fan ahead of it.
    for i, (theta0, amp, turns) in enumerate(((0.3, 1.6, 1.0), (3.6, 1.9, 0.8), (-1.2, 1.5, 1.2),
                                              (2.0, -1.8, 1.0))):
        gain = 0.25
        d = Dragon(0, 0, 0)
        dirs = [theta0 + amp * math.sin(n / 96 * turns * 2 * math.pi) for n in range(97)]
        for n in range(1, 97):
            d.x[n] = d.x[n - 1] - 128 * math.cos(dirs[n])
            d.y[n] = d.y[n - 1] - 128 * math.sin(dirs[n])
        d.h = [(a - gain) % (2 * math.pi) for a in dirs]
        xs, ys = d.x[::3], d.y[::3]
        ox = FIELD_W / 2 - (min(xs) + max(xs)) / 2
        oy = FIELD_H / 2 - (min(ys) + max(ys)) / 2
        d.x = [x + ox for x in d.x]
        d.y = [y + oy for y in d.y]
        step = TURN_STEP * 2
        for dist in (1300, 2900):
            for k in (0, 1, -1, 2, -2):
                a = d.h[0] + k * step
                d.balls.append([d.x[0] + dist * math.cos(a), d.y[0] + dist * math.sin(a), a, 0])
        for tag, bg in (("black", ["-size", f"{gw}x{gh}", "xc:black"]), ("stars", [stars])):
            c = Canvas(gw, gh)
            c.draw_dragon(r1, rb, d, i % 3)
            c.save(os.path.join(out, f"arc_{i}_{tag}.png"), bg)

    # The sheets themselves, pictures only, at 2x and 8x.
    for r, idx in ((r1, range(0, 40, 2)), (rb, range(0, 30, 2))):
        pngs = [r.picture(i)[0] for i in idx]
        for zoom in (2, 8):
            subprocess.run(["convert"] + pngs + ["-bordercolor", "black", "-border", "1",
                            "+append", "-alpha", "remove",
                            "-filter", "point", "-resize", f"{zoom * 100}%",
                            os.path.join(out, f"sheet_{r.sheet}_{zoom}x.png")], check=True)

    # Compass: a short stretch of a gently turning dragon for headings all round,
    # at the middle of each sector, in a 4 x 4 grid.
    cell = 100
    c = Canvas(cell * 4, cell * 4)
    for k in range(16):
        heading = (22.5 * k + 6.25) / 60  # radians whose b is mid-sector
        gain = 0.25
        dd = Dragon(0, 0, heading)
        dd.g = [gain] * 97
        dd.x[0] = (cell * (k % 4) + cell / 2 + 22 * math.cos(heading + gain)) * TWIPS
        dd.y[0] = (cell * (k // 4) + cell / 2 + 22 * math.sin(heading + gain)) * TWIPS
        for n in range(1, 97):
            dd.x[n] = dd.x[n - 1] - 128 * math.cos(heading + gain)
            dd.y[n] = dd.y[n - 1] - 128 * math.sin(heading + gain)
        dd.balls = [[dd.x[0] + 1150 * math.cos(heading), dd.y[0] + 1150 * math.sin(heading),
                     heading, 0]]
        c.draw_dragon(r1, rb, dd, k % 3, last=15)
    c.save(os.path.join(out, "compass.png"), ["-size", f"{cell * 4}x{cell * 4}", "xc:black"])


if __name__ == "__main__":
    main()
