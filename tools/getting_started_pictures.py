#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The pictures of Help > Getting started, from the real program in a private
X server (Xvfb): walls drawn in the map editor, a search's walk under way, the
search inspector, the race and an example's window, each made small.
Needs Xvfb, xdotool and ImageMagick's import and convert.
Usage: tools/getting_started_pictures.py PROGRAM [FOLDER]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from e2e_test import CELL, Session  # noqa: E402  the same X session the end-to-end test drives

WIDTH = 300  # every picture's width in the page, in pixels


def save(session, window, out, crop=None):
    """Takes `window` (or the screen's `crop` rectangle) and writes it WIDTH wide."""
    raw = out + ".full.png"
    subprocess.run(["import", "-window", window, raw], env=session.env, check=True)
    args = ["convert", raw, "+repage"]
    if crop:
        args += ["-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0], crop[1]), "+repage"]
    args += ["-resize", f"{WIDTH}x", "-strip", "-colors", "256", out]
    subprocess.run(args, check=True)
    os.remove(raw)


def tool_window(session, key, title, size, out, crop):
    """Opens a Tools window by its key at `size`, steps 30 steps into its
    search, saves its `crop` and closes it."""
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
        area = (0, session.origin[1] - session.top, 16 * CELL, 10 * CELL)
        wall = [(7, y) for y in range(1, 9)] + [(4, 2), (5, 2), (6, 2), (4, 8), (5, 8), (6, 8)]
        for x, y in wall:
            session.click_cell(x, y)
        save(session, session.window, os.path.join(folder, "draw.png"), area)

        session.find_path((4, 5), (11, 5))
        time.sleep(2.5)
        save(session, session.window, os.path.join(folder, "walk.png"), area)

        tool_window(session, "ctrl+i", "^Search inspector$", (1000, 620),
                    os.path.join(folder, "inspector.png"), (0, 0, 660, 430))
        tool_window(session, "ctrl+r", "^Race searches$", (1000, 700),
                    os.path.join(folder, "race.png"), (0, 0, 640, 420))

        # File > Examples > the first example, by the keyboard.
        session.xdotool("windowfocus", "--sync", session.window)
        session.xdotool("key", "F10")
        session.xdotool("key", "--delay", "100", "Down", "Down", "Down", "Right", "Return")
        time.sleep(1.0)
        session.dismiss_message()  # "Please choose the starting position."
        time.sleep(0.5)
        ids = session.xdotool("search", "--onlyvisible", "--name", ".").split()
        names = {i: session.xdotool("getwindowname", i) for i in ids}
        example = next(i for i, name in names.items()
                       if name not in ("Orvanta ", "Orvanta", "") and "Race" not in name
                       and "inspector" not in name)
        save(session, example, os.path.join(folder, "examples.png"))
    finally:
        session.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "resources/gettingstarted")
