#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The pictures of Help > Getting started, from the real program in a private
X server (Xvfb): walls drawn in the map editor, the walk ended on its red path
line, the search inspector's picture, the race's four pictures and an example's
maze, each made small. They show only mazes, no menus or captions, so that one
set serves every language.
Needs Xvfb, xdotool and ImageMagick's import and convert.
Usage: tools/getting_started_pictures.py PROGRAM [FOLDER]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from e2e_test import CELL, Session  # noqa: E402  the same X session the end-to-end test drives

WIDTH = 300  # every picture's width in the page, in pixels
GAP = 6  # pixels between the race's pictures


def save(session, window, out, crops):
    """Takes `window`, cuts out the `crops` rectangles (left, top, width,
    height in the window), puts two in a row with a gap between them and
    writes the whole WIDTH wide."""
    raw = out + ".full.png"
    subprocess.run(["import", "-window", window, raw], env=session.env, check=True)
    rows = []
    for row in range(0, len(crops), 2):
        parts = []
        for left, top, width, height in crops[row:row + 2]:
            parts += ["(", raw, "-crop", f"{width}x{height}+{left}+{top}", "+repage", ")"]
        rows += ["(", *parts, "-background", "white", "-splice", f"{GAP}x0", "+append",
                 "-chop", f"{GAP}x0", ")"]
    subprocess.run(["convert", *rows, "-background", "white", "-splice", f"0x{GAP}",
                    "-append", "-chop", f"0x{GAP}", "-resize", f"{WIDTH}x", "-strip",
                    "-colors", "32", out], check=True)
    os.remove(raw)


def wait_for_path_line(session, timeout=60):
    """Waits until the walk has arrived and the red path line is drawn."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        shot = session.shot()
        reds = sum(1 for x in range(0, 16 * CELL, 2) for y in range(0, 10 * CELL, 2)
                   if shot.pixel(x, y) == (255, 0, 0))
        if reds > 20:
            time.sleep(0.5)  # the line's last segment
            return
        time.sleep(0.5)
    raise SystemExit("the walk did not arrive")


def tool_window(session, key, title, size, out, crop):
    """Opens a Tools window by its key at `size`, steps 30 steps into its
    search, saves its pictures (`crop`, rectangles in the window) and closes it."""
    session.xdotool("windowfocus", "--sync", session.window)
    session.xdotool("key", key)
    window = session.wait_window(title)
    session.xdotool("windowsize", "--sync", window, *(str(n) for n in size))
    session.xdotool("windowmove", "--sync", window, "0", "0")
    session.xdotool("windowfocus", "--sync", window)
    time.sleep(1.0)
    session.xdotool("key", "Home")
    session.xdotool("key", "--delay", "15", *(["Right"] * 30))
    time.sleep(0.5)
    save(session, window, out, crop)
    session.xdotool("key", "Escape")


def main(program, folder):
    os.makedirs(folder, exist_ok=True)
    session = Session(program)
    try:
        # The picture's first columns and rows, below the menu bar.
        area = [(0, session.origin[1] - session.top, 16 * CELL, 10 * CELL)]
        wall = [(7, y) for y in range(1, 9)] + [(4, 2), (5, 2), (6, 2), (4, 8), (5, 8), (6, 8)]
        for x, y in wall:
            session.click_cell(x, y)
        save(session, session.window, os.path.join(folder, "draw.png"), area)

        session.find_path((4, 5), (11, 5))
        wait_for_path_line(session)
        save(session, session.window, os.path.join(folder, "walk.png"), area)

        tool_window(session, "ctrl+i", "^Search inspector$", (1000, 620),
                    os.path.join(folder, "inspector.png"), [(21, 143, 399, 266)])
        tool_window(session, "ctrl+r", "^Race searches$", (1000, 700),
                    os.path.join(folder, "race.png"),
                    [(106, 104, 189, 126), (490, 104, 189, 126),
                     (106, 346, 189, 126), (490, 346, 189, 126)])

        # File > Examples > "A hand on the wall" (the ninth), by the keyboard; its
        # maze shows in the main window once the example's own window, which
        # covers part of it here without a window manager, is closed.
        session.xdotool("windowfocus", "--sync", session.window)
        session.xdotool("key", "F10")
        session.xdotool("key", "--delay", "100", "Down", "Down", "Down", "Right",
                        *(["Down"] * 8), "Return")
        example = session.wait_window("^Example: A hand on the wall$")
        session.xdotool("windowfocus", "--sync", example)
        session.xdotool("key", "Escape")
        session.wait_gone("^Example: A hand on the wall$")
        time.sleep(0.5)
        session.locate()
        save(session, session.window, os.path.join(folder, "examples.png"),
             [(0, session.origin[1] - session.top, 21 * CELL, 14 * CELL)])
    finally:
        session.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "resources/gettingstarted")
