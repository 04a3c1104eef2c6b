#!/usr/bin/env python3
"""Lists the functions of the window's program that the window's start runs.

    scripts/start-order.py BUILD/src/batch/zelto-window > src/shell/start-order.txt

Runs the window under valgrind's callgrind on a private Xvfb (xvfb-run) with
XDG folders of its own (a kept history of one entry), closes it with SIGTERM (as a logout does) once it has
settled, and writes the sections of the functions it ran in the window
program, in the order first run: the link lays them out together (gold's
--section-ordering-file), so the start touches a few pages of the program
instead of nearly all of them. A function missing from the list still works;
it only lies among the rest. Run it again after a large change to the start
and commit the result; bench/README.md says how much it saves.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

SETTLE_SECONDS = 20
PROGRAM = "/zelto-window"
FLUSH = "_ZN13QBackingStore5flush*"


def run_under_callgrind(program, out):
    with tempfile.TemporaryDirectory() as home:
        # A kept history, as most starts find one.
        os.makedirs(home + "/state/zelto", mode=0o700)
        with open(home + "/state/zelto/history", "w") as f:
            f.write("zelto history 1\n5 7 9\t(1 ; 2 ; 3) + (4 ; 5 ; 6)\n")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
                   XDG_STATE_HOME=home + "/state", QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
        # A profile is written at every flush of a frame (out.1 is the first
        # frame's), and the rest at the end (out).
        command = ["xvfb-run", "-a", "timeout", "-s", "TERM", str(SETTLE_SECONDS), "valgrind", "--tool=callgrind",
                   "--demangle=no", "--dump-after=" + FLUSH, "--callgrind-out-file=" + out, program]
        subprocess.run(command, env=env, cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def profiles_in_order(out):
    """The first frame's profile, each later frame's, then the end's."""
    frames = sorted((int(name.rsplit(".", 1)[1]), name) for name in glob.glob(out + ".*")
                    if name.rsplit(".", 1)[1].isdigit())
    return [name for _, name in frames] + ([out] if os.path.exists(out) else [])


def functions_run(profiles):
    """The functions of the program in the order callgrind first names them:
    those of the first frame first, so that the first frame maps as few of
    the program's pages as can be, then those run later."""
    names, seen = [], set()
    for profile in profiles:
        names += functions_in(profile, seen)
    return names


def functions_in(profile, seen):
    objects, functions, names = {}, {}, []
    current = None
    entry = re.compile(r"(c?ob|c?fn)=\((\d+)\)(?: (.*))?")
    with open(profile, errors="replace") as f:
        for line in f:
            m = entry.match(line)
            if not m:
                continue
            kind, number, name = m.groups()
            if kind in ("ob", "cob"):
                if name:
                    objects[number] = name
                if kind == "ob":
                    current = objects.get(number, "")
                continue
            if name:
                functions[number] = name
            if kind == "fn" and current.endswith(PROGRAM):
                name = functions[number]
                # Callgrind's own names ("(below main)") are no functions.
                if not name.startswith(("0x", "(")) and name not in seen:
                    seen.add(name)
                    names.append(name)
    return names


def sections(name):
    # A complete-object constructor or destructor (C1, D1) is an alias of the
    # base-object one (C2, D2), whose section holds the code.
    variants = [name] + [name.replace(a, b) for a, b in (("C1E", "C2E"), ("D1E", "D2E"), ("C1I", "C2I")) if a in name]
    found = []
    for v in variants:
        found.append(".text." + v)
        if v.startswith("_GLOBAL__"):
            found.append(".text.startup." + v)
    return found


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with tempfile.TemporaryDirectory() as scratch:
        profile = os.path.join(scratch, "callgrind.out")
        run_under_callgrind(os.path.abspath(sys.argv[1]), profile)
        profiles = profiles_in_order(profile)
        if not profiles:
            raise SystemExit("callgrind wrote no profile")
        names = functions_run(profiles)
    if len(names) < 20:
        raise SystemExit("only %d functions of %s ran: did the window start?" % (len(names), PROGRAM))
    lines = [s for n in names for s in sections(n)]
    # Every other function after them: what the start runs then lies at the
    # front of the code, beside the call table that the start reads anyway.
    lines.append(".text.*")
    # The compiled-in resources (help pages, translations), read long after
    # the start if at all, go last, away from what the start reads.
    lines.append(".rodata._ZL16qt_resource_data")
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
