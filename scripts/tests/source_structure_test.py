#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks two rules of the source tree's shape and names every file that
breaks one:

- every C++ source file (.cpp or .h) is under 400 lines;
- no two classes include each other. A class is its .h/.cpp pair, so
  A.cpp including B.h while B.cpp includes A.h counts, as does a pair of
  headers that include each other.

Build trees (any folder holding a CMakeCache.txt, or named build... or
out) and hidden folders are skipped. The project has no
third-party sources in its tree.

Run with no arguments from anywhere; the tree checked is the one this script
is in. Exits 0 when the tree keeps both rules, 1 otherwise.
"""

import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MAX_LINES = 400

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def skipped(folder, names):
    return (
        "CMakeCache.txt" in names
        or folder.startswith(".")
        or folder.startswith("build")
        or folder in ("out", "fuzz-corpus-work", "__pycache__")
    )


def source_files():
    found = []
    for top, folders, files in os.walk(ROOT):
        folders[:] = sorted(
            f for f in folders if not skipped(f, os.listdir(os.path.join(top, f)))
        )
        for name in files:
            if name.endswith((".cpp", ".h")):
                found.append(os.path.relpath(os.path.join(top, name), ROOT))
    return sorted(found)


def line_count(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return sum(1 for _ in f)


def class_of(path):
    return os.path.splitext(path)[0]


def included_classes(files):
    """For each class, the other classes its files include, each include
    looked up next to the including file first and then from the tree's
    root, as the compiler does with the include paths the build sets."""
    known = set(files)
    uses = {}
    for path in files:
        own = class_of(path)
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            for line in f:
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(1)
                beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
                target = beside if beside in known else name
                if target in known and class_of(target) != own:
                    uses.setdefault(own, set()).add(class_of(target))
    return uses


def main():
    files = source_files()
    problems = []

    for path in files:
        lines = line_count(path)
        if lines >= MAX_LINES:
            problems.append(f"{path} has {lines} lines; split it below {MAX_LINES}")

    uses = included_classes(files)
    mutual = set()
    for one, others in uses.items():
        for other in others:
            if one < other and one in uses.get(other, ()):
                mutual.add((one, other))
    for one, other in sorted(mutual):
        problems.append(f"{one} and {other} include each other")

    for problem in problems:
        print(f"FAIL: {problem}")
    if problems:
        return 1
    print(f"{len(files)} source files keep both rules")
    return 0


if __name__ == "__main__":
    sys.exit(main())
