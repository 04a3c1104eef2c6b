#!/usr/bin/python3
"""Reads the calculator's AT-SPI tree as a screen reader does and checks it.

usage: atspi_read.py   (with the fresh window focused)
Reads the tree, types the keys of each stage below with xdotool and reads it
again after each, on one connection to the accessibility bus. Prints one line per
check; exits 1 when one fails.
"""
import subprocess
import sys
import time

import pyatspi


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "zelto":
                return app
        time.sleep(0.1)
    return None


def walk(node, found):
    for child in node:
        if child is None:
            continue
        found.append(child)
        walk(child, found)
    return found


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def read(stage, expected):
    # A loaded machine may deliver the last keys late: read again for a while.
    for _ in range(30):
        try:
            lines, failures = read_once(stage, expected)
        except Exception as error:  # an object that went away while it was read
            lines, failures = [f"FAIL: reading the tree: {error!r}"], 1
        if failures == 0:
            break
        time.sleep(0.2)
    print("\n".join(lines), flush=True)
    return failures


def typed(text):
    return ["type", "--delay", "40", text]


ENTER = ["key", "--clearmodifiers", "Return"]

# The keys of each stage, then what the objects read afterwards. The result
# reads what the last computation gave: after Enter the new operand, while
# the fields read 0; keys that compute nothing leave it as it was.
STAGES = [
    ("before", [], {"component 1": "0", "component 2": "0", "component 3": "0", "operand": "none",
                    "pending operator": "none", "active field": "component 1"}),
    ("after", [typed("1;2;3+4;5;6="), ENTER, typed("5;7;9=")],
     {"component 1": "5", "component 2": "7", "component 3": "9",
      "operand": "(5 ; 7 ; 9)", "result": "(5 ; 7 ; 9)", "active field": "component 1"}),
    ("after Enter", [typed("c1+2"), ENTER],
     {"component 1": "0", "component 2": "0", "operand": "(3 ; 0 ; 0)", "result": "(3 ; 0 ; 0)"}),
    ("after a scalar product", [typed("c1;2;3s4;5;6=")],
     {"component 1": "0", "component 2": "32", "result": "32"}),
    ("after keys that compute nothing", [typed("c7+")],
     {"component 1": "0", "operand": "(7 ; 0 ; 0)", "result": "32"}),
]


def main():
    failures = 0
    for stage, keys, expected in STAGES:
        for k in keys:
            subprocess.run(["xdotool", *k], check=True)
            time.sleep(0.3)
        failures += read(stage, expected)
    return 1 if failures else 0


def read_once(stage, expected):
    lines = []
    app = find_app()
    if app is None:
        return ["FAIL: no application named zelto on the accessibility bus"], 1
    nodes = walk(app, [])
    by_name = {}
    for n in nodes:
        by_name.setdefault(n.name, []).append(n)
    failures = 0

    def check(what, expected, actual):
        nonlocal failures
        if expected == actual:
            lines.append(f"ok: {what}")
        else:
            lines.append(f"FAIL: {what}: expected {expected!r}, got {actual!r}")
            failures += 1

    buttons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check("forty keypad buttons", 40, len([b for b in buttons if b.description]))
    for name, description in [("scalar product", "key: s"), ("vector product", "key: k"),
                              ("length", "key: x"), ("clear", "keys: c or Escape"),
                              ("equals", "keys: = or Enter")]:
        node = next((b for b in buttons if b.name == name), None)
        check(f"button {name!r}", description, node.description if node else None)
    check("no field is read as its bare text", [], [n.name for n in nodes
                                                   if n.getRole() == pyatspi.ROLE_LABEL and n.name == "0"])
    for name, value in expected.items():
        node = by_name.get(name, [None])[0]
        check(f"{stage}: {name} reads", value, text_of(node) if node else None)
    return lines, failures


if __name__ == "__main__":
    sys.exit(main())
