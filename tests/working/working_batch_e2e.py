"""The batch mode's --working lines, end to end on the real binary."""
import os
import subprocess
import tempfile
import unittest

ZELTO = os.environ.get("ZELTO", "zelto")


def run(script, *args):
    result = subprocess.run([ZELTO, "--batch", *args], input=script.encode(), capture_output=True, timeout=60)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


class WorkingLines(unittest.TestCase):
    def lines(self, script, *args):
        status, out, err = run(script, *args)
        self.assertEqual(status, 0, err)
        return out.splitlines()

    def test_the_lines_of_the_textbook_examples(self):
        # As a student writes them: the angle of (1 ; 0 ; 0) and (1 ; 1 ; 0),
        # the scalar and the vector product of (1 ; 2 ; 3) and (4 ; 5 ; 6).
        cases = [
            ("1;0;0,1;1;0=", ["working: cos \u03b1 = a\u00b7b / (|a|\u00b7|b|)",
                              "working: = 1 / (1 \u00b7 \u221a2)",
                              "working: = \u221a2/2 \u2248 0.7071068",
                              "working: \u03b1 = 45\u00b0 = \u03c0/4 \u2248 0.7853982 rad"]),
            ("1;2;3s4;5;6=", ["working: = 1\u00b74 + 2\u00b75 + 3\u00b76", "working: = 4 + 10 + 18", "working: = 32"]),
            ("1;2;3k4;5;6=", ["working: = (2\u00b76 \u2212 3\u00b75 ; 3\u00b74 \u2212 1\u00b76 ; 1\u00b75 \u2212 2\u00b74)",
                              "working: = (\u22123 ; 6 ; \u22123)"]),
            ("1;2;2x", ["working: = 3"]),
            ("1A3;1A3;1A3x", ["working: = \u221a3/3 \u2248 0.5773503"]),
        ]
        for script, wanted in cases:
            with self.subTest(script=script):
                got = self.lines(script, "n", "--working")
                for line in wanted:
                    self.assertIn(line, got)

    def test_without_the_option_the_output_is_as_before(self):
        for script in ("1;2;3+4;5;6=", "1;0;0,1;1;0=", "3;4x", "1000;5;10[Kn]", "1;2;3/;0="):
            with self.subTest(script=script):
                plain = self.lines(script, "n")
                worked = self.lines(script, "n", "--working")
                self.assertFalse(any(line.startswith("working: ") for line in plain))
                self.assertEqual([line for line in worked if not line.startswith("working: ")], plain)

    def test_the_lines_stand_after_the_history_and_before_the_clipboard(self):
        got = self.lines("1;2;3+4;5;6=[copy]", "--history", "--working")
        kinds = [k for k in (line.split(":")[0] for line in got) if k in ("history", "working", "clipboard", "fields")]
        self.assertEqual(kinds, ["history"] + ["working"] * (len(kinds) - 3) + ["clipboard", "fields"])
        self.assertGreater(kinds.count("working"), 1)

    def test_every_computation_with_a_result_and_none_without(self):
        got = self.lines("1;2+3;4=C1;2;3/;0=C3;4x", "--working")
        firsts = [line for line in got if line.startswith("working: a") or line.startswith("working: |")]
        # The sum and the length; the division by zero gave no result.
        self.assertEqual(len(firsts), 2, got)
        self.assertFalse(any("inf" in line or "nan" in line for line in got))

    def test_the_list_file_starts_from_its_own_capital(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "vlist.dat"), "w") as f:
                f.write("K0 = 500\n5 2 100 *\n")
            program = os.path.abspath(ZELTO) if os.sep in ZELTO else ZELTO
            result = subprocess.run([program, "--batch", "--working"], input=b"1000l", capture_output=True,
                                    cwd=folder, timeout=60)
        got = result.stdout.decode("utf-8").splitlines()
        # 500, then two years of 5 % with 100 added each year: 625, 756.25.
        self.assertIn("working: K\u2080 = 500", got)
        self.assertIn("working: K\u2099 \u2248 756.25", got)
        self.assertEqual(got[-1], "fields: 756.25 | 0 | 0")

    def test_the_usage_names_the_option(self):
        self.assertIn("--working", subprocess.run([ZELTO, "--help"], capture_output=True, text=True).stdout)
        without = subprocess.run([ZELTO, "--working"], capture_output=True, text=True, timeout=60)
        self.assertEqual(without.returncode, 2, without.stderr)
        self.assertIn("belongs to the batch mode", without.stderr)


if __name__ == "__main__":
    unittest.main()
