#!/usr/bin/env python3
"""explosion_preview.py BUILD_DIR OUT.png

The four explosion frames as the game draws them: mask AND, then picture
XOR, over a dark starfield, at 32, 64, 128 and 256 game pixels (two screen
pixels each, nearest-pixel scaling), one frame a row from the first burst
down to the fading cloud. Reads the pictures the build rendered into
BUILD_DIR/assets/pics/image1/.
"""
import random
import struct
import sys
import zlib


def readpic(path):
    b = open(path, "rb").read()
    assert b[:4] == b"ZPIC", path
    w, h = struct.unpack("<II", b[4:12])
    return w, h, struct.unpack("<%dI" % (w * h), b[12:12 + 4 * w * h])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    pics = sys.argv[1] + "/assets/pics/image1"
    sizes = [32, 64, 128, 256]
    frames = [(40, 41), (42, 43), (44, 45), (46, 47)]
    gap = 16
    cell = 2 * max(sizes)
    W = sum(2 * s for s in sizes) + gap * (len(sizes) + 1)
    H = cell * len(frames) + gap * (len(frames) + 1)
    rnd = random.Random(1)
    img = [0x100808] * (W * H)  # 0x00BBGGRR, a blue-black sky
    for _ in range(W * H // 300):
        x, y = rnd.randrange(W - 1), rnd.randrange(H - 1)
        v = rnd.choice([0x606060, 0x909090, 0xD0D0D0, 0xA0C0FF, 0xFFC0A0])
        img[y * W + x] = v
        if rnd.random() < 0.2:
            img[y * W + x + 1] = img[(y + 1) * W + x] = img[(y + 1) * W + x + 1] = v
    y0 = gap
    for pi, mi in frames:
        pw, ph, pic = readpic(f"{pics}/{pi}.pic")
        mw, mh, msk = readpic(f"{pics}/{mi}.pic")
        x0 = gap
        for s in sizes:
            S = 2 * s
            top = y0 + (cell - S) // 2
            for yy in range(S):
                prow, mrow = (yy * ph // S) * pw, (yy * mh // S) * mw
                row = (top + yy) * W + x0
                for xx in range(S):
                    img[row + xx] = (img[row + xx] & msk[mrow + xx * mw // S]) ^ pic[prow + xx * pw // S]
            x0 += S + gap
        y0 += cell + gap
    raw = b"".join(
        b"\0" + b"".join(struct.pack("<I", p)[:3] for p in img[y * W:(y + 1) * W]) for y in range(H))

    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data
                + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))

    with open(sys.argv[2], "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
