#!/usr/bin/env python3
"""Stands in for zelto while the batch end-to-end table runs: runs the real
binary (ZELTO_REAL) and appends each batch run -- its script, letters,
clipboard text, the files of its working directory and what it printed -- as
one JSON line to ZELTO_RECORD, so that the page's zeltoBatch can run the same
scripts and be held against the same output."""
import base64
import json
import os
import subprocess
import sys

MAX_FILE_BYTES = 1 << 20


def b64(data):
    return base64.b64encode(data).decode("ascii")


def main():
    real = os.environ["ZELTO_REAL"]
    args = sys.argv[1:]
    if "--batch" not in args:
        os.execv(real, [real] + args)
    try:
        script = sys.stdin.buffer.read()
    except OSError:
        os.execv(real, [real] + args)

    letters, clipboard, picture, unusable = [], None, False, None
    i = 0
    while i < len(args):
        arg = args[i]
        if arg in ("--clipboard-in", "--picture-out", "--diagram-out") and i + 1 < len(args):
            # The page hands pictures and diagrams back as bytes, not files:
            # what it prints is held against the native run without them.
            if arg in ("--picture-out", "--diagram-out"):
                picture = True
            else:
                try:
                    with open(args[i + 1], "rb") as f:
                        clipboard = f.read()
                except OSError:
                    unusable = "clipboard file cannot be read"
            i += 2
            continue
        if arg in ("--clipboard-in", "--picture-out", "--diagram-out"):
            unusable = arg + " without its file"
        elif arg != "--batch":
            letters.append(arg)
        i += 1

    files = {}
    for name in sorted(os.listdir(".")):
        try:
            name.encode("utf-8")
        except UnicodeEncodeError:
            # The page names its files by text: bytes that are no UTF-8 are
            # a name only the native run can have.
            unusable = unusable or "working folder holds a file whose name is no UTF-8"
            continue
        if os.path.isfile(name) and os.path.getsize(name) <= MAX_FILE_BYTES:
            with open(name, "rb") as f:
                files[name] = b64(f.read())
        else:
            # The page's files are regular and small: a folder, a FIFO or a
            # huge file in its place is a case only the native run can have.
            unusable = unusable or "working folder holds " + name + ", not a small regular file"

    result = subprocess.run([real] + args, input=script, capture_output=True)
    sys.stdout.buffer.write(result.stdout)
    sys.stderr.buffer.write(result.stderr)
    record = {
        "script": b64(script), "args": letters, "files": files, "picture": picture,
        "clipboard": b64(clipboard) if clipboard is not None else None,
        "stdout": b64(result.stdout), "stderr": result.stderr.decode("utf-8", "replace"),
        "status": result.returncode, "unusable": unusable,
    }
    with open(os.environ["ZELTO_RECORD"], "a") as f:
        f.write(json.dumps(record) + "\n")
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
