# SPDX-License-Identifier: MIT
"""Seamless texture helpers. Everything here wraps around at CELL pixels, so a
texture's right edge continues into its left edge and bottom into top."""

import math

from .raster import CELL, LIGHT, Image, shade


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


def scattered_points(rng, count, spacing, tries=2000):
    """Up to count random points at least spacing apart (wrapping).

    Unlike points jittered on a lattice they line up in no rows or columns, so
    the cells around them show no grid when the texture is tiled.
    """
    pts = []
    for _ in range(tries):
        p = (rng.uniform(0, CELL), rng.uniform(0, CELL))
        if all(wrap_dist(*p, *q) >= spacing for q in pts):
            pts.append(p)
            if len(pts) == count:
                break
    return pts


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
