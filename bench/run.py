#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs every benchmark five times and prints each figure's median and spread
beside its target, each a ratio measured in the same run, after the
processor, the kernel and the huge page setting, and how busy the machine
was. Usage: bench/run.py [BUILD_DIR [OTHER_BUILD_DIR ...]]: each other build
(an AVX2 one, say) gets the picture composer's line too.
numpy (Debian's python3-numpy) is the peer reader and scipy (python3-scipy)
the peer breadth-first search; without them those lines are skipped."""
import json
import os
import platform
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def google_benchmark(program, *args):
    out = subprocess.run([program, "--benchmark_format=json", "--benchmark_min_time=0.5", *args],
                         check=True, capture_output=True, text=True).stdout
    return {b["name"]: b for b in json.loads(out)["benchmarks"]}


def seconds(entry):
    """CPU time: steadier than wall time on a busy machine; these run on one thread."""
    units = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    return entry["cpu_time"] * units[entry["time_unit"]]


def wall_seconds(entry):
    """Wall time, for what runs on several threads while the caller waits."""
    units = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    return entry["real_time"] * units[entry["time_unit"]]


def numpy_load_seconds(path, columns):
    code = ("import numpy, time, sys\n"
            "best = 1e9\n"
            "for _ in range(3):\n"
            "    t = time.perf_counter()\n"
            f"    numpy.loadtxt({path!r}, delimiter=',', usecols=range({columns}), dtype=numpy.int32, skiprows=1)\n"
            "    best = min(best, time.perf_counter() - t)\n"
            "print(best)\n")
    for python in ("/usr/bin/python3", sys.executable):
        run = subprocess.run([python, "-c", code], capture_output=True, text=True)
        if run.returncode == 0:
            return float(run.stdout)
    return None


def scipy_bfs_seconds(maze):
    """scipy's breadth_first_order over the maze model_bench wrote, or None."""
    path = os.path.join(tempfile.gettempdir(), f"orvanta-search-{maze}.bin")
    for python in ("/usr/bin/python3", sys.executable):
        run = subprocess.run([python, os.path.join(HERE, "scipy_bfs.py"), path],
                             capture_output=True, text=True)
        if run.returncode == 0:
            return float(run.stdout)
    return None


RUNS = 5


def machine():
    """The processor, the kernel and the transparent huge page setting: the
    figures depend on all three."""
    model = "unknown"
    with open("/proc/cpuinfo") as cpuinfo:
        for entry in cpuinfo:
            if entry.startswith("model name"):
                model = entry.split(":", 1)[1].strip()
                break
    try:
        with open("/sys/kernel/mm/transparent_hugepage/enabled") as setting:
            thp = setting.read().strip()
    except OSError:
        thp = "not available"
    print(f"processor: {model}, {os.cpu_count()} cores")
    print(f"kernel: {platform.system()} {platform.release()}")
    print(f"transparent huge pages: {thp}")


def busy(when):
    one, five, _ = os.getloadavg()
    print(f"load average {when}: {one:.2f} (1 min), {five:.2f} (5 min) on {os.cpu_count()} cores")


def summary(values, scale=1.0, digits=2):
    """The median of the runs and their spread, lowest to highest."""
    values = [v * scale for v in values]
    return (statistics.median(values),
            f"spread {min(values):.{digits}f}-{max(values):.{digits}f}")


def line(what, values, unit, target, ok, scale=1.0, digits=2, detail=""):
    median, spread = summary(values, scale, digits)
    print(f"{'ok  ' if ok(median) else 'MISS'} {what}: {median:.{digits}f}{unit}"
          f"{detail} (median of {len(values)}, {spread}; target {target})")


def runs_of(measure):
    return [measure() for _ in range(RUNS)]


def main(build, others=()):
    bench = os.path.join(build, "bench")
    machine()
    busy("at the start")

    files_runs = runs_of(lambda: google_benchmark(os.path.join(bench, "model_bench")))
    picture_runs = runs_of(lambda: google_benchmark(os.path.join(bench, "picture_bench")))
    peer_file = os.path.join(tempfile.gettempdir(), "orvanta-bench-2000.txt")
    numpy_runs = runs_of(lambda: numpy_load_seconds(peer_file, 2000))

    def each(runs, name, field=seconds):
        return [field(run[name]) for run in runs]

    def ratio(top, bottom):
        return [a / b for a, b in zip(top, bottom)]

    def milliseconds(values):
        return f"{statistics.median(values) * 1e3:.2f} ms"

    def microseconds(values):
        return f"{statistics.median(values) * 1e6:.1f} us"

    print("Search on the empty map (ns, median):")
    for name, entry in files_runs[0].items():
        if name.startswith("BM_Search"):
            times = [run[name]["real_time"] for run in files_runs]
            print(f"    {name}: {statistics.median(times):.0f} ns, {int(entry['steps'])} steps")
            line(f"    recorded / plain {name[3:]}",
                 ratio(each(files_runs, "BM_Recorded" + name[3:]), each(files_runs, name)), "x",
                 "<= 3x", lambda r: r <= 3)

    print("Searches over the whole of a 5000x5000 maze, no recorder (CPU time, median):")
    for arg, maze in ((0, "backtracker"), (1, "random-walls")):
        floor = each(files_runs, f"BM_BreadthFirstFloor/{arg}/real_time")
        breadth = each(files_runs, f"BM_BreadthFirst/{arg}/real_time")
        a_star = each(files_runs, f"BM_AStar/{arg}/real_time")
        line(f"breadth-first / a bare floor (queue + visited array), {maze}",
             ratio(breadth, floor), "x", "<= 1.3x", lambda r: r <= 1.3,
             detail=f" ({milliseconds(breadth)} / {milliseconds(floor)})")
        line(f"A* / breadth-first, {maze}", ratio(a_star, breadth), "x", "<= 2x",
             lambda r: r <= 2, detail=f" ({milliseconds(a_star)} / {milliseconds(breadth)})")
        everything = each(files_runs, f"BM_BreadthFirstEverything/{arg}/real_time")
        peer = [scipy_bfs_seconds(maze) for _ in range(3)]
        if all(peer):
            line(f"scipy breadth_first_order / our breadth-first through everything, {maze}",
                 ratio(peer, everything), "x", ">= 3x", lambda r: r >= 3, digits=1,
                 detail=f" ({milliseconds(peer)} / {milliseconds(everything)})")
        else:
            print("     scipy breadth_first_order: not available (python3-scipy)")
        for name in ("GreedyBestFirst", "Bidirectional", "DepthFirstWhole", "WallFollower"):
            print(f"     {name}, {maze}: "
                  f"{milliseconds(each(files_runs, f'BM_{name}/{arg}/real_time'))}")
    for entry in subprocess.run([os.path.join(bench, "search_peak_memory")], capture_output=True,
                                text=True, check=True).stdout.splitlines():
        per_cell = float(entry.split(": ")[1].split()[0])
        print(f"{'ok  ' if per_cell <= 12 else 'MISS'} memory beyond the map, {entry} "
              f"(target <= 12)")

    load = each(files_runs, "BM_LoadMazeFile/2000")
    scan = each(files_runs, "BM_TokenScanInMemory/2000")
    line("load 2000x2000 / one pass finding its commas and line breaks in memory",
         ratio(load, scan), "x", "<= 2x", lambda r: r <= 2,
         detail=f" ({milliseconds(load)} / {milliseconds(scan)})")
    total = each(files_runs, "BM_SinglePassInMemory/2000")
    print(f"     load 2000x2000 / a vectorised sum of its bytes: "
          f"{statistics.median(ratio(load, total)):.2f}x ({milliseconds(total)})")
    getline = each(files_runs, "BM_GetlineStoiLoad/2000")
    print(f"     std::getline + std::stoi reader / our load, 2000x2000: "
          f"{statistics.median(ratio(getline, load)):.1f}x ({milliseconds(getline)})")
    if all(numpy_runs):
        line("numpy.loadtxt / our load, 2000x2000", ratio(numpy_runs, load), "x", ">= 5x",
             lambda r: r >= 5, digits=1, detail=f" ({milliseconds(numpy_runs)})")
    else:
        print("     numpy.loadtxt: not available (python3-numpy)")
    for side in (2000, 5000):
        rate = each(files_runs, f"BM_SaveMazeText/{side}", lambda e: e["bytes_per_second"] / 1e6)
        line(f"save {side}x{side}, flush excluded", rate, " MB/s", ">= 600 MB/s",
             lambda r: r >= 600, digits=0)
        save = each(files_runs, f"BM_SaveMazeText/{side}")
        fwrite = each(files_runs, f"BM_FwriteSameText/{side}")
        line(f"save {side}x{side} / one fwrite of the same text", ratio(save, fwrite), "x",
             "<= 2x", lambda r: r <= 2, detail=f" ({milliseconds(save)} / {milliseconds(fwrite)})")
        floor = each(files_runs, f"BM_CellPassThenFwrite/{side}")
        print(f"     one pass over the grid's cells + that fwrite / the fwrite alone: "
              f"{statistics.median(ratio(floor, fwrite)):.2f}x; save / that pass + fwrite: "
              f"{statistics.median(ratio(save, floor)):.2f}x")
        whole = each(files_runs, f"BM_SaveMazeFile/{side}", lambda e: e["bytes_per_second"] / 1e6)
        print(f"     save {side}x{side} with the flush to disk: {statistics.median(whole):.0f} MB/s")
    load5000 = each(files_runs, "BM_LoadMazeFile/5000")
    for name in ("Backtracker", "Prim", "RandomWalls"):
        generate = each(files_runs, f"BM_Generate{name}/5000")
        line(f"generate 5000x5000 ({name}) / load 5000x5000", ratio(generate, load5000), "x",
             "<= 2x", lambda r: r <= 2,
             detail=f" ({milliseconds(generate)} / {milliseconds(load5000)})")
    for side in (2000, 5000):
        print("     " + subprocess.run([os.path.join(bench, "load_peak_memory"),
                                         os.path.join(tempfile.gettempdir(), f"orvanta-bench-{side}.txt")],
                                        capture_output=True, text=True).stdout.strip())

    memcpy = each(picture_runs, "BM_MemcpyPicture")
    small = each(picture_runs, "BM_ComposePicture/32")
    large = each(picture_runs, "BM_ComposePicture/5000")
    painter = each(picture_runs, "BM_QPainterTileGrid")
    tick = each(picture_runs, "BM_WalkTick")
    for arg, what in ((0, "jump first <-> last"), (1, "one step on"), (2, "the last, fullest step")):
        step = each(picture_runs, f"BM_TrailPicture/{arg}")
        line(f"inspector step, {what} / compose 32x32", ratio(step, small), "x", "<= 2x",
             lambda r: r <= 2, detail=f" ({microseconds(step)} / {microseconds(small)})")
    for arg, what in ((0, "jump first <-> last"), (1, "one step on")):
        race = each(picture_runs, f"BM_RaceStep/{arg}")
        step = each(picture_runs, f"BM_TrailPicture/{arg}")
        line(f"race step of four panes, {what} / inspector step", ratio(race, step), "x",
             "<= 4x", lambda r: r <= 4, detail=f" ({microseconds(race)} / {microseconds(step)})")
        peer = each(picture_runs, f"BM_ReplayStep/{arg}")
        line(f"race step of four panes, {what} / inspector step of one of its searches",
             ratio(race, peer), "x", "<= 4x", lambda r: r <= 4,
             detail=f" ({microseconds(race)} / {microseconds(peer)})")
    race_open = each(picture_runs, "BM_RaceOpen/iterations:3/real_time", field=wall_seconds)
    line("race of four opened, 512x512 whole maze", race_open, "s", "< 1 s",
         lambda s: s < 1, digits=3)
    line("compose 32x32 / QPainter::drawImage of the 22x16 visible tiles", ratio(small, painter),
         "x", "<= 1.0x", lambda r: r <= 1.0,
         detail=f" ({microseconds(small)} / {microseconds(painter)})")
    for other in others:
        runs = runs_of(lambda: google_benchmark(os.path.join(other, "bench", "picture_bench"),
                                                "--benchmark_filter=ComposePicture/32|QPainter"))
        other_small = each(runs, "BM_ComposePicture/32")
        other_painter = each(runs, "BM_QPainterTileGrid")
        line(f"    the same in {other}", ratio(other_small, other_painter), "x", "<= 1.0x",
             lambda r: r <= 1.0,
             detail=f" ({microseconds(other_small)} / {microseconds(other_painter)})")
    line("compose 32x32 / memcpy of the picture", ratio(small, memcpy), "x", "<= 2.5x",
         lambda r: r <= 2.5, detail=f" ({microseconds(small)} / {microseconds(memcpy)})")
    line("compose 5000x5000 / compose 32x32", ratio(large, small), "x", "<= 1.1x",
         lambda r: r <= 1.1)
    line("walk tick / memcpy of the picture", ratio(tick, memcpy), "x", "<= 1.5x",
         lambda r: r <= 1.5, detail=f" ({microseconds(tick)} / {microseconds(memcpy)})")

    presses = each(picture_runs, "BM_ThirtyPresses")
    stroke = each(picture_runs, "BM_ThirtyCellStroke")
    line("30-cell stroke / 30 single presses", ratio(stroke, presses), "x", "<= 1x",
         lambda r: r <= 1, detail=f" ({microseconds(stroke)} / {microseconds(presses)})")

    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        x_env = dict(os.environ, DISPLAY=":" + display.readline().strip())
    x_env.pop("QT_QPA_PLATFORM", None)
    try:
        print(subprocess.run([os.path.join(bench, "tick_rate")], env=x_env, capture_output=True,
                             text=True).stdout.rstrip())
    finally:
        xvfb.kill()
    subprocess.run([sys.executable, os.path.join(HERE, "startup.py"), build, "15"], check=True)
    busy("at the end")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build"), sys.argv[2:])
