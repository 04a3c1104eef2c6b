"""Hostile inputs through the real binary in its batch mode.

Each case runs zelto --batch in a fresh directory with bounded memory and a
time-out, and checks what the program says, that it ends normally, and that
no input file changed and no file was written.
"""
import hashlib
import os
import random
import resource
import shutil
import signal
import socket
import stat
import subprocess
import tempfile
import unittest

ZELTO = os.environ.get("ZELTO", "zelto")
# Sanitizer builds reserve terabytes of address space; they get no limit.
LIMIT_MEMORY = os.environ.get("ZELTO_SANITIZED", "0") != "1"
MEMORY_LIMIT = 1 << 30  # bytes of address space
TIME_LIMIT = 30  # seconds; a hang fails the case, no time is asserted

FIELD_ERROR = "zelto: file input error: list file field error"
EURO_MISSING = "zelto: .ini file input error: Euro currency conversion entry missing"
DOLLAR_MISSING = "zelto: .ini file input error: Dollar currency conversion entry missing"
EURO_UNUSABLE = ("zelto: .ini file input error: Euro currency conversion rate is not usable "
                 "(0, negative or not finite): the default rate stays")
DOLLAR_UNUSABLE = ("zelto: .ini file input error: Dollar currency conversion rate is not usable "
                   "(0, negative or not finite): the default rate stays")
TOO_LONG = "user error: copied string is too long"
NOT_A_NUMBER = "user error: copied string is not a number, a vector or a task of numbers"
MAX_FIELD_ERROR_BOXES = 10


def bounded(memory=MEMORY_LIMIT, user=None, file_size=None):
    def limit():
        if LIMIT_MEMORY:
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
        if file_size is not None:
            # A disk that is full after that many bytes: a write beyond it
            # fails (EFBIG) instead of raising the signal.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size, file_size))
        if user is not None:
            os.setgid(user)
            os.setuid(user)
    return limit


def escaped(text):
    """A text as the batch mode prints it: every control character escaped."""
    return "".join("\\n" if c == "\n" else "\\r" if c == "\r" else
                   "\\x%02x" % ord(c) if ord(c) < 0x20 or ord(c) == 0x7f else c for c in text)


def digest(path):
    """The bytes of a regular file; of anything else (a FIFO, a directory, a
    link, a sparse giant) only what it is, so that looking never blocks."""
    info = os.lstat(path)
    if not stat.S_ISREG(info.st_mode):
        return (stat.S_IFMT(info.st_mode), info.st_mtime_ns,
                os.readlink(path) if stat.S_ISLNK(info.st_mode) else None)
    if info.st_size > (256 << 20):
        return (info.st_size, info.st_mtime_ns)
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


# Files that are there but are no file to read (see the tests of that name).
SPECIAL_TIME_LIMIT = 10  # seconds
SPECIAL_MEMORY_LIMIT = 512 << 20  # bytes of address space
NOBODY = 65534


def make_locked(path):
    with open(path, "wb") as f:
        f.write(b"1.5\n2\n5 10\n")
    os.chmod(path, 0)


def make_socket(path):
    with socket.socket(socket.AF_UNIX) as s:
        s.bind(path)


def make_sparse(size):
    def make(path):
        with open(path, "wb") as f:
            f.truncate(size)
    return make


# (what, how it is made, the cause the program gives)
SPECIAL_FILES = [
    ("FIFO", os.mkfifo, "not a regular file (a FIFO)"),
    ("directory", os.mkdir, "not a regular file (a directory)"),
    ("link to /dev/zero", lambda path: os.symlink("/dev/zero", path), "not a regular file (a character device)"),
    # A socket cannot be opened at all: the system's own reason.
    ("socket", lambda path: make_socket(path), "No such device or address"),
    ("no permission", make_locked, "Permission denied"),
]


class HostileInput(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.cwd = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, data):
        path = os.path.join(self.cwd, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def run_batch(self, script, *args, status=0, timeout=TIME_LIMIT, memory=MEMORY_LIMIT, user=None,
                  stdout=subprocess.PIPE, file_size=None, writes=()):
        """Runs a script; checks the exit, the untouched files; returns the output lines
        (and, for a run that is to fail, the lines on standard error instead)."""
        before = {name: digest(os.path.join(self.cwd, name)) for name in os.listdir(self.cwd)}
        # Another user has no right to the caller's home and its configuration.
        env = None if user is None else dict(os.environ, HOME=self.cwd, XDG_CONFIG_HOME=self.cwd,
                                             XDG_CONFIG_DIRS=self.cwd)
        result = subprocess.run([ZELTO, "--batch", *args], input=script.encode("latin-1"),
                                stdout=stdout, stderr=subprocess.PIPE, cwd=self.cwd, timeout=timeout,
                                preexec_fn=bounded(memory, user, file_size), env=env)
        self.assertEqual(result.returncode, status, result.stderr[-2000:])
        after = {name: digest(os.path.join(self.cwd, name)) for name in os.listdir(self.cwd)}
        # The files the run is to write, and only those, may be new or changed.
        for name in writes:
            before.pop(name, None)
            if status == 0:
                self.assertIn(name, after)
            after.pop(name, None)
        self.assertEqual(after, before, "an input file changed or a file was written")
        if status != 0:
            return result.stderr.decode("latin-1").splitlines()
        # Only line feeds end lines: pasted bytes may hold other breaks.
        out = result.stdout.decode("latin-1").split("\n")
        if out and out[-1] == "":
            out.pop()
        self.assertTrue(out and out[-1].startswith("fields: "), out[-3:])
        return out

    # ---- list files: the capital 1000 in field 0, then the list-file key.

    def list_file(self, data, script="1000l"):
        self.write("vlist.dat", data)
        return self.run_batch(script)

    def assert_field_errors_only(self, out, at_least=1):
        boxes = out[:-1]
        self.assertTrue(all(line == FIELD_ERROR for line in boxes), boxes[:3])
        self.assertGreaterEqual(len(boxes), at_least)
        self.assertLessEqual(len(boxes), MAX_FIELD_ERROR_BOXES)

    def test_list_file_of_binary_bytes(self):
        data = bytes(random.Random(7).randrange(256) for _ in range(1 << 20))
        out = self.list_file(data)
        # Whatever the bytes make of the capital, the program reports, in few boxes.
        self.assert_field_errors_only(out)
        table = self.list_file(data, "1000{601}")
        self.assertTrue(all(line.startswith(("zelto:", "clipboard:", "fields:")) for line in table), table[:3])

    def test_list_file_of_one_line_of_50_mb(self):
        # One wrong line, however long.
        out = self.list_file(b"x" * (50 << 20) + b"\n")
        self.assertEqual(out, [FIELD_ERROR, "fields: 1000 | 0 | 0"])

    def test_list_file_with_a_starred_record_of_32767_years(self):
        self.assertEqual(self.list_file(b"0 32767 1 *\n", "l"), ["fields: 32767 | 0 | 0"])
        # A picture of 32768 rows is refused, not drawn.
        out = self.list_file(b"0 32767 1 *\n", "{601}")
        self.assertEqual(out, ["zelto: file input error: list file 'vlist.dat' has more than 1000 rows:"
                               " too many for a picture", "fields: 0 | 0 | 0"])

    def test_list_file_with_year_counts_beyond_16_bits(self):
        lines = [b"5 32768", b"5 -32769", b"5 99999999999 1", b"5 4294967297", b"5 -99999999999999999999999 1 *"]
        out = self.list_file(b"\n".join(lines) + b"\n")
        self.assertEqual(out, [FIELD_ERROR] * len(lines) + ["fields: 1000 | 0 | 0"])
        # The largest count that fits is read as any other.
        self.assertEqual(self.list_file(b"0 32767 1\n"), ["fields: 1001 | 0 | 0"])

    def test_list_file_with_extreme_rates(self):
        cases = [
            (b"-100 5\n", "fields: 0 | 0 | 0"),         # the capital is gone
            (b"1e308 2\n", "fields: Error | 0 | 0"),     # overflows to infinity
            (b"1e400 2 1\n", "fields: Error | 0 | 0"),    # out of range: infinity, as strtod gives it
            (b"1e308 32767 1 *\n", "fields: Error | 0 | 0"),
        ]
        for data, fields in cases:
            with self.subTest(data=data):
                self.assertEqual(self.list_file(data), [fields])

    # ---- list files: line ends and long lines, long starred work.

    def test_list_file_line_ends(self):
        cases = [
            (b"5 10\r5 10\r", "fields: 2653.2977051 | 0 | 0"),  # two records, not one with an addition
            (b"5 10\r\n5 10\r\n", "fields: 2653.2977051 | 0 | 0"),
            (b"5 10\n5 10", "fields: 2653.2977051 | 0 | 0"),
            (b"# old Mac\rK0 = 100\r0 3 1 *\r", "fields: 103 | 0 | 0"),
        ]
        for data, fields in cases:
            with self.subTest(data=data):
                self.assertEqual(self.list_file(data), [fields])

    def test_list_file_of_100000_starred_records_of_32767_years(self):
        # 3.3 billion rounds, 1.2 MB: seconds per megabyte would be a hang here.
        self.write("vlist.dat", b"0 32767 1 *\n" * 100000)
        self.assertEqual(self.run_batch("l", timeout=10), ["fields: 3276700000 | 0 | 0"])
        # A factor other than 1: each round is computed, the capital reaches infinity.
        self.write("vlist.dat", b"K0 = 1\n" + b"1 32767 1 *\n" * 100000)
        self.assertEqual(self.run_batch("l", timeout=10), ["fields: Error | 0 | 0"])

    def test_list_file_with_numbers_of_letters(self):
        # Hexadecimal, inf and nan are no numbers: a field error, the capital kept.
        for data in [b"nan 3 1\n", b"-nan 3 1 *\n", b"0x10 3 1\n", b"5 3 inf\n", b"5 2 0x1p4 *\n", b"INFINITY 1\n"]:
            with self.subTest(data=data):
                self.assertEqual(self.list_file(data), [FIELD_ERROR, "fields: 1000 | 0 | 0"])
        # A start value of letters is 0, as one without a number.
        self.assertEqual(self.list_file(b"K0 = 0x10\n5 1\n"), ["fields: 0 | 0 | 0"])

    def test_list_file_with_a_line_of_300_characters(self):
        # One wrong line: its tail is no record of its own.
        out = self.list_file(b"5 10" + b" " * 296 + b"1\n5 1\n")
        self.assertEqual(out, [FIELD_ERROR, "fields: 1050 | 0 | 0"])
        out = self.list_file(b"#" + b"5 1 " * 100 + b"\r5 1\r")
        self.assertEqual(out, [FIELD_ERROR, "fields: 1050 | 0 | 0"])

    # ---- settings files: the Euro key divides 100 by line 1, the dollar key
    # multiplies 100 by line 2.

    def settings(self, data, script="100[Euro]c100n"):
        self.write("zelto.ini", data)
        return self.run_batch(script)

    def test_settings_files(self):
        cases = [
            (b"\n1.1\n", "100n", [EURO_MISSING, "fields: 110 | 0 | 0"]),
            # Of a long line its first 254 characters count; its rest is no line.
            (b"x" * (10 << 20) + b"\n1.1\n", "100n", [EURO_MISSING, "fields: 110 | 0 | 0"]),
            (b"2" * (10 << 20), "100n", ["fields: 90 | 0 | 0"]),
            (b"2" * (10 << 20), "100[Euro]", ["fields: 0 | 0 | 0"]),  # 100 / 2.2e253
            (b"2.0", "100[Euro]", ["fields: 50 | 0 | 0"]),           # no line end
            (b"2.0\r\n0.5", "100n", ["fields: 50 | 0 | 0"]),
        ]
        for data, script, expected in cases:
            with self.subTest(data=data[:20], script=script):
                self.assertEqual(self.settings(data, script), expected)

    # ---- clipboard texts, pasted with the paste key.

    def paste(self, data, script="t"):
        path = self.write("clip.txt", data)
        return self.run_batch(script, "--clipboard-in", path)

    def test_clipboard_of_254_and_255_characters(self):
        text = b"(1;2;3)".ljust(254)
        self.assertEqual(self.paste(text)[-1], "fields: 1 | 2 | 3")
        out = self.paste(text + b" ")
        self.assertEqual(out[0], TOO_LONG)
        self.assertEqual(out[-1], "fields: 0 | 0 | 0")

    def test_clipboard_of_10_mb(self):
        out = self.paste(b"(1;2;3)" * ((10 << 20) // 7), "5t")
        self.assertEqual(out[0], TOO_LONG)
        self.assertEqual(out[-1], "fields: 5 | 0 | 0")

    def test_clipboard_with_nul_bytes_and_invalid_utf8(self):
        # The text ends at its first NUL; bytes that are no UTF-8 stay bytes.
        # Bytes that are no number refuse the paste: no field holds them.
        out = self.paste(b"(\xff\xfe;2;\xc3\x28)\x00" + b"y" * 1000)
        self.assertEqual(out[0], NOT_A_NUMBER)
        self.assertEqual(out[-1], "fields: 0 | 0 | 0")
        out = self.paste(b"\x00(1;2;3)", "5t")
        self.assertEqual(out[-1], "fields: 5 | 0 | 0")  # an empty text is no text: nothing changes
        out = self.paste(b"(\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f\x90;1;1)=o", "t=o")
        self.assertEqual(out[0], NOT_A_NUMBER)
        self.assertEqual(out[-2], "clipboard: (0.00 ; 0.00 ; 0.00) = (0.00 ; 0.00 ; 0.00)")
        self.assertEqual(out[-1], "fields: 0 | 0 | 0")

    # ---- numbers: only plain decimal numbers are read, in the clipboard text
    # and in the settings file; anything else is refused with a box, and a
    # number too long for a field is written as a result.

    def test_clipboard_texts_that_are_no_numbers(self):
        cases = [
            ("letters", b"abc"),
            ("text after a number", b"(1e5x;2;3)"),
            ("hexadecimal", b"(0x10;1;1)"),
            ("inf and nan", b"(inf;nan;1)+(1;1;1)"),
            ("Arabic-Indic digits", "\u0661\u0662\u0663".encode("utf-8")),
            ("full-width digits", "(\uff14\uff15\uff16;1;1)".encode("utf-8")),
            ("control characters", b"(1\x07;2\x1b[31m;3)"),
            ("half of a UTF-8 character", b"(1;2;\xe2\x82)"),
            ("decimal comma", b"(1,5;2;3)"),
        ]
        for what, data in cases:
            with self.subTest(what):
                out = self.paste(data, "5t")
                self.assertEqual(out, [NOT_A_NUMBER, "clipboard: " + escaped(data.decode("latin-1")),
                                       "fields: 5 | 0 | 0"])

    def test_clipboard_numbers_too_long_for_a_field(self):
        cases = [
            ("two hundred digits", b"(1;" + b"9" * 200 + b";3)", "fields: 1 | Error | 3"),
            ("many decimals", b"(0." + b"3" * 200 + b";2;3)\r\n", "fields: 0.3333333 | 2 | 3"),
            ("tiny", b"(1e-99999;2;3)\n", "fields: 0 | 2 | 3"),
        ]
        for what, data, fields in cases:
            with self.subTest(what):
                self.assertEqual(self.paste(data, ";t")[-1], fields)

    def test_settings_files_that_hold_no_rates(self):
        cases = [
            (b"0\n0\n", [EURO_UNUSABLE, DOLLAR_UNUSABLE]),
            (b"inf\n-inf\n", [EURO_MISSING, DOLLAR_MISSING]),
            (b"nan\nnan\n", [EURO_MISSING, DOLLAR_MISSING]),
            (b"0x10\n0x1p-2\n", [EURO_MISSING, DOLLAR_MISSING]),
            (b"-2\n1e400\n", [EURO_UNUSABLE, DOLLAR_UNUSABLE]),
            (b"1e-400\n" + b"9" * 300 + b"\n", [EURO_UNUSABLE]),
        ]
        for data, boxes in cases:
            with self.subTest(data=data[:20]):
                # The default rates stay where a line is refused.
                out = self.settings(data, "100[Euro]c100n")
                self.assertEqual(out[:-1], boxes)
                if len(boxes) == 2:
                    self.assertEqual(out[-1], "fields: 90 | 0 | 0")

    # ---- the command line.

    def test_command_line_of_10000_characters(self):
        angle = "1;0;0,0;1;0="
        hinted = self.run_batch(angle)
        self.assertTrue(any("usage hint" in line for line in hinted), hinted)
        # The letter n at the very end of a long command line still counts.
        out = self.run_batch(angle, "x" * 9999 + "n")
        self.assertFalse(any("usage hint" in line for line in out), out)
        self.assertEqual(out[-1], hinted[-1])


    # ---- Files that are there but are no file to read. Each reader (the
    # settings file, the list file, --clipboard-in) opens them without waiting
    # for a writer, reads nothing of them and names the cause. Short bounds: a
    # FIFO that blocked would take the whole time-out.

    def special(self, name, make):
        """Makes the file in a fresh directory of its own; returns the arguments
        that run the program as a user whom permission bits stop (as root they
        would not)."""
        self.cwd = tempfile.mkdtemp(dir=self.dir.name)
        make(os.path.join(self.cwd, name))
        if os.geteuid() != 0:
            return {}
        os.chmod(self.dir.name, 0o755)
        os.chmod(self.cwd, 0o755)
        return {"user": NOBODY}

    def run_special(self, script, *args, status=0, user=None):
        return self.run_batch(script, *args, status=status, timeout=SPECIAL_TIME_LIMIT,
                              memory=SPECIAL_MEMORY_LIMIT, user=user)

    def test_settings_file_that_cannot_be_read(self):
        # A box instead of the silence of a missing file; the default rates stay.
        for what, make, cause in SPECIAL_FILES:
            with self.subTest(what):
                user = self.special("zelto.ini", make)
                self.assertEqual(self.run_special("100n", **user), [
                    "zelto: .ini file input error: settings file 'zelto.ini' cannot be read: " + cause,
                    "fields: 90 | 0 | 0"])

    def test_list_file_that_cannot_be_read(self):
        cases = SPECIAL_FILES + [("sparse file of 1 TiB", make_sparse(1 << 40), "larger than 1024 MiB")]
        for what, make, cause in cases:
            with self.subTest(what):
                user = self.special("vlist.dat", make)
                self.assertEqual(self.run_special("1000l", **user), [
                    "zelto: file open error: list file 'vlist.dat' cannot be read: " + cause,
                    "fields: 1000 | 0 | 0"])
        # The file that is not there keeps its own words.
        self.special("other", lambda path: None)
        self.assertEqual(self.run_special("1000l"), [
            "zelto: file open error: list file 'vlist.dat' not found", "fields: 1000 | 0 | 0"])

    def test_clipboard_file_that_cannot_be_read(self):
        cases = SPECIAL_FILES + [
            ("sparse file of 64 MiB and a byte", make_sparse((64 << 20) + 1), "larger than 64 MiB"),
            ("missing", lambda path: None, "No such file or directory")]
        for what, make, cause in cases:
            with self.subTest(what):
                user = self.special("clip.txt", make)
                # Nothing runs: the status of a script that cannot run.
                self.assertEqual(self.run_special("1t", "--clipboard-in", "clip.txt", status=2, **user),
                                 ["zelto: cannot read clip.txt: " + cause])

    # ---- Output that input cannot forge: fields, boxes, the clipboard and the
    # messages on standard error escape line ends, carriage returns and every
    # other control character (\n, \r, \xNN), so each stays one line.

    def assert_one_line_each(self, lines):
        for line in lines:
            self.assertFalse(any(ord(c) < 0x20 or ord(c) == 0x7f for c in line), repr(line))
        self.assertEqual(sum(line.startswith("fields: ") for line in lines), 1 if lines[-1:] and
                         lines[-1].startswith("fields: ") else 0, lines)

    def test_output_that_input_cannot_forge(self):
        # Whether the paste takes the text or refuses it, the clipboard line and
        # every box stay one line each, and the result is the last line.
        cases = [
            ("a pasted line end", b"(1;2;3\nfields: 6 | 6 | 6)", "t",
             "clipboard: (1;2;3\\nfields: 6 | 6 | 6)"),
            ("terminal controls", b"(1\x1b[2J;2;3\x7f)\r\n\x00\x08", "t",
             "clipboard: (1\\x1b[2J;2;3\\x7f)\\r\\n\\x00\\x08"),
            ("a list-file name with a line end", None, "{522=a\nfields: 6 | 6 | 6\x01}l",
             "zelto: file open error: list file 'a\\nfields: 6 | 6 | 6\\x01' not found"),
        ]
        for what, clipboard, script, expected in cases:
            with self.subTest(what):
                out = self.run_batch(script) if clipboard is None else self.paste(clipboard, script)
                self.assertIn(expected, out)
                self.assert_one_line_each(out)
        # A script that cannot run quotes itself on standard error, escaped as well.
        err = self.run_batch("[x\r\nfields: 6 | 6 | 6]", status=2)
        self.assertEqual(err, ['zelto: script: no such button: "x\\r\\nfields: 6 | 6 | 6"'])
        err = self.run_batch("1", "--clipboard-in", "no\nsuch", status=2)
        self.assertEqual(err, ["zelto: cannot read no\\nsuch: No such file or directory"])

    # ---- Output that does not arrive is a failure: standard output on a full
    # device gives a message with the system's reason and a non-zero status.

    def test_standard_output_on_a_full_device(self):
        cases = [
            ("fields only", "1;2;3"),
            ("a box first", "1,1,"),
            ("output beyond any buffer", "l" * 5000),  # a box for each key: the list file is missing
        ]
        for what, script in cases:
            with self.subTest(what), open("/dev/full", "wb") as full:
                err = self.run_batch(script, status=1, stdout=full, timeout=SPECIAL_TIME_LIMIT,
                                     memory=SPECIAL_MEMORY_LIMIT)
                self.assertEqual(err, ["zelto: write error on standard output: No space left on device"])

    # ---- No file is lost: --picture-out goes through a temporary file and a
    # rename; when the disk is full (a file-size limit here), the target is
    # not a place for a file or its folder cannot be written, the old picture
    # stays byte for byte, no temporary file is left, a message gives the
    # system's reason and the status is 1.

    PICTURE = "1;2;3+1;1;1{508}"  # the task picture, 150 x 70

    def test_picture_out_writes_a_whole_png(self):
        out = self.run_batch(self.PICTURE, "--picture-out", "task.png", writes=["task.png"])
        self.assertEqual(out[-2:], ["clipboard: picture 150x70", "fields: 1 | 1 | 1"])
        with open(os.path.join(self.cwd, "task.png"), "rb") as f:
            png = f.read()
        self.assertTrue(png.startswith(b"\x89PNG\r\n\x1a\n") and png.endswith(b"IEND\xaeB`\x82"), png[-12:])
        self.assertEqual(os.listdir(self.cwd), ["task.png"])

    def test_picture_out_that_cannot_be_written_keeps_the_old_file(self):
        old = b"\x89PNG\r\n\x1a\n an old picture that must survive"
        cases = [
            ("a full disk at once", "old.png", {"file_size": 0}, "File too large"),
            ("a full disk after 100 bytes", "old.png", {"file_size": 100}, "File too large"),
            ("a missing folder", "none/old.png", {}, "No such file or directory"),
            ("a directory", "folder", {}, "Filename refers to a directory"),
            ("a FIFO", "fifo", {}, "not a regular file"),
            ("a folder without write permission", "locked/old.png", {"user": NOBODY} if os.geteuid() == 0 else {},
             "Permission denied"),
        ]
        for what, target, limits, reason in cases:
            with self.subTest(what):
                self.cwd = tempfile.mkdtemp(dir=self.dir.name)
                self.write("old.png", old)
                os.mkdir(os.path.join(self.cwd, "folder"))
                os.mkfifo(os.path.join(self.cwd, "fifo"))
                os.mkdir(os.path.join(self.cwd, "locked"))
                os.chmod(self.write("locked/old.png", old), 0o666)  # the file could be written, its folder not
                os.chmod(os.path.join(self.cwd, "locked"), 0o555)
                if "user" in limits:
                    os.chmod(self.dir.name, 0o755)
                    os.chmod(self.cwd, 0o755)
                err = self.run_batch(self.PICTURE, "--picture-out", target, status=1, timeout=SPECIAL_TIME_LIMIT,
                                     memory=SPECIAL_MEMORY_LIMIT, **limits)
                self.assertEqual(err, ["zelto: cannot write %s: %s" % (target, reason)])
                # run_batch saw every file as it was; the locked folder holds only the old file.
                self.assertEqual(os.listdir(os.path.join(self.cwd, "locked")), ["old.png"])

    # ---- The batch mode's memory is its script's: the largest script it takes
    # (64 MiB of keys) runs in its own size and a few MiB more, from a file or
    # a pipe; one byte more is refused; an error at its very end runs nothing.

    MAX_SCRIPT = 64 << 20
    SCRIPT_MEMORY_LIMIT = MAX_SCRIPT + (24 << 20)  # address space: the script, the program, its libraries
    SCRIPT_TIME_LIMIT = 120  # seconds: 64 MiB of keys take some 10 s on a quiet machine

    def run_script_file(self, script, status=0):
        """Runs the script given as a file on standard input; returns (status, stdout, stderr)."""
        path = os.path.join(self.cwd, "script")
        with open(path, "wb") as f:
            f.write(script)
        with open(path, "rb") as f:
            result = subprocess.run([ZELTO, "--batch"], stdin=f, capture_output=True, cwd=self.cwd,
                                    timeout=self.SCRIPT_TIME_LIMIT, preexec_fn=bounded(self.SCRIPT_MEMORY_LIMIT))
        os.unlink(path)
        self.assertEqual(result.returncode, status, result.stderr[-500:])
        return result.stdout.decode("latin-1").splitlines(), result.stderr.decode("latin-1").splitlines()

    def test_largest_script_in_bounded_memory(self):
        unit = b"1;2;3+4;5;6=c\n"
        script = unit * (self.MAX_SCRIPT // len(unit))
        script += b" " * (self.MAX_SCRIPT - len(script))
        out, _ = self.run_script_file(script)
        self.assertEqual(out, ["fields: 0 | 0 | 0"])
        # Through a pipe as well (the sanitizer build, slower and unbounded, runs it once).
        if LIMIT_MEMORY:
            out = self.run_batch(script.decode("latin-1"), timeout=self.SCRIPT_TIME_LIMIT,
                                 memory=self.SCRIPT_MEMORY_LIMIT)
            self.assertEqual(out, ["fields: 0 | 0 | 0"])
        # One byte more, and a wrong key at the very end: nothing runs.
        out, err = self.run_script_file(script + b"1", status=2)
        self.assertEqual((out, err), ([], ["zelto: the script is larger than 64 MiB"]))
        out, err = self.run_script_file(script[:-6] + b"[nope]", status=2)
        self.assertEqual((out, err), ([], ['zelto: script: no such button: "nope"']))



    # ---- The payment table reads its list file once: starred records of
    # 32767 years are counted, not drawn year by year, once the table has
    # more rows than it can take.

    def test_payment_table_of_a_huge_starred_file_is_refused_in_bounded_time(self):
        self.write("vlist.dat", b"0 32767 1 *\n" * 100000)
        out = self.run_batch("{601}", timeout=10, memory=SPECIAL_MEMORY_LIMIT)
        self.assertEqual(out, ["zelto: file input error: list file 'vlist.dat' has more than 1000 rows:"
                               " too many for a picture", "fields: 0 | 0 | 0"])

    # ---- Memory in proportion to the work: the largest clipboard file of
    # control bytes, pasted and printed escaped (four times its size), within
    # twice its size and the program's own.

    def test_largest_clipboard_file_of_control_bytes_in_bounded_memory(self):
        size = 64 << 20
        path = self.write("clip.txt", b"\x01" * size)
        with open(os.devnull, "wb") as sink:
            result = subprocess.run([ZELTO, "--batch", "--clipboard-in", path], input=b"t", stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, cwd=self.cwd, timeout=60,
                                    preexec_fn=bounded(2 * size + (24 << 20)))
        self.assertEqual(result.returncode, 0, result.stderr[-500:])
        lines = result.stdout.split(b"\n")
        self.assertEqual(lines[0], TOO_LONG.encode())
        self.assertEqual(len(lines[1]), len("clipboard: ") + 4 * size)
        self.assertEqual(lines[2], b"fields: 0 | 0 | 0")

    # ---- A Unix program: closed standard descriptors are not taken by a
    # file the program opens; Qt says nothing on standard error; a picture
    # goes to standard output alone.

    def run_closed(self, closed, *args, script=b"1;2;3+1;1;1{508}"):
        def close_them():
            bounded(SPECIAL_MEMORY_LIMIT)()
            for fd in closed:
                os.close(fd)
        return subprocess.run([ZELTO, "--batch", *args], input=script if 0 not in closed else None,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=self.cwd,
                              timeout=SPECIAL_TIME_LIMIT, preexec_fn=close_them)

    def test_closed_standard_descriptors(self):
        clip = self.write("clip.txt", b"(1;2;3)")
        # Standard output closed: still a write error, and the clipboard file,
        # opened first, never receives the output.
        result = self.run_closed([1], "--clipboard-in", clip)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, b"zelto: write error on standard output: Bad file descriptor\n")
        # Standard error closed: the picture is written whole, no message goes into it.
        result = self.run_closed([2], "--clipboard-in", clip, "--picture-out", "closed.png")
        self.assertEqual(result.returncode, 0)
        reference = self.run_batch(self.PICTURE, "--picture-out", "open.png", writes=["open.png", "closed.png"])
        self.assertEqual(reference[-1], "fields: 1 | 1 | 1")
        with open(os.path.join(self.cwd, "closed.png"), "rb") as a, open(os.path.join(self.cwd, "open.png"), "rb") as b:
            self.assertEqual(a.read(), b.read())
        # Standard input closed: no script to read.
        result = self.run_closed([0])
        self.assertEqual((result.returncode, result.stderr),
                         (2, b"zelto: cannot read the script from standard input\n"))
        with open(clip, "rb") as f:
            self.assertEqual(f.read(), b"(1;2;3)")

    def test_qt_says_nothing_on_standard_error(self):
        for env in ({"XDG_RUNTIME_DIR": ""}, {"XDG_RUNTIME_DIR": "/nonexistent"}, {"QT_QPA_PLATFORM": "xcb"}):
            with self.subTest(env=env):
                run_env = dict(os.environ, **env)
                if not env.get("XDG_RUNTIME_DIR", "x"):
                    run_env.pop("XDG_RUNTIME_DIR", None)
                result = subprocess.run([ZELTO, "--batch", "--picture-out", "p.png"], input=self.PICTURE.encode(),
                                        capture_output=True, cwd=self.cwd, env=run_env, timeout=SPECIAL_TIME_LIMIT,
                                        preexec_fn=bounded(SPECIAL_MEMORY_LIMIT))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                os.unlink(os.path.join(self.cwd, "p.png"))

    def test_picture_to_standard_output(self):
        png = (b"\x89PNG\r\n\x1a\n", b"IEND\xaeB`\x82")
        svg = (b"<?xml ", b"</svg>\n")
        with tempfile.TemporaryDirectory() as links:
            # A name that ends in .png and is the standard output: the diagram as PNG.
            png_link = os.path.join(links, "out.png")
            os.symlink("/dev/stdout", png_link)
            # option, target, script, how standard output starts and ends, the text lines
            rows = [
                ("--picture-out", "-", self.PICTURE, png, ["clipboard: picture 150x70", "fields: 1 | 1 | 1"]),
                ("--picture-out", "/dev/stdout", self.PICTURE, png,
                 ["clipboard: picture 150x70", "fields: 1 | 1 | 1"]),
                ("--diagram-out", "-", "1;2;3", svg, ["fields: 1 | 2 | 3"]),
                ("--diagram-out", "/dev/stdout", "1;2;3k", svg, ["fields: 0 | 0 | 0"]),
                ("--diagram-out", png_link, "1;2;3", png, ["fields: 1 | 2 | 3"]),
            ]
            for option, target, script, (head, tail), text in rows:
                with self.subTest(option=option, target=target):
                    result = subprocess.run([ZELTO, "--batch", option, target], input=script.encode(),
                                            capture_output=True, cwd=self.cwd, timeout=SPECIAL_TIME_LIMIT,
                                            preexec_fn=bounded(SPECIAL_MEMORY_LIMIT))
                    self.assertEqual(result.returncode, 0, result.stderr)
                    # The PNG or SVG alone on standard output; the text lines on standard error.
                    self.assertTrue(result.stdout.startswith(head), result.stdout[:20])
                    self.assertTrue(result.stdout.endswith(tail), result.stdout[-12:])
                    self.assertEqual(result.stderr.decode().splitlines(), text)
                    self.assertEqual(os.listdir(self.cwd), [])
        # Only one of them can have the standard output.
        for targets in (["-", "-"], ["/dev/stdout", "/dev/stdout"]):
            with self.subTest(both=targets):
                result = subprocess.run([ZELTO, "--batch", "--picture-out", targets[0], "--diagram-out", targets[1]],
                                        input=self.PICTURE.encode(), capture_output=True, cwd=self.cwd,
                                        timeout=SPECIAL_TIME_LIMIT)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertIn(b"cannot both write to standard output", result.stderr)
        # No picture: nothing on standard output, the reason and status 1.
        result = subprocess.run([ZELTO, "--batch", "--picture-out", "-"], input=b"1;2;3", capture_output=True,
                                cwd=self.cwd, timeout=SPECIAL_TIME_LIMIT)
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertEqual(result.stderr.decode().splitlines()[-1], "zelto: the clipboard holds no picture; - not written")


# ---- The window's start: what it keeps (remembered settings, the kept
# history) in hostile places. The window runs on the offscreen platform and
# is ended by SIGTERM (which it takes as Ctrl+Q) as soon as it can take it: a
# start that hangs never gets to take it and fails on the time bound.

WINDOW_TIME_LIMIT = 20  # seconds
WINDOW_MEMORY_LIMIT = 3 << 29  # bytes of address space: Qt's own, and no file read whole


def caught_sigterm(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("SigCgt:"):
                return int(line.split()[1], 16) & (1 << (signal.SIGTERM - 1))
    return False


class HostileWindowStart(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.home = self.dir.name
        self.config = os.path.join(self.home, "cfg")
        self.state = os.path.join(self.home, "state")

    def tearDown(self):
        for root, dirs, _ in os.walk(self.home):
            for d in dirs:
                path = os.path.join(root, d)
                if not os.path.islink(path):
                    os.chmod(path, 0o700)
        self.dir.cleanup()

    def start(self, env=None, file_size=None, watched=()):
        """Starts the window and ends it; returns its exit status. The files
        and folders watched (paths) must be as before, link targets too."""
        before = {path: self.look(path) for path in watched}
        run_env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=self.config, XDG_STATE_HOME=self.state,
                       QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
        run_env.pop("DISPLAY", None)
        run_env.update(env or {})
        def limit():
            if LIMIT_MEMORY:
                resource.setrlimit(resource.RLIMIT_AS, (WINDOW_MEMORY_LIMIT, WINDOW_MEMORY_LIMIT))
            if file_size is not None:
                resource.setrlimit(resource.RLIMIT_FSIZE, (file_size, file_size))
        window = subprocess.Popen([ZELTO], cwd=self.home, env=run_env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, preexec_fn=limit)
        try:
            deadline = WINDOW_TIME_LIMIT
            while not caught_sigterm(window.pid) and window.poll() is None and deadline > 0:
                deadline -= 0.01
                subprocess.run(["sleep", "0.01"])
            window.send_signal(signal.SIGTERM)
            status = window.wait(timeout=WINDOW_TIME_LIMIT)
        finally:
            if window.poll() is None:
                window.kill()
                window.wait()
        for path, seen in before.items():
            self.assertEqual(self.look(path), seen, path)
        return status

    @staticmethod
    def look(path):
        info = os.lstat(path)
        seen = (stat.S_IFMT(info.st_mode), stat.S_IMODE(info.st_mode), info.st_ino, info.st_mtime_ns)
        if stat.S_ISDIR(info.st_mode):
            return seen, sorted(os.listdir(path))
        if stat.S_ISLNK(info.st_mode):
            return seen, HostileWindowStart.look(os.path.realpath(path))
        return seen

    def make(self, path, data=b""):
        os.makedirs(os.path.dirname(path), mode=0o700, exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def test_remembered_settings_that_are_no_file_to_read(self):
        folder = os.path.join(self.config, "zelto")
        cases = [
            ("a FIFO", "remembered.conf", os.mkfifo),
            ("a FIFO as the lock of the earlier settings library", "remembered.conf.lock", os.mkfifo),
            ("a folder", "remembered.conf", os.mkdir),
            ("a link to /dev/zero", "remembered.conf", lambda path: os.symlink("/dev/zero", path)),
        ]
        for what, name, make in cases:
            with self.subTest(what):
                shutil.rmtree(folder, ignore_errors=True)
                os.makedirs(folder, mode=0o700)
                make(os.path.join(folder, name))
                self.assertEqual(self.start(watched=[os.path.join(folder, name)]), 0)

    def test_a_huge_remembered_file_is_set_aside_unread(self):
        folder = os.path.join(self.config, "zelto")
        path = self.make(os.path.join(folder, "remembered.conf"))
        os.truncate(path, 1 << 30)
        self.assertEqual(self.start(), 0)
        aside = [n for n in os.listdir(folder) if n.startswith("remembered.conf.damaged-")]
        self.assertEqual(len(aside), 1, os.listdir(folder))
        self.assertEqual(os.path.getsize(os.path.join(folder, aside[0])), 1 << 30)

    def test_folders_that_are_not_the_programs_are_left_as_they_are(self):
        elsewhere = os.path.join(self.home, "elsewhere")
        cases = [
            ("the state folder a link", lambda: os.symlink(elsewhere, os.path.join(self.state, "zelto"))),
            ("the config folder a link", lambda: os.symlink(elsewhere, os.path.join(self.config, "zelto"))),
            ("a read-only state folder", lambda: (os.mkdir(os.path.join(self.state, "zelto")),
                                                  os.chmod(os.path.join(self.state, "zelto"), 0o500))),
        ]
        for what, make in cases:
            with self.subTest(what):
                for folder in (self.state, self.config, elsewhere):
                    if os.path.isdir(folder):
                        os.chmod(folder, 0o700)
                    shutil.rmtree(folder, ignore_errors=True)
                    os.makedirs(folder)
                os.chmod(elsewhere, 0o755)
                self.make(os.path.join(elsewhere, "history"), b"zelto history 1\n1 2 3\tx\n")
                make()
                watched = [elsewhere, os.path.join(self.state, "zelto"), os.path.join(self.config, "zelto")]
                self.assertEqual(self.start(watched=[w for w in watched if os.path.lexists(w)]), 0)

    def test_relative_xdg_folders_are_ignored(self):
        env = {"XDG_CONFIG_HOME": "relcfg", "XDG_STATE_HOME": "relstate", "XDG_CONFIG_DIRS": "reldirs"}
        self.make(os.path.join(self.home, ".local", "state", "zelto", "history"), b"zelto history 1\n")
        self.assertEqual(self.start(env), 0)
        for name in ("relcfg", "relstate", "reldirs"):
            self.assertFalse(os.path.exists(os.path.join(self.home, name)), name)

    def test_a_start_writes_nothing_even_on_a_full_disk(self):
        history = self.make(os.path.join(self.state, "zelto", "history"),
                            b"zelto history 1\n" + b"1 2 3\t(1 ; 2 ; 3)\n" * 1000)
        os.chmod(os.path.dirname(history), 0o700)
        # A file-size limit that would end a write with SIGXFSZ.
        status = self.start(file_size=0, watched=[history, os.path.dirname(history)])
        self.assertEqual(status, 0)

if __name__ == "__main__":
    unittest.main()
