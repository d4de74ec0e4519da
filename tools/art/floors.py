# SPDX-License-Identifier: MIT
"""Pathway textures: light and gently lit, so the walls stand out above them."""

import math

from .raster import CELL, hexc, mix, shade
from .texkit import TileNoise, edge_distance, fbm, grid, scattered_points, light_relief, speckle, voronoi, wrap_dist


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
    pts = scattered_points(rng, 24, 5.2)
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
    """Fine red gravel of crushed brick, much finer and warmer than the cobbles."""
    hgt = [[0.0] * CELL for _ in range(CELL)]
    tone = [[hexc("c48472")] * CELL for _ in range(CELL)]
    tints = [hexc("eba58d"), hexc("de967d"), hexc("f2b8a0"), hexc("e5a286"), hexc("f4c6b0"), hexc("d88f78")]
    for _ in range(160):
        px, py = rng.uniform(0, CELL), rng.uniform(0, CELL)
        r = rng.uniform(0.8, 1.6)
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


FLOORS = [floor_sand, floor_grass, floor_cobbles, floor_tiles, floor_parquet,
          floor_dirt, floor_snow, floor_gravel, floor_marble]
