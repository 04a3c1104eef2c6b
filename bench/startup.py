#!/usr/bin/env python3
"""Time from starting a program to its first painted frame, under Xvfb.

    bench/startup.py ZELTO MINIMAL_WINDOW [RUNS] [--before OLD_ZELTO]

Starts a private Xvfb (its screen kept in a file, so polling it is cheap:
0.7 ms a look), then runs zelto and the minimal Qt window (40 buttons,
bench/minimal_window.cpp) in turn, RUNS times each, interleaved. A frame
counts as painted once the screen shows at least MIN_BLUE pure blue pixels:
zelto's background and the minimal window's ground are both that blue. After
the first frame the resident memory (VmRSS) is read from /proc. With
--before, an older zelto (built from an earlier commit) runs in the same
rounds. Prints the medians and their ratios.
"""
import mmap
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time

SCREEN = (640, 480)
MIN_BLUE = 2000
TIME_OUT = 20.0


def start_xvfb(fbdir):
    """An Xvfb whose screen is an XWD file in fbdir, read without a round trip to the server."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % SCREEN,
                             "-fbdir", fbdir, "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = ":" + f.readline().strip()
    return xvfb, display


SCREEN_FILE = None


# Every ROW_STEP-th row of the screen is looked at, so that one look takes
# some 0.7 ms: reading and counting the whole 640x480 screen took 6 ms, which
# made every first frame up to 6 ms late and the medians jump by a look.
ROW_STEP = 8


def blue_pixels(display):
    """Pure blue pixels on the screen (estimated from every ROW_STEP-th row), from the frame buffer file."""
    with open(SCREEN_FILE, "rb") as f:
        try:
            screen = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
        except ValueError:  # not written yet
            return 0
    with screen:
        if len(screen) < 100:
            return 0
        header = struct.unpack(">25I", screen[:100])
        header_size, width, height = header[0], header[4], header[5]
        bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
        if bits_per_pixel != 32:
            raise SystemExit("expected a 32-bit screen, got %d bits" % bits_per_pixel)
        pixels = header_size + 12 * ncolors
        if len(screen) < pixels + bytes_per_line * height:
            return 0
        count = 0
        for y in range(0, height, ROW_STEP):
            # Little-endian BGRX as Xvfb writes it: pure blue is ff 00 00 xx.
            row = screen[pixels + y * bytes_per_line:pixels + (y + 1) * bytes_per_line]
            count += row.count(b"\xff\x00\x00\x00") + row.count(b"\xff\x00\x00\xff")
        return count * ROW_STEP


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    """CPU time of every thread so far, from the scheduler's own count (nanoseconds)."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e9


def first_frame(command, display, cwd):
    # Both start as on a new account: no kept history, no remembered settings
    # (a history of the machine's own user would load hundreds of entries).
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=cwd, XDG_CONFIG_HOME=cwd + "/config",
               XDG_DATA_HOME=cwd + "/data", XDG_STATE_HOME=cwd + "/state", XDG_CACHE_HOME=cwd + "/cache")
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while blue_pixels(display) < MIN_BLUE:
            if process.poll() is not None:
                raise SystemExit("%s ended before its first frame" % command[0])
            if time.monotonic() - start > TIME_OUT:
                raise SystemExit("%s showed no frame within %g s" % (command[0], TIME_OUT))
        elapsed = time.monotonic() - start
        return elapsed, rss_kib(process.pid), cpu_seconds(process.pid)
    finally:
        process.terminate()
        process.wait()
        # The next run starts from an empty (black) screen.
        while blue_pixels(display) >= MIN_BLUE:
            time.sleep(0.01)


def main():
    args = sys.argv[1:]
    before = None
    if "--before" in args:
        i = args.index("--before")
        before = os.path.abspath(args[i + 1])
        del args[i:i + 2]
    if len(args) < 2:
        raise SystemExit(__doc__)
    zelto, minimal = os.path.abspath(args[0]), os.path.abspath(args[1])
    runs = int(args[2]) if len(args) > 2 else 9
    global SCREEN_FILE
    fbdir = tempfile.TemporaryDirectory()
    xvfb, display = start_xvfb(fbdir.name)
    SCREEN_FILE = os.path.join(fbdir.name, "Xvfb_screen0")
    programs = [("zelto", zelto), ("minimal", minimal)] + ([("before", before)] if before else [])
    times = {name: [] for name, _ in programs}
    memory = {name: [] for name, _ in programs}
    cpu = {name: [] for name, _ in programs}
    try:
        with tempfile.TemporaryDirectory() as cwd:
            first_frame([minimal], display, cwd)  # warms the caches (fonts, libraries)
            for i in range(runs):
                order = list(programs)
                if i % 2:
                    order.reverse()
                for name, program in order:
                    elapsed, rss, used = first_frame([program], display, cwd)
                    times[name].append(elapsed)
                    memory[name].append(rss)
                    cpu[name].append(used)
    finally:
        xvfb.terminate()
        xvfb.wait()
        fbdir.cleanup()
    t = {k: statistics.median(v) for k, v in times.items()}
    m = {k: statistics.median(v) for k, v in memory.items()}
    c = {k: statistics.median(v) for k, v in cpu.items()}
    print("runs: %d each, interleaved" % runs)
    # On a shared machine single starts spread by a third (the CPU time too);
    # the fastest of each is the start least disturbed.
    b = {k: min(v) for k, v in times.items()}
    bc = {k: min(v) for k, v in cpu.items()}
    print("fastest first frame: zelto %.1f ms, minimal Qt window %.1f ms, ratio %.2f; CPU %.1f / %.1f ms, ratio %.2f"
          % (b["zelto"] * 1000, b["minimal"] * 1000, b["zelto"] / b["minimal"], bc["zelto"] * 1000,
             bc["minimal"] * 1000, bc["zelto"] / bc["minimal"]))
    print("first painted frame: zelto %.1f ms, minimal Qt window %.1f ms, ratio %.2f"
          % (t["zelto"] * 1000, t["minimal"] * 1000, t["zelto"] / t["minimal"]))
    print("CPU to first frame:  zelto %.1f ms, minimal Qt window %.1f ms, ratio %.2f"
          % (c["zelto"] * 1000, c["minimal"] * 1000, c["zelto"] / c["minimal"]))
    print("resident memory:     zelto %.2f MiB, minimal Qt window %.2f MiB, ratio %.3f"
          % (m["zelto"] / 1024, m["minimal"] / 1024, m["zelto"] / m["minimal"]))
    if before:
        print("against before:      first frame %.1f ms, ratio %.2f; CPU %.1f ms, ratio %.2f; memory %.1f MiB, ratio %.2f"
              % (t["before"] * 1000, t["zelto"] / t["before"], c["before"] * 1000, c["zelto"] / c["before"],
                 m["before"] / 1024, m["zelto"] / m["before"]))


if __name__ == "__main__":
    main()
