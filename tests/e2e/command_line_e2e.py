"""The real binary's command line, without a display: options, letters, and
the libraries that it opens only when they are needed."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

ZELTO = os.environ.get("ZELTO", "zelto")
USAGE = b"usage: zelto "
ANGLE = "1;0;0,1;1;0="  # an angle computation: the hint box follows unless n is set
ANGLE_FIELDS = "fields: 0 | 0.7853982 | 45"


def no_display_env():
    """No display at all: a program that tried to open its window would fail (before, it aborted with 134)."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["QT_QPA_PLATFORM"] = "xcb"
    return env


def run(program, args, script="", cwd=None):
    return subprocess.run([program, *args], input=script.encode(), capture_output=True, cwd=cwd,
                          env=no_display_env(), timeout=60)


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.cwd = self.dir.name
        with open(os.path.join(self.cwd, "--help"), "w") as f:
            f.write("(1;2;3)")

    def tearDown(self):
        self.dir.cleanup()

    def test_options_table(self):
        # name, arguments, script, exit status, what standard output starts with, what standard error holds
        rows = [
            ("-h prints the help", ["-h"], "", 0, USAGE, b""),
            ("--help prints the help", ["--help"], "", 0, USAGE, b""),
            ("-V prints the version", ["-V"], "", 0, b"zelto ", b""),
            ("--version prints the version", ["--version"], "", 0, b"zelto ", b""),
            ("help before the batch mode", ["--batch", "-h"], "1;2;3=", 0, USAGE, b""),
            ("help after switch letters", ["sn", "--help"], "", 0, USAGE, b""),
            ("an unknown long option", ["--verbose"], "", 2, b"", b"unknown option --verbose"),
            ("an unknown long option runs no script", ["--batch", "--verbose"], "1;2;3=", 2, b"",
             b"unknown option --verbose"),
            ("a double dash alone", ["--"], "", 2, b"", b"unknown option --"),
            ("an option that needs its file", ["--batch", "--picture-out"], "", 2, b"",
             b"--picture-out needs a file name"),
            ("the picture and the diagram both to standard output",
             ["--batch", "--picture-out", "-", "--diagram-out", "-"], "1;2;3=", 2, b"",
             b"--picture-out and --diagram-out cannot both write to standard output"),
            ("a batch option without --batch", ["--clipboard-in", "x.txt"], "", 2, b"",
             b"--clipboard-in belongs to the batch mode"),
            ("a file name may begin with --", ["--batch", "--clipboard-in", "--help"], "", 0,
             b"clipboard: (1;2;3)", b""),
        ]
        for name, args, script, status, out, err in rows:
            with self.subTest(name):
                result = run(ZELTO, args, script, cwd=self.cwd)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertTrue(result.stdout.startswith(out), result.stdout[:200])
                if status == 2:
                    self.assertEqual(result.stdout, b"")
                    self.assertIn(USAGE, result.stderr)
                self.assertIn(err, result.stderr)
                if not err:
                    self.assertEqual(result.stderr, b"")

    def test_help_and_version_that_do_not_arrive_fail(self):
        # standard output, what standard error says
        outputs = [
            ("a full device", "/dev/full", b"zelto: write error on standard output: No space left on device\n"),
            ("closed", None, b"zelto: write error on standard output: Bad file descriptor\n"),
        ]
        for option in ["--help", "-h", "--version", "-V"]:
            for what, device, err in outputs:
                with self.subTest(option=option, output=what):
                    out = open(device, "wb") if device else None
                    try:
                        result = subprocess.run([ZELTO, option], stdout=out if out else subprocess.DEVNULL,
                                                stderr=subprocess.PIPE, env=no_display_env(), timeout=60,
                                                preexec_fn=None if out else lambda: os.close(1))
                    finally:
                        if out:
                            out.close()
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr, err)

    def test_version_is_one_line(self):
        result = run(ZELTO, ["-V"])
        self.assertRegex(result.stdout.decode(), r"^zelto \d+\.\d+\.\d+\n$")

    def test_switch_letters_keep_working(self):
        # name, arguments, whether the angle hint box shows
        rows = [
            ("no letters", [], True),
            ("-n", ["-n"], False),
            ("/N", ["/N"], False),
            ("a word holding an n", ["snow"], False),
            ("-s leaves the hint", ["-s"], True),
            ("-hn is letters, not help", ["-hn"], False),
            ("-Vs is letters, not the version", ["-Vs"], True),
        ]
        for name, args, hint in rows:
            with self.subTest(name):
                result = run(ZELTO, ["--batch", *args], ANGLE, cwd=self.cwd)
                self.assertEqual(result.returncode, 0, result.stderr)
                out = result.stdout.decode().splitlines()
                self.assertEqual(out[-1], ANGLE_FIELDS)
                self.assertEqual(any(l.startswith("zelto: usage hint") for l in out), hint, out)


class LibrariesOpenedWhenNeeded(unittest.TestCase):
    def test_the_program_needs_no_qt_library(self):
        dynamic = subprocess.run(["readelf", "-d", ZELTO], capture_output=True, text=True, check=True).stdout
        needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
        self.assertTrue(needed, dynamic)
        self.assertFalse([n for n in needed if "Qt" in n], needed)

    def test_the_picture_library_draws_and_writes(self):
        # The picture is drawn and written by the library; its reasons come back to the program.
        with tempfile.TemporaryDirectory() as cwd:
            png = os.path.join(cwd, "vector.png")
            result = run(ZELTO, ["--batch", "--picture-out", png], "1;2;3{507}", cwd=cwd)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(png, "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
            self.assertEqual(os.listdir(cwd), ["vector.png"])  # no temporary file left beside it
            missing = os.path.join(cwd, "no such folder", "vector.png")
            result = run(ZELTO, ["--batch", "--picture-out", missing], "1;2;3{507}", cwd=cwd)
            self.assertEqual(result.returncode, 1)
            self.assertIn(b"zelto: cannot write " + missing.encode() + b": ", result.stderr)

    def test_a_missing_library_is_said_clearly(self):
        # The program alone, without the libraries beside it.
        with tempfile.TemporaryDirectory() as alone:
            program = os.path.join(alone, "zelto")
            shutil.copy(ZELTO, program)
            result = run(program, ["--batch"], "1;2;3+4;5;6=", cwd=alone)
            self.assertEqual((result.returncode, result.stdout), (0, b"fields: 5 | 7 | 9\n"), result.stderr)
            result = run(program, ["--batch"], "1;2;3{507}", cwd=alone)
            self.assertEqual(result.returncode, 1)
            self.assertIn(b"zelto: cannot draw pictures: cannot find ", result.stderr)
            self.assertIn(b"zelto-pictures.so", result.stderr)
            self.assertTrue(result.stdout.endswith(b"fields: 1 | 2 | 3\n"), result.stdout)
            result = run(program, ["-s"], cwd=alone)
            self.assertEqual(result.returncode, 1)
            self.assertIn(b"zelto: cannot open the window: cannot find ", result.stderr)

    def test_the_window_runs_in_its_own_program_with_the_same_arguments(self):
        # A stand-in for the window's program beside the program; the batch mode never runs it.
        with tempfile.TemporaryDirectory() as alone:
            program = os.path.join(alone, "zelto")
            shutil.copy(ZELTO, program)
            helper = os.path.join(alone, "zelto-window")
            with open(helper, "w") as f:
                f.write('#!/bin/sh\nprintf "%s|" "$0" "$@"\nexit 7\n')
            os.chmod(helper, 0o755)
            result = run(program, ["-s", "two words"], cwd=alone)
            self.assertEqual((result.returncode, result.stdout), (7, helper.encode() + b"|-s|two words|"))
            result = run(program, ["--batch"], "1;2;3+4;5;6=", cwd=alone)
            self.assertEqual(result.stdout, b"fields: 5 | 7 | 9\n")
            # One that cannot be run is said, with the system's reason.
            os.chmod(helper, 0o644)
            result = run(program, ["-s"], cwd=alone)
            self.assertEqual(result.returncode, 1)
            self.assertIn(b"zelto: cannot open the window: " + helper.encode() + b": ", result.stderr)


if __name__ == "__main__":
    unittest.main()
