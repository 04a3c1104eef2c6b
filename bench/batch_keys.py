#!/usr/bin/env python3
"""Keys per second and peak memory of the batch mode, through the real binary.

    bench/batch_keys.py ZELTO [RUNS]

Writes scripts of one million keys, ten million keys and the largest script
the batch mode accepts (64 MiB), in two mixes, and runs `ZELTO --batch` on
each RUNS times (the 64 MiB scripts once), the script given as a file on
standard input. Prints for each the best wall time, the keys per second after
the start-up (the time of a one-key script taken off) and the peak resident
memory, also less the script's own size and less the one-key run's memory.
GNU time (Debian's "time") measures each run; its "%e" has a resolution of
10 ms, so the one-million-key figures are rough.

The mixes: "typing" enters and adds vectors (digits, ";", "+", "=", "c"),
what a script that feeds numbers through the calculator mostly does;
"session" is the benchmark session of the key interpreter (sums, scaling,
products, fractions, corrections, the sign, parentheses), where the
calculator's own work (formatting every result with "%0.10f") dominates.
A key is one action: a typed key, a [CAPTION] click or a {...} key; blanks
and line ends between them are not counted.
"""
import os
import subprocess
import sys
import tempfile
import time

MAX_SCRIPT = 64 << 20
MIXES = {
    "typing": "12;345;6789+98;7;65=c 3;4;5-1;2;3=c ",
    "session": "1;2;3+4;5;6=c12.5;7;0.25*;2=c1;0;0k0;1;0=c3a1a2;4;5-1;1;1=c1;2;3s4;5;6="
               "c10;10;10-(1;2;3+1;1;1)=c99{Backspace}{Backspace}7_;8;9/;3=c3;4xc ",
}


def keys_in(unit):
    """Actions in one repetition of a mix: braces count once, blanks not at all."""
    keys, i = 0, 0
    while i < len(unit):
        if unit[i] == "{":
            i = unit.index("}", i)
            keys += 1
        elif not unit[i].isspace():
            keys += 1
        i += 1
    return keys


def run(zelto, path):
    """Wall time in seconds and peak resident memory in bytes of one run.

    GNU time starts the program: a child forked from this Python process would
    count Python's own memory at the fork as its peak."""
    with open(path, "rb") as script:
        result = subprocess.run(["/usr/bin/time", "-f", "%e %M", zelto, "--batch"], stdin=script,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit("%s exited with %d on %s: %s" % (zelto, result.returncode, path, result.stderr))
    elapsed, peak = result.stderr.split()[-2:]
    return float(elapsed), int(peak) * 1024


def main():
    zelto = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.TemporaryDirectory() as folder:
        one = os.path.join(folder, "one")
        with open(one, "w") as f:
            f.write("1")
        base_time, base_memory = min(run(zelto, one) for _ in range(runs))
        print("one key: %.1f ms, %.1f MiB resident" % (base_time * 1e3, base_memory / 2**20))
        print("%-8s %10s %10s %9s %12s %10s %13s %13s" % ("mix", "keys", "script MiB", "time s", "keys/s",
                                                         "peak MiB", "peak-script", "peak-script-1"))
        for mix, unit in MIXES.items():
            per_unit = keys_in(unit)
            for target in (10**6, 10**7, None):
                repeats = MAX_SCRIPT // len(unit) if target is None else -(-target // per_unit)
                path = os.path.join(folder, mix)
                with open(path, "w") as f:
                    for done in range(0, repeats, 10000):
                        f.write(unit * min(10000, repeats - done))
                size = os.path.getsize(path)
                keys = per_unit * repeats
                results = [run(zelto, path) for _ in range(1 if target is None else runs)]
                elapsed = min(r[0] for r in results)
                peak = max(r[1] for r in results)
                print("%-8s %10d %10.1f %9.3f %12.3g %10.1f %13.1f %13.1f" % (
                    mix, keys, size / 2**20, elapsed, keys / max(elapsed - base_time, 1e-9), peak / 2**20,
                    (peak - size) / 2**20, (peak - size - base_memory) / 2**20))


if __name__ == "__main__":
    main()
