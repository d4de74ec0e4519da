#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Weighs the WebAssembly build's whole-maze searches against the native
build's on the same 5000 x 5000 mazes, in one run:

    bench/web_ratio.py [NATIVE_BUILD [WEB_BUILD [ROUNDS]]]

(defaults build, build-web, 5). Runs whole_maze_search of each build in
turn, twice each (native, WebAssembly under node, native, WebAssembly) so
that a change in the machine's load touches both, keeps each search's best
time and prints them with the ratio WebAssembly / native. The page's worker
runs the same code in the browser's engine; node's V8 is the same engine.
"""

import os
import shutil
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))


def times(command):
    out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    found = {}
    for line in out.splitlines():
        # "breadth-first backtracker plain 155.9 ms 13125089 expanded"
        search, maze, kind, ms, _, expanded, _ = line.split()
        found[(search, maze, kind)] = (float(ms), int(expanded))
    return found


def main():
    native_build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    web_build = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build-web"))
    rounds = sys.argv[3] if len(sys.argv) > 3 else "5"
    node = shutil.which("node") or "/usr/bin/node"
    native = [os.path.join(native_build, "bench", "whole_maze_search"), rounds]
    web = [node, os.path.join(web_build, "bench", "whole_maze_search.js"), rounds]
    best = {"native": {}, "wasm": {}}
    for _ in range(2):
        for name, command in (("native", native), ("wasm", web)):
            for key, (ms, expanded) in times(command).items():
                old = best[name].get(key)
                best[name][key] = (min(ms, old[0]) if old else ms, expanded)
    print(f"{'search':<15} {'maze':<13} {'kind':<9} {'native ms':>10} {'wasm ms':>10} {'ratio':>6}")
    for key, (native_ms, expanded) in best["native"].items():
        wasm_ms, wasm_expanded = best["wasm"][key]
        if wasm_expanded != expanded:
            print(f"{key}: the builds expanded {expanded} and {wasm_expanded} cells")
            return 1
        print(f"{key[0]:<15} {key[1]:<13} {key[2]:<9} {native_ms:>10.1f} {wasm_ms:>10.1f} "
              f"{wasm_ms / native_ms:>5.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
