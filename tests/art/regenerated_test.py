#!/usr/bin/env python3
"""The committed art is what tools/art draws: regenerates everything into a
temporary folder and compares it with resources/ byte for byte."""

import filecmp
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RESOURCES = os.path.join(ROOT, "resources")


def generated_files(resources):
    """Paths, relative to a resources folder, of everything the generator owns there."""
    files = {"bitmaps.qrc", "BitmapTable.h"}
    for folder in ("bitmaps", "icons"):
        path = os.path.join(resources, folder)
        if os.path.isdir(path):
            files |= {os.path.join(folder, n) for n in os.listdir(path)}
    return files


def main():
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, "-m", "tools.art", "--out", out], cwd=ROOT, check=True)
        fresh, committed = generated_files(out), generated_files(RESOURCES)
        problems = [f"only in resources/: {p}" for p in sorted(committed - fresh)]
        problems += [f"not committed: {p}" for p in sorted(fresh - committed)]
        problems += [f"differs: {p}" for p in sorted(fresh & committed)
                     if not filecmp.cmp(os.path.join(out, p), os.path.join(RESOURCES, p), shallow=False)]
    for p in problems:
        print(p)
    if problems:
        print("Run python3 -m tools.art to regenerate resources/ and commit the result.")
        return 1
    print(f"{len(fresh)} generated files match resources/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
