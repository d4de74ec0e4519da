#!/usr/bin/env python3
"""Runs every benchmark and prints the figures beside their targets, each a
ratio measured in the same run. Usage: bench/run.py [BUILD_DIR]
numpy (Debian's python3-numpy) is the peer reader; without it that line is
skipped."""
import json
import os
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


def line(what, figure, target, ok):
    print(f"{'ok  ' if ok else 'MISS'} {what}: {figure} (target {target})")


def main(build):
    bench = os.path.join(build, "bench")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    files = google_benchmark(os.path.join(bench, "model_bench"))
    print("Search on the empty map (ns):")
    for name, entry in files.items():
        if name.startswith("BM_Search"):
            print(f"    {name}: {entry['real_time']:.0f} ns, {int(entry['steps'])} steps")
            recorded = files["BM_Recorded" + name[3:]]
            ratio = seconds(recorded) / seconds(entry)
            line(f"    recorded / plain {name[3:]}", f"{ratio:.2f}x", "<= 3x", ratio <= 3)

    load = seconds(files["BM_LoadMazeFile/2000"])
    scan = seconds(files["BM_TokenScanInMemory/2000"])
    line("load 2000x2000 / one pass finding its commas and line breaks in memory",
         f"{load * 1e3:.1f} ms / {scan * 1e3:.2f} ms = {load / scan:.2f}x", "<= 3x", load / scan <= 3)
    cli_load, cli_solve = seconds(files["BM_CliLoad/2000"]), seconds(files["BM_CliSolve/2000"])
    line("orvanta-cli solve / its load alone, 2000x2000",
         f"{cli_solve * 1e3:.1f} ms / {cli_load * 1e3:.1f} ms = {cli_solve / cli_load:.2f}x", "<= 1.2x",
         cli_solve / cli_load <= 1.2)
    total = seconds(files["BM_SinglePassInMemory/2000"])
    print(f"     load 2000x2000 / a vectorised sum of its bytes: {load * 1e3:.1f} ms / "
          f"{total * 1e3:.2f} ms = {load / total:.2f}x")
    peer = numpy_load_seconds(os.path.join(tempfile.gettempdir(), "orvanta-bench-2000.txt"), 2000)
    if peer:
        line("numpy.loadtxt / our load, 2000x2000",
             f"{peer * 1e3:.0f} ms / {load * 1e3:.1f} ms = {peer / load:.1f}x", ">= 5x", peer / load >= 5)
    for side in (2000, 5000):
        rate = files[f"BM_SaveMazeText/{side}"]["bytes_per_second"] / 1e6
        line(f"save {side}x{side}, flush excluded", f"{rate:.0f} MB/s", ">= 300 MB/s", rate >= 300)
        whole = files[f"BM_SaveMazeFile/{side}"]["bytes_per_second"] / 1e6
        print(f"     save {side}x{side} with the flush to disk: {whole:.0f} MB/s")
    load5000 = seconds(files["BM_LoadMazeFile/5000"])
    for name in ("Backtracker", "Prim", "RandomWalls"):
        generate = seconds(files[f"BM_Generate{name}/5000"])
        line(f"generate 5000x5000 ({name}) / load 5000x5000",
             f"{generate * 1e3:.0f} ms / {load5000 * 1e3:.0f} ms = {generate / load5000:.2f}x", "<= 2x",
             generate / load5000 <= 2)
    for side in (2000, 5000):
        print("     " + subprocess.run([os.path.join(bench, "load_peak_memory"),
                                         os.path.join(tempfile.gettempdir(), f"orvanta-bench-{side}.txt")],
                                        capture_output=True, text=True).stdout.strip())

    picture = google_benchmark(os.path.join(bench, "picture_bench"))
    memcpy = seconds(picture["BM_MemcpyPicture"])
    small = seconds(picture["BM_ComposePicture/32"])
    large = seconds(picture["BM_ComposePicture/5000"])
    tick = seconds(picture["BM_WalkTick"])
    for arg, what in ((0, "jump first <-> last"), (1, "one step on")):
        step = seconds(picture[f"BM_InspectorStep/{arg}"])
        line(f"inspector step, {what} / compose 32x32",
             f"{step * 1e6:.1f} us / {small * 1e6:.1f} us = {step / small:.2f}x", "<= 2x", step / small <= 2)
    line("compose 32x32 / memcpy of the picture",
         f"{small * 1e6:.1f} us / {memcpy * 1e6:.1f} us = {small / memcpy:.2f}x", "<= 3.5x", small / memcpy <= 3.5)
    line("compose 5000x5000 / compose 32x32", f"{large / small:.2f}x", "<= 1.1x", large / small <= 1.1)
    line("walk tick / memcpy of the picture",
         f"{tick * 1e6:.1f} us / {memcpy * 1e6:.1f} us = {tick / memcpy:.2f}x", "<= 2.5x", tick / memcpy <= 2.5)

    presses = seconds(picture["BM_ThirtyPresses"])
    stroke = seconds(picture["BM_ThirtyCellStroke"])
    line("30-cell stroke / 30 single presses",
         f"{stroke * 1e6:.0f} us / {presses * 1e6:.0f} us = {stroke / presses:.2f}x", "<= 1x", stroke <= presses)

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


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build"))
