#!/usr/bin/env python3
"""Holds the program's work to a committed baseline, counted in instructions.

    bench/instruction_gate.py BUILD            compare with bench/instructions.txt
    bench/instruction_gate.py BUILD --write    measure and rewrite that file

Wall time on a shared machine varies by 20 % and more; the instructions a
fixed workload executes, counted by valgrind's callgrind, vary by a few
tenths of a percent. Three workloads, run side by side:

  list-file       the list-file key over a file of 1 000 000 records (the
                  record mix of bench/list_file_floor.cpp), in the batch mode
  keys-typing     1 000 000 keys of the "typing" mix of bench/batch_keys.py
  keys-session    1 000 000 keys of its "session" mix
  window-start    the window from its start to its first frame, offscreen
                  (the instructions up to the end of the first backing-store
                  flush; the rest of the run is not counted)

A workload more than 3 % above its baseline fails and names the figure.
--write records the figures measured now: run it when a change made the
program cheaper, and commit the file; a figure that goes up is a commit that
says why. The figures belong to the build type ./test.sh builds
(RelWithDebInfo) and to this machine's compiler and libraries.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BASELINE = os.path.join(HERE, "instructions.txt")
TOLERANCE = 0.03
KEYS = 1_000_000
RECORDS = 1_000_000

# The mixes of bench/batch_keys.py, read from it so that both measure the same.
sys.path.insert(0, HERE)
from batch_keys import MIXES, keys_in  # noqa: E402

RECORD_KINDS = ["5 1 100\n", "4.25 2\n", "3.5 1 -250.50\n", "0.75 3 1200\n",
                "6 1 12.5\n", "2 2 0\n", "-1.5 1 300\n", "1.125 1 99.99\n"]


def environment(folder):
    """Empty XDG folders: no kept history or settings of the machine's user count."""
    home = os.path.join(folder, "home")
    for sub in ("config", "data", "state", "cache"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    return dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
                XDG_STATE_HOME=home + "/state", XDG_CACHE_HOME=home + "/cache", LANG="C.UTF-8",
                LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")


def callgrind(extra=()):
    return ["valgrind", "--tool=callgrind", "--trace-children=yes"] + list(extra)


class Batch:
    """A batch run of a script on standard input, counted to its end."""

    def __init__(self, name, zelto, script, files=None):
        self.name, self.zelto, self.script, self.files = name, zelto, script, files or {}

    def start(self, folder):
        self.folder = os.path.join(folder, self.name)
        env = environment(self.folder)
        for file_name, write in self.files.items():
            with open(os.path.join(self.folder, file_name), "w") as f:
                write(f)
        script = os.path.join(self.folder, "script")
        with open(script, "w") as f:
            self.script(f)
        self.out = os.path.join(self.folder, "callgrind.out")
        with open(script, "rb") as stdin:
            self.process = subprocess.Popen(
                callgrind(["--callgrind-out-file=" + self.out]) + [self.zelto, "--batch"], stdin=stdin,
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=self.folder, env=env)

    def finish(self):
        _, err = self.process.communicate()
        if self.process.returncode != 0:
            raise SystemExit("%s: the run failed (%d): %s" % (
                self.name, self.process.returncode, err[-2000:].decode(errors="replace")))
        return read_total(self.out)


class WindowStart:
    """The window until its first frame is flushed; then it is ended."""

    def __init__(self, zelto):
        self.name, self.zelto = "window-start", zelto

    def start(self, folder):
        self.folder = os.path.join(folder, self.name)
        env = environment(self.folder)
        # The program replaces itself with the window's own; %p names both
        # alike, and the first dump (".1") is the window's at its first frame.
        self.pattern = os.path.join(self.folder, "callgrind.out")
        self.process = subprocess.Popen(
            callgrind(["--dump-after=QBackingStore::flush*", "--callgrind-out-file=" + self.pattern + ".%p"])
            + [self.zelto], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=self.folder, env=env)

    def finish(self):
        dump = "%s.%d.1" % (self.pattern, self.process.pid)
        deadline = time.monotonic() + 300
        while not os.path.exists(dump):
            if self.process.poll() is not None:
                raise SystemExit("%s: the window ended before its first frame" % self.name)
            if time.monotonic() > deadline:
                self.process.kill()
                raise SystemExit("%s: no first frame within 300 s" % self.name)
            time.sleep(0.05)
        # The dump is complete once its totals line is written.
        while read_total(dump, missing_ok=True) is None:
            time.sleep(0.05)
        self.process.terminate()
        self.process.wait()
        return read_total(dump)


def read_total(path, missing_ok=False):
    try:
        with open(path, errors="replace") as f:
            for line in f:
                if line.startswith("totals:") or line.startswith("summary:"):
                    return int(line.split()[1])
    except FileNotFoundError:
        if not missing_ok:
            raise
    if missing_ok:
        return None
    raise SystemExit("%s: callgrind wrote no totals" % path)


def workloads(build):
    zelto = os.path.join(os.path.abspath(build), "src", "batch", "zelto")
    if not os.access(zelto, os.X_OK):
        raise SystemExit("no program at %s" % zelto)

    def list_file(f):
        f.write("# savings plan\nK0 = 1000\n")
        block = "".join(RECORD_KINDS) * 1000
        for _ in range(RECORDS // (len(RECORD_KINDS) * 1000)):
            f.write(block)

    def keys(unit):
        def write(f):
            repeats = -(-KEYS // keys_in(unit))
            f.write(unit * repeats)
        return write

    loads = [Batch("list-file", zelto, lambda f: f.write("1000l"), {"vlist.dat": list_file})]
    loads += [Batch("keys-" + mix, zelto, keys(unit)) for mix, unit in MIXES.items()]
    loads.append(WindowStart(zelto))
    return loads


def read_baseline():
    figures = {}
    with open(BASELINE) as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if len(line) == 2:
                figures[line[0]] = int(line[1])
    return figures


def write_baseline(measured):
    text = ("# Instructions of bench/instruction_gate.py's workloads (callgrind, the\n"
            "# RelWithDebInfo build ./test.sh makes). Rewritten by\n"
            "#   bench/instruction_gate.py build --write\n")
    text += "".join("%s %d\n" % item for item in measured.items())
    temporary = BASELINE + ".new"
    with open(temporary, "w") as f:
        f.write(text)
    os.replace(temporary, BASELINE)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    write = "--write" in sys.argv[1:]
    if len(args) != 1:
        raise SystemExit(__doc__)
    loads = workloads(args[0])
    with tempfile.TemporaryDirectory() as folder:
        for load in loads:
            load.start(folder)
        measured = {load.name: load.finish() for load in loads}
    if write:
        old = read_baseline() if os.path.exists(BASELINE) else {}
        write_baseline(measured)
        for name, figure in measured.items():
            note = ""
            if name in old:
                note = " (was %d, %+.2f %%)" % (old[name], 100.0 * (figure / old[name] - 1))
                if figure > old[name]:
                    note += ": higher, say why in the commit"
            print("%-13s %12d%s" % (name, figure, note))
        return
    baseline = read_baseline()
    failed = False
    for name, figure in measured.items():
        if name not in baseline:
            print("%-13s %12d instructions, no baseline" % (name, figure))
            failed = True
            continue
        change = figure / baseline[name] - 1
        verdict = "ok"
        if change > TOLERANCE:
            verdict = "FAILS: %+.1f %% above the baseline (at most %+.0f %%)" % (100 * change, 100 * TOLERANCE)
            failed = True
        print("%-13s %12d instructions, baseline %12d, %+.2f %%: %s" % (
            name, figure, baseline[name], 100 * change, verdict))
    if failed:
        raise SystemExit("instruction gate failed; a cheaper program rewrites the baseline with: "
                         "bench/instruction_gate.py %s --write" % args[0])


if __name__ == "__main__":
    main()
