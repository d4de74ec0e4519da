# SPDX-License-Identifier: MIT
"""Wall textures: dark, strongly lit relief, so they stand up out of the floor."""

import math

from .raster import CELL, hexc, mix, shade
from .texkit import (TileNoise, blocks_labels, edge_distance, fbm, grid, scattered_points, light_relief,
                     speckle, voronoi)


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
    pts = scattered_points(rng, 12, 7.2)
    lab = voronoi(pts, 1.3)
    tints = [hexc("8d867b"), hexc("7a7672"), hexc("948468"), hexc("827a6e"), hexc("6f6c6a"), hexc("8a7a66")]
    tint = {i: rng.choice(tints) for i in range(len(pts))}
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
    pts = scattered_points(rng, 13, 6.8)
    lab = voronoi(pts, 0.9)
    noise = fbm(rng, [(6, 1), (15, 0.8)])
    dist = edge_distance(lab, 4)
    rock = [hexc("3d393b"), hexc("35322f"), hexc("433e3d"), hexc("393437")]
    albedo = grid(lambda x, y: hexc("000000") if lab[y][x] < 0 else
                  shade(rock[lab[y][x] % 4], 0.8 + 0.45 * noise(x, y)))
    speckle(rng, albedo, 30, lambda c: shade(c, 1.35), lambda x, y: lab[y][x] >= 0)
    height = grid(lambda x, y: math.sqrt(min(dist[y][x], 4.0) / 4.0))
    heat = fbm(rng, [(3, 1), (10, 0.8)])

    def glow(x, y):
        if lab[y][x] < 0:
            return mix(hexc("c8401a"), hexc("ffb43c"), heat(x, y) ** 1.5)
        if dist[y][x] <= 1.0:  # rock lips catch the glow
            return mix(albedo[y][x], hexc("8a2c16"), 0.5)
        return None

    return light_relief(albedo, height, 3.2, emissive=grid(glow))


WALLS = [wall_brick, wall_stone, wall_hedge, wall_planks, wall_fieldstone,
         wall_steel, wall_logs, wall_sandstone, wall_lava]
