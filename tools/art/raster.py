# SPDX-License-Identifier: MIT
"""Plain RGB images, colour arithmetic and the constants every picture shares."""

import math

CELL = 30
KEY = (0, 0, 255)  # sprite background; the program makes it transparent
DIALOG_GREY = (240, 240, 240)

# One light for everything: from the top left, a little in front.
_l = (-0.55, -0.65, 0.62)
_n = math.sqrt(sum(c * c for c in _l))
LIGHT = tuple(c / _n for c in _l)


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
