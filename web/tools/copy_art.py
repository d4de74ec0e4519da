#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Copies the program's bitmaps into the page's art folder, names unchanged,
and writes art.json: the bitmap series of resources/BitmapTable.h (stem,
frames, size and the offset at which the program draws them), so that the
page draws the same frames at the same places as the desktop window.

Usage: copy_art.py BITMAPS_FOLDER BITMAP_TABLE_H OUT_FOLDER
"""
import json
import pathlib
import re
import shutil
import sys

SERIES = re.compile(
    r'inline constexpr BitmapSeries (\w+)\{"(\w+)", (-?\d+), (-?\d+), (-?\d+), (-?\d+), (-?\d+)\};')


def series_of(table_text):
    """The series of the table, by their names there (Walls, Pathways ...)."""
    found = {}
    for name, stem, frames, width, height, dx, dy in SERIES.findall(table_text):
        found[name] = {"stem": stem, "frames": int(frames), "width": int(width),
                       "height": int(height), "offsetX": int(dx), "offsetY": int(dy)}
    return found


def files_of(entry):
    """The bitmap files of one series: stem_001 ... or the stem alone."""
    if entry["frames"] == 0:
        return [entry["stem"]]
    return ["%s_%03d" % (entry["stem"], i) for i in range(1, entry["frames"] + 1)]


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    bitmaps, table, out = pathlib.Path(argv[1]), pathlib.Path(argv[2]), pathlib.Path(argv[3])
    series = series_of(table.read_text(encoding="utf-8"))
    if not series:
        sys.stderr.write("%s: no bitmap series found\n" % table)
        return 1
    out.mkdir(parents=True, exist_ok=True)
    listed = {}
    for name, entry in series.items():
        files = []
        for stem in files_of(entry):
            # The icon is a PNG; every other picture a BMP.
            source = next((bitmaps / (stem + ext) for ext in (".bmp", ".png")
                           if (bitmaps / (stem + ext)).is_file()), None)
            if source is None:
                sys.stderr.write("%s: no bitmap %s\n" % (bitmaps, stem))
                return 1
            shutil.copyfile(source, out / source.name)
            files.append(source.name)
        listed[name] = dict(entry, files=files)
    text = json.dumps(listed, indent=1, sort_keys=True) + "\n"
    target = out / "art.json"
    if not target.is_file() or target.read_text(encoding="utf-8") != text:
        target.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
