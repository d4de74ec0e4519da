#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program answers --help and --version on the terminal without a
display (with none set, any use of one fails), and arguments that do not fit
with one line and the usage; Qt's own options still reach Qt.

Usage: program_command_line_test.py PROGRAM VERSION
"""
import os
import subprocess
import sys
import tempfile

USAGE = "Usage: orvanta [options] [file]\n"

# Arguments, exit status, and the start of standard output and of standard
# error. Arguments that do not fit are read once Qt has taken its own options
# out, so those cases run on the offscreen platform.
CASES = [
    (["--version"], 0, "Orvanta {version}\n", ""),
    (["-v", "maze.txt"], 0, "Orvanta {version}\n", ""),
    (["--help"], 0, USAGE, ""),
    (["-h"], 0, USAGE, ""),
    (["-platform", "offscreen", "--version"], 0, "Orvanta {version}\n", ""),
    (["-platform", "offscreen", "--no-such-option"], 1, "",
     "Unknown option 'no-such-option'.\n" + USAGE),
    (["-platform", "offscreen", "one.txt", "two.txt"], 1, "",
     "Only one maze file can be opened.\n" + USAGE),
]


def main(program, version):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    # Qt's note about a missing runtime folder is no answer of the program.
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    failures = 0
    for args, status, out, err in CASES:
        out, err = out.format(version=version), err.format(version=version)
        run = subprocess.run([program] + args, env=env, capture_output=True, text=True,
                             timeout=30)
        problems = []
        if run.returncode != status:
            problems.append(f"status {run.returncode}, not {status}")
        if not run.stdout.startswith(out) or (not out and run.stdout):
            problems.append(f"standard output {run.stdout!r}")
        if not run.stderr.startswith(err) or (not err and run.stderr):
            problems.append(f"standard error {run.stderr!r}")
        for problem in problems:
            print(f"orvanta {' '.join(args)}: {problem}")
        failures += bool(problems)
    print(f"{len(CASES) - failures} of {len(CASES)} command lines answered as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
