#!/usr/bin/python3
"""Cuts the drawing font to the characters the program draws and compiles it in.

    make_font.py OUT.cpp REGULAR.ttf BOLD.ttf

Each face keeps its outlines, hinting, metrics and layout tables, so that a
text draws pixel for pixel as with the whole file (a test compares them);
what is cut is the glyphs of other scripts, some 300 KB a face that the
start mapped and never read. A modified DejaVu face must not keep the
Bitstream Vera names: the cut faces are named "Zelto Mono". Debian's
fonttools (python3-fonttools) does the cutting.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Zelto Mono"
# ASCII and Latin-1 (German), the dashes, quotes and ellipsis, the euro,
# arrows, a few mathematical signs, and the triangles that mark payments.
# Any other character (a file name's) comes from the whole DejaVu Sans Mono
# where the system has it, the same glyph.
CHARACTERS = ([*range(0x20, 0x7F), *range(0xA0, 0x100), *range(0x2010, 0x2028), *range(0x2030, 0x203B), 0x20AC,
               *range(0x2190, 0x2194), 0x2212, 0x2219, 0x221A, 0x221E, 0x2248, 0x2260, 0x2264, 0x2265, 0x2022,
               *range(0x25B2, 0x25BD)])


def cut(path):
    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting = True
    options.legacy_kern = True
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.prune_unicode_ranges = False
    options.drop_tables += ["FFTM"]
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    for record in font["name"].names:
        text = record.toUnicode()
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID in (4, 18):
            record.string = text.replace("DejaVu Sans Mono", FAMILY)
        elif record.nameID == 6:
            record.string = text.replace("DejaVuSansMono", FAMILY.replace(" ", ""))
    font.recalcTimestamp = False  # the same bytes at every build
    from io import BytesIO
    out = BytesIO()
    font.save(out)
    return out.getvalue()


def array(name, data):
    lines = [", ".join("0x%02x" % b for b in data[i:i + 16]) for i in range(0, len(data), 16)]
    return ("extern const unsigned char %s[] = {\n%s,\n};\nextern const std::size_t %sSize = %d;\n"
            % (name, ",\n".join(lines), name, len(data)))


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    out, regular, bold = sys.argv[1:]
    text = ("// Made by make_font.py from the DejaVu Sans Mono faces (fonts/LICENSE).\n#include <cstddef>\n\n"
            "namespace zelto {\n" + array("ZeltoMonoRegular", cut(regular)) + array("ZeltoMonoBold", cut(bold)) +
            "}  // namespace zelto\n")
    with open(out, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
