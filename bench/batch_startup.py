#!/usr/bin/env python3
"""The batch mode's start beside bc's, as a small command-line tool.

    bench/batch_startup.py ZELTO [ROUNDS] [--before OLD_ZELTO]

Runs, in interleaved rounds (the order turning every round), a batch run
without a picture (1;2;3+4;5;6= on standard input), bc adding the same
vectors (1+4;2+5;3+6), a batch run that draws a picture (the vector to the
clipboard as a bitmap, which loads Qt), and one that also writes it out as PNG
(--picture-out). With --before, an older zelto (for example one built from an
earlier commit) does the two picture runs beside it. Each run is timed from
spawn to exit; prints the medians and their ratios.
"""
import os
import shutil
import statistics
import sys
import tempfile
import time

SUM = b"1;2;3+4;5;6=\n"
BC_SUM = b"1+4;2+5;3+6\n"
PICTURE = b"1;2;3+4;5;6={507}\n"


def timed(argv, stdin_path, cwd):
    """Wall time of one run, stdin from the file, output discarded."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    stdin = os.open(stdin_path, os.O_RDONLY)
    try:
        actions = [(os.POSIX_SPAWN_DUP2, stdin, 0), (os.POSIX_SPAWN_DUP2, devnull, 1),
                   (os.POSIX_SPAWN_DUP2, devnull, 2)]
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, dict(os.environ, PWD=cwd), file_actions=actions)
        _, status = os.waitpid(pid, 0)
        elapsed = time.perf_counter() - start
    finally:
        os.close(devnull)
        os.close(stdin)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit("%s failed (status %d)" % (" ".join(argv), os.waitstatus_to_exitcode(status)))
    return elapsed


def main():
    args = sys.argv[1:]
    before = None
    if "--before" in args:
        i = args.index("--before")
        before = os.path.abspath(args[i + 1])
        del args[i:i + 2]
    if not args:
        raise SystemExit(__doc__)
    zelto = os.path.abspath(args[0])
    rounds = int(args[1]) if len(args) > 1 else 101
    bc = shutil.which("bc")
    if not bc:
        raise SystemExit("bc is not installed (apt-get install bc)")
    with tempfile.TemporaryDirectory() as cwd:
        os.chdir(cwd)  # no zelto.ini or list file here
        files = {}
        for name, data in (("sum", SUM), ("bc", BC_SUM), ("picture", PICTURE)):
            files[name] = os.path.join(cwd, name + ".txt")
            with open(files[name], "wb") as f:
                f.write(data)
        png = os.path.join(cwd, "picture.png")
        runs = {
            "zelto batch": ([zelto, "--batch"], files["sum"]),
            "bc": ([bc, "-q"], files["bc"]),
            "zelto picture": ([zelto, "--batch"], files["picture"]),
            "zelto picture out": ([zelto, "--batch", "--picture-out", png], files["picture"]),
        }
        if before:
            runs["before picture"] = ([before, "--batch"], files["picture"])
            runs["before picture out"] = ([before, "--batch", "--picture-out", png], files["picture"])
        for argv, stdin in runs.values():  # warms the caches
            timed(argv, stdin, cwd)
        times = {name: [] for name in runs}
        names = list(runs)
        for r in range(rounds):
            order = names if r % 2 == 0 else names[::-1]
            for name in order:
                times[name].append(timed(runs[name][0], runs[name][1], cwd))
    median = {name: statistics.median(t) * 1000 for name, t in times.items()}
    print("rounds: %d, interleaved; medians" % rounds)
    print("batch run, no picture:   zelto %.2f ms, bc %.2f ms, ratio %.2f (target 1.5)"
          % (median["zelto batch"], median["bc"], median["zelto batch"] / median["bc"]))
    for name, label in (("picture", "batch run with picture: "), ("picture out", "... and --picture-out: ")):
        if before:
            print("%s zelto %.2f ms, before %.2f ms, ratio %.2f (target 1.0)"
                  % (label, median["zelto " + name], median["before " + name],
                     median["zelto " + name] / median["before " + name]))
        else:
            print("%s zelto %.2f ms" % (label, median["zelto " + name]))


if __name__ == "__main__":
    main()
