#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the native orvanta-cli and its WebAssembly build (under node) on the
same arguments and checks that both print the same bytes on standard output
and standard error and end with the same status.

    cli_parity_test.py NATIVE_CLI WASM_CLI_JS [NODE]

The cases: every example maze with every search in both regions (solve and
steps, text and JSON, depth-first with each heuristic setting), stats and
check over them; mazes of every generator in several sizes, settings and
seeds, whose files must be the same bytes, searched the same ways; check on
the fuzz corpus's broken files; argument errors, --help and --version. The
one difference allowed: `examples` names the examples' folder of its own
build tree, which is replaced by a placeholder before comparing.

Prints one line per difference and ends with 'N passed, N failed'; exits 0
when all cases agree.
"""

import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SEARCHES = ["depth-first", "breadth-first", "a-star", "greedy-best-first",
            "bidirectional", "iterative-deepening", "wall-follower", "dijkstra"]
REGIONS = ["search", "whole"]
HEURISTICS = [[], ["--no-distance-ordering"], ["--no-loop-elimination"],
              ["--no-distance-ordering", "--no-loop-elimination"]]
# Generator settings: name, extra options. Sizes and seeds below.
GENERATORS = [
    ("backtracker", []), ("backtracker", ["--openings", "0"]),
    ("prim", []), ("prim", ["--openings", "35"]),
    ("walls", []), ("walls", ["--density", "45"]),
    ("division", []), ("division", ["--openings", "0"]),
]
SIZES = ["32x32", "21x14", "1x1", "2x7", "63x41", "200x150"]
SEEDS = ["1", "7", "18446744073709551615"]
STEPS_EXPANDED = 50000


class Programs:
    def __init__(self, native, wasm, node):
        self.native = [native]
        self.wasm = [node, wasm]

    def examples_folders(self):
        # Each build's examples folder, from its own listing.
        folders = []
        for program in (self.native, self.wasm):
            listing = json.loads(subprocess.run(
                program + ["examples", "--format", "json"], capture_output=True,
                check=True).stdout)
            folders.append(os.path.dirname(listing[0]["file"]))
        return folders, listing


def run(program, args, cwd):
    done = subprocess.run(program + args, capture_output=True, cwd=cwd, timeout=600)
    return done.returncode, done.stdout, done.stderr


def digest(data):
    return hashlib.sha256(data).hexdigest()[:12]


def compare(programs, case, work, examples_folders):
    """Runs one case in both builds, each in a fresh folder of its own (so
    that files they write can be compared); returns a difference or None."""
    args, written = case
    results = []
    for name, program, folder in (("native", programs.native, examples_folders[0]),
                                  ("wasm", programs.wasm, examples_folders[1])):
        cwd = tempfile.mkdtemp(dir=work, prefix=name + "-")
        status, out, err = run(program, args, cwd)
        if args[0] == "examples":
            out = out.replace(folder.encode(), b"<EXAMPLES>")
        files = {}
        for file in written:
            path = os.path.join(cwd, file)
            files[file] = open(path, "rb").read() if os.path.exists(path) else None
        results.append((status, out, err, files))
        shutil.rmtree(cwd)
    (status1, out1, err1, files1), (status2, out2, err2, files2) = results
    what = []
    if status1 != status2:
        what.append(f"status {status1} != {status2}")
    if out1 != out2:
        what.append(f"stdout {digest(out1)} != {digest(out2)} ({first_difference(out1, out2)})")
    if err1 != err2:
        what.append(f"stderr {err1[:200]!r} != {err2[:200]!r}")
    for file in written:
        if files1[file] != files2[file]:
            what.append(f"{file} differs")
    return " ".join(args) + ": " + "; ".join(what) if what else None


def first_difference(a, b):
    lines_a, lines_b = a.split(b"\n"), b.split(b"\n")
    for i, (x, y) in enumerate(zip(lines_a, lines_b)):
        if x != y:
            return f"line {i + 1}: {x[:80]!r} != {y[:80]!r}"
    return f"{len(lines_a)} lines != {len(lines_b)} lines"


def pathway_ends(path):
    """The first and the last pathway cell (value 0) of a maze file, row by
    row: a start and a destination far apart; None for a maze without two."""
    rows = open(path, "rb").read().decode().split("\r\n")
    cells = []
    for y, row in enumerate(rows[1:]):
        for x, value in enumerate(row.split(",")[:-1]):
            if value == "0":
                cells.append((x, y))
    if len(cells) < 2:
        return None
    return [f"{x},{y}" for x, y in (cells[0], cells[-1])]


def expanded(programs, common):
    """How many cells the search of `common` expands, by the native build."""
    status, out, _ = run(programs.native, ["solve"] + common + ["--format", "json"], None)
    try:
        return json.loads(out).get("cells_expanded") or 0
    except ValueError:
        return 0


def search_cases(programs, file, start, destination, steps=True):
    """solve (and steps) of `file` with every search in both regions. steps
    lists a search of many expansions slowly (iterative deepening in a maze
    without a path expands over a million cells): it is compared for
    searches of up to STEPS_EXPANDED expansions."""
    cases = []
    for region in REGIONS:
        for search in SEARCHES:
            settings = HEURISTICS if search == "depth-first" else [[]]
            for heuristics in settings:
                common = [file, "--from", start, "--to", destination, "--algorithm", search,
                          "--region", region] + heuristics
                listed = steps and expanded(programs, common) <= STEPS_EXPANDED
                commands = ["solve", "steps"] if listed else ["solve"]
                for command in commands:
                    for form in ["text", "json"]:
                        cases.append(([command] + common + ["--format", form], []))
        cases.append((["stats", "--from", start, "--to", destination, "--algorithm", "all",
                       "--region", region, file], []))
    return cases


def write_terrain(text, lesson, seed):
    """Writes the maze text file `text` as a lesson whose pathways cost 1 to
    9, the same costs for the same seed."""
    with open(text) as maze:
        lines = [line.strip().rstrip(",") for line in maze if line.strip()]
    columns, rows = (int(v) for v in lines[0].split(","))
    state = seed
    cells = []
    for line in lines[1:rows + 1]:
        row = ""
        for value in line.split(","):
            state = (state * 6364136223846793005 + 1442695040888963407) % 2 ** 64
            cost = 1 + (state >> 33) % 9
            row += "#" if value.strip() != "0" else ("." if cost == 1 else str(cost))
        cells.append(row)
    with open(lesson, "w") as out:
        json.dump({"orvanta": 1, "columns": columns, "rows": rows, "cells": cells}, out)


def all_cases(programs, work):
    folders, listing = programs.examples_folders()
    # The examples as the sources hold them, one path for both builds.
    for example in listing:
        example["file"] = os.path.join(ROOT, "examples", "mazes", os.path.basename(example["file"]))
    cases = [(["--help"], []), (["--version"], []), (["examples"], []),
             (["examples", "--format", "json"], [])]
    for command in ["solve", "check", "stats", "steps", "examples", "generate"]:
        cases.append(([command, "--help"], []))
    # Argument errors and files that cannot be used.
    first = listing[0]["file"]
    cases += [(["bogus"], []), (["solve", first], []),
              (["solve", first, "--from", "0,0", "--to", "99,99"], []),
              (["solve", first, "--from", "0,0", "--to", "1,1", "--algorithm", "x"], []),
              (["solve", "/nonexistent/maze.txt", "--from", "0,0", "--to", "1,1"], []),
              (["generate", "--size", "0x5", "out.txt"], ["out.txt"]),
              (["generate", "--columns", "9", "out.txt"], ["out.txt"]),
              (["generate", "missing-folder/out.txt"], [])]
    # Every example with every search, from its own ends.
    for example in listing:
        start = ",".join(map(str, example["from"]))
        destination = ",".join(map(str, example["to"]))
        cases += search_cases(programs, example["file"], start, destination)
    cases.append((["check"] + [example["file"] for example in listing], []))
    cases.append((["stats", "--from", "0,0", "--to", "1,1"] +
                  [example["file"] for example in listing], []))
    # The fuzz corpus: broken and odd files as check and solve read them.
    corpus = os.path.join(ROOT, "fuzz", "corpus")
    names = sorted(os.listdir(corpus))
    for i in range(0, len(names), 40):
        cases.append((["check"] + [os.path.join(corpus, n) for n in names[i:i + 40]], []))
    for name in names[::8]:
        cases.append((["solve", os.path.join(corpus, name), "--from", "0,0", "--to", "1,0",
                       "--region", "whole"], []))
    # Every generator: the files it writes, then the searches on them (one
    # copy, made by the native build, which the comparison above showed the
    # same as the WebAssembly one).
    mazes = os.path.join(work, "mazes")
    os.makedirs(mazes, exist_ok=True)
    for generator, options in GENERATORS:
        for size in SIZES:
            for seed in SEEDS:
                args = ["generate", "--algorithm", generator, "--size", size, "--seed", seed]
                args += options + ["maze.txt"]
                cases.append((args, ["maze.txt"]))
        name = os.path.join(mazes, f"{generator}{''.join(options)}.txt")
        run(programs.native, ["generate", "--algorithm", generator, "--size", "63x41",
                              "--seed", "5"] + options + [name], work)
        ends = pathway_ends(name)
        if ends:
            cases += search_cases(programs, name, *ends, steps=generator in ("prim", "walls"))
    # Lessons with costs (a seeded random terrain on generated mazes):
    # Dijkstra's search weighs them, the others count steps.
    for generator, options, seed in [("prim", [], "5"), ("backtracker", ["--openings", "60"], "9")]:
        text = os.path.join(mazes, f"terrain-{generator}.txt")
        run(programs.native, ["generate", "--algorithm", generator, "--size", "63x41",
                              "--seed", seed] + options + [text], work)
        lesson = os.path.join(mazes, f"terrain-{generator}.orvanta")
        write_terrain(text, lesson, int(seed))
        ends = pathway_ends(text)
        if ends:
            cases += search_cases(programs, lesson, *ends, steps=True)
    # One large maze, searched over the whole of it by the searches the
    # page's benchmark uses.
    large = os.path.join(mazes, "large.txt")
    run(programs.native, ["generate", "--algorithm", "prim", "--size", "1500x1500", "--seed",
                          "3", large], work)
    ends = pathway_ends(large)
    for search in ["breadth-first", "a-star", "bidirectional", "depth-first"]:
        cases.append((["solve", large, "--from", ends[0], "--to", ends[1], "--algorithm", search,
                       "--region", "whole"], []))
    return cases, folders


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    node = sys.argv[3] if len(sys.argv) == 4 else shutil.which("node") or "/usr/bin/node"
    programs = Programs(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), node)
    work = tempfile.mkdtemp(prefix="orvanta-cli-parity-")
    try:
        cases, folders = all_cases(programs, work)
        jobs = int(os.environ.get("PARITY_JOBS", str(os.cpu_count() or 2)))
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            differences = [d for d in pool.map(lambda c: compare(programs, c, work, folders),
                                               cases) if d]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for difference in differences:
        print("DIFFERENT:", difference)
    print(f"parity: {len(cases) - len(differences)} passed, {len(differences)} failed")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
