# SPDX-License-Identifier: MIT
"""The carrot marker: a carrot half pulled out of a little mound of earth,
wiggling about the point where it leaves the soil."""

import math

from .canvas import Canvas, Part, ramp_pick
from .raster import hexc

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
