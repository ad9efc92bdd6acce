#!/usr/bin/env python3
"""Write the fuzzers' seed corpus and the known-hard regression inputs.

    scripts/make-fuzz-seeds.py [FUZZ_DIR]      (default: fuzz/ beside this script)

Writes FUZZ_DIR/corpus/{bitmap,pixels,order}/ and FUZZ_DIR/regressions/*/seed-*:
small letter shapes, unusual but valid bitmaps, damaged files, and the
extreme glyphs (tall stems, a 512 x 15 ragged bar, a lattice filling
512 x 512, a column of one-pixel runs, 32 holes). The output is the same on
every run (fixed random seed), so it is committed as written.
"""
import os
import random
import struct
import sys


def blank(w, h):
    return [[0] * w for _ in range(h)]


def art(rows):
    return [[1 if ch == "#" else 0 for ch in row] for row in rows]


def scale(img, k):
    return [[v for v in row for _ in range(k)] for row in img for _ in range(k)]


def ring(w, h, t):
    img = blank(w, h)
    cy, cx = (h - 1) / 2, (w - 1) / 2
    for r in range(h):
        for c in range(w):
            d = ((r - cy) / (h / 2)) ** 2 + ((c - cx) / (w / 2)) ** 2
            inner = ((r - cy) / (h / 2 - t)) ** 2 + ((c - cx) / (w / 2 - t)) ** 2 if min(w, h) / 2 > t else 2
            img[r][c] = 1 if d <= 1 and inner >= 1 else 0
    return img


def letters():
    out = {}
    out["o"] = ring(14, 12, 3)
    out["O-large"] = ring(60, 70, 8)
    out["l"] = [[1, 1, 1] for _ in range(20)]
    out["i"] = art(["###", "###", "...", "..."] + ["###"] * 14)
    out["x"] = blank(16, 16)
    for k in range(16):
        for d in (0, 1):
            if k + d < 16:
                out["x"][k][k + d] = out["x"][k][15 - k - d] = 1
    out["T"] = art(["#" * 15] * 3 + ["......###......"] * 16)
    out["L"] = art(["###" + "." * 11] * 16 + ["#" * 14] * 3)
    out["c"] = art([
        "...######", ".########", "###....##", "###......", "###......", "###......",
        "###......", "###....##", ".########", "...######",
    ])
    out["b"] = art(["###.........."] * 6 + [
        "###.######...", "#############", "####.....####", "###.......###", "###.......###",
        "###.......###", "####.....####", "#############", "###.######...",
    ])
    out["v"] = blank(17, 14)
    for r in range(14):
        for c in (r // 2, 16 - r // 2):
            for d in (0, 1, 2):
                if 0 <= c + d - 1 < 17:
                    out["v"][r][c + d - 1] = 1
    out["H"] = art(["###......###"] * 8 + ["############"] * 3 + ["###......###"] * 8)
    out["s-scaled"] = scale(art([
        ".####.", "#....#", "#.....", ".####.", ".....#", "#....#", ".####.",
    ]), 3)
    return out


def extremes(rng):
    out = {}
    out["stem-9x508"] = [[1] * 9 for _ in range(508)]
    tall_i = blank(12, 500)
    for r in range(500):
        if r < 30 or r >= 60:
            for c in range(12):
                tall_i[r][c] = 1
    out["tall-i-12x500"] = tall_i
    runs = blank(8, 512)
    for r in range(0, 512, 2):
        runs[r][0] = 1
    for r in range(512):
        for c in range(2, 8):
            runs[r][c] = 1
    out["column-runs-8x512"] = runs
    holes = blank(8 * 9 + 1, 4 * 9 + 1)
    for r in range(len(holes)):
        for c in range(len(holes[0])):
            holes[r][c] = 1 if r % 9 < 2 or c % 9 < 2 else 0
    out["holes-73x37"] = holes
    ragged = blank(512, 15)
    for r in range(15):
        a, b = rng.randint(0, 64), 511 - rng.randint(0, 64)
        for c in range(a, b + 1):
            if rng.randrange(16):
                ragged[r][c] = 1
    out["ragged-512x15"] = ragged
    noise = blank(96, 96)
    for r in range(96):
        for c in range(96):
            noise[r][c] = 1 if rng.random() < 0.45 else 0
    out["noise-96x96"] = noise
    return out


def bmp(img, top_down=False, info_size=40, palette=((0, 0, 0), (255, 255, 255)), extra_gap=0):
    h, w = len(img), len(img[0])
    stride = ((w + 7) // 8 + 3) // 4 * 4
    rows = []
    order = range(h) if top_down else range(h - 1, -1, -1)
    for r in order:
        row = bytearray(stride)
        for c in range(w):
            if not img[r][c]:
                row[c // 8] |= 0x80 >> (c % 8)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    pal = b"".join(bytes((b_, g_, r_, 0)) for (r_, g_, b_) in palette)
    offset = 14 + info_size + len(pal) + extra_gap
    info = struct.pack("<IiiHHIIiiII", info_size, w, -h if top_down else h, 1, 1, 0, len(pixels), 2835, 2835, 2, 0)
    info += bytes(info_size - 40)
    head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    return head + info + pal + bytes(extra_gap) + pixels


def pixels_input(img, mode=0, payload=None):
    h, w = len(img), len(img[0])
    out = bytearray(struct.pack(">HHB", w - 1, h - 1, mode))
    if payload is not None:
        return bytes(out + payload)
    for r in range(h):
        for c0 in range(0, w, 8):
            byte = 0
            for k in range(8):
                if c0 + k < w and img[r][c0 + k]:
                    byte |= 0x80 >> k
            out.append(byte)
    return bytes(out)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    fuzz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fuzz")
    rng = random.Random(17)
    shapes = letters()
    hard = extremes(rng)
    bitmap, pixels, order = (os.path.join(fuzz, "corpus", n) for n in ("bitmap", "pixels", "order"))

    for name, img in shapes.items():
        write(os.path.join(bitmap, f"{name}.bmp"), bmp(img))
        write(os.path.join(pixels, f"{name}.px"), pixels_input(img))
        write(os.path.join(order, f"{name}.bmp"), bmp(img))

    # Valid files the reader treats in less usual ways.
    o = shapes["o"]
    write(os.path.join(bitmap, "top-down.bmp"), bmp(o, top_down=True))
    write(os.path.join(bitmap, "v5-header.bmp"), bmp(o, info_size=124))
    write(os.path.join(bitmap, "white-first-palette.bmp"), bmp(o, palette=((255, 255, 255), (0, 0, 0))))
    write(os.path.join(bitmap, "gap-before-pixels.bmp"), bmp(o, extra_gap=16))
    write(os.path.join(bitmap, "blank.bmp"), bmp(blank(9, 9)))
    write(os.path.join(bitmap, "one-pixel.bmp"), bmp([[1]]))
    write(os.path.join(order, "top-down.bmp"), bmp(o, top_down=True))

    # Damaged and refused files: each breaks one field of a good one.
    good = bytearray(bmp(shapes["l"]))

    def patched(offset, fmt, value):
        data = bytearray(good)
        struct.pack_into(fmt, data, offset, value)
        return bytes(data)

    write(os.path.join(bitmap, "bad-truncated.bmp"), bytes(good[:-5]))
    write(os.path.join(bitmap, "bad-headers-only.bmp"), bytes(good[:54]))
    write(os.path.join(bitmap, "bad-signature.bmp"), b"XM" + bytes(good[2:]))
    write(os.path.join(bitmap, "bad-8-bits.bmp"), patched(28, "<H", 8))
    write(os.path.join(bitmap, "bad-compressed.bmp"), patched(30, "<I", 1))
    write(os.path.join(bitmap, "bad-width-zero.bmp"), patched(18, "<i", 0))
    write(os.path.join(bitmap, "bad-too-tall.bmp"), patched(22, "<i", 600))
    write(os.path.join(bitmap, "bad-offset-past-end.bmp"), patched(10, "<I", 1 << 20))
    write(os.path.join(bitmap, "bad-short-info-header.bmp"), patched(14, "<I", 12))

    # Other bilevel formats the entry point for bytes may read.
    write(os.path.join(bitmap, "ring.pbm"), b"P1\n# ring\n5 5\n0 1 1 1 0\n1 0 0 0 1\n1 0 0 0 1\n1 0 0 0 1\n0 1 1 1 0\n")
    write(os.path.join(bitmap, "stem.pbm"), b"P4\n3 8\n" + bytes([0xE0] * 8))
    write(os.path.join(bitmap, "bar.pgm"), b"P5\n4 3\n255\n" + bytes([0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0]))

    # Pixel inputs that use the header's modes.
    write(os.path.join(pixels, "bottom-up-padded.px"), pixels_input(shapes["T"], mode=6))
    write(os.path.join(pixels, "lattice-512x512.px"), pixels_input(blank(512, 512), mode=1, payload=bytes([0xC0] + [0x00] * 62 + [0xFF])))
    write(os.path.join(pixels, "stripes-512x512.px"), pixels_input(blank(512, 512), mode=1, payload=bytes([0xF0, 0x0F, 0x33])))

    # The extreme glyphs: once slow or wrong, kept as regressions.
    regressions = os.path.join(fuzz, "regressions")
    for name, img in hard.items():
        write(os.path.join(regressions, "pixels", f"seed-{name}.px"), pixels_input(img))
        write(os.path.join(regressions, "bitmap", f"seed-{name}.bmp"), bmp(img))
    for name in ("stem-9x508", "ragged-512x15", "holes-73x37"):
        write(os.path.join(regressions, "order", f"seed-{name}.bmp"), bmp(hard[name]))
    # A pixel offset inside the info header: the headers read as pixels.
    inside = bytearray(bmp(shapes["l"]))
    struct.pack_into("<I", inside, 10, 20)
    write(os.path.join(regressions, "bitmap", "seed-offset-inside-headers.bmp"), bytes(inside))


if __name__ == "__main__":
    main()
