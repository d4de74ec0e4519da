#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Soak of the running program: not a CI test, it takes minutes.

Runs the program in its own Xvfb at the fastest animation setting while a
driver keeps choosing new starts and destinations, drawing walls, opening the
dialogs and changing settings. Samples the resident memory every 10 s and
fails if it grows by more than 2 MiB after the first minute, or if an error
box (a box with the critical icon) ever appears.

Usage: scripts/soak.py PROGRAM [--minutes 10] [--seed N]
Prints one line per sample (seconds, RSS in KiB, growth since the first
minute, driver steps so far) and a summary; exits 1 on failure.
"""
import argparse
import os
import random
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import e2e_test  # noqa: E402

CELL = e2e_test.CELL
SAMPLE_EVERY = 10
SETTLE = 60
ALLOWED_GROWTH_KIB = 2048
# Where each dialog's closing button is, from the dialog's corner.
CLOSE_AT = {"Program settings": (246, 205), "Texture settings": (166, 300), "About": (288, 220)}
# Menu titles (x from the window's left edge) and their items.
FILE, EDIT, MODE, OPTIONS, TOOLS, HELP = 20, 55, 95, 145, 193, 234
PATH_FINDING, MAP_EDITOR = 0, 1
PROGRAM_SETTINGS, TEXTURE_SETTINGS = 0, 1


class Failure(Exception):
    pass


class Session(e2e_test.Session):
    """The program in its own Xvfb, as the end-to-end test starts it."""

    def __init__(self, program):
        super().__init__(program)
        self.boxes = 0
        self.misses = 0

    def xdotool(self, *args, check=True):
        return subprocess.run(["xdotool", *args], env=self.env, check=check,
                              capture_output=True, text=True, timeout=20).stdout.strip()

    def find(self, name):
        return self.xdotool("search", "--onlyvisible", "--name", name, check=False).split()

    def geometry(self, window, *keys):
        values = dict(line.split("=") for line in
                      self.xdotool("getwindowgeometry", "--shell", window).split())
        return [int(values[key]) for key in keys]

    def alive(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended with {self.program.returncode}")

    def click(self, x, y, pause=0.05):
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        time.sleep(pause)

    def click_cell(self, x, y):
        self.click(self.origin[0] + x * CELL + 15, self.origin[1] + y * CELL + 15)
        self.dismiss_boxes()

    def menu(self, title_x, item):
        """Chooses the item-th item of the menu whose title is at title_x."""
        self.xdotool("key", "Escape")  # a menu left open by a missed click
        self.click(self.left + title_x, self.menu_y, 0.4)
        # The middle of the item (the end-to-end test clicks near its top).
        self.click(self.left + title_x + 10, self.menu_y + 21 + 22 * item, 0.3)
        self.dismiss_boxes()

    def dismiss_boxes(self):
        """Presses OK on every box titled with the program's title, failing on an error box."""
        time.sleep(0.05)
        for _ in range(20):
            boxes = self.find("^Orvanta$")
            if not boxes:
                return
            box = boxes[0]
            time.sleep(0.1)  # drawn before it is looked at
            if self.is_error_box(box):
                raise Failure("an error box appeared")
            self.xdotool("windowfocus", "--sync", box, check=False)
            self.xdotool("key", "--window", box, "Return", check=False)
            self.boxes += 1
            time.sleep(0.05)
        raise Failure("message boxes keep coming")

    def is_error_box(self, box):
        """The critical icon is the only strong red a box shows."""
        try:
            left, top, width, height = self.geometry(box, "X", "Y", "WIDTH", "HEIGHT")
            # From the root window: ImageMagick waits for a mouse click when
            # the window it is asked for is gone.
            raw = subprocess.run(["import", "-window", "root", "-crop",
                                  f"{width}x{height}+{left}+{top}", "-depth", "8", "rgb:-"],
                                 env=self.env, capture_output=True, timeout=20).stdout
        except (subprocess.CalledProcessError, subprocess.TimeoutExpired, ValueError):
            return False  # gone meanwhile
        red = sum(1 for i in range(0, len(raw) - 2, 3)
                  if raw[i] > 180 and raw[i + 1] < 90 and raw[i + 2] < 90)
        return red > 40

    def close_dialogs(self):
        for title, (x, y) in CLOSE_AT.items():
            for window in self.find(f"^{title}$"):
                left, top = self.geometry(window, "X", "Y")
                self.press_closing(title, left + x, top + y)

    def dialog(self, title_x, item, title):
        """Opens a dialog through its menu item; None when the menu keeps
        giving another item (seen with Xvfb and xdotool without a window
        manager: after a walk, a press on Options may choose its first item
        at once). The misses are counted and reported."""
        for _ in range(2):
            self.close_dialogs()
            self.menu(title_x, item)
            deadline = time.time() + 1.5
            while time.time() < deadline:
                found = self.find(f"^{title}$")
                if found:
                    left, top = self.geometry(found[0], "X", "Y")
                    return found[0], left, top
                time.sleep(0.05)
            self.misses += 1
        return None

    def press_closing(self, title, x, y):
        """Clicks the button at (x, y) that closes the dialog, until it is gone."""
        for _ in range(5):
            self.click(x, y, 0.2)
            if not self.find(f"^{title}$"):
                return
        raise Failure(f"the dialog {title!r} does not close")

    def rss_kib(self):
        with open(f"/proc/{self.program.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise Failure("no resident size")


class Driver:
    def __init__(self, session, seed):
        self.s = session
        self.random = random.Random(seed)
        self.steps = 0

    def fastest_animation(self):
        opened = self.s.dialog(OPTIONS, PROGRAM_SETTINGS, "Program settings")
        if not opened:
            raise Failure("the settings dialog does not open")
        window, left, top = opened
        self.s.click(left + 8 + 140, top + 157 + 12)  # the animation speed slider
        self.s.xdotool("key", "--window", window, "End")
        self.s.press_closing("Program settings", left + 216 + 30, top + 189 + 16)

    def find_path(self):
        s, r = self.s, self.random
        s.close_dialogs()
        s.menu(MODE, PATH_FINDING)
        s.click_cell(r.randrange(21), r.randrange(14))
        s.click_cell(r.randrange(21), r.randrange(14))
        time.sleep(r.uniform(0.5, 3))

    def draw_walls(self):
        s, r = self.s, self.random
        s.close_dialogs()
        s.menu(MODE, MAP_EDITOR)
        for _ in range(r.randrange(1, 8)):
            s.click_cell(r.randrange(21), r.randrange(14))

    def settings(self):
        s, r = self.s, self.random
        opened = s.dialog(OPTIONS, PROGRAM_SETTINGS, "Program settings")
        if not opened:
            return
        window, left, top = opened
        if r.random() < 0.5:
            s.click(left + 24, top + 24 + 8)  # apriori knowledge
        if r.random() < 0.5:
            s.click(left + 24, top + 56 + 8)  # loop elimination
        s.click(left + 8 + r.randrange(20, 260), top + 109 + 12)  # walking speed
        s.xdotool("key", "--window", window, r.choice(["Home", "End", "Left", "Right"]))
        s.press_closing("Program settings", left + 216 + 30, top + 189 + 16)

    def textures(self):
        s, r = self.s, self.random
        opened = s.dialog(OPTIONS, TEXTURE_SETTINGS, "Texture settings")
        if not opened:
            return
        window, left, top = opened
        s.click(left + r.choice([30, 90]), top + 10)  # a tab
        s.click(left + r.choice([40, 96, 152]) + 15, top + 20 + r.choice([24, 72, 120]) + 15)
        s.press_closing("Texture settings", left + (136 if r.random() < 0.8 else 24) + 30,
                        top + 284 + 16)  # OK or Cancel

    def about(self):
        s = self.s
        opened = s.dialog(HELP, 0, "About")
        if not opened:
            return
        window, left, top = opened
        time.sleep(self.random.uniform(0.2, 1.5))
        s.press_closing("About", left + 248 + 40, top + 200 + 20)

    def step(self):
        action = self.random.choices(
            [self.find_path, self.draw_walls, self.settings, self.textures, self.about],
            weights=[10, 3, 2, 2, 1])[0]
        action()
        self.s.alive()
        self.steps += 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--seed", type=int, default=15)
    args = parser.parse_args()
    e2e_test.fail = lambda message: (_ for _ in ()).throw(Failure(message))

    session = Session(args.program)
    samples = []
    failure = []
    done = threading.Event()

    def sample():
        # On a clock of its own: a step of the driver takes seconds.
        started = time.time()
        baseline = None
        while not done.wait(max(0, started + len(samples) * SAMPLE_EVERY - time.time())):
            seconds = round(time.time() - started)
            try:
                rss = session.rss_kib()
            except (OSError, Failure):
                return
            samples.append((seconds, rss))
            if baseline is None and seconds >= SETTLE:
                baseline = rss
            growth = rss - baseline if baseline is not None else 0
            print(f"{seconds:5d} s  {rss:8d} KiB  {growth:+6d} KiB  {driver.steps:5d} steps",
                  flush=True)
            if growth > ALLOWED_GROWTH_KIB:
                failure.append(f"memory grew by {growth} KiB after the first minute")

    sampler = None
    driver = Driver(session, args.seed)
    try:
        driver.fastest_animation()
        sampler = threading.Thread(target=sample)
        sampler.start()
        deadline = time.time() + args.minutes * 60 + 1
        while time.time() < deadline and not failure:
            driver.step()
    except Failure as error:
        failure.append(str(error))
        subprocess.run(["import", "-window", "root", "/tmp/orvanta-soak-failure.png"],
                       env=session.env)
        failure[-1] += " (screen in /tmp/orvanta-soak-failure.png)"
    finally:
        done.set()
        if sampler:
            sampler.join()
        session.close()

    rss = [value for _, value in samples]
    settled = [value for seconds, value in samples if seconds >= SETTLE]
    print(f"{len(samples)} samples; RSS min {min(rss)} max {max(rss)} KiB; after the first "
          f"minute {settled[0] if settled else '-'} to {settled[-1] if settled else '-'} KiB, "
          f"max growth {max(settled) - settled[0] if settled else 0} KiB; "
          f"{session.boxes} message boxes dismissed, {session.misses} menu choices missed")
    if failure:
        print("FAIL: " + failure[0])
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
