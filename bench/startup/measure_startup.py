#!/usr/bin/env python3
"""Start-up time and memory of the game against a bare Qt window of the same size.

Starts the game and the bare window alternately, each reporting its first frame
(ZORBANIX_REPORT_FIRST_FRAME), and prints the median time from exec to that frame for a
first start (fresh per-user directories), a later start (directories of an earlier run) and
the bare window, with the ratios. Then reads the resident memory (RSS and PSS from /proc) of
both at idle, and of the game's window after one played question with the music on.

Run it on a display, for example from the build directory:
    cmake --build build --target startup-report
or by hand:
    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/startup/measure_startup.py --bin build/bin
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def read_load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def memory_of(pid):
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            words = line.split()
            if words and words[0] in ("Rss:", "Pss:"):
                values[words[0][:-1].lower()] = int(words[1])
    return values


def parse_fields(line):
    return dict(w.split("=", 1) for w in line.split() if "=" in w)


class Homes:
    """Per-user directories under one scratch folder."""

    def __init__(self, root):
        self.root = root
        self.count = 0

    def fresh(self, name):
        self.count += 1
        base = os.path.join(self.root, f"{name}-{self.count}")
        paths = {}
        for var, sub in (("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"),
                         ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(base, sub)
            os.makedirs(path, mode=0o700)
            paths[var] = path
        return paths

    def runtime_only(self, homes):
        # An earlier run's data and settings, but no lock file left behind by it.
        paths = dict(homes)
        paths["XDG_RUNTIME_DIR"] = self.fresh("runtime")["XDG_RUNTIME_DIR"]
        return paths


def environment(homes, report):
    env = dict(os.environ)
    env.update(homes)
    env["ZORBANIX_REPORT_FIRST_FRAME"] = report
    return env


def first_frame(program, homes, cwd, report="1"):
    """Starts the program; returns (milliseconds from exec to its first frame, the process,
    the report's fields)."""
    env = environment(homes, report)
    start = time.monotonic_ns()
    process = subprocess.Popen([program], cwd=cwd, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    for line in process.stdout:
        if line.startswith("first-frame"):
            fields = parse_fields(line)
            elapsed = (int(fields["monotonic-ns"]) - start) / 1e6
            return elapsed, process, fields
    process.wait()
    raise RuntimeError(f"{program} ended without reporting its first frame")


def timed_start(program, homes, cwd):
    elapsed, process, _ = first_frame(program, homes, cwd)
    process.wait(timeout=30)
    return elapsed


def idle_memory(program, homes, cwd, settle):
    _, process, _ = first_frame(program, homes, cwd, report="stay")
    time.sleep(settle)
    memory = memory_of(process.pid)
    process.terminate()
    process.wait(timeout=30)
    return memory


def question_memory(program, homes, cwd, settle):
    env = environment(homes, "")
    del env["ZORBANIX_REPORT_FIRST_FRAME"]
    env["ZORBANIX_SETTLE_MS"] = str(int(settle * 1000))
    out = subprocess.run([program], cwd=cwd, env=env, capture_output=True, text=True,
                         timeout=120).stdout
    result = {}
    for line in out.splitlines():
        words = line.split()
        if words and words[0] == "memory":
            fields = parse_fields(line)
            result[words[1]] = {"rss": int(fields["rss-kb"]), "pss": int(fields["pss-kb"])}
    return result


def startup_parts(program, homes, cwd):
    env = environment(homes, "")
    del env["ZORBANIX_REPORT_FIRST_FRAME"]
    out = subprocess.run([program], cwd=cwd, env=env, capture_output=True, text=True,
                         timeout=60).stdout
    for line in out.splitlines():
        if line.startswith("parts"):
            return {k: float(v) for k, v in parse_fields(line).items()}
    raise RuntimeError(f"{program} reported no parts")


def mb(kb):
    return f"{kb / 1024:.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin", required=True, help="folder of the game and its data files")
    parser.add_argument("--runs", type=int, default=7, help="starts of each kind (at least 5)")
    parser.add_argument("--settle", type=float, default=2.0, help="seconds before memory reads")
    args = parser.parse_args()
    if args.runs < 5:
        parser.error("--runs must be at least 5")
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

    cwd = os.path.abspath(args.bin)
    game = os.path.join(cwd, "zorbanix")
    bare = os.path.join(cwd, "zorbanix-bare-window")
    question = os.path.join(cwd, "zorbanix-question-memory")
    parts = os.path.join(cwd, "zorbanix-startup-parts")

    scratch = tempfile.mkdtemp(prefix="zorbanix-startup-")
    try:
        homes = Homes(scratch)
        print(f"load average before: {read_load()}")
        print(f"platform: {os.environ.get('QT_QPA_PLATFORM', 'xcb')}"
              f" display={os.environ.get('DISPLAY', '-')}")

        # One start of each that is not counted, so that every counted start finds the
        # libraries in the page cache; it also leaves the directories for the later starts.
        later_homes = homes.fresh("later")
        timed_start(game, later_homes, cwd)
        timed_start(bare, homes.fresh("bare"), cwd)

        first, later, bare_times = [], [], []
        for _ in range(args.runs):
            first.append(timed_start(game, homes.fresh("first"), cwd))
            bare_times.append(timed_start(bare, homes.fresh("bare"), cwd))
            later.append(timed_start(game, homes.runtime_only(later_homes), cwd))
            bare_times.append(timed_start(bare, homes.fresh("bare"), cwd))

        m_first = statistics.median(first)
        m_later = statistics.median(later)
        m_bare = statistics.median(bare_times)
        print()
        print("exec to first frame, ms   median   min     max     (all)")
        for name, times in (("game, first start", first), ("game, later start", later),
                            ("bare window", bare_times)):
            print(f"  {name:23} {statistics.median(times):7.1f} {min(times):7.1f}"
                  f" {max(times):7.1f}   {' '.join(f'{t:.0f}' for t in times)}")
        print(f"  ratio first start / bare: {m_first / m_bare:.2f}")
        print(f"  ratio later start / bare: {m_later / m_bare:.2f}")

        print()
        print("memory, MB                    RSS     PSS")
        game_idle = idle_memory(game, homes.runtime_only(later_homes), cwd, args.settle)
        bare_idle = idle_memory(bare, homes.fresh("bare"), cwd, args.settle)
        played = question_memory(question, homes.fresh("question"), cwd, args.settle)
        rows = [("game, idle", game_idle), ("bare window, idle", bare_idle)]
        for when in ("idle", "after-question"):
            if when in played:
                rows.append((f"played window, {when}", played[when]))
        for name, m in rows:
            print(f"  {name:27} {mb(m['rss']):>6}  {mb(m['pss']):>6}")
        print(f"  game idle above bare window: RSS {mb(game_idle['rss'] - bare_idle['rss'])}")
        if "idle" in played and "after-question" in played:
            grow = played["after-question"]["rss"] - played["idle"]["rss"]
            print(f"  growth by one question with music: RSS {mb(grow)}")
        print()
        print("parts of the window's initialisation, ms (median of the runs)")
        measured = [startup_parts(parts, homes.fresh("parts"), cwd) for _ in range(args.runs)]
        for name in measured[0]:
            print(f"  {name:36} {statistics.median(m[name] for m in measured):7.1f}")
        print()
        print(f"load average after: {read_load()}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
