"""End-to-end runs of the real binary in its batch mode."""
import os
import struct
import subprocess
import tempfile
import unittest

ZELTO = os.environ.get("ZELTO", "zelto")


def run(script, *args, cwd=None, stdin_bytes=None):
    data = stdin_bytes if stdin_bytes is not None else script.encode("latin-1")
    return subprocess.run([ZELTO, "--batch", *args], input=data, capture_output=True,
                          cwd=cwd, timeout=60)


def lines(result):
    return result.stdout.decode("latin-1").splitlines()


class BatchContract(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.cwd = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def batch(self, script, *args):
        result = run(script, *args, cwd=self.cwd)
        self.assertEqual(result.returncode, 0, result.stderr)
        return lines(result)

    def write(self, name, content):
        path = os.path.join(self.cwd, name)
        with open(path, "wb") as f:
            f.write(content.encode("latin-1") if isinstance(content, str) else content)
        return path

    def test_adding_two_vectors(self):
        self.assertEqual(self.batch("1;2;3+4;5;6="), ["fields: 5 | 7 | 9"])

    def test_keys_separators_and_named_keys(self):
        self.assertEqual(self.batch("1 ;\t2\n;3 {Enter} 12{Backspace}"), ["fields: 1 | 0 | 0"])
        self.assertEqual(self.batch(""), ["fields: 0 | 0 | 0"])

    def test_products_and_length(self):
        self.assertEqual(self.batch("1;2;3s4;5;6="), ["fields: 0 | 32 | 0"])
        self.assertEqual(self.batch("1;0;0k0;1;0="), ["fields: 0 | 0 | 1"])
        self.assertEqual(self.batch("3;4x"),
                         ["length of displayed vector:: 5.00 length units", "fields: 3 | 4 | 0"])

    def test_clicks_and_menu_commands(self):
        self.assertEqual(self.batch("3;4{502}"), ["fields: 0.6 | 0.8 | 0"])
        self.assertEqual(self.batch("3;4{501}")[0], "length of displayed vector:: 5.00 length units")
        self.assertEqual(self.batch("1;2;3[+ r *]4;5;6="), ["fields: 4 | 5 | 6"])
        self.assertEqual(self.batch("100[$]"), ["fields: 90 | 0 | 0"])
        self.assertEqual(self.batch("[<-]5[+/-]"), ["fields: -5 | 0 | 0"])

    def test_message_boxes_are_lines(self):
        out = self.batch(",,")
        self.assertEqual(out[0], "zelto: message: comma has already been entered.\\nMultiple commata in "
                                 "angle-computations are not supported in this version of the program.")
        self.assertEqual(len(out), 2)

    def test_angle_switch_n(self):
        out = self.batch("1;0;0,0;1;0=")
        self.assertTrue(out[0].startswith("zelto: usage hint: After hitting"), out)
        self.assertEqual(out[-1], "fields: 0 | 1.5707963 | 90")
        out = self.batch("1;0;0,0;1;0=", "-n")
        self.assertEqual(out[0], "clipboard: picture 607x175")
        self.assertEqual(out[-1], "fields: 0 | 1.5707963 | 90")

    def test_command_line_letters_may_stand_anywhere(self):
        # "snow" holds an n: no hint.
        out = self.batch("1;0;0,1;1;0=", "snow")
        self.assertEqual(out[-1], "fields: 0 | 0.7853982 | 45")
        self.assertFalse(any(l.startswith("zelto: usage hint") for l in out))

    def test_list_file_name_dialog(self):
        self.write("plan.dat", "5 2 100 *\n")
        self.assertEqual(self.batch("1000{522=plan.dat}l"), ["fields: 1307.5 | 0 | 0"])
        out = self.batch("1000{522}l")
        self.assertEqual(out[0], "zelto: file open error: list file 'vlist.dat' not found")

    def test_settings_file_is_read_from_the_current_directory(self):
        self.write("zelto.ini", "2.0\nabc\n")
        out = self.batch("10[Euro]")
        self.assertEqual(out, ["zelto: .ini file input error: Dollar currency conversion entry missing",
                               "fields: 5 | 0 | 0"])

    def test_clipboard_in_and_out(self):
        path = self.write("clip.txt", "(1.00 ; 2.00 ; 3.00) x (4.00 ; 5.00 ; 6.00)\r\n")
        out = self.batch("t=o", "--clipboard-in", path)
        self.assertIn("clipboard: (-3.00 ; 6.00 ; -3.00) = (-3.00 ; 6.00 ; -3.00)", out)
        self.assertEqual(out[-1], "fields: -3 | 6 | -3")
        out = self.batch("", "--clipboard-in", path)
        self.assertEqual(out[0], "clipboard: (1.00 ; 2.00 ; 3.00) x (4.00 ; 5.00 ; 6.00)\\r\\n")

    def test_picture_out_is_a_png(self):
        png = os.path.join(self.cwd, "angle.png")
        out = self.batch("1;0;0,1;1;0=", "n", "--picture-out", png)
        self.assertEqual(out[0], "clipboard: picture 607x175")
        with open(png, "rb") as f:
            head = f.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", head[16:24]), (607, 175))

    def test_diagram_out_svg_and_png(self):
        cases = [
            # script, file, what the drawing must hold
            ("1;0;0,0;1;0=", "angle.svg", ["a  operand (1 ; 0 ; 0)", "angle = 90 degrees"]),
            ("1;2;3k2;4;6=", "vp.SVG", ["parallel vectors: the vector product is zero"]),
            ("1000;5;10z", "kn.svg", ["Kn: capital 1000 at 5 % a year", "after 10 years: 1628.8946268"]),
            ("{522=plan.dat}1000l", "plan.svg", ["KnL: list file &apos;plan.dat&apos;",
                                                 "after 2 years: 1307.5"]),
        ]
        self.write("plan.dat", "5 2 100 *\n")
        for script, name, parts in cases:
            with self.subTest(script):
                path = os.path.join(self.cwd, name)
                plain = self.batch(script, "n")
                # Nothing else in the output changes.
                self.assertEqual(self.batch(script, "n", "--diagram-out", path), plain)
                with open(path, encoding="utf-8") as f:
                    svg = f.read()
                self.assertTrue(svg.startswith("<?xml"))
                for part in parts:
                    self.assertIn(part.replace("&apos;", "'"), svg)
                check = subprocess.run(["xmllint", "--noout", "--nonet", path], capture_output=True)
                self.assertEqual(check.returncode, 0, check.stderr)
        png = os.path.join(self.cwd, "d.png")
        self.assertEqual(self.batch("1;2;3", "--diagram-out", png), ["fields: 1 | 2 | 3"])
        with open(png, "rb") as f:
            head = f.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", head[16:24]), (480, 400))

    def test_diagram_out_of_a_list_file_with_a_hostile_name_is_well_formed(self):
        name = b"\xff<&\x01>\xc3.dat"
        with open(os.path.join(self.cwd.encode(), name), "wb") as f:
            f.write(b"5 3 10 *\n")
        svg = os.path.join(self.cwd, "hostile.svg")
        result = run("", "--diagram-out", svg, cwd=self.cwd,
                     stdin_bytes=b"{522=" + name + b"}1000l")
        self.assertEqual(result.returncode, 0, result.stderr)
        check = subprocess.run(["xmllint", "--noout", "--nonet", svg], capture_output=True)
        self.assertEqual(check.returncode, 0, check.stderr)
        with open(svg, encoding="utf-8") as f:
            self.assertIn("KnL: list file '\ufffd&lt;&amp;\ufffd&gt;\ufffd.dat'", f.read())

    def test_diagram_out_failures_keep_the_old_file(self):
        old = self.write("old.svg", "old")
        os.chmod(self.cwd, 0o500)
        try:
            result = run("1;2;3", "--diagram-out", old, cwd=self.cwd)
        finally:
            os.chmod(self.cwd, 0o700)
        if os.geteuid() != 0:
            self.assertEqual(result.returncode, 1)
            self.assertIn(b"cannot write " + old.encode(), result.stderr)
            with open(old) as f:
                self.assertEqual(f.read(), "old")
        fifo = os.path.join(self.cwd, "fifo.svg")
        os.mkfifo(fifo)
        folder = os.path.join(self.cwd, "folder.svg")
        os.mkdir(folder)
        for target, reason in [(fifo, b"not a regular file"), (folder, b"not a regular file"),
                               (os.path.join(self.cwd, "d.gif"), b"neither in .svg nor in .png"),
                               (os.path.join(self.cwd, "no", "such.svg"), b"No such file")]:
            with self.subTest(target):
                result = run("1;2;3", "--diagram-out", target, cwd=self.cwd)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, b"fields: 1 | 2 | 3\n")
                self.assertIn(reason, result.stderr)
        result = run("", "--diagram-out", cwd=self.cwd)
        self.assertEqual(result.returncode, 2)
        result = subprocess.run([ZELTO, "--diagram-out", "x.svg"], capture_output=True, timeout=60, cwd=self.cwd)
        self.assertEqual(result.returncode, 2)

    def test_memory_recall(self):
        cases = [
            # name, script, expected output
            ("M1 gives back entry and operand: the copied task shows both",
             "1;2;3+4;5;6[M1]c9+{23}o",
             ["copied: (1.00 ; 2.00 ; 3.00) + (4.00 ; 5.00 ; 6.00)",
              "clipboard: (1.00 ; 2.00 ; 3.00) + (4.00 ; 5.00 ; 6.00)", "fields: 4 | 5 | 6"]),
            ("the recalled fields are a finished value: a digit starts anew",
             "1;2;3[M2]c{24}7", ["fields: 7 | 2 | 3"]),
            ("the recalled operand is the left side of the pending task",
             "1;2;3+[M1]9;9;9{23}4;5;6=", ["fields: 5 | 7 | 9"]),
            ("a memory never stored gives zeros", "1;2;3+4;5;6{24}o",
             ["copied: (0.00 ; 0.00 ; 0.00) + (0.00 ; 0.00 ; 0.00)",
              "clipboard: (0.00 ; 0.00 ; 0.00) + (0.00 ; 0.00 ; 0.00)", "fields: 0 | 0 | 0"]),
            ("recall leaves the error state", "5[M1]/;0={23}", ["fields: 5 | 0 | 0"]),
        ]
        for name, script, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.batch(script), expected)

    def test_history_lines(self):
        state = os.path.join(self.cwd, "state")
        env = dict(os.environ, XDG_STATE_HOME=state, HOME=self.cwd)
        result = subprocess.run([ZELTO, "--batch", "--history", "n"], input=b"1;2;3+4;5;6=o c1000;5;10z",
                                capture_output=True, cwd=self.cwd, timeout=60, env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(lines(result), [
            "copied: (5.00 ; 7.00 ; 9.00) = (5.00 ; 7.00 ; 9.00)",
            "history: (1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)",
            "history: 1000 ; 5 ; 10 Kn = 1628.8946268",
            "clipboard: (5.00 ; 7.00 ; 9.00) = (5.00 ; 7.00 ; 9.00)",
            "fields: 1628.8946268 | 0 | 0"])
        # The kept history of the window is neither read nor written.
        self.assertFalse(os.path.exists(state))
        # Without the option the output is as it always was.
        self.assertEqual(self.batch("1;2;3+4;5;6="), ["fields: 5 | 7 | 9"])
        # A list-file name with a line break stays on one line.
        self.write("a\nb", "K0 = 100\n")
        self.assertEqual(self.batch("{522=a\nb}l", "--history"),
                         ["history: 100 ; a\\nb KnL = 100", "fields: 100 | 0 | 0"])

    def test_bad_scripts_run_nothing(self):
        self.write("plan.dat", "5 1\n")
        for script in ["1[nope]", "{999}", "1{Enter", "[M1", "{501=x}", "{enter}"]:
            result = run("{522=plan.dat}" + script, cwd=self.cwd)
            self.assertEqual(result.returncode, 2, script)
            self.assertEqual(result.stdout, b"", script)
            self.assertIn(b"zelto:", result.stderr)

    def test_unreadable_script_and_options(self):
        result = subprocess.run([ZELTO, "--batch"], stdin=os.open(self.cwd, os.O_RDONLY),
                                capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 2)
        result = run("", "--clipboard-in", os.path.join(self.cwd, "missing"), cwd=self.cwd)
        self.assertEqual(result.returncode, 2)
        result = run("", "--clipboard-in", cwd=self.cwd)
        self.assertEqual(result.returncode, 2)

    def test_an_error_stays_visible_where_it_was_raised(self):
        self.write("growth.dat", "100 60\n")
        self.write("vector.txt", "(3;4;0)")
        rows = [
            ("end value too large", "100;5;32767[e.v.]5", [], "fields: 100 | 0 | Error"),
            ("compound interest too large", "1000000;100;50z", [], "fields: 1000000 | 0 | Error"),
            ("list file too large", "{522=growth.dat}1000000;;l", [], "fields: 1000000 | 0 | Error"),
            # Written over "Error", the unit vector is a finished value: 5 starts a new number.
            ("normalise in the error state", "1;2;3/;0={509}{502}5", ["--clipboard-in", "vector.txt"],
             "fields: 5 | 0.8 | 0"),
        ]
        for name, script, args, last in rows:
            with self.subTest(name):
                self.assertEqual(self.batch(script, *args)[-1], last)

    def test_a_paste_is_the_number_copied_or_refused(self):
        refused = "user error: copied string is not a number, a vector or a task of numbers"
        rows = [
            ("too large for a field", b"(12345678901234567890;2;3)", "t", [], "fields: Error | 2 | 3"),
            ("too long for a field", b"(0.12345678901234567;2;3)", "t", [], "fields: 0.1234568 | 2 | 3"),
            ("line end of copied text", b"(1;2;3)\r\n", "t", [], "fields: 1 | 2 | 3"),
            ("letters", b"abc", "5t", [refused], "fields: 5 | 0 | 0"),
            ("text after a number", b"(1e5x;2;3)", "5t", [refused], "fields: 5 | 0 | 0"),
            ("hexadecimal", b"(0x10;2;3)", "5t", [refused], "fields: 5 | 0 | 0"),
            ("full-width digits", "\uff14\uff15\uff16".encode("utf-8"), "5t", [refused], "fields: 5 | 0 | 0"),
        ]
        for name, data, script, boxes, last in rows:
            with self.subTest(name):
                path = self.write("clip.txt", data)
                out = self.batch(script, "--clipboard-in", path)
                self.assertEqual([l for l in out if l.startswith("user error")], boxes)
                self.assertEqual(out[-1], last)

    def test_settings_file_refuses_what_is_no_rate(self):
        euro = "zelto: .ini file input error: Euro currency conversion entry missing"
        dollar = "zelto: .ini file input error: Dollar currency conversion entry missing"
        unusable = ("zelto: .ini file input error: {} currency conversion rate is not usable "
                    "(0, negative or not finite): the default rate stays")
        euro_unusable, dollar_unusable = unusable.format("Euro"), unusable.format("Dollar")
        rows = [
            ("hexadecimal", "0x10\n0x1p1\n", [euro, dollar]),
            ("inf and nan", "inf\nnan\n", [euro, dollar]),
            ("zero and negative", "0\n-0.9\n", [euro_unusable, dollar_unusable]),
            ("out of range", "1e400\n1e-400\n", [euro_unusable, dollar_unusable]),
            ("a line without a number, then an unusable rate", "\n-1e400\n", [euro, dollar_unusable]),
        ]
        for name, content, boxes in rows:
            with self.subTest(name):
                self.write("zelto.ini", content)
                # The default rates stay: 100 / 1.95583 and 100 * 0.9.
                self.assertEqual(self.batch("100n"), boxes + ["fields: 90 | 0 | 0"])
                self.assertEqual(self.batch("100[Euro]"), boxes + ["fields: 51.1291881 | 0 | 0"])

    def test_payment_table_of_a_missing_list_file_has_no_hint(self):
        out = self.batch("{601}")
        self.assertEqual(out[:2], ["zelto: file open error: list file 'vlist.dat' not found"] * 2)
        self.assertFalse(any(l.startswith("zelto: hint") for l in out), out)
        self.write("vlist.dat", "5 2 100\n")
        self.assertTrue(self.batch("{601}")[0].startswith("zelto: hint: The table of annual payments"))

    def test_payment_table_of_a_file_not_read_keeps_the_clipboard(self):
        clip = self.write("clip.txt", "(1;2;3)")
        out = self.batch("{601}", "--clipboard-in", clip)
        self.assertEqual(out, ["zelto: file open error: list file 'vlist.dat' not found"] * 2
                         + ["clipboard: (1;2;3)", "fields: 0 | 0 | 0"])
        os.mkdir(os.path.join(self.cwd, "vlist.dat"))
        out = self.batch("{601}", "--clipboard-in", clip)
        self.assertEqual(out[-2:], ["clipboard: (1;2;3)", "fields: 0 | 0 | 0"])
        os.rmdir(os.path.join(self.cwd, "vlist.dat"))
        self.write("vlist.dat", "# no rows\n")
        self.assertEqual(self.batch("{601}", "--clipboard-in", clip)[-2:],
                         ["clipboard: picture 500x80", "fields: 0 | 0 | 0"])

    def test_an_error_raised_by_an_operator_key_stays_shown(self):
        rows = [
            ("1;2;3/;0+", "fields: Error | 0 | 0"),
            ("1;2;3/;0=", "fields: 0 | Error | 0"),
            ("999999999999999+1{Enter}", "fields: Error | 0 | 0"),
            ("999999999999999;1;1s1;1;1+", "fields: Error | 0 | 0"),
            ("999999999999999;1;1s1;1;1[+ r *]", "fields: Error | 0 | 0"),
            ("1;2;3/;0+5", "fields: Error | 0 | 0"),  # only C is accepted
            ("1;2;3/;0+c", "fields: 0 | 0 | 0"),
            # A pop-up command that writes over "Error" leaves a value the keys work on.
            ("1;2;3/;0={23}5+1=", "fields: 6 | 0 | 0"),
        ]
        for script, last in rows:
            with self.subTest(script):
                self.assertEqual(self.batch(script), [last])
        clip = self.write("clip.txt", "(1;2;3)")
        self.assertEqual(self.batch("1;2;3/;0={509}+1=", "--clipboard-in", clip)[-1], "fields: 2 | 2 | 3")

    def test_pastes_of_nothing_and_of_numbers_beyond_a_double(self):
        refused = "user error: copied string is not a number, a vector or a task of numbers"
        rows = [
            ("", "5;6t", [], "fields: 5 | 6 | 0"),
            (" \r\n", "5;6t", [], "fields: 5 | 6 | 0"),
            ("(1e400;0;0)+(0;0;0)", "5t", [refused], "fields: 5 | 0 | 0"),
            ("(1e400;0;0)", "5t", [], "fields: Error | 0 | 0"),
        ]
        for text, script, boxes, last in rows:
            with self.subTest(text):
                out = self.batch(script, "--clipboard-in", self.write("clip.txt", text))
                self.assertEqual([l for l in out if l.startswith("user error")], boxes)
                self.assertEqual(out[-1], last)

    def test_list_records_with_a_letter_after_a_number_are_field_errors(self):
        for record in ["5 0x3", "5 2 0x10", "5 3y 100", "5 3 100EUR"]:
            with self.subTest(record):
                self.write("vlist.dat", record + "\n")
                out = self.batch("1000l")
                self.assertEqual(out, ["zelto: file input error: list file field error", "fields: 1000 | 0 | 0"])
        self.write("vlist.dat", "5 2 100 EUR\n")
        self.assertEqual(self.batch("1000l"), ["fields: 1202.5 | 0 | 0"])

    def test_help_describes_the_batch_mode(self):
        result = subprocess.run([ZELTO, "--help"], capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"--batch", result.stdout)
        self.assertIn(b"{522=NAME}", result.stdout)


if __name__ == "__main__":
    unittest.main()
