# SPDX-License-Identifier: MIT
"""Sprites. Parts are filled in painting order onto a label buffer; afterwards
selected parts get a dark line where they overlap an earlier part, and the
whole figure gets a dark outline. No anti-aliasing: the background is a colour
key, so every edge pixel must be fully one colour or the other."""

import math

from .raster import KEY, LIGHT, Image, not_key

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
