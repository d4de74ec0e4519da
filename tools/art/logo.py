# SPDX-License-Identifier: MIT
"""Logo: the creature waving beside the word "Orvanta", in 16 colours.
Letters are built from strokes and rings measured in pixels."""

import math

from .canvas import Canvas, Part
from .creature import BELLY, EYE_SHADE, EYE_WHITE, FUR, OUTLINE, PINK, draw_critter
from .raster import DIALOG_GREY, Image, hexc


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
