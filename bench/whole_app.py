#!/usr/bin/env python3
"""Measures the app as a whole and prints one table: measure, figure, bar, and whether the bar is met.

Every figure of speed is a ratio to the floor, a bare window measured in the same run, so that a busy machine
moves both sides alike. The benchmarks of bench/ run first and add their own rows. Exits with 1 when a bar is
missed, and with 2 when a program could not be run at all.

Usage: bench/whole_app.py BUILD_FOLDER
"""

import json
import os
import resource
import select
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TRIPS = 200
SETTLED_TRIP = 10
STILL_SECONDS = 5
STARTS = 15
REAL_TIME_STARTS = 3
REDRAWS = 30
REDRAW_ROUNDS = 5
COMMAND_SECONDS = 120

ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


class Table:
    def __init__(self):
        self.rows = []

    def add(self, measure, figure, bar="", met=None):
        self.rows.append((measure, figure, bar, {None: "", True: "met", False: "MISSED"}[met]))

    def missed(self):
        return any(row[3] == "MISSED" for row in self.rows)

    def print(self):
        header = ("Measure", "Figure", "Bar", "Met")
        widths = [max(len(str(row[column])) for row in [header, *self.rows]) for column in range(4)]
        line = lambda row: "  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip()
        print(line(header))
        print("  ".join("-" * width for width in widths))
        for row in self.rows:
            print(line(row))


def peak_kib(process):
    """Waits for the process and gives its peak resident memory."""
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return usage.ru_maxrss


def resident_kib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Driven:
    """`lodge-drive`, started at once, with the moment it was started."""

    def __init__(self, programs, options=()):
        self.started = time.monotonic()
        self.process = subprocess.Popen([programs / "lodge-drive", *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=ENVIRONMENT,
                                        text=True)

    def run(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], COMMAND_SECONDS)
        if not ready:
            raise RuntimeError(f"lodge-drive did not answer '{command}'")
        reply = json.loads(self.process.stdout.readline() or "{}")
        if not reply.get("ok"):
            raise RuntimeError(f"'{command}' failed: {reply.get('error', reply)}")
        return reply

    def since_start(self, command):
        self.run(command)
        return time.monotonic() - self.started

    def quit(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.stdout.read()
        return peak_kib(self.process)


def floor_start(build):
    """One start of the floor: its first frame in seconds, its frame in milliseconds, and its peak memory in KiB."""
    started = time.monotonic()
    process = subprocess.Popen([build / "bench" / "floor_window", "120"], stdout=subprocess.PIPE, env=ENVIRONMENT,
                               text=True)
    first = frame = None
    for line in process.stdout:
        stage = json.loads(line)
        if stage["stage"] == "first frame":
            first = time.monotonic() - started
        elif stage["stage"] == "frames":
            frame = stage["ms"]
    peak = peak_kib(process)
    if process.returncode != 0 or first is None or frame is None:
        raise RuntimeError("the floor's window did not open")
    return first, frame, peak


def benchmarks(build):
    """Runs the benchmark programs and gives their results by name."""
    results = {}
    programs = sorted((build / "bench").glob("*_bench"))
    for program in programs:
        with tempfile.NamedTemporaryFile(suffix=".json") as out:
            finished = subprocess.run([program, "--benchmark_min_time=0.2", f"--benchmark_out={out.name}",
                                       "--benchmark_out_format=json"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                      env=ENVIRONMENT)
            if finished.returncode != 0:
                results[program.name] = None
                continue
            for entry in json.loads(Path(out.name).read_text())["benchmarks"]:
                if entry.get("run_type") == "iteration":
                    results[f"{program.name}/{entry['name']}"] = entry
    return results


def add_benchmark_rows(table, results):
    milliseconds = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for name, entry in results.items():
        if entry is None:
            table.add(name, "failed", "runs", False)
            continue
        figure = entry["real_time"] * milliseconds[entry["time_unit"]]
        table.add(name, f"{figure:.4g} ms" + (f", {entry['allocations']:.3g} allocations"
                                                if "allocations" in entry else ""))

    timed = "/process_time/real_time"
    floor_in_process = results.get(f"runtime_bench/BareWindow{timed}")
    for name, screen in [("RedrawShelf", "shelf"), ("RedrawBusyScreen", "lobby")]:
        entry = results.get(f"runtime_bench/{name}{timed}")
        if entry and floor_in_process:
            ratio = entry["real_time"] / floor_in_process["real_time"]
            table.add(f"full redraw of a {screen} like the app's", f"{ratio:.2f}x the floor's frame", "<= 3x",
                      ratio <= 3)
    still = results.get("runtime_bench/StillScreen")
    if still:
        table.add("a still screen: pictures drawn a frame", f"{still['pictures']:.3g}", "0", still["pictures"] == 0)
        table.add("a still screen: allocations a frame", f"{still['allocations']:.3g}", "0",
                  still["allocations"] == 0)


def app_start(programs, real_time=False):
    """One start of the app: to its first frame and to a usable shelf, in seconds, and its peak memory on the
    shelf in KiB. Its frames run as fast as they can, which passes over the splash's and the curtain's fixed
    times and leaves the app's own work; in real time they keep to the wall clock as the window's do."""
    app = Driven(programs, ["--real-time"] if real_time else [])
    # The first picture, as the floor's, without reading it back or encoding it.
    first = app.since_start("draw")
    shelf = app.since_start("hover MyApps/zephyr")
    app.run("advance 1")
    return first, shelf, app.quit()


def start_figures(build, programs):
    """The medians of starts of the floor and of the app, taken in turn so that both meet the same moments of
    a busy machine: each one's first frame, the app's usable shelf and the floor's frame, and the peaks; and the
    usable shelf of a few starts in real time."""
    floors, apps = [], []
    for _ in range(STARTS):
        floors.append(floor_start(build))
        apps.append(app_start(programs))
    real_time = [app_start(programs, real_time=True) for _ in range(REAL_TIME_STARTS)]
    median = lambda starts, index: statistics.median(start[index] for start in starts)
    return {"floor first": median(floors, 0), "floor frame": median(floors, 1),
            "floor peak": max(start[2] for start in floors), "first": median(apps, 0), "shelf": median(apps, 1),
            "peak": max(start[2] for start in apps), "real-time shelf": median(real_time, 1)}


def live_redraw(build, programs, options, commands):
    """The moving and the resting redraws of the screen that the commands lead to, each round held against the
    floor's frame measured just before it, so that both meet the same moments of a busy machine: for each round,
    the two ratios and the moving redraw's milliseconds."""
    app = Driven(programs, options)
    try:
        for command in commands:
            app.run(command)
        rounds = []
        for _ in range(REDRAW_ROUNDS):
            floor_frame = floor_start(build)[1]
            redraw = app.run(f"redraw {REDRAWS}")
            rounds.append((redraw["ms"] / floor_frame, redraw["restingMs"] / floor_frame, redraw["ms"]))
        return rounds
    finally:
        app.quit()


def add_redraw_rows(table, screen, rounds):
    median = lambda index: statistics.median(round_[index] for round_ in rounds)
    spread = lambda index: f"{min(r[index] for r in rounds):.2f} to {max(r[index] for r in rounds):.2f}"
    ratio = median(0)
    table.add(f"full redraw of the live {screen}",
              f"{ratio:.2f}x the floor's frame ({spread(0)} in {len(rounds)} rounds; {median(2):.1f} ms)", "<= 3x",
              ratio <= 3)
    table.add("  the same, at rest, with smooth edges", f"{median(1):.2f}x ({spread(1)})")


def still_share(programs):
    """The share of a core that the real window takes on a shelf that nobody touches."""
    with tempfile.TemporaryDirectory() as data:
        process = subprocess.Popen([programs / "lodge", "--data-dir", data], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, env=ENVIRONMENT)
        try:
            time.sleep(8)  # the splash, then the shelf settles
            if process.poll() is not None:
                raise RuntimeError("lodge ended by itself")
            spent, started = cpu_seconds(process.pid), time.monotonic()
            time.sleep(STILL_SECONDS)
            return (cpu_seconds(process.pid) - spent) / (time.monotonic() - started)
        finally:
            process.terminate()
            process.wait()


# Each companion on the shelf of apps: its box, a text of its first screen, and its way back to the shelf.
COMPANIONS = [
    ("zephyr", "Which Reach do you fly?", "Header/ToShelf"),
    ("barrow", "Deal a board", "Game Lodge"),
    ("barrowadrift", "Deal a board", "Game Lodge"),
    ("barrowcrypts", "Play the campaign", "Game Lodge"),
    ("tmd", "Aces calculator", "Game Lodge"),
]


def trips(programs):
    """Resident memory (VmRSS) after the settled trip and after the last, each trip from the shelf into the
    next companion and back."""
    app = Driven(programs)
    try:
        app.run(f"hover MyApps/{COMPANIONS[0][0]}")
        settled = None
        for trip in range(1, TRIPS + 1):
            box, first_screen, way_back = COMPANIONS[(trip - 1) % len(COMPANIONS)]
            app.run(f"click MyApps/{box}")
            app.run("click Open")
            app.run(f"wait {first_screen}")
            app.run(f"click {way_back}")
            app.run(f"hover MyApps/{COMPANIONS[trip % len(COMPANIONS)][0]}")
            if trip == SETTLED_TRIP:
                settled = resident_kib(app.process.pid)
        return settled, resident_kib(app.process.pid)
    finally:
        app.quit()


def main():
    build = Path(sys.argv[1]).resolve()
    programs = build / "bin"
    table = Table()
    begun = time.monotonic()

    starts = start_figures(build, programs)
    floor_first, floor_frame, floor_peak = starts["floor first"], starts["floor frame"], starts["floor peak"]
    table.add("floor: start to first frame", f"{floor_first * 1e3:.0f} ms")
    table.add("floor: frame", f"{floor_frame:.2f} ms")
    table.add("floor: peak memory", f"{floor_peak / 1024:.0f} MiB")

    add_benchmark_rows(table, benchmarks(build))

    first, shelf, peak = starts["first"], starts["shelf"], starts["peak"]
    table.add("start to first frame", f"{first / floor_first:.2f}x the floor's ({first * 1e3:.0f} ms)", "<= 1.5x",
              first <= 1.5 * floor_first)
    table.add("start to a usable shelf (app time of the splash skipped)",
              f"{shelf / floor_first:.2f}x the floor's first frame ({shelf * 1e3:.0f} ms)", "<= 3x",
              shelf <= 3 * floor_first)
    table.add("  the same in real time: the 2 s splash, the curtain and the work",
              f"{starts['real-time shelf'] * 1e3:.0f} ms")
    table.add("peak memory on the shelf", f"{peak / floor_peak:.2f}x the floor's ({peak / 1024:.0f} MiB)",
              "<= 2x", peak <= 2 * floor_peak)

    add_redraw_rows(table, "shelf", live_redraw(build, programs, [], ["hover MyApps/zephyr", "advance 1"]))
    try:
        add_redraw_rows(table, "lobby (signed out)",
                        live_redraw(build, programs, ["--scene", "Lobby"], ["wait Lobby", "advance 1"]))
        add_redraw_rows(table, "companion board (Barrow's board generator)",
                        live_redraw(build, programs, ["--scene", "Preview"],
                                    ["screen barrow/BoardGenerator", "advance 1"]))
    except RuntimeError as error:
        table.add("full redraw of the live lobby and a companion board", f"not measured: {error}", "<= 3x", False)

    share = still_share(programs)
    table.add("a still shelf in the real window: CPU", f"{share * 100:.1f}% of a core", "< 3%", share < 0.03)

    try:
        settled, last = trips(programs)
        growth = (last - settled) / settled
        table.add(f"{TRIPS} trips between shelf and companions: growth of VmRSS after trip {SETTLED_TRIP}",
                  f"{growth * 100:+.1f}% ({settled // 1024} to {last // 1024} MiB)", "< 5%", growth < 0.05)
    except RuntimeError as error:
        table.add(f"{TRIPS} trips between shelf and companions", f"not measured: {error}", "< 5%", False)

    table.add("the whole run", f"{time.monotonic() - begun:.0f} s", "< 300 s", time.monotonic() - begun < 300)
    table.print()
    return 1 if table.missed() else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (RuntimeError, OSError) as error:
        print(f"bench: {error}", file=sys.stderr)
        sys.exit(2)
