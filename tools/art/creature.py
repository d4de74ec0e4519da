"""The creature, Mashimar: running, spinning and the icon."""

import math

from .canvas import Canvas, Part, ellipse, flat, lit_ellipse
from .raster import Image, hexc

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


def icon(size):
    """The creature facing out, drawn natively from 16 to 64 pixels; the larger ones
    are the 64-pixel drawing scaled up by whole pixels, keeping its pixel look."""
    if size == 16:
        cv = critter_frame(16, 16, 5.3, 0.0, ground=15)
    elif size >= 64:
        small = critter_frame(64, 64, 23.0, math.radians(-12), dither=True, ground=62)
        if size == 64:
            return small.rgba()
        k = size // 64
        big = Image(size, size, (0, 0, 0, 0))
        src = small.rgba()
        for y in range(size):
            for x in range(size):
                big[x, y] = src[x // k, y // k]
        return big
    else:
        R = {24: 8.4, 32: 11.2, 48: 16.8}[size]
        cv = critter_frame(size, size, R, math.radians(-12), dither=size >= 48, ground=size - 1)
    return cv.rgba()
