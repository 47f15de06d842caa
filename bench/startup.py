#!/usr/bin/env python3
"""Start-up of pmVexa against the Qt floor, in one X server.

Builds (Release, in build-bench/ unless --build names another folder) pmvexa
and qt_floor, a bare Qt 6 window with a menu bar (bench/qt_floor_qt.cpp),
starts one Xvfb that is not reset between clients (as a desktop's server
is), and runs the two programs by turns: pmvexa on a copy of the SeaBIOS
VGA BIOS at 8x16, the floor bare. Each run is timed from just before the
program is started to its first paint on the screen ("startup first-paint",
written when PMVEXA_STARTUP_TRACE is set); pmvexa also marks its phases
(main, display, file, profile, window). The program is then ended.

Prints the median of each phase, the medians of both first paints and their
ratio.

With --against DIR, a second pmvexa (DIR/bin/pmvexa, another build, for
example of the code before a change) takes its turn in the same runs and
gets a column of its own.

usage: bench/startup.py [--runs N] [--build DIR] [--against DIR]
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ROM = "/usr/share/seabios/vgabios-stdvga.bin"


def build(folder):
    if not os.path.exists(os.path.join(folder, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release", "-DPMVEXA_TESTS=OFF",
                        "-DPMVEXA_BENCH=ON"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", folder, "--target", "pmvexa", "xltkit", "qt_floor"],
                   check=True, stdout=subprocess.DEVNULL)


def start_xvfb(tmp):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def run_once(command, env):
    """Milliseconds from the start to each mark the program writes."""
    start = time.time_ns()
    program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    marks = {}
    for line in program.stderr:
        words = line.split()
        if len(words) == 3 and words[0] == "startup":
            marks[words[1]] = (int(words[2]) - start) / 1e6
            if words[1] == "first-paint":
                break
    program.send_signal(signal.SIGTERM)
    program.wait()
    if "first-paint" not in marks:
        sys.exit("no first paint from " + command[0])
    return marks


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--against", help="the build folder of another pmvexa to time beside it")
    args = parser.parse_args()
    build(args.build)
    pmvexa = os.path.join(args.build, "bin", "pmvexa")
    floor = os.path.join(args.build, "bench", "qt_floor")
    if not os.path.exists(floor):
        floor = os.path.join(args.build, "bin", "qt_floor")

    tmp = tempfile.mkdtemp(prefix="pmvexa-startup.")
    xvfb = None
    try:
        xvfb, display = start_xvfb(tmp)
        rom = os.path.join(tmp, "vgabios.bin")
        shutil.copy(ROM, rom)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(tmp, "config"), PMVEXA_STARTUP_TRACE="1",
                   NO_AT_BRIDGE="1", QT_ACCESSIBILITY="0", LC_ALL="C.UTF-8")
        env.pop("WAYLAND_DISPLAY", None)
        programs = {"floor": [floor], "pmvexa": [pmvexa, rom, "-f:16", "-o:29632"]}
        if args.against:
            other = os.path.join(os.path.abspath(args.against), "bin", "pmvexa")
            programs["against"] = [other, rom, "-f:16", "-o:29632"]
        for _ in range(3):  # warm the caches and the server
            for command in programs.values():
                run_once(command, env)
        results = {name: [] for name in programs}
        for i in range(args.runs):
            order = list(programs)[i % len(programs):] + list(programs)[:i % len(programs)]
            for name in order:
                results[name].append(run_once(programs[name], env))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(tmp, ignore_errors=True)

    names = list(programs)
    print("phases, median ms from the start (%d runs each):" % args.runs)
    print("  %-12s" % "" + "".join(" %8s" % n for n in names))
    for phase in ["main", "display", "file", "profile", "window", "first-paint"]:
        cells = []
        for name in names:
            values = [r[phase] for r in results[name] if phase in r]
            cells.append(" %8.2f" % statistics.median(values) if values else " %8s" % "-")
        print("  %-12s%s" % (phase, "".join(cells)))
    floor_ms = statistics.median(r["first-paint"] for r in results["floor"])
    for name in names[1:]:
        ms = statistics.median(r["first-paint"] for r in results[name])
        print("first paint, median ms: floor %.2f, %s %.2f, ratio %.3f"
              % (floor_ms, name, ms, ms / floor_ms))


if __name__ == "__main__":
    main()
