#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Screenshot of the search window (Tools > Search inspector) mid-search, from the real program in a
private X server (Xvfb). Draws a wall in the editor, runs a search from the
main window, opens Tools > Search inspector and steps into the search.
Needs Xvfb, xdotool and ImageMagick's import.
Usage: tools/inspector_screenshot.py PROGRAM [OUT.png] [STEPS]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from e2e_test import Session  # noqa: E402  the same X session the end-to-end test drives


def main(program, out, steps):
    session = Session(program)
    try:
        # A wall the search runs into and backs out of, with a pocket.
        wall = [(7, y) for y in range(0, 11)] + [(4, 2), (5, 2), (6, 2), (4, 8), (5, 8), (6, 8)]
        for x, y in wall:
            session.click_cell(x, y)
        session.find_path((4, 5), (11, 5))

        session.xdotool("windowfocus", "--sync", session.window)
        session.xdotool("key", "ctrl+i")  # Tools > Search inspector
        inspector = session.wait_window("^Search inspector$")
        session.xdotool("windowsize", "--sync", inspector, "1100", "660")
        session.xdotool("windowmove", "--sync", inspector, "0", "0")
        session.xdotool("windowfocus", "--sync", inspector)
        session.xdotool("key", "Home")
        session.xdotool("key", "--delay", "15", *(["Right"] * steps))
        time.sleep(0.5)
        subprocess.run(["import", "-window", inspector, out], env=session.env, check=True)
    finally:
        session.close()
    print(out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "docs/inspector.png",
         int(sys.argv[3]) if len(sys.argv) > 3 else 40)
