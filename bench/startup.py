#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Launch to first painted frame, and peak memory at that moment, of the
program beside a minimal Qt window with a menu bar and a 640 x 480 picture,
run alternately in one Xvfb. Usage: startup.py BUILD_DIR [RUNS]"""
import os
import statistics
import subprocess
import sys
import time


def measure(program, probe, env):
    env = dict(env, LD_PRELOAD=probe, ORVANTA_PROBE_T0_NS=str(time.monotonic_ns()))
    out = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30).stderr
    for line in out.splitlines():
        if line.startswith("first-paint-ms"):
            _, ms, _, kib = line.split()
            return float(ms), int(kib) / 1024
    raise RuntimeError(f"{program} reported nothing: {out}")


def main(build, runs):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        env = dict(os.environ, DISPLAY=":" + display.readline().strip())
    env.pop("QT_QPA_PLATFORM", None)
    probe = os.path.join(build, "bench", "libfirst_paint_probe.so")
    programs = {"orvanta": os.path.join(build, "bin", "orvanta"),
                "minimal": os.path.join(build, "bench", "minimal_window")}
    results = {name: [] for name in programs}
    try:
        for _ in range(runs):
            for name, program in programs.items():
                results[name].append(measure(program, probe, env))
    finally:
        xvfb.kill()
    medians = {}
    for name, values in results.items():
        ms = statistics.median(v[0] for v in values)
        mib = statistics.median(v[1] for v in values)
        medians[name] = (ms, mib)
        print(f"{name:8} first paint {ms:6.1f} ms   peak memory {mib:5.1f} MiB   ({runs} runs, median)")
    (oms, omib), (mms, mmib) = medians["orvanta"], medians["minimal"]
    print(f"ratio    first paint {oms / mms:.2f}x   peak memory {omib / mmib:.2f}x")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 15)
