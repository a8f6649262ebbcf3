#!/usr/bin/env python3
"""Median wall time of whole-process runs, interleaved so that a noisy
machine slows every command alike. Usage:
  boot_time.py RUNS 'label=command' ['label=command' ...]"""
import shlex
import statistics
import subprocess
import sys
import time

runs = int(sys.argv[1])
commands = [arg.split("=", 1) for arg in sys.argv[2:]]
times = {label: [] for label, _ in commands}
for _ in range(runs):
    for label, command in commands:
        start = time.perf_counter()
        subprocess.run(shlex.split(command), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        times[label].append((time.perf_counter() - start) * 1000)
for label, _ in commands:
    t = sorted(times[label])
    print(f"{label}: median {statistics.median(t):.1f} ms, fastest {t[0]:.1f} ms, of {runs}")
