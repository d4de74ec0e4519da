#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every window of the built program as a screen reader finds it.

Starts the program in Xvfb under its own D-Bus session with the desktop's
accessibility bus (AT-SPI), opens each window by keyboard alone, walks its
accessible tree and reports, by path, every control without a role or a
name. It also listens for what the map editor's focus cell and the
inspector's step say when the keys move them. Usage: accessible_tree_test.py
PROGRAM EXAMPLES
"""
import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MARK = "ORVANTA_OWN_BUS"

# pyatspi is Debian's, for the system's Python; the session bus is our own.
if os.environ.get(MARK) != "1":
    os.environ[MARK] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", "/usr/bin/python3",
                                   os.path.abspath(__file__), *sys.argv[1:]])

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

sys.path.insert(0, HERE)
from e2e_test import Session, fail  # noqa: E402

# Roles a user works; each needs a name a screen reader can say.
CONTROLS = {
    "push button", "toggle button", "check box", "radio button", "combo box", "slider",
    "spin button", "text", "list", "table", "page tab", "menu item", "canvas", "tree",
}

# Each window: its title, the keys that open it from the main window (or from
# the window before it) and the keys that close it. F10 opens the menus;
# "window: button" gives that button the keyboard focus.
WINDOWS = [
    ("Program settings", ["F10", "Right", "Right", "Right", "Return"],
     ["Program settings: OK", "space"]),
    ("Texture settings", ["F10", "Right", "Right", "Right", "Down", "Return"],
     ["Texture settings: Cancel", "space"]),
    ("About", ["F10", "Left", "Return"], ["About: OK", "space"]),
    ("Generate maze", ["F10", "Right", "Up", "Return"], ["Escape"]),
    # Opening an example asks for the start first, in a message box.
    ("Example: ", ["F10", "Down", "Down", "Down", "Right", "Return", "Return"], None),
    # The example's start and destination, searched in the inspector.
    ("Search inspector", ["alt+i"], None),
    ("Export animation", ["alt+x"], ["Escape"]),
    ("Print handout", ["alt+p"], ["Escape"]),
    ("Compare heuristics", ["ctrl+h"], None),
    # The example's start and destination, raced.
    ("Race searches", ["Example: Race searches on them", "space"], None),
    # Its searches run first; the export waits for them.
    ("Export the race as an animation", ["Race searches: Export animation", "alt+x"],
     ["Escape"]),
]


class Listener:
    """Collects the texts that accessibility events carry, as a screen reader hears them."""

    def __init__(self, *kinds):
        self.heard = []
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        text = event.source.description if "description" in event.type else event.source.name
        self.heard.append(text)

    def wait_for(self, wanted, timeout=5):
        context = GLib.MainContext.default()
        deadline = time.time() + timeout
        while time.time() < deadline:
            while context.pending():
                context.iteration(False)
            if any(wanted in text for text in self.heard):
                return
            time.sleep(0.05)
        fail(f"a screen reader never heard {wanted!r}; it heard {self.heard[-5:]}")


def application(timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Orvanta":
                return app
        time.sleep(0.2)
    fail("the program never joined the accessibility bus")


def window(app, title, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for top in app:
            if top is not None and top.name.startswith(title) and top.getState().contains(
                    pyatspi.STATE_SHOWING):
                return top
        time.sleep(0.2)
    fail(f"no accessible window titled {title!r}")


def focus(top, name):
    found = pyatspi.findDescendant(top, lambda node: node is not None and node.name == name)
    if found is None:
        fail(f"no control named {name!r} in {top.name!r}")
    # A window may still be busy (a search under way) with the control off.
    deadline = time.time() + 10
    while not found.getState().contains(pyatspi.STATE_ENABLED) and time.time() < deadline:
        time.sleep(0.2)
    if not found.queryComponent().grabFocus():
        fail(f"{name!r} in {top.name!r} takes no focus")
    time.sleep(0.2)
    if not found.getState().contains(pyatspi.STATE_FOCUSED):
        fail(f"{name!r} in {top.name!r} did not get the focus")


def press(session, app, keys):
    for key in keys:
        if ": " in key:
            owner, name = key.split(": ")
            session.xdotool("windowactivate", "--sync", session.wait_window("^" + owner))
            focus(window(app, owner), name)
        else:
            session.xdotool("key", key)
            time.sleep(0.15)


def offenders(node, path):
    """Paths of the controls under `node` that lack a role or a name."""
    found = []
    for index, child in enumerate(node):
        if child is None:
            continue
        role = child.getRoleName()
        here = f"{path}/{role or '?'}[{index}]" + (f" {child.name!r}" if child.name else "")
        if not role or child.getRole() in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN):
            found.append(here + ": no role")
        elif role in CONTROLS and not child.name.strip():
            found.append(here + ": no name")
        # A drop-down's list is the combo box's own, named by it.
        if child.getRole() != pyatspi.ROLE_COMBO_BOX:
            found += offenders(child, here)
    return found


def installed(program, examples, folder):
    """A copy of the program where it finds the examples, as when installed."""
    os.makedirs(os.path.join(folder, "bin"))
    os.makedirs(os.path.join(folder, "share", "orvanta"))
    os.symlink(os.path.abspath(examples), os.path.join(folder, "share", "orvanta", "examples"))
    return shutil.copy(program, os.path.join(folder, "bin"))


def main(program, examples):
    pyatspi.Registry.getDesktop(0)  # starts the accessibility bus first
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    folder = tempfile.TemporaryDirectory()
    session = Session(installed(program, examples, folder.name), window_manager=True)
    try:
        app = application()
        bad = offenders(window(app, "Orvanta "), "Orvanta ")

        # The focus cell, moved by keys over the empty map.
        cells = Listener("object:property-change:accessible-description")
        session.xdotool("windowfocus", "--sync", session.window)
        session.xdotool("key", "space", "Right", "Down")
        cells.wait_for("pathway at column 1, row 1")

        steps = Listener("object:property-change:accessible-name")
        for title, opening, closing in WINDOWS:
            press(session, app, opening)
            top = window(app, title)
            bad += offenders(top, title)
            if title == "Search inspector":
                session.xdotool("key", "Right")
                steps.wait_for("Step 2 of")
            if closing:
                press(session, app, closing)
                session.wait_gone("^" + title)
        if bad:
            fail("controls a screen reader cannot tell apart:\n  " + "\n  ".join(bad))
        print("every window's controls have a role and a name")
    finally:
        session.close()
        folder.cleanup()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
