#!/usr/bin/env python3
"""Peak memory of the game in a window on the software path (SDL's dummy
video driver), playing a script of bench/play/ in real time, as a player
would: each labelled executable in turn, interleaved, every run on a fresh
copy of a prepared data folder and of the game data with every outside
address a closed loopback port. Usage:
  window_play.py RUNS SCRIPT WxH[,WxH...] 'label=executable' ['label=executable' ...]
SCRIPT is level1_win.txt, level24_win.txt or level24_idle.txt; the Level 24
ones start from a player at that level (the data folder is made by playing
Level 1 headless, then set to level 24)."""
import json
import os
import re
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def scaled_script(name, w, h):
    out = []
    for line in open(os.path.join(HERE, "play", name), encoding="utf-8"):
        words = line.split()
        if words and words[0] in ("tap-at", "drag-at"):
            nums = [float(v) for v in words[1:]]
            for i in range(min(4, len(nums))):
                nums[i] *= (h / 1920.0) if i % 2 else (w / 1080.0)
            line = words[0] + " " + " ".join(f"{v:g}" for v in nums) + "\n"
        out.append(line)
    return "".join(out)


def loopback_assets(root):
    assets = os.path.join(root, "assets")
    shutil.copytree(os.path.join(HERE, "..", "assets"), assets)
    path = os.path.join(assets, "resources", "EndpointSettings.json")
    text = open(path, encoding="utf-8").read()
    open(path, "w", encoding="utf-8").write(re.sub(r'https?://[^/"]+', "http://127.0.0.1:9", text))
    return assets


def prepared_data(root, exe, env, level, w, h):
    """A data folder past the disclaimer at `level` (None: a new one)."""
    data = os.path.join(root, f"data-{level}-{w}x{h}")
    if level is None:
        return data
    script = os.path.join(root, f"first-{w}x{h}.txt")
    open(script, "w", encoding="utf-8").write(scaled_script("level1_win.txt", w, h))
    subprocess.run([exe, "--headless", "--seed", "5", "--size", f"{w}x{h}", "--data-dir", data, "--script", script],
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite"))
    (text,) = db.execute("select svalue from prefs where key='PersonalData'").fetchone()
    record = json.loads(text)
    record["LevelNumber"] = level
    db.execute("update prefs set svalue=? where key='PersonalData'", (json.dumps(record),))
    db.commit()
    db.close()
    return data


def run(exe, env, data, script, w, h):
    start = time.perf_counter()
    proc = subprocess.Popen([exe, "--seed", "5", "--size", f"{w}x{h}", "--data-dir", data, "--script", script],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    return os.waitstatus_to_exitcode(status), usage.ru_maxrss / 1024.0, time.perf_counter() - start


def main():
    runs, script_name, sizes = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    commands = [arg.split("=", 1) for arg in sys.argv[4:]]
    level = 24 if script_name.startswith("level24") else None
    with tempfile.TemporaryDirectory(prefix="casetown-window-play-") as root:
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", CASETOWN_ASSETS=loopback_assets(root))
        for size in sizes.split(","):
            w, h = (int(v) for v in size.split("x"))
            script = os.path.join(root, f"play-{w}x{h}.txt")
            open(script, "w", encoding="utf-8").write(scaled_script(script_name, w, h))
            base = prepared_data(root, commands[0][1], env, level, w, h)
            peaks = {label: [] for label, _ in commands}
            for _ in range(runs):
                for label, exe in commands:
                    data = os.path.join(root, "data-run")
                    shutil.rmtree(data, ignore_errors=True)
                    if os.path.isdir(base):
                        shutil.copytree(base, data)
                    code, peak, wall = run(exe, env, data, script, w, h)
                    if code != 0:
                        print(f"{label} {size}: exit code {code}", file=sys.stderr)
                    peaks[label].append(peak)
                    print(f"  {label} {size}: peak {peak:.0f} MB, {wall:.1f} s", file=sys.stderr)
            for label, _ in commands:
                p = peaks[label]
                print(f"{script_name} {size} {label}: peak RSS median {statistics.median(p):.0f} MB "
                      f"(lowest {min(p):.0f}, highest {max(p):.0f}) of {runs}")


main()
