"""The help generator's markers and its manual-page text."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "src", "help"))
import make_help  # noqa: E402


class SelectTest(unittest.TestCase):
    def test_each_front_end_keeps_its_own_blocks(self):
        cases = [
            ("a<!--desktop-->D<!--/desktop--><!--page-->P<!--/page-->b", "aDb", "aPb"),
            # A block of whole lines leaves no empty line behind.
            ("x\n<!--page-->\nP\n<!--/page-->\ny", "x\ny", "x\n\nP\n\ny"),
            # The manual page's markers go, what they hold stays, also a block inside.
            ("<!--man KEYS-->k<!--desktop-->d<!--/desktop--><!--/man-->", "kd", "k"),
            # Notes for the source's readers go; the window's own marker stays.
            ("a<!-- a note -->b<!--settings-file-->", "ab<!--settings-file-->", "ab<!--settings-file-->"),
            ("x\n  <!-- a note\n on two lines -->\ny", "x\ny", "x\ny"),
        ]
        for text, desktop, page in cases:
            with self.subTest(text=text):
                self.assertEqual(make_help.select(text, "desktop", "t"), desktop)
                self.assertEqual(make_help.select(text, "page", "t"), page)

    def test_a_fault_in_the_markers_stops_the_build(self):
        for text in [
            "<!--page-->never closed",
            "closes nothing<!--/desktop-->",
            "<!--page-->crossed<!--/desktop-->",
            "<!--page--><!--page-->twice<!--/page--><!--/page-->",
            "<!--man FILES--><!--man KEYS-->twice<!--/man--><!--/man-->",
            "<!--man-->no section<!--/man-->",
            "<!--desktop FILES-->a section<!--/desktop-->",
        ]:
            with self.subTest(text=text):
                with self.assertRaises(make_help.HelpError):
                    make_help.select(text, "desktop", "t")


class RoffTest(unittest.TestCase):
    def test_html_becomes_requests_and_escaped_text(self):
        cases = [
            ("<p>a <code>--x</code> b-c \\ d</p>", "a \\fB\\-\\-x\\fR b-c \\e d"),
            # A line of text never starts a request.
            ("<p>.5 and 'quoted'</p>", "\\&.5 and 'quoted'"),
            ("<p>10<sup>15</sup> \u2014 \u2026 \u00b7 \u0661</p>", "10^15 \\(em ... \\(md \\[u0661]"),
            ("<ul><li>one</li><li>two</li></ul>", ".IP \\(bu 2\none\n.IP \\(bu 2\ntwo\n.PP"),
            ("<pre>$ echo '1'\n.x</pre>", ".nf\n.RS 4\n$ echo '1'\n\\&.x\n.RE\n.fi"),
            ("<h2>Part</h2><p>text</p>", ".SS Part\ntext"),
        ]
        for html, roff in cases:
            with self.subTest(html=html):
                self.assertEqual(make_help.to_roff(html), roff)

    def test_table_rows_become_tagged_paragraphs(self):
        cases = [
            ("<tr><th>key</th><th>what</th></tr><tr><td>s</td><td>scalar</td></tr>", ".TP\n\\fBs\\fR\nscalar"),
            ("<tr><td>s</td><td>s.p.</td><td>scalar</td></tr>", ".TP\n\\fBs\\fR   (button \\fBs.p.\\fR)\nscalar"),
            ("<tr><td>\u2014</td><td>M1</td><td>store</td></tr>", ".TP\n\\fBM1\\fR\nstore"),
            ("<tr><td>Ctrl+H</td><td>\u2014</td><td>history</td></tr>", ".TP\n\\fBCtrl+H\\fR\nhistory"),
        ]
        for html, roff in cases:
            with self.subTest(html=html):
                self.assertEqual(make_help.to_roff("<table>" + html + "</table>"), roff)


class SynopsisTest(unittest.TestCase):
    def test_the_program_and_options_bold_what_the_user_gives_in_italics(self):
        cases = [
            ("<pre>zelto [LETTERS...]</pre>", "\\fBzelto\\fR [\\fILETTERS...\\fR]"),
            (
                "<pre>zelto --batch [--picture-out FILE.png] &lt; SCRIPT\nzelto -h</pre>",
                "\\fBzelto\\fR \\fB\\-\\-batch\\fR [\\fB\\-\\-picture\\-out\\fR \\fIFILE.png\\fR] < \\fISCRIPT\\fR\n"
                ".br\n\\fBzelto\\fR \\fB\\-h\\fR",
            ),
        ]
        for html, roff in cases:
            with self.subTest(html=html):
                self.assertEqual(make_help.synopsis_roff(html), roff)


class ManTest(unittest.TestCase):
    def make(self, pages, template):
        with tempfile.TemporaryDirectory() as folder:
            for name in make_help.PAGES:
                with open(os.path.join(folder, name + ".html"), "w", encoding="utf-8") as f:
                    f.write(pages.get(name, "<p>nothing for the manual page</p>"))
            with open(os.path.join(folder, "zelto.1.in"), "w", encoding="utf-8") as f:
                f.write(template)
            out = os.path.join(folder, "zelto.1")
            make_help.make_man(folder, os.path.join(folder, "zelto.1.in"), "9.9", "2026-01-02", out)
            with open(out, encoding="utf-8") as f:
                return f.read()

    def test_blocks_go_to_their_sections_in_the_order_of_the_pages(self):
        pages = {
            "keys": "<!--man KEYS--><p>keys</p><!--/man--><!--page--><!--man FILES--><p>no</p><!--/man--><!--/page-->",
            "finance": "<!--man FILES--><p>ini</p><!--/man-->",
            "commandline": "<!--man FILES--><p>history</p><!--/man-->",
        }
        man = self.make(pages, '.TH Z 1 "@DATE@" "Z @VERSION@"\n.SH KEYS\n@insert KEYS@\n.SH FILES\n@insert FILES@\n')
        self.assertEqual(man, '.TH Z 1 "2026-01-02" "Z 9.9"\n.SH KEYS\nkeys\n.SH FILES\nini\n.PP\nhistory\n')

    def test_a_section_without_its_blocks_or_blocks_without_a_place_stop_the_build(self):
        for pages, template in [
            ({}, ".SH FILES\n@insert FILES@\n"),
            ({"keys": "<!--man KEYS--><p>keys</p><!--/man-->"}, ".SH NAME\nz\n"),
        ]:
            with self.subTest(template=template):
                with self.assertRaises(make_help.HelpError):
                    self.make(pages, template)


class PageListTest(unittest.TestCase):
    HELP = os.path.join(os.path.dirname(__file__), "..", "..", "src", "help")

    def test_the_list_names_every_page_of_each_language_and_no_other(self):
        # A page written but not listed would be left out of every build.
        for folder in [self.HELP] + [f.path for f in os.scandir(self.HELP) if f.is_dir()]:
            with self.subTest(folder=os.path.basename(folder)):
                pages = sorted(n[: -len(".html")] for n in os.listdir(folder) if n.endswith(".html"))
                self.assertEqual(pages, sorted(make_help.PAGES))


if __name__ == "__main__":
    unittest.main()
