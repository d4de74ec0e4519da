#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The built program in a real X server, driven with real X input.

Draws walls in the editor, chooses path finding, dismisses the real message
boxes, picks a start and a destination, checks from screenshots that the
sprite moves and the red path line appears where the path runs, then saves
through the real file dialog and checks the bytes. Usage: e2e_test.py PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1280, 1024
CELL = 30
CLIENT_W, CLIENT_H = 627, 416
RED = (255, 0, 0)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


class Session:
    def __init__(self, program, window_manager=False):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.env = dict(os.environ, DISPLAY=":" + display.readline().strip())
        self.env.pop("QT_QPA_PLATFORM", None)
        self.wm = None
        if window_manager:
            self.wm = subprocess.Popen(["openbox"], env=self.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.wait_for_window_manager()
        self.program = subprocess.Popen([program], env=self.env,
                                        stderr=subprocess.DEVNULL)
        self.window = self.wait_window("^Orvanta $")
        self.locate()

    def locate(self):
        """Finds the main window's client area on the screen."""
        self.left, self.top, _, height = self.client_geometry(self.window)
        menu_height = height - CLIENT_H
        # The picture's top-left corner on the screen.
        self.origin = (self.left, self.top + menu_height)
        self.menu_y = self.top + menu_height // 2

    def wait_for_window_manager(self, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                  env=self.env, capture_output=True, text=True).stdout
            if "window id" in root:
                return
            time.sleep(0.1)
        fail("the window manager did not start")

    def client_geometry(self, window):
        """The window's own rectangle on the screen: left, top, width, height."""
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, check=True,
                              capture_output=True, text=True).stdout
        values = dict(line.strip().split(":", 1) for line in info.splitlines()
                      if ":" in line and not line.startswith("xwininfo"))
        return tuple(int(values[key]) for key in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def outer_geometry(self, window):
        """The window's frame rectangle: left, top, width, height."""
        left, top, width, height = self.client_geometry(window)
        extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=self.env,
                                 capture_output=True, text=True).stdout
        if "=" not in extents:
            return left, top, width, height
        l, r, t, b = (int(v) for v in extents.split("=")[1].split(","))
        return left - l, top - t, width + l + r, height + t + b

    def expect_centred(self, window, what):
        left, top, width, height = self.outer_geometry(window)
        centred = ((SCREEN_W - width) // 2, (SCREEN_H - height) // 2)
        if (left, top) != centred:
            fail(f"{what} at {(left, top)}, centred would be {centred}")

    def close(self):
        for process in (self.program, self.wm, self.xvfb):
            if process and process.poll() is None:
                process.kill()
                process.wait()

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def wait_window(self, name, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", name],
                env=self.env, capture_output=True, text=True).stdout.split()
            if found:
                return found[0]
            time.sleep(0.1)
        fail(f"no window named {name!r}")

    def wait_gone(self, name, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not subprocess.run(
                    ["xdotool", "search", "--onlyvisible", "--name", name],
                    env=self.env, capture_output=True).stdout.split():
                return
            time.sleep(0.1)
        fail(f"window {name!r} stays open")

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        time.sleep(0.2)

    def click_cell(self, x, y):
        self.click(self.origin[0] + x * CELL + 15, self.origin[1] + y * CELL + 15)

    def menu(self, title_x, item):
        """Opens the menu whose title is at title_x and chooses its item-th item."""
        self.click(self.left + title_x, self.menu_y)
        self.click(self.left + title_x + 10, self.menu_y + 11 + 22 * item)

    def dismiss_message(self):
        """Waits for a message box titled with the program's title, presses OK."""
        box = self.wait_window("^Orvanta$")
        self.xdotool("windowfocus", "--sync", box)
        self.xdotool("key", "Return")
        self.wait_gone("^Orvanta$")

    def find_path(self, start, destination):
        """Mode > path finding, then the start and the destination clicked,
        each message answered."""
        self.menu(95, 0)
        self.dismiss_message()
        self.click_cell(*start)
        self.dismiss_message()
        self.click_cell(*destination)
        self.dismiss_message()

    def shot(self):
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                             env=self.env, check=True, capture_output=True).stdout
        return Shot(raw, self.origin)


class Shot:
    def __init__(self, raw, origin):
        self.raw = raw
        self.origin = origin

    def pixel(self, x, y):
        """The colour at picture pixel (x, y)."""
        at = 3 * ((self.origin[1] + y) * SCREEN_W + self.origin[0] + x)
        return tuple(self.raw[at:at + 3])

    def cell(self, x, y):
        return [self.pixel(x * CELL + i, y * CELL + j) for j in range(CELL) for i in range(CELL)]


def main(program):
    folder = tempfile.mkdtemp(prefix="orvanta-e2e-")
    session = Session(program)
    try:
        start = session.shot()
        floor = start.cell(0, 1)
        if start.cell(5, 5) != floor:
            fail("the empty maze is not one floor texture")

        # A wall across columns 1 of rows 0 to 2.
        for y in range(3):
            session.click_cell(1, y)
        edited = session.shot()
        if edited.cell(1, 1) == floor or edited.cell(1, 0) != edited.cell(1, 2):
            fail("the editor did not draw the walls")

        session.find_path((0, 0), (2, 0))

        first = session.shot()
        time.sleep(0.35)
        second = session.shot()
        area = [(x, y) for x in range(3) for y in range(5)]
        if all(first.cell(x, y) == second.cell(x, y) for x, y in area):
            fail("the sprite does not move")

        # The path runs down column 0, along row 3 and up column 2.
        line_at = [(15, 45), (15, 75), (45, 105), (75, 75), (75, 45)]
        deadline = time.time() + 20
        while time.time() < deadline:
            shot = session.shot()
            if all(shot.pixel(x, y) == RED for x, y in line_at):
                break
            time.sleep(0.3)
        else:
            fail("no red path line along the path")
        if shot.pixel(45, 45) == RED or shot.pixel(15, 135) == RED:
            fail("red where the path does not run")

        # File > Save through the real dialog; the typed name gets ".txt".
        target = os.path.join(folder, "e2e-maze")
        session.menu(20, 3)  # File > Save, after New, Open and Examples
        dialog = session.wait_window("Save")
        session.xdotool("windowfocus", "--sync", dialog)
        session.xdotool("type", "--delay", "20", target)
        session.xdotool("key", "Return")
        session.wait_gone("Save")
        rows = []
        for y in range(32):
            rows.append("".join("1," if x == 1 and y < 3 else "0," for x in range(32)))
        expected = ("32,32,\r\n" + "".join(row + "\r\n" for row in rows)).encode()
        deadline = time.time() + 5
        while time.time() < deadline and not os.path.exists(target + ".txt"):
            time.sleep(0.1)
        with open(target + ".txt", "rb") as saved:
            if saved.read() != expected:
                fail("the saved file does not hold the maze")

        session.menu(20, 7)  # File > Exit, after Open lesson, Save lesson and Save picture
        if session.program.wait(timeout=10) != 0:
            fail("the program did not end with 0")
    finally:
        session.close()
        shutil.rmtree(folder, ignore_errors=True)
    check_centring_under_a_window_manager(program)
    print("2 passed, 0 failed")


def check_centring_under_a_window_manager(program):
    """The main window and a dialog are centred by their frames at their first showing."""
    session = Session(program, window_manager=True)
    try:
        time.sleep(0.5)  # the frame's arrival, and any re-centring
        session.expect_centred(session.window, "the main window")
        session.locate()
        session.menu(145, 0)  # Options > Program settings
        dialog = session.wait_window("^Program settings$")
        time.sleep(0.5)
        session.expect_centred(dialog, "the settings dialog")
    finally:
        session.close()


if __name__ == "__main__":
    main(sys.argv[1])
