#!/usr/bin/env python3
"""Makes the window's help pages, the page's help pages and the manual page
from the one set of pages in this folder.

A page marks what holds for one front end only:
  <!--desktop--> ... <!--/desktop-->   only in the window's help (and the manual page)
  <!--page--> ... <!--/page-->         only in the page's help
and what the manual page takes as well, into one of its sections:
  <!--man FILES--> ... <!--/man-->
The markers may stand inside a sentence; man blocks may hold front-end blocks.
A comment that begins with a blank, <!-- like this -->, is for the readers of
the source and left out; other comments (<!--settings-file-->) stay.

A translation is a folder of its own beside these pages (de/ for German), with
pages of the same names; the manual page is made from the English ones.

  make_help.py pages desktop|page SOURCE_DIR OUT_DIR
  make_help.py man SOURCE_DIR TEMPLATE VERSION DATE OUT
  make_help.py list      the pages' names, for the build (a CMake list)
"""

import html
import html.parser
import os
import re
import sys
import tempfile

VARIANTS = ("desktop", "page")
# The pages, in the order the manual page takes their blocks; the build asks
# for this list, so a new page is one name here.
PAGES = ("index", "main", "keys", "operators", "fractions", "vectors", "diagram", "working", "finance", "clipboard", "commandline")
OTHER_FILES = ("style.css",)

NOTE = re.compile(r"^[ \t]*<!-- .*?-->[ \t]*\n|<!-- .*?-->", re.S | re.M)
MARKER = re.compile(r"<!--(/?)(desktop|page|man)(?: ([A-Z][A-Z ]*))?-->")


class HelpError(Exception):
    pass


def select(text, variant, name):
    """The text of one front end; man markers are dropped, their content kept."""
    out = []
    dropping = None  # the variant whose block is being left out
    dropped_at = 0
    open_blocks = []
    pos = 0
    for m in MARKER.finditer(text):
        if dropping is None:
            out.append(text[pos : m.start()])
        pos = m.end()
        closing, kind, section = m.group(1) == "/", m.group(2), m.group(3)
        if closing:
            if not open_blocks or open_blocks[-1] != kind:
                raise HelpError(f"{name}: {m.group(0)} closes nothing")
            open_blocks.pop()
            if kind == dropping:
                dropping = None
                # A block of whole lines leaves no empty line behind.
                if (dropped_at == 0 or text[dropped_at - 1] == "\n") and text.startswith("\n", pos):
                    pos += 1
            continue
        if (kind == "man") != (section is not None):
            raise HelpError(f"{name}: {m.group(0)}: only a man block names a section")
        if kind in open_blocks:
            raise HelpError(f"{name}: {m.group(0)} inside itself")
        open_blocks.append(kind)
        if kind in VARIANTS and kind != variant and dropping is None:
            dropping = kind
            dropped_at = m.start()
    if open_blocks:
        raise HelpError(f"{name}: <!--{open_blocks[-1]}--> is not closed")
    out.append(text[pos:])
    return NOTE.sub("", "".join(out))


def man_blocks(text, name):
    """(section, HTML) of each man block of the desktop's text, in order."""
    text = select_keeping_man(text, name)
    blocks = []
    for m in re.finditer(r"<!--man ([A-Z][A-Z ]*)-->(.*?)<!--/man-->", text, re.S):
        blocks.append((m.group(1), m.group(2)))
    return blocks


def select_keeping_man(text, name):
    select(text, "desktop", name)  # checks the markers
    text = re.sub(r"<!--page-->.*?<!--/page-->", "", text, flags=re.S)
    return re.sub(r"<!--/?desktop-->", "", text)


# Characters that the manual page writes by name, so that every output
# device of groff has them.
GLYPHS = {
    "\u2014": r"\(em",
    "\u2013": r"\(en",
    "\u2212": r"\-",
    "\u2026": "...",
    "\u00b7": r"\(md",
    "\u00d7": r"\(mu",
    "\u00a0": r"\ ",
}


def roff_text(text, literal):
    out = []
    for ch in text:
        if ch == "\\":
            out.append(r"\e")
        elif ch == "-" and literal:
            out.append(r"\-")
        elif ch in GLYPHS:
            out.append(GLYPHS[ch])
        elif ord(ch) > 127:
            out.append(r"\[u%04X]" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


class RoffWriter(html.parser.HTMLParser):
    """HTML of the help pages as man(7) requests: paragraphs, subsections,
    lists, tables as tagged paragraphs and preformatted examples."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.lines = []
        self.line = ""
        self.fonts = []
        self.pre = False
        self.row = None
        self.cell = None
        self.header_row = False
        self.lists = []
        self.heading = False

    # Words go to the current line, or to the cell of a table being read.
    def put(self, text):
        if self.cell is not None:
            self.cell.append(text)
        else:
            self.line += text

    def flush(self):
        line = self.line if self.pre else re.sub(r"\s+", " ", self.line).strip()
        self.line = ""
        if self.heading:
            self.heading = False
            self.lines.append(".SS " + line)
            return
        if not line and not self.pre:
            return
        for part in line.split("\n") if self.pre else [line]:
            # A line of text never starts a request.
            if part.startswith((".", "'")):
                part = r"\&" + part
            self.lines.append(part)

    def request(self, req):
        self.flush()
        self.lines.append(req)

    def font(self, name):
        self.fonts.append(name)
        self.put("\\f" + name)

    def end_font(self):
        if self.fonts:
            self.fonts.pop()
        self.put("\\f" + (self.fonts[-1] if self.fonts else "R"))

    def handle_starttag(self, tag, attrs):
        if tag in ("p", "h1"):
            self.request(".PP")
        elif tag == "h2":
            self.flush()
            self.heading = True
        elif tag == "pre":
            self.request(".PP")
            self.request(".nf")
            self.request(".RS 4")
            self.pre = True
        elif tag in ("ul", "ol"):
            self.flush()
            self.lists.append([tag, 0])
        elif tag == "li":
            kind = self.lists[-1] if self.lists else ["ul", 0]
            kind[1] += 1
            self.request(".IP \\(bu 2" if kind[0] == "ul" else f".IP {kind[1]}. 4")
        elif tag == "br":
            self.request(".br")
        elif tag == "tr":
            self.row = []
            self.header_row = False
        elif tag in ("td", "th"):
            self.cell = []
            self.header_row = self.header_row or tag == "th"
        elif tag in ("b", "code"):
            self.font("B")
        elif tag == "i":
            self.font("I")
        elif tag == "sup":
            self.put("^")

    def handle_endtag(self, tag):
        if tag in ("p", "h1", "h2", "li"):
            self.flush()
        elif tag == "pre":
            self.flush()
            self.pre = False
            self.lines += [".RE", ".fi"]
        elif tag in ("ul", "ol"):
            self.flush()
            if self.lists:
                self.lists.pop()
            self.lines.append(".PP")
        elif tag in ("td", "th") and self.cell is not None:
            self.row.append(re.sub(r"\s+", " ", "".join(self.cell)).strip())
            self.cell = None
        elif tag == "tr" and self.row is not None:
            if not self.header_row:
                self.table_row(self.row)
            self.row = None
        elif tag in ("b", "code", "i"):
            self.end_font()

    def table_row(self, cells):
        # key | button | what it does, or name | what: the first cell is the
        # tag, a second one of three stands beside it.
        none = roff_text("\u2014", False)
        tag = f"\\fB{cells[0]}\\fR"
        if len(cells) > 2 and cells[1] != none:
            tag = f"\\fB{cells[1]}\\fR" if cells[0] == none else f"{tag}   (button \\fB{cells[1]}\\fR)"
        self.request(".TP")
        self.lines.append(tag)
        self.lines.append(cells[-1])

    def handle_data(self, data):
        literal = self.pre or "B" in self.fonts
        self.put(roff_text(data, literal))


def to_roff(fragment):
    writer = RoffWriter()
    writer.feed(fragment)
    writer.close()
    writer.flush()
    lines = []
    for line in writer.lines:
        # A paragraph request right after another or after a heading says nothing.
        if line == ".PP" and lines and (lines[-1] in (".PP", ".TP") or lines[-1].startswith((".SS", ".SH"))):
            continue
        lines.append(line)
    while lines and lines[0] == ".PP":
        lines.pop(0)
    return "\n".join(lines)


SYNOPSIS_WORD = re.compile(r"(zelto\b|--?[a-zA-Z][-a-zA-Z]*)|([A-Z]{2,}[A-Za-z.]*)")


def synopsis_roff(fragment):
    """The command forms of a SYNOPSIS block, one a line: the program and its
    options in bold, what the user puts in in italics."""
    text = html.unescape(re.sub(r"<[^>]*>", "", fragment))
    lines = []
    for line in text.strip().split("\n"):
        words = []
        pos = 0
        for m in SYNOPSIS_WORD.finditer(line):
            words.append(roff_text(line[pos : m.start()], False))
            font = "B" if m.group(1) else "I"
            words.append(f"\\f{font}{roff_text(m.group(0), True)}\\fR")
            pos = m.end()
        words.append(roff_text(line[pos:], False))
        lines += ["".join(words).strip(), ".br"]
    return "\n".join(lines[:-1])


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, text):
    # Through a temporary file, so that a failed run leaves no half page
    # that the build would take as made.
    folder = os.path.dirname(path) or "."
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(text)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def make_pages(variant, source, out):
    if variant not in VARIANTS:
        raise HelpError(f"no such front end: {variant}")
    for page in PAGES:
        name = page + ".html"
        write(os.path.join(out, name), select(read(os.path.join(source, name)), variant, name))
    # A translation's pages take the style sheet of the English ones.
    for name in OTHER_FILES:
        if os.path.exists(os.path.join(source, name)):
            write(os.path.join(out, name), read(os.path.join(source, name)))


def make_man(source, template, version, date, out):
    sections = {}
    for page in PAGES:
        name = page + ".html"
        for section, fragment in man_blocks(read(os.path.join(source, name)), name):
            roff = synopsis_roff(fragment) if section == "SYNOPSIS" else to_roff(fragment)
            sections.setdefault(section, []).append(roff)
    used = set()

    def insert(m):
        section = m.group(1)
        if section not in sections:
            raise HelpError(f"{template}: no page has a man block {section}")
        used.add(section)
        # Each command form of the synopsis stands on a line of its own.
        return ("\n.br\n" if section == "SYNOPSIS" else "\n.PP\n").join(sections[section])

    text = read(template).replace("@VERSION@", version).replace("@DATE@", date)
    text = re.sub(r"^@insert ([A-Z][A-Z ]*)@$", insert, text, flags=re.M)
    unused = sorted(set(sections) - used)
    if unused:
        raise HelpError(f"{template} does not place the man blocks {', '.join(unused)}")
    write(out, text)


def main(argv):
    try:
        if len(argv) == 5 and argv[1] == "pages":
            make_pages(argv[2], argv[3], argv[4])
        elif len(argv) == 7 and argv[1] == "man":
            make_man(*argv[2:])
        elif len(argv) == 2 and argv[1] == "list":
            print(";".join(PAGES))
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except (HelpError, OSError) as e:
        print(f"make_help.py: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
