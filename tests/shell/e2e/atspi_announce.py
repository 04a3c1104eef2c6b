#!/usr/bin/python3
"""Listens on AT-SPI, as a screen reader does, for what the calculator announces.

usage: atspi_announce.py   (with the fresh window focused)
Types the keys of each stage below with xdotool and collects the notifications
that start showing meanwhile: a reader speaks those at once, wherever the focus
is. Prints one line per check; exits 1 when one fails.
"""
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

# The keys of each stage and the words announced meanwhile, in order: every
# computation once, an equal result again, nothing for keys that compute
# nothing, and an error as no result.
STAGES = [
    ("a scalar product", ["type", "--delay", "40", "1;2;3s4;5;6="], ["32"]),
    ("the same result again", ["type", "--delay", "40", "c1;2;3s4;5;6="], ["32"]),
    ("Enter", ["type", "--delay", "40", "c1+2"], []),
    ("after Enter", ["key", "--clearmodifiers", "Return"], ["(3 ; 0 ; 0)"]),
    ("keys that compute nothing", ["type", "--delay", "40", "c7+"], []),
    ("a division by zero", ["type", "--delay", "40", "c1/;0="], ["Error: no result"]),
]

heard = []
lock = threading.Lock()


hidden = []


def on_showing(event):
    # Orca speaks a notification at every change of its showing, so one that
    # stopped showing would be heard again.
    try:
        if event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        words = event.source.name
    except Exception:  # an object that went away meanwhile
        return
    with lock:
        (heard if event.detail1 else hidden).append(words)


def wait_for(count):
    # A loaded machine delivers late: wait for what must come, then a moment
    # more for anything that must not.
    for _ in range(50):
        with lock:
            if len(heard) >= count:
                break
        time.sleep(0.1)
    time.sleep(0.5)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def find(node, name):
    for child in node:
        if child is None:
            continue
        if child.name == name:
            return child
        found = find(child, name)
        if found is not None:
            return found
    return None


results = []


def drive():
    try:
        time.sleep(1)
        for stage, keys, expected in STAGES:
            with lock:
                before = len(heard)
            subprocess.run(["xdotool", *keys], check=True)
            wait_for(before + len(expected))
            with lock:
                got = heard[before:]
            results.append((stage, expected, got))
    finally:
        GLib.idle_add(pyatspi.Registry.stop)


def main():
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    # As a reader does: its cache of names then follows their changes.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
    threading.Thread(target=drive, daemon=True).start()
    pyatspi.Registry.start()
    failures = 0
    for stage, expected, got in results:
        if got == expected:
            print(f"ok: {stage}: announced {expected!r}")
        else:
            print(f"FAIL: {stage}: expected {expected!r} announced, got {got!r}")
            failures += 1
    if hidden:
        print(f"FAIL: notifications stopped showing, and would be spoken again: {hidden!r}")
        failures += 1
    else:
        print("ok: no notification stopped showing")
    if len(results) != len(STAGES):
        print("FAIL: not every stage ran")
        failures += 1
    # While the field shows Error the result says there is none.
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name.lower() == "zelto"), None)
    result = find(app, "result") if app is not None else None
    got = text_of(result) if result is not None else None
    if got == "none":
        print("ok: in the error state the result reads 'none'")
    else:
        print(f"FAIL: in the error state the result reads {got!r}, not 'none'")
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
