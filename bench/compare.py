#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compares builds of one benchmark program, run in turn.

    python3 bench/compare.py [--filter REGEX] [--rounds N] NAME=PROGRAM NAME=PROGRAM ...

Each round runs every program once, 25 repetitions of each benchmark the
filter selects, so that a burst of load on a shared machine falls on all of
them alike; then prints the least, the first quartile and the median CPU time
of each benchmark for each program. A change worth keeping moves all three.
"""
import argparse
import json
import statistics
import subprocess


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--filter", default=".", help="the benchmarks, as --benchmark_filter")
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("programs", nargs="+", metavar="NAME=PROGRAM")
    arguments = parser.parse_args()
    programs = [entry.split("=", 1) for entry in arguments.programs]
    times = {}
    for _ in range(arguments.rounds):
        for name, program in programs:
            output = subprocess.run(
                [program, f"--benchmark_filter={arguments.filter}",
                 "--benchmark_repetitions=25", "--benchmark_min_time=0.05",
                 "--benchmark_format=json"],
                capture_output=True, text=True, check=True).stdout
            for entry in json.loads(output)["benchmarks"]:
                if entry.get("run_type") == "iteration":
                    times.setdefault(entry["run_name"], {}).setdefault(name, []).append(
                        entry["cpu_time"])
                    unit = entry["time_unit"]
    for benchmark, by_program in times.items():
        for name, values in by_program.items():
            values.sort()
            print(f"{benchmark:32} {name:12} least {values[0]:9.2f}  quartile "
                  f"{values[len(values) // 4]:9.2f}  median {statistics.median(values):9.2f} {unit}")


if __name__ == "__main__":
    main()
