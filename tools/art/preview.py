"""Contact sheets, for looking at the art (never shipped)."""

import os

from .encode import png
from .raster import DIALOG_GREY, KEY, Image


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
    # every texture tiled 5 x 4 at 2x, where a seam or a grid would show
    tiled = Image(9 * 310 + 10, 2 * 250 + 10, bg)
    for i in range(9):
        for k, kind in enumerate(("ID_SIENA", "ID_TAKAS")):
            tile = images[f"{kind}_{i + 1:03d}"]
            for r in range(4):
                for c in range(5):
                    paste(tiled, tile, 10 + i * 310 + c * 60, 10 + k * 250 + r * 60, 2)
    save_png(os.path.join(d, "tiled.png"), tiled)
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
    misc = Image(1200, 300, DIALOG_GREY)
    paste(misc, images["ID_LOGO"], 10, 10)
    paste(misc, images["ID_LOGO"], 10, 90, 2)
    paste(misc, images["ID_MASHIMAR_DESIGN"], 430, 10)
    x = 430
    for size in (16, 24, 32, 48):
        im = icons[size]
        paste(misc, im, x, 100)
        paste(misc, im, x, 160, 3)
        x += im.w * 3 + 10
    paste(misc, icons[64], x, 100)
    paste(misc, icons[256], 900, 30)
    save_png(os.path.join(d, "logo_icons.png"), misc)
