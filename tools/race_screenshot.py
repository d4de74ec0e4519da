#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Screenshot of Tools > Race searches mid-race, from the real program in a
private X server (Xvfb). Draws a wall in the editor, runs a search from the
main window, opens the race and steps into it.
Needs Xvfb, xdotool and ImageMagick's import.
Usage: tools/race_screenshot.py PROGRAM [OUT.png] [STEPS]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from e2e_test import Session  # noqa: E402  the same X session the end-to-end test drives


def main(program, out, steps):
    session = Session(program)
    try:
        # A wall between the start and the destination with a pocket facing
        # the start: greedy best-first walks into it, A* goes round.
        wall = [(9, y) for y in range(2, 12)] + [(7, 2), (8, 2), (7, 11), (8, 11)]
        for x, y in wall:
            session.click_cell(x, y)
        session.find_path((4, 7), (15, 6))

        session.xdotool("windowfocus", "--sync", session.window)
        session.xdotool("key", "ctrl+r")  # Tools > Race searches
        race = session.wait_window("^Race searches$")
        session.xdotool("windowsize", "--sync", race, "1100", "800")
        session.xdotool("windowmove", "--sync", race, "0", "0")
        session.xdotool("windowfocus", "--sync", race)
        time.sleep(1.0)
        session.xdotool("key", "Home")
        session.xdotool("key", "--delay", "15", *(["Right"] * steps))
        time.sleep(0.5)
        subprocess.run(["import", "-window", race, out], env=session.env, check=True)
    finally:
        session.close()
    print(out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "docs/race-searches.png",
         int(sys.argv[3]) if len(sys.argv) > 3 else 40)
