#!/usr/bin/env python3
"""Draws every bitmap Orvanta ships: maze textures, the Mashimar creature,
the carrot marker, the logo and the program icon.

Everything is procedural and seeded, so a run always writes the same bytes.
Standard library only (the files are encoded by hand with struct and zlib).

    python3 tools/make_art.py                  # rewrite resources/bitmaps/ and bitmaps.qrc
    python3 tools/make_art.py --preview /tmp/orvanta-art   # also write contact sheets
"""

import argparse
import math
import os
import random
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CELL = 30
KEY = (0, 0, 255)  # sprite background; the program makes it transparent
DIALOG_GREY = (240, 240, 240)

# One light for everything: from the top left, a little in front.
_l = (-0.55, -0.65, 0.62)
_n = math.sqrt(sum(c * c for c in _l))
LIGHT = tuple(c / _n for c in _l)


# ---------------------------------------------------------------------------
# Images and colours


class Image:
    def __init__(self, w, h, fill=(0, 0, 0)):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    def __getitem__(self, xy):
        return self.px[xy[1] * self.w + xy[0]]

    def __setitem__(self, xy, c):
        self.px[xy[1] * self.w + xy[0]] = c


def hexc(s):
    s = s.lstrip("#")
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


def clamp8(v):
    return 0 if v < 0 else 255 if v > 255 else int(round(v))


def mix(a, b, t):
    return tuple(clamp8(x + (y - x) * t) for x, y in zip(a, b))


def shade(c, k):
    return tuple(clamp8(x * k) for x in c)


def luma(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def not_key(c):
    """Nudges a colour off the transparency key, should a figure ever hit it."""
    return (0, 0, 254) if c == KEY else c


# ---------------------------------------------------------------------------
# File encoders


def bmp24(img):
    stride = (img.w * 3 + 3) & ~3
    pad = b"\0" * (stride - img.w * 3)
    data = bytearray()
    for y in range(img.h - 1, -1, -1):  # BMP rows run bottom-up
        for x in range(img.w):
            r, g, b = img[x, y][:3]
            data += bytes((b, g, r))
        data += pad
    head = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, img.w, img.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return head + info + bytes(data)


def bmp4(img, palette):
    """16-colour BMP; every pixel of img must be one of the palette colours."""
    assert len(palette) <= 16
    index = {c: i for i, c in enumerate(palette)}
    pal = list(palette) + [(0, 0, 0)] * (16 - len(palette))
    stride = ((img.w + 1) // 2 + 3) & ~3
    data = bytearray()
    for y in range(img.h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(img.w):
            i = index[img[x, y]]
            row[x // 2] |= i << 4 if x % 2 == 0 else i
        data += row
    offset = 54 + 16 * 4
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, img.w, img.h, 1, 4, 0, len(data), 2835, 2835, 16, 16)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in pal)
    return head + info + table + bytes(data)


def png(img):
    """RGBA image (4-tuples) to PNG bytes."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = bytearray()
    for y in range(img.h):
        raw.append(0)
        for x in range(img.w):
            raw += bytes(img[x, y])
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", img.w, img.h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def ico(images):
    """Windows icon: 32-bit BMP entries with an AND mask, PNG for 256 px."""
    blobs = []
    for im in images:
        if im.w >= 256:
            blobs.append(png(im))
            continue
        xor = bytearray()
        mask_stride = ((im.w + 31) // 32) * 4
        mask = bytearray()
        for y in range(im.h - 1, -1, -1):
            bits = bytearray(mask_stride)
            for x in range(im.w):
                r, g, b, a = im[x, y]
                xor += bytes((b, g, r, a))
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        info = struct.pack("<IiiHHIIiiII", 40, im.w, im.h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        blobs.append(info + bytes(xor) + bytes(mask))
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for im, blob in zip(images, blobs):
        out += struct.pack("<BBBBHHII", im.w % 256, im.h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    return bytes(out)


# ---------------------------------------------------------------------------
# Seamless texture helpers. Everything here wraps around at CELL pixels, so a
# texture's right edge continues into its left edge and bottom into top.


class TileNoise:
    """Smooth value noise on an nx-by-ny lattice that repeats every CELL pixels."""

    def __init__(self, rng, nx, ny=None):
        self.nx, self.ny = nx, ny or nx
        self.v = [[rng.random() for _ in range(self.nx)] for _ in range(self.ny)]

    def __call__(self, x, y):
        fx, fy = x * self.nx / CELL, y * self.ny / CELL
        x0, y0 = math.floor(fx), math.floor(fy)
        tx, ty = fx - x0, fy - y0
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        x0, y0 = x0 % self.nx, y0 % self.ny
        x1, y1 = (x0 + 1) % self.nx, (y0 + 1) % self.ny
        a = self.v[y0][x0] + (self.v[y0][x1] - self.v[y0][x0]) * tx
        b = self.v[y1][x0] + (self.v[y1][x1] - self.v[y1][x0]) * tx
        return a + (b - a) * ty


def fbm(rng, octaves):
    """Sum of TileNoise layers; octaves is [(lattice, weight), ...]. Result in 0..1."""
    layers = [(TileNoise(rng, *(n if isinstance(n, tuple) else (n,))), w) for n, w in octaves]
    total = sum(w for _, w in layers)
    return lambda x, y: sum(f(x, y) * w for f, w in layers) / total


def grid(fn):
    return [[fn(x, y) for x in range(CELL)] for y in range(CELL)]


def wrap_dist(ax, ay, bx, by):
    dx = abs(ax - bx) % CELL
    dy = abs(ay - by) % CELL
    return math.hypot(min(dx, CELL - dx), min(dy, CELL - dy))


def voronoi(points, gap):
    """Labels each pixel with its nearest point (wrapping); -1 in the gaps between cells."""
    lab = []
    for y in range(CELL):
        row = []
        for x in range(CELL):
            d = sorted((wrap_dist(x + 0.5, y + 0.5, px, py), i) for i, (px, py) in enumerate(points))
            row.append(-1 if d[1][0] - d[0][0] < gap else d[0][1])
        lab.append(row)
    return lab


def jittered_points(rng, n, jitter=0.35):
    step = CELL / n
    return [((i + 0.5 + rng.uniform(-jitter, jitter)) * step, (j + 0.5 + rng.uniform(-jitter, jitter)) * step)
            for j in range(n) for i in range(n)]


_OFFSETS = sorted(((dx, dy) for dx in range(-7, 8) for dy in range(-7, 8)), key=lambda o: math.hypot(*o))


def edge_distance(lab, cap):
    """Distance from each pixel to the nearest pixel of another label (wrapping), at most cap."""
    out = [[0.0] * CELL for _ in range(CELL)]
    for y in range(CELL):
        for x in range(CELL):
            me = lab[y][x]
            if me < 0:
                continue
            d = cap
            for dx, dy in _OFFSETS:
                r = math.hypot(dx, dy)
                if r >= cap:
                    break
                if lab[(y + dy) % CELL][(x + dx) % CELL] != me:
                    d = r
                    break
            out[y][x] = d
    return out


def light_relief(albedo, height, strength, emissive=None):
    """Shades an albedo grid with the slopes of a height grid, lit from the top left.

    A flat spot keeps its albedo; slopes facing the light brighten, the others darken.
    """
    img = Image(CELL, CELL)
    for y in range(CELL):
        for x in range(CELL):
            dx = (height[y][(x + 1) % CELL] - height[y][(x - 1) % CELL]) * 0.5 * strength
            dy = (height[(y + 1) % CELL][x] - height[(y - 1) % CELL][x]) * 0.5 * strength
            n = math.sqrt(dx * dx + dy * dy + 1)
            d = (-dx * LIGHT[0] - dy * LIGHT[1] + LIGHT[2]) / n
            k = max(0.3, d) / LIGHT[2]
            c = shade(albedo[y][x], k)
            if emissive and emissive[y][x]:
                c = emissive[y][x]
            img[x, y] = c
    return img


def blocks_labels(rows):
    """Label map of rectangular blocks with 1-pixel mortar on their top and left edges.

    rows: [(height, [block widths...], x offset), ...]; heights and each row's widths sum to CELL.
    """
    lab = [[-1] * CELL for _ in range(CELL)]
    y0, ident = 0, 0
    for height, widths, offset in rows:
        x0 = offset
        for w in widths:
            for y in range(y0 + 1, y0 + height):
                for x in range(x0 + 1, x0 + w):
                    lab[y][x % CELL] = ident
            ident += 1
            x0 += w
        y0 += height
    return lab


def speckle(rng, albedo, count, colour_fn, where=None):
    for _ in range(count):
        x, y = rng.randrange(CELL), rng.randrange(CELL)
        if where is None or where(x, y):
            albedo[y][x] = colour_fn(albedo[y][x])


# ---------------------------------------------------------------------------
# Walls: dark, strongly lit relief, so they stand up out of the floor.


def wall_brick(rng):
    """Red brick in running bond with dark mortar."""
    lab = blocks_labels([(8, [15, 15], 0), (7, [15, 15], 7), (8, [15, 15], 2), (7, [15, 15], 9)])
    reds = [hexc("a8432f"), hexc("97392a"), hexc("b5503a"), hexc("8c3427"), hexc("a34a33")]
    tint = {i: rng.choice(reds) for i in range(8)}
    noise = fbm(rng, [(10, 1), (15, 1), (30, 0.6)])
    dist = edge_distance(lab, 3)
    mortar = hexc("6d625b")
    albedo = grid(lambda x, y: mortar if lab[y][x] < 0 else shade(tint[lab[y][x]], 0.82 + 0.36 * noise(x, y)))
    speckle(rng, albedo, 40, lambda c: shade(c, 0.8), lambda x, y: lab[y][x] >= 0)
    speckle(rng, albedo, 20, lambda c: mix(c, hexc("d98a66"), 0.5), lambda x, y: lab[y][x] >= 0)
    height = grid(lambda x, y: math.sqrt(min(dist[y][x], 2.5) / 2.5))
    return light_relief(albedo, height, 2.2)


def wall_stone(rng):
    """Grey dressed stone blocks of uneven widths."""
    lab = blocks_labels([(11, [13, 17], 3), (9, [9, 12, 9], 10), (10, [16, 14], 6)])
    noise = fbm(rng, [(5, 1), (10, 1), (30, 0.5)])
    tints = [hexc("85878d"), hexc("7b7e85"), hexc("8f8f90"), hexc("777a80"), hexc("898b92")]
    tint = {i: rng.choice(tints) for i in range(8)}
    dist = edge_distance(lab, 4)
    mortar = hexc("3f3f45")
    albedo = grid(lambda x, y: mortar if lab[y][x] < 0 else shade(tint[lab[y][x]], 0.78 + 0.4 * noise(x, y)))
    speckle(rng, albedo, 50, lambda c: shade(c, 0.78), lambda x, y: lab[y][x] >= 0)
    speckle(rng, albedo, 25, lambda c: shade(c, 1.15), lambda x, y: lab[y][x] >= 0)
    # one hairline crack
    x, y = 20.0, 13.0
    for _ in range(7):
        xi, yi = int(x) % CELL, int(y) % CELL
        if lab[yi][xi] >= 0:
            albedo[yi][xi] = shade(albedo[yi][xi], 0.55)
        x += rng.choice((0.6, 1.0, 1.0))
        y += rng.choice((0.0, 1.0))
    height = grid(lambda x, y: math.sqrt(min(dist[y][x], 3.0) / 3.0))
    return light_relief(albedo, height, 2.6)


def wall_hedge(rng):
    """Clipped green hedge: a thick pile of small leaves."""
    leaves = []
    for _ in range(95):
        leaves.append((rng.uniform(0, CELL), rng.uniform(0, CELL), rng.uniform(0, math.pi),
                       rng.uniform(1.8, 2.8), rng.uniform(1.1, 1.6), rng.random()))
    hgt = [[0.0] * CELL for _ in range(CELL)]
    tone = [[0.0] * CELL for _ in range(CELL)]
    for lx, ly, ang, a, b, z in leaves:
        ca, sa = math.cos(ang), math.sin(ang)
        for y in range(CELL):
            for x in range(CELL):
                dx = (x + 0.5 - lx + CELL / 2) % CELL - CELL / 2
                dy = (y + 0.5 - ly + CELL / 2) % CELL - CELL / 2
                u, v = (dx * ca + dy * sa) / a, (-dx * sa + dy * ca) / b
                r = u * u + v * v
                if r < 1:
                    h = 0.55 * z + 0.45 * math.sqrt(1 - r)
                    if h > hgt[y][x]:
                        hgt[y][x], tone[y][x] = h, z
    deep, mid, tip = hexc("173a1c"), hexc("2f6b2a"), hexc("5d9a3a")

    def col(x, y):
        h = hgt[y][x]
        if h == 0:
            return hexc("10281a")
        c = mix(deep, mid, min(1, h * 1.6)) if h < 0.6 else mix(mid, tip, (h - 0.6) / 0.4)
        return shade(c, 0.9 + 0.2 * tone[y][x])

    return light_relief(grid(col), hgt, 3.0)


def wall_planks(rng):
    """Upright brown wooden planks, nailed to hidden rails, with staggered butt joints."""
    # three 10-pixel planks; each has one joint, at a different height
    planks = [(0, 4), (10, 19), (20, 11)]
    lab = [[-1] * CELL for _ in range(CELL)]
    for i, (x0, j) in enumerate(planks):
        for x in range(x0 + 1, x0 + 10):
            for y in range(CELL):
                if y != j:
                    lab[y][x] = i
    grain = fbm(rng, [((15, 2), 1.0), ((30, 3), 0.6), ((10, 5), 0.3)])
    wobble = TileNoise(rng, 5, 3)
    shades = [hexc("7d4d2b"), hexc("8a5732"), hexc("744727")]
    dist = edge_distance(lab, 2)

    def col(x, y):
        if lab[y][x] < 0:
            return hexc("2b1a10")
        i = lab[y][x]
        # grain lines run down the plank, drifting sideways a little
        lines = math.sin(2 * math.pi * x * 3 / CELL + wobble(x, y) * 5 + i)
        k = 0.8 + 0.28 * grain(x, y) + (0.1 if lines > 0.75 else -0.08 if lines < -0.8 else 0.0)
        return shade(shades[i], k)

    albedo = grid(col)
    knot = (24, 25)
    for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        albedo[knot[1] + dy][knot[0] + dx] = shade(shades[2], 0.6 if (dx, dy) != (0, 0) else 0.75)
    for x0, j in planks:  # a nail either side of each joint
        for ny in (j - 2, j + 3):
            albedo[ny % CELL][x0 + 5] = hexc("2a231f")
            albedo[(ny - 1) % CELL][x0 + 5] = hexc("a89a8a")
    height = grid(lambda x, y: min(dist[y][x], 1.8) / 1.8)
    return light_relief(albedo, height, 2.4)


def wall_fieldstone(rng):
    """Rounded field stones of mixed colour set in dark mortar."""
    pts = jittered_points(rng, 3, 0.3)
    lab = voronoi(pts, 1.3)
    tints = [hexc("8d867b"), hexc("7a7672"), hexc("948468"), hexc("827a6e"), hexc("6f6c6a"), hexc("8a7a66")]
    tint = {i: tints[i % len(tints)] for i in range(len(pts))}
    rng.shuffle(tints)
    noise = fbm(rng, [(6, 1), (15, 0.8), (30, 0.4)])
    dist = edge_distance(lab, 5)
    albedo = grid(lambda x, y: hexc("3a342e") if lab[y][x] < 0 else shade(tint[lab[y][x]], 0.8 + 0.35 * noise(x, y)))
    speckle(rng, albedo, 40, lambda c: shade(c, 0.82), lambda x, y: lab[y][x] >= 0)
    height = grid(lambda x, y: math.sqrt(min(dist[y][x], 4.5) / 4.5))
    return light_relief(albedo, height, 4.0)


def wall_steel(rng):
    """Riveted steel plates, bolted on in a staggered bond."""
    lab = blocks_labels([(15, [30], 0), (15, [30], 15)])
    brush = fbm(rng, [((2, 30), 1.0), ((3, 15), 0.5)])
    dist = edge_distance(lab, 2)
    plate = hexc("6e7785")
    sheen = lambda x, y: 0.06 * math.sin(2 * math.pi * (x - y) / CELL)
    albedo = grid(lambda x, y: hexc("23272e") if lab[y][x] < 0 else
                  shade(plate, 0.88 + 0.22 * brush(x, y) + sheen(x, y)))
    height = grid(lambda x, y: min(dist[y][x], 1.5) / 1.5)
    img = light_relief(albedo, height, 2.8)
    # rivets: domed 2x2 heads, lit on the top left, with a cast shadow
    for y0, off in ((0, 0), (15, 15)):
        for x in (off + 3, off + 11, off + 19, off + 27):
            for y in (y0 + 3, y0 + 11):
                for (dx, dy), c in (((0, 0), "d4dbe4"), ((1, 0), "98a1ae"), ((0, 1), "8a93a0"),
                                    ((1, 1), "4a515c"), ((2, 1), "4c525b"), ((1, 2), "4c525b"), ((2, 2), "565c66")):
                    img[(x + dx) % CELL, (y + dy) % CELL] = hexc(c)
    return img


def wall_logs(rng):
    """Stacked round logs in grey-brown bark, moss growing along their tops."""
    streaks = fbm(rng, [((3, 30), 1.0), ((5, 15), 0.6)])
    moss = fbm(rng, [(5, 1), (10, 0.6)])
    cracks = {(rng.randrange(CELL), rng.randrange(3)) for _ in range(7)}
    albedo, height = [], []
    for y in range(CELL):
        arow, hrow = [], []
        for x in range(CELL):
            log, v = y // 10, y % 10
            if v == 9:
                arow.append(hexc("1e1812"))  # gap between logs
                hrow.append(0.0)
                continue
            u = (v - 4.0) / 5.0
            c = shade(hexc("6b5b4b"), 0.78 + 0.4 * streaks(x, y + log * 7))
            if (x, log) in cracks and 1 <= v <= 7:
                c = shade(c, 0.6)
            if v <= 2 and moss(x, y) > 0.55:
                c = mix(c, hexc("5f8a35"), 0.8)
            arow.append(c)
            hrow.append(math.sqrt(max(0.0, 1 - u * u)))
        albedo.append(arow)
        height.append(hrow)
    return light_relief(albedo, height, 3.0)


def wall_sandstone(rng):
    """Weathered sandstone blocks with horizontal bedding lines."""
    lab = blocks_labels([(15, [18, 12], 0), (15, [18, 12], 9)])
    warp = fbm(rng, [(5, 1), (10, 0.5)])
    noise = fbm(rng, [(10, 1), (30, 0.6)])
    dist = edge_distance(lab, 4)
    base = hexc("8f5f39")

    def col(x, y):
        if lab[y][x] < 0:
            return hexc("4e3524")
        band = math.sin(2 * math.pi * (y * 4 / CELL) + warp(x, y) * 5)
        return shade(base, 0.9 + 0.1 * band + 0.2 * (noise(x, y) - 0.5))

    albedo = grid(col)
    speckle(rng, albedo, 18, lambda c: shade(c, 0.6), lambda x, y: lab[y][x] >= 0)  # pits
    speckle(rng, albedo, 18, lambda c: shade(c, 1.18), lambda x, y: lab[y][x] >= 0)
    height = grid(lambda x, y: math.sqrt(min(dist[y][x], 3.0) / 3.0) * (0.9 + 0.2 * noise(x, y)))
    return light_relief(albedo, height, 2.6)


def wall_lava(rng):
    """Black basalt cracked open over glowing lava."""
    pts = jittered_points(rng, 3, 0.32)
    lab = voronoi(pts, 0.9)
    noise = fbm(rng, [(6, 1), (15, 0.8)])
    dist = edge_distance(lab, 4)
    rock = [hexc("3d393b"), hexc("35322f"), hexc("433e3d"), hexc("393437")]
    albedo = grid(lambda x, y: hexc("000000") if lab[y][x] < 0 else
                  shade(rock[lab[y][x] % 4], 0.8 + 0.45 * noise(x, y)))
    speckle(rng, albedo, 30, lambda c: shade(c, 1.35), lambda x, y: lab[y][x] >= 0)
    height = grid(lambda x, y: math.sqrt(min(dist[y][x], 4.0) / 4.0))
    heat = TileNoise(rng, 5)

    def glow(x, y):
        if lab[y][x] < 0:
            return mix(hexc("c8401a"), hexc("ffb43c"), heat(x, y) ** 1.5)
        if dist[y][x] <= 1.0:  # rock lips catch the glow
            return mix(albedo[y][x], hexc("8a2c16"), 0.5)
        return None

    return light_relief(albedo, height, 3.2, emissive=grid(glow))


def floor_sand(rng):
    """Fine warm sand with soft ripples."""
    warp = fbm(rng, [(3, 1), (5, 0.5)])
    noise = fbm(rng, [(5, 1), (10, 0.6), (30, 0.5)])
    height = grid(lambda x, y: 0.5 + 0.5 * math.sin(2 * math.pi * (x + 2 * y) / CELL * 2 + warp(x, y) * 4))
    albedo = grid(lambda x, y: shade(hexc("e6cd98"), 0.95 + 0.08 * noise(x, y)))
    speckle(rng, albedo, 40, lambda c: shade(c, 0.88))
    speckle(rng, albedo, 25, lambda c: mix(c, (255, 246, 222), 0.6))
    return light_relief(albedo, height, 0.2)


def floor_grass(rng):
    """Short meadow grass."""
    noise = fbm(rng, [(5, 1), (10, 0.7)])
    albedo = grid(lambda x, y: mix(hexc("84bd56"), hexc("a3d46c"), noise(x, y)))
    for _ in range(55):  # blades: a dark stem with a bright tip
        x, y = rng.randrange(CELL), rng.randrange(CELL)
        lean = rng.choice((-1, 0, 0, 1))
        length = rng.choice((2, 3, 3))
        for i in range(length):
            xx, yy = (x + (lean if i == length - 1 else 0)) % CELL, (y - i) % CELL
            albedo[yy][xx] = hexc("6ea144") if i < length - 1 else hexc("bde385")
    height = grid(lambda x, y: noise(x, y))
    return light_relief(albedo, height, 0.6)


def floor_cobbles(rng):
    """Pale rounded cobblestones."""
    pts = jittered_points(rng, 5, 0.3)
    lab = voronoi(pts, 1.0)
    tints = [hexc("d2cdc3"), hexc("c8c3bb"), hexc("d9d2c4"), hexc("cbc8c2"), hexc("d4cbbb")]
    noise = fbm(rng, [(10, 1), (30, 0.5)])
    dist = edge_distance(lab, 3)
    albedo = grid(lambda x, y: hexc("aaa397") if lab[y][x] < 0 else
                  shade(tints[lab[y][x] % len(tints)], 0.95 + 0.1 * noise(x, y)))
    height = grid(lambda x, y: math.sqrt(min(dist[y][x], 2.5) / 2.5))
    return light_relief(albedo, height, 0.55)


def floor_tiles(rng):
    """Glazed cream and terracotta tiles laid as a checkerboard."""
    noise = fbm(rng, [(10, 1), (30, 0.4)])
    cream, terra, grout = hexc("eee4cf"), hexc("e0b48e"), hexc("bcb1a2")

    def col(x, y):
        if x % 15 == 0 or y % 15 == 0:
            return grout
        c = cream if (x // 15 + y // 15) % 2 == 0 else terra
        u, v = x % 15, y % 15
        if u + v in (4, 5) and u > 1 and v > 1:  # glaze glint in the upper-left corner
            c = mix(c, (255, 255, 255), 0.55)
        return shade(c, 0.97 + 0.05 * noise(x, y))

    lab = [[-1 if x % 15 == 0 or y % 15 == 0 else (x // 15) + 2 * (y // 15) for x in range(CELL)] for y in range(CELL)]
    dist = edge_distance(lab, 1.5)
    height = grid(lambda x, y: min(dist[y][x], 1.0))
    return light_relief(grid(col), height, 0.8)


def floor_parquet(rng):
    """Light oak parquet in a basket weave."""
    noise = fbm(rng, [((3, 15), 1.0), ((15, 3), 1.0)])
    fine = TileNoise(rng, 10)
    tints = [hexc("dcb27a"), hexc("d6aa70"), hexc("e2bb86"), hexc("d1a66c")]

    def col(x, y):
        bx, by = x // 15, y // 15
        horizontal = (bx + by) % 2 == 0
        along, across = (x, y % 15) if horizontal else (y, x % 15)
        if across % 5 == 0 or (x % 15 == 0) or (y % 15 == 0):
            return hexc("a77d4c")
        strip = (bx * 7 + by * 3 + across // 5) % len(tints)
        g = math.sin(along * 0.35 + across * 1.7 + fine(x, y) * 6)
        return shade(tints[strip], 0.96 + 0.05 * g + 0.06 * (noise(x, y) - 0.5))

    return light_relief(grid(col), grid(lambda x, y: 0.0), 0.0)


def floor_gravel(rng):
    """Loose light gravel."""
    hgt = [[0.0] * CELL for _ in range(CELL)]
    tone = [[hexc("a8a092")] * CELL for _ in range(CELL)]
    tints = [hexc("d8d3ca"), hexc("cbc4b8"), hexc("e2ddd3"), hexc("c4bcae"), hexc("d5cbb9"), hexc("bdb7ae")]
    for _ in range(110):
        px, py = rng.uniform(0, CELL), rng.uniform(0, CELL)
        r = rng.uniform(1.0, 2.1)
        c, z = rng.choice(tints), rng.random() * 0.3
        for y in range(CELL):
            for x in range(CELL):
                d = wrap_dist(x + 0.5, y + 0.5, px, py) / r
                if d < 1:
                    h = z + 0.7 * math.sqrt(1 - d * d)
                    if h > hgt[y][x]:
                        hgt[y][x], tone[y][x] = h, c
    return light_relief(tone, hgt, 0.6)


def floor_snow(rng):
    """Packed snow with soft drifts and a few glints."""
    drift = fbm(rng, [(3, 1), (5, 0.7), (10, 0.3)])
    height = grid(drift)
    albedo = grid(lambda x, y: mix(hexc("d5deec"), hexc("f4f7fb"), min(1, drift(x, y) * 1.4)))
    speckle(rng, albedo, 10, lambda c: (255, 255, 255))
    speckle(rng, albedo, 12, lambda c: shade(c, 0.94))
    return light_relief(albedo, height, 1.6)


def floor_dirt(rng):
    """Packed earth path with small pebbles."""
    noise = fbm(rng, [(5, 1), (10, 0.7), (30, 0.4)])
    albedo = grid(lambda x, y: mix(hexc("b48d62"), hexc("cfa77a"), noise(x, y)))
    height = grid(lambda x, y: noise(x, y) * 0.6)
    for _ in range(14):  # pebbles, a lit top-left pixel over a shaded one
        x, y = rng.randrange(CELL), rng.randrange(CELL)
        albedo[y][x] = hexc("ddc7a5")
        albedo[(y + 1) % CELL][(x + 1) % CELL] = hexc("9a7652")
    speckle(rng, albedo, 40, lambda c: shade(c, 0.9))
    return light_relief(albedo, height, 0.6)


def floor_marble(rng):
    """Polished white marble slabs with grey veins."""
    warp = fbm(rng, [(3, 1), (5, 0.6), (10, 0.3)])
    noise = fbm(rng, [(10, 1), (30, 0.5)])

    def col(x, y):
        if x % 15 == 0 or y % 15 == 0:
            return hexc("c9c6c2")
        v = abs(math.sin(2 * math.pi * (x + y) / CELL + warp(x, y) * 7))
        c = shade(hexc("efece7"), 0.97 + 0.05 * noise(x, y))
        if v < 0.1:
            c = mix(c, hexc("8a8794"), 0.75)
        elif v < 0.35:
            c = mix(c, hexc("b9b6c0"), 0.55 * (1 - (v - 0.1) / 0.25))
        return c

    lab = [[-1 if x % 15 == 0 or y % 15 == 0 else (x // 15) + 2 * (y // 15) for x in range(CELL)] for y in range(CELL)]
    dist = edge_distance(lab, 1.5)
    return light_relief(grid(col), grid(lambda x, y: min(dist[y][x], 1.0)), 0.6)


WALLS = [wall_brick, wall_stone, wall_hedge, wall_planks, wall_fieldstone,
         wall_steel, wall_logs, wall_sandstone, wall_lava]
FLOORS = [floor_sand, floor_grass, floor_cobbles, floor_tiles, floor_parquet,
          floor_dirt, floor_snow, floor_gravel, floor_marble]


# ---------------------------------------------------------------------------
# Sprites. Parts are filled in painting order onto a label buffer; afterwards
# selected parts get a dark line where they overlap an earlier part, and the
# whole figure gets a dark outline. No anti-aliasing: the background is a colour
# key, so every edge pixel must be fully one colour or the other.

BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


class Part:
    def __init__(self, outline, line=None):
        self.outline, self.line = outline, line


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.col = [None] * (w * h)
        self.part = [None] * (w * h)
        self.order = [-1] * (w * h)
        self.count = 0

    def fill(self, part, inside, colour, clip=None):
        """Paints every pixel whose centre satisfies inside(x, y) with colour(x, y)."""
        self.count += 1
        for y in range(self.h):
            for x in range(self.w):
                px, py = x + 0.5, y + 0.5
                if inside(px, py) and (clip is None or clip(px, py)):
                    i = y * self.w + x
                    self.col[i], self.part[i], self.order[i] = colour(px, py), part, self.count

    def neighbours(self, x, y):
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            nx, ny = x + dx, y + dy
            if 0 <= nx < self.w and 0 <= ny < self.h:
                yield ny * self.w + nx

    def finish(self, outline_width=1):
        """Draws the inner contour lines, then the outer outline."""
        lines = []
        for y in range(self.h):
            for x in range(self.w):
                i = y * self.w + x
                p = self.part[i]
                if p is None or p.line is None:
                    continue
                for j in self.neighbours(x, y):
                    if self.part[j] is not None and self.part[j] is not p and self.order[j] < self.order[i]:
                        lines.append((i, p.line))
                        break
        for i, c in lines:
            self.col[i] = c
        for _ in range(outline_width):
            add = []
            for y in range(self.h):
                for x in range(self.w):
                    i = y * self.w + x
                    if self.part[i] is not None:
                        continue
                    best = None
                    for j in self.neighbours(x, y):
                        if self.part[j] is not None and (best is None or self.order[j] > self.order[best]):
                            best = j
                    if best is not None:
                        add.append((i, best))
            for i, j in add:
                self.part[i], self.order[i] = self.part[j], self.order[j]
                self.col[i] = self.part[j].outline

    def image(self, bg=KEY):
        img = Image(self.w, self.h, bg)
        for i, c in enumerate(self.col):
            if c is not None:
                img.px[i] = not_key(c)
        return img

    def rgba(self):
        img = Image(self.w, self.h, (0, 0, 0, 0))
        for i, c in enumerate(self.col):
            if c is not None:
                img.px[i] = c + (255,)
        return img


def ellipse(cx, cy, rx, ry, angle=0.0):
    ca, sa = math.cos(angle), math.sin(angle)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = (dx * ca + dy * sa) / rx, (-dx * sa + dy * ca) / ry
        return u * u + v * v <= 1.0
    return inside


def ramp_pick(ramp, t, x=0, y=0, dither=False):
    n = len(ramp)
    if dither:
        t += (BAYER[int(y) % 4][int(x) % 4] - 7.5) / 16.0 / n
    return ramp[max(0, min(n - 1, int(t * n)))]


def lit_ellipse(cx, cy, rx, ry, ramp, dither=False, bias=0.0):
    """Colour function of an ellipse shaded as a dome under LIGHT."""
    def colour(x, y):
        nx, ny = (x - cx) / rx, (y - cy) / ry
        nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
        d = nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]
        return ramp_pick(ramp, (d + 0.25) / 1.2 + bias, x, y, dither)
    return colour


def flat(c):
    return lambda x, y: c


# The creature: a round violet critter with big eyes, little ears, a cream
# belly and a fluffy tail.
OUTLINE = hexc("2a1838")
FUR = [hexc("3f2658"), hexc("5a3a80"), hexc("7752a3"), hexc("946fc0"), hexc("b293da")]
FUR_BIG = [hexc("3f2658"), hexc("4d3070"), hexc("5a3a80"), hexc("6a4692"), hexc("7752a3"),
           hexc("8560b2"), hexc("946fc0"), hexc("a381cd"), hexc("b293da")]  # finer steps for the dithered sizes
BELLY = [hexc("d8c0a0"), hexc("ecdcc0"), hexc("fbf0dc")]
FEET = [hexc("b89a7c"), hexc("d8c0a0"), hexc("ecdcc0")]
PINK = hexc("ec8fb0")
EYE_WHITE = hexc("fbfbf4")
EYE_SHADE = hexc("c9cbe0")
PUPIL = hexc("1b1226")
IRIS = hexc("3c2a5e")


# Run cycle, one row per frame, in units of the body radius:
# (foot A forward, foot A lift, foot B forward, foot B lift, body rise, squash)
# Contact frames spread the feet and squash the body down; in between, the
# body springs up while the back foot swings through.
RUN_POSES = [
    (0.8, 0.0, -0.75, 0.15, -0.04, 1.04),
    (-0.3, 0.0, 0.45, 0.35, 0.13, 0.97),
    (-0.75, 0.15, 0.8, 0.0, -0.04, 1.04),
    (0.45, 0.35, -0.3, 0.0, 0.13, 0.97),
]


def draw_critter(cv, cx, ground, R, yaw, pose=None, dither=False, outline=1):
    """Paints the creature standing with its feet on row `ground`, facing `yaw`.

    yaw 0 faces the viewer, +pi/2 faces right. pose, if given, is a RUN_POSES row.
    """
    cy_, sy_ = math.cos(yaw), math.sin(yaw)
    fur = FUR_BIG if dither else FUR
    body_part = Part(OUTLINE)
    line_part = lambda: Part(OUTLINE, OUTLINE)

    za, la, zb, lb, rise, squash = pose if pose else (0.0, 0.0, 0.0, 0.0, 0.0, 1.0)
    rx, ry = R * squash, 0.92 * R / squash
    foot_ry = max(1.3, 0.21 * R)
    bottom = ground + 1 - outline            # one past the lowest row painted before the outline
    bcx = cx
    bcy = bottom - foot_ry * 1.5 - ry + 0.1 * R - rise * R

    def project(x, y, z):
        """Body-frame point (x right, y down, z toward viewer at yaw 0) to screen."""
        return bcx + x * cy_ + z * sy_, bcy + y, -x * sy_ + z * cy_

    feet = []
    for side, z, up in ((1, za, la), (-1, zb, lb)):
        sx, _, depth = project(side * 0.42 * R, 0, 0.15 * R + z * R)
        frx = 0.3 * R + 0.14 * R * abs(sy_)
        feet.append((depth, sx, bottom - foot_ry - up * R, frx))
    arms = []
    for side, z in ((1, -zb), (-1, -za)):  # arms swing against the legs
        sx, sy, depth = project(side * 0.97 * R, 0.2 * R, 0.4 * z * R)
        arms.append((depth, sx, sy))
    ears = []
    for side in (1, -1):
        sx, sy, depth = project(side * 0.45 * R, -0.78 * R * (ry / (0.92 * R)), -0.05 * R)
        tilt = side * 0.35 * cy_ - ((0.25 + 0.8 * rise) * sy_ if pose else 0.0)  # ears stream back
        ears.append((depth, sx, sy, tilt))
    tx, ty, tdepth = project(0, 0.45 * R, -0.98 * R)

    def draw_foot(f):
        _, sx, fy, frx = f
        cv.fill(line_part(), ellipse(sx, fy, frx, foot_ry * 1.15), lit_ellipse(sx, fy, frx, foot_ry * 1.15, FEET))

    def draw_arm(a):
        _, sx, sy = a
        r = max(1.2, 0.2 * R)
        cv.fill(line_part(), ellipse(sx, sy, r, r * 0.9), lit_ellipse(sx, sy, r, r, fur, dither, 0.1))

    def draw_ear(e):
        _, sx, sy, tilt = e
        erx, ery = max(1.4, 0.24 * R * (0.55 + 0.45 * abs(cy_))), 0.4 * R
        ex, ey = sx + math.sin(tilt) * ery * 0.6, sy - math.cos(tilt) * ery * 0.6
        cv.fill(line_part(), ellipse(ex, ey, erx, ery, tilt), lit_ellipse(ex, ey, erx, ery, fur, dither, 0.05))
        if cy_ > 0.3:
            cv.fill(Part(OUTLINE), ellipse(ex, ey + 0.12 * ery, erx * 0.5, ery * 0.6, tilt), flat(PINK))

    def draw_tail():
        r = 0.26 * R
        cv.fill(line_part(), ellipse(tx, ty, r, r), lit_ellipse(tx, ty, r, r, BELLY))

    # back to front: far foot/arm/ear, tail if behind, body, then the near ones
    if tdepth < 0:
        draw_tail()
    for e in ears:
        if e[0] < 0:
            draw_ear(e)
    for a in arms:  # little arms only ever peek out from behind the body
        draw_arm(a)
    feet.sort()  # both feet tuck in under the round body
    for f in feet:
        draw_foot(f)
    body = ellipse(bcx, bcy, rx, ry)
    cv.fill(body_part, body, lit_ellipse(bcx, bcy, rx, ry, fur, dither))

    def surface(az, el):
        """Screen position and facing (cosine toward viewer) of a point on the body."""
        x, y, z = rx * math.sin(az) * math.cos(el), -ry * math.sin(el), rx * math.cos(az) * math.cos(el)
        sx, sy, depth = project(x, y, z)
        return bcx + (sx - bcx) * 0.86, sy, depth / rx   # pulled in a little, so edge features stay whole

    # belly patch
    bx, by, bf = surface(0.0, -0.42)
    if bf > 0.25:
        brx, bry = 0.58 * R * (0.35 + 0.65 * bf), 0.45 * R
        cv.fill(Part(OUTLINE), ellipse(bx, by, brx, bry), lit_ellipse(bx, by, brx, bry, BELLY, bias=0.15), clip=body)
    # cheeks, eyes, mouth
    for side in (1, -1):
        kx, ky, kf = surface(side * 0.95, -0.12)
        if kf > 0.2:
            cv.fill(Part(OUTLINE), ellipse(kx, ky, max(0.9, 0.14 * R * kf), max(0.7, 0.09 * R)), flat(PINK), clip=body)
    # eyes: big dark ovals with a glint, looking where the creature faces
    eyes = []
    for side in (1, -1):
        ex, ey, ef = surface(side * (0.36 if R >= 7 else 0.55), 0.18)
        if ef > 0.3:
            eyes.append((ef, ex, ey))
    for ef, ex, ey in sorted(eyes):
        erx, ery = max(1.0 if R < 7 else 1.3, 0.24 * R * (0.4 + 0.6 * ef)), max(1.1, 0.31 * R)
        iris = lambda x, y, ey=ey, ery=ery: IRIS if dither and y > ey + ery * 0.35 else PUPIL
        cv.fill(Part(OUTLINE), ellipse(ex, ey, erx, ery), iris, clip=body)
        gr = max(0.75, 0.11 * R)
        gx, gy = ex - erx * 0.25 + sy_ * 0.12 * R, ey - ery * 0.35
        if R >= 7:  # below that a glint would swallow the whole eye
            cv.fill(Part(OUTLINE), ellipse(gx, gy, gr, gr * 1.1), flat(EYE_WHITE), clip=body)
        if R >= 12:
            cv.fill(Part(OUTLINE), ellipse(ex + erx * 0.35, ey + ery * 0.45, gr * 0.5, gr * 0.5),
                    flat(EYE_WHITE), clip=body)
    mx, my, mf = surface(0.0, -0.18)
    if mf > 0.3 and R >= 7:
        mr = 0.16 * R

        def smile(x, y):
            d = math.hypot((x - mx) / max(0.5, mf), y - (my - mr))
            return y > my - mr * 0.2 and abs(d - mr) < max(0.5, 0.05 * R)
        cv.fill(Part(OUTLINE), smile, flat(hexc("4a1f3a")), clip=body)

    for e in ears:
        if e[0] >= 0:
            draw_ear(e)
    if tdepth >= 0:
        draw_tail()
    cv.finish(outline)
    return cv


def critter_frame(w, h, R, yaw, pose=None, dither=False, outline=1, ground=None, cx=None):
    cv = Canvas(w, h)
    draw_critter(cv, cx if cx is not None else w / 2, h - 1 if ground is None else ground, R, yaw, pose,
                 dither, outline)
    return cv


RUN_YAW = math.radians(42)  # three-quarter view, heading right


def small_running(i):
    return critter_frame(30, 30, 9.0, RUN_YAW, RUN_POSES[i]).image()


def small_spinning(i):
    return critter_frame(30, 41, 9.0, i * 2 * math.pi / 8).image()


def big_running(i):
    return critter_frame(101, 80, 27.0, RUN_YAW, RUN_POSES[i], dither=True, outline=2, cx=50.5)


# ---------------------------------------------------------------------------
# The carrot marker: a carrot half pulled out of a little mound of earth,
# wiggling about the point where it leaves the soil.

CARROT = [hexc("b84a12"), hexc("db6518"), hexc("f2862a"), hexc("ffa94d")]
LEAF = [hexc("2f6b24"), hexc("3f8f2e"), hexc("63b443"), hexc("8fd35e")]
SOIL = [hexc("4a2e1c"), hexc("6b4429"), hexc("8a5c38")]


def rotate_about(px, py, angle):
    ca, sa = math.cos(angle), math.sin(angle)
    return lambda x, y: (px + (x - px) * ca + (y - py) * sa, py - (x - px) * sa + (y - py) * ca)


def carrot_frame(i):
    cv = Canvas(30, 45)
    t = i * 2 * math.pi / 7
    tilt = math.radians(9) * math.sin(t)
    leaf_tilt = math.radians(9) * math.sin(t - 0.9)
    pivot = (15.0, 39.5)
    top_y, bottom_y = 19.0, 41.0   # carrot body in its own upright frame
    local = rotate_about(*pivot, tilt)

    def radius(ly):
        """Half-width of the carrot at height ly: rounded shoulders, then a long taper."""
        if ly < top_y:
            return 6.6 * math.sqrt(max(0.0, 1 - ((top_y - ly) / 2.6) ** 2))
        s = (ly - top_y) / (bottom_y - top_y)
        return 6.6 * (1 - s) ** 0.8 + 1.2 * s

    def body_in(x, y):
        lx, ly = local(x, y)
        return top_y - 2.6 <= ly <= bottom_y and abs(lx - 15) <= radius(ly)

    def body_col(x, y):
        lx, ly = local(x, y)
        r = max(0.5, radius(ly))
        u = (lx - 15) / r
        k = 0.55 - 0.5 * u - 0.15 * (ly - top_y) / (bottom_y - top_y)
        # a few short rings around the root, bending with its round surface
        groove = any(abs(ly - gy - 1.2 * u * u) < 0.5 and lo < u < hi
                     for gy, lo, hi in ((23.5, 0.05, 0.85), (28.5, -0.85, -0.1), (33.5, 0.0, 0.8)))
        c = ramp_pick(CARROT, k)
        return CARROT[0] if groove else c

    # leaves: three fronds fanning out from the crown, each lagging the body a little
    crown = (15.0, top_y - 0.5)
    fronds = []
    for ang, length, width in ((-0.55, 12.0, 2.6), (0.05, 15.5, 3.0), (0.6, 11.5, 2.6)):
        a = ang + leaf_tilt * (1.4 + 0.4 * ang)
        fronds.append((a, length, width))

    def frond_in(a, length, width):
        def inside(x, y):
            lx, ly = local(x, y)
            dx, dy = lx - crown[0], ly - crown[1]
            along = dx * math.sin(a) - dy * math.cos(a)
            across = dx * math.cos(a) + dy * math.sin(a)
            if along < 0 or along > length:
                return False
            s = along / length
            wave = 0.55 + 0.45 * abs(math.sin(s * math.pi * 2.5))  # lobed edge
            return abs(across) <= max(0.6, width * math.sin(math.pi * min(1.0, s * 1.15)) * wave)
        return inside

    def frond_col(a, length):
        def colour(x, y):
            lx, ly = local(x, y)
            dx, dy = lx - crown[0], ly - crown[1]
            across = dx * math.cos(a) + dy * math.sin(a)
            along = dx * math.sin(a) - dy * math.cos(a)
            k = 0.5 - 0.25 * across + 0.25 * along / length
            return LEAF[1] if abs(across) < 0.5 and along < length * 0.8 else ramp_pick(LEAF, k)
        return colour

    leaf_part = Part(hexc("1d3d19"), hexc("1d3d19"))
    for a, length, width in (fronds[0], fronds[2], fronds[1]):
        cv.fill(leaf_part, frond_in(a, length, width), frond_col(a, length))
    cv.fill(Part(hexc("5a220c"), hexc("5a220c")), body_in, body_col)

    # mound in front of the carrot's foot
    def mound_in(x, y):
        return ((x - 15) / 11.5) ** 2 + ((y - 43.6) / 3.6) ** 2 <= 1 and y < 44
    def mound_col(x, y):
        k = 0.7 - 0.08 * abs(x - 15) / 2 - 0.15 * (y - 41)
        speck = (int(x) * 7 + int(y) * 13) % 11 == 0
        return SOIL[0] if speck else ramp_pick(SOIL, k)
    cv.fill(Part(hexc("2b190e"), hexc("2b190e")), mound_in, mound_col)
    cv.finish(1)
    return cv.image()


# ---------------------------------------------------------------------------
# Logo: the creature waving beside the word "Orvanta", in 16 colours.
# Letters are built from strokes and rings measured in pixels.


def seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - ax - t * vx, py - ay - t * vy)


def glyphs(x, base, xh, cap, sw):
    """Shape tests spelling "Orvanta" from x on baseline `base`.

    xh is the x-height, cap the height of the O, sw the stroke width; returns
    the shapes and the right edge of the word.
    """
    h = sw / 2
    shapes = []

    def arc(cx, cy, rx, ry, a0=-360.0, a1=360.0):
        """Elliptical stroke centred on (cx, cy), between screen angles a0..a1 (degrees, y down)."""
        def inside(px, py):
            dx, dy = px - cx, py - cy
            ang = math.degrees(math.atan2(dy, dx))
            if not (a0 <= ang <= a1 or a0 <= ang - 360 <= a1 or a0 <= ang + 360 <= a1):
                return False
            r = math.hypot(dx / rx, dy / ry)
            return abs(r - 1) * (rx + ry) / 2 <= h
        return inside

    def stroke(ax, ay, bx, by):
        return lambda px, py: seg_dist(px, py, ax, ay, bx, by) <= h

    top = base - xh
    # O
    w = cap * 0.82
    shapes.append(arc(x + w / 2, base - cap / 2, w / 2 - h, cap / 2 - h))
    x += w + sw * 0.45
    # r: stem and a shoulder reaching out to the right
    shapes.append(stroke(x + h, top + h, x + h, base - h))
    rx_, ry_ = xh * 0.42, xh * 0.42
    shapes.append(arc(x + h + rx_, top + ry_ + h - h, rx_, ry_ - h, -180, -35))
    x += h + rx_ * 1.85 + sw * 0.35
    # v
    w = xh * 0.95
    shapes.append(stroke(x + h, top + h, x + w / 2, base - h))
    shapes.append(stroke(x + w - h, top + h, x + w / 2, base - h))
    x += w + sw * 0.3

    def letter_a(x):
        w = xh * 0.92
        shapes.append(arc(x + (w - h) / 2, base - xh / 2, (w - h) / 2 - h, xh / 2 - h))
        shapes.append(stroke(x + w - h, top + h, x + w - h, base - h))
        return x + w + sw * 0.4

    x = letter_a(x)
    # n
    w = xh * 0.88
    shapes.append(stroke(x + h, top + h, x + h, base - h))
    shapes.append(arc(x + w / 2, top + w / 2, w / 2 - h, w / 2 - h, -180, 0))
    shapes.append(stroke(x + w - h, top + w / 2, x + w - h, base - h))
    x += w + sw * 0.4
    # t: a tall stem hooking right at the foot, with a cross bar
    r = sw * 1.1
    sx = x + sw * 0.9
    shapes.append(stroke(sx, base - cap * 0.88 + h, sx, base - h - r))
    shapes.append(arc(sx + r, base - h - r, r, r, 90, 180))
    shapes.append(stroke(sx + r, base - h, sx + r + sw * 0.4, base - h))
    shapes.append(stroke(x + h * 0.6, top + h, sx + r + sw * 0.4, top + h))
    x = sx + r + sw * 0.4 + h + sw * 0.45
    x = letter_a(x)
    return shapes, x - sw * 0.4


LOGO_LETTER = [hexc("d5601a"), hexc("f2862a"), hexc("ffb45a")]


def logo():
    W, H = 200, 69
    cv = Canvas(W, H)
    draw_critter(cv, 28, 60, 18.0, math.radians(28))   # the critter, turned toward the word

    xh, cap, sw = 19.5, 28.0, 5.2
    base = 49.0
    _, right = glyphs(0, base, xh, cap, sw)
    shapes, _ = glyphs(56 + (W - 64 - right) / 2, base, xh, cap, sw)
    letters = Canvas(W, H)
    inside = lambda x, y: any(s(x, y) for s in shapes)
    top = base - cap

    def letter_col(x, y):
        t = (y - top) / cap
        # light upper half, darker lower half, each with a one-pixel bevel on its edge
        if t < 0.42:
            return LOGO_LETTER[2] if not any(s(x + 1.5, y + 1.5) for s in shapes) else LOGO_LETTER[1]
        return LOGO_LETTER[0] if not any(s(x - 1.2, y - 1.2) for s in shapes) else LOGO_LETTER[1]

    letters.fill(Part(OUTLINE), inside, letter_col)
    letters.finish(2)
    shadow_col = hexc("c6c2cc")
    img = Image(W, H, DIALOG_GREY)
    for y in range(H):
        for x in range(W):
            sx, sy = x - 3, y - 3
            if 0 <= sx < W and 0 <= sy < H and letters.col[sy * W + sx] is not None:
                img[x, y] = shadow_col
    for i, c in enumerate(letters.col):
        if c is not None:
            img.px[i] = c
    for i, c in enumerate(cv.col):
        if c is not None:
            img.px[i] = c
    # fold everything into 16 colours: the critter's feet, mouth and pupils
    # take the nearest fur or outline shade
    palette = [DIALOG_GREY, shadow_col, OUTLINE, *LOGO_LETTER, *FUR, BELLY[0], BELLY[1], PINK, EYE_WHITE, EYE_SHADE]
    near = {}
    for i, c in enumerate(img.px):
        if c not in near:
            near[c] = min(palette, key=lambda p: sum((a - b) ** 2 for a, b in zip(p, c)))
        img.px[i] = near[c]
    return img, palette


# ---------------------------------------------------------------------------
# Icon: the creature facing out, drawn natively at 16, 32 and 48 pixels; the
# 256-pixel one is the 64-pixel drawing scaled up 4x, keeping its pixel look.


def icon(size):
    if size == 16:
        cv = critter_frame(16, 16, 5.3, 0.0, ground=15)
    elif size == 256:
        small = critter_frame(64, 64, 23.0, math.radians(-12), dither=True, ground=62)
        big = Image(256, 256, (0, 0, 0, 0))
        src = small.rgba()
        for y in range(256):
            for x in range(256):
                big[x, y] = src[x // 4, y // 4]
        return big
    else:
        R = {32: 11.2, 48: 16.8}[size]
        cv = critter_frame(size, size, R, math.radians(-12), dither=size >= 48, ground=size - 1)
    return cv.rgba()


# ---------------------------------------------------------------------------
# Output


def build():
    """Returns {name: Image} for every bitmap, plus the logo palette and the icon images."""
    out = {}
    for i, fn in enumerate(WALLS, 1):
        out[f"ID_SIENA_{i:03d}"] = fn(random.Random(1000 + i))
    for i, fn in enumerate(FLOORS, 1):
        out[f"ID_TAKAS_{i:03d}"] = fn(random.Random(2000 + i))
    for i in range(4):
        out[f"ID_SMALL_MASHIMAR_RUNNING_{i + 1:03d}"] = small_running(i)
    for i in range(9):
        out[f"ID_SMALL_MASHIMAR_SPINNING_{i + 1:03d}"] = small_spinning(i)
    for i in range(7):
        out[f"ID_MORKIUKAS_{i + 1:03d}"] = carrot_frame(i)
    for i in range(4):
        out[f"ID_BIG_MASHIMAR_RUNNING_{i + 1:03d}"] = big_running(i).image()
    design = big_running(0).image(DIALOG_GREY)
    out["ID_MASHIMAR_DESIGN"] = design
    logo_img, palette = logo()
    out["ID_LOGO"] = logo_img
    icons = [icon(s) for s in (16, 32, 48, 256)]
    return out, palette, icons


def check(images):
    """Catches the mistakes that would show up in the maze."""
    for name, img in images.items():
        if name.startswith(("ID_SIENA", "ID_TAKAS")):
            assert KEY not in img.px, name
    walls = [sum(map(luma, images[f"ID_SIENA_{i:03d}"].px)) / 900 for i in range(1, 10)]
    floors = [sum(map(luma, images[f"ID_TAKAS_{i:03d}"].px)) / 900 for i in range(1, 10)]
    assert max(walls) + 40 < min(floors), (walls, floors)


def write_qrc(path, names):
    lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '<qresource prefix="/">']
    lines += [f'    <file alias="{n}">bitmaps/{n}.bmp</file>' for n in names]
    lines += ['    <file alias="MAINICON">bitmaps/MAINICON.png</file>',
              '    <file alias="MAINICON.ico">bitmaps/MAINICON.ico</file>',
              "</qresource>", "</RCC>", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def write_all(out_dir, qrc_path):
    images, palette, icons = build()
    check(images)
    os.makedirs(out_dir, exist_ok=True)
    for name, img in images.items():
        data = bmp4(img, palette) if name == "ID_LOGO" else bmp24(img)
        with open(os.path.join(out_dir, name + ".bmp"), "wb") as f:
            f.write(data)
    with open(os.path.join(out_dir, "MAINICON.ico"), "wb") as f:
        f.write(ico(icons))
    with open(os.path.join(out_dir, "MAINICON.png"), "wb") as f:
        f.write(png(icons[-1]))
    write_qrc(qrc_path, list(images))
    return images, icons


# ---------------------------------------------------------------------------
# Contact sheets, for looking at the art (never shipped).


def paste(dst, src, ox, oy, scale=1, key=None):
    for y in range(src.h * scale):
        for x in range(src.w * scale):
            c = src[x // scale, y // scale]
            if key is not None and c == key:
                continue
            if len(c) == 4:
                if c[3] == 0:
                    continue
                c = c[:3]
            if 0 <= ox + x < dst.w and 0 <= oy + y < dst.h:
                dst[ox + x, oy + y] = c


def save_png(path, img):
    rgba = Image(img.w, img.h)
    rgba.px = [c + (255,) for c in img.px]
    with open(path, "wb") as f:
        f.write(png(rgba))


MAZE = ["##########",
        "#....#...#",
        "#.##.#.#.#",
        "#.#....#.#",
        "#.#.####.#",
        "#...#....#",
        "###.#.##.#",
        "#.....#..#",
        "#.###...##",
        "##########"]


def maze_sample(wall, floor):
    img = Image(300, 300)
    for r, row in enumerate(MAZE):
        for c, ch in enumerate(row):
            paste(img, wall if ch == "#" else floor, c * 30, r * 30)
    return img


def write_previews(images, icons, d):
    os.makedirs(d, exist_ok=True)
    bg = (90, 90, 96)
    # textures at 8x: walls on the top row, floors below
    sheet = Image(9 * 250 + 10, 2 * 250 + 10, bg)
    for i in range(9):
        paste(sheet, images[f"ID_SIENA_{i + 1:03d}"], 10 + i * 250, 10, 8)
        paste(sheet, images[f"ID_TAKAS_{i + 1:03d}"], 10 + i * 250, 260, 8)
    save_png(os.path.join(d, "textures.png"), sheet)
    # each pair as a sample maze, and every wall against every floor at 1x
    for i in range(9):
        save_png(os.path.join(d, f"maze_{i + 1}.png"),
                 maze_sample(images[f"ID_SIENA_{i + 1:03d}"], images[f"ID_TAKAS_{i + 1:03d}"]))
    mazes = Image(3 * 310, 3 * 310, bg)
    for i in range(9):
        paste(mazes, maze_sample(images[f"ID_SIENA_{i + 1:03d}"], images[f"ID_TAKAS_{i + 1:03d}"]),
              (i % 3) * 310, (i // 3) * 310)
    save_png(os.path.join(d, "mazes.png"), mazes)
    cross = Image(9 * 100, 9 * 100, bg)
    for w in range(9):
        for f in range(9):
            for k in range(9):
                tile = images[f"ID_SIENA_{w + 1:03d}"] if (k in (0, 2, 4, 6, 8) and k != 4) or k == 1 else \
                    images[f"ID_TAKAS_{f + 1:03d}"]
                paste(cross, tile, f * 100 + (k % 3) * 30, w * 100 + (k // 3) * 30)
    save_png(os.path.join(d, "cross.png"), cross)
    # sprites at 8x
    spr = Image(13 * 250, 4 * 420, bg)
    for i in range(4):
        paste(spr, images[f"ID_SMALL_MASHIMAR_RUNNING_{i + 1:03d}"], 10 + i * 250, 10, 8)
    for i in range(9):
        paste(spr, images[f"ID_SMALL_MASHIMAR_SPINNING_{i + 1:03d}"], 10 + i * 250, 260, 8)
    for i in range(7):
        paste(spr, images[f"ID_MORKIUKAS_{i + 1:03d}"], 10 + i * 250, 600, 8)
    for i in range(4):
        paste(spr, images[f"ID_BIG_MASHIMAR_RUNNING_{i + 1:03d}"], 10 + i * 420, 980, 4)
    save_png(os.path.join(d, "sprites.png"), spr)
    # texture 1 pair with the sprite and carrot on top, 1x and 4x
    wall, floor = images["ID_SIENA_001"], images["ID_TAKAS_001"]
    scene = Image(8 * 30, 4 * 30)
    for r in range(4):
        for c in range(8):
            paste(scene, wall if r in (0, 3) or c in (0, 7) or (r == 1 and c == 4) else floor, c * 30, r * 30)
    for k, x in enumerate((30, 60, 90)):
        paste(scene, images[f"ID_SMALL_MASHIMAR_RUNNING_{k % 4 + 1:03d}"], x, 60, key=KEY)
    paste(scene, images["ID_SMALL_MASHIMAR_SPINNING_001"], 150, 49, key=KEY)
    paste(scene, images["ID_MORKIUKAS_001"], 180, 45, key=KEY)
    strip = Image(scene.w * 5 + 20, scene.h * 4 + 10, bg)
    paste(strip, scene, 0, 0)
    paste(strip, scene, scene.w + 20, 0, 4)
    save_png(os.path.join(d, "scene.png"), strip)
    # logo and icons
    misc = Image(900, 300, DIALOG_GREY)
    paste(misc, images["ID_LOGO"], 10, 10)
    paste(misc, images["ID_LOGO"], 10, 90, 2)
    paste(misc, images["ID_MASHIMAR_DESIGN"], 430, 10)
    x = 430
    for im in icons[:3]:
        paste(misc, im, x, 100)
        paste(misc, im, x, 160, 3)
        x += im.w * 3 + 10
    paste(misc, icons[3], 640, 30)
    save_png(os.path.join(d, "logo_icons.png"), misc)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--preview", metavar="DIR", help="also write contact sheets (PNG) into DIR")
    args = ap.parse_args()
    images, icons = write_all(os.path.join(ROOT, "resources", "bitmaps"), os.path.join(ROOT, "resources", "bitmaps.qrc"))
    if args.preview:
        write_previews(images, icons, args.preview)


if __name__ == "__main__":
    main()
