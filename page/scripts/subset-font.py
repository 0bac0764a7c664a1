#!/usr/bin/python3
"""Builds the game's font "Kindred": WOFF subsets of Noto Sans CJK SC in two
weights (Regular 400, Bold 750) that cover every character the game's texts
use, each weight split by script so that a page loads only the files whose
characters it shows: Latin and common marks, Chinese characters (with the
CJK and full-width punctuation), kana, and Hangul.

Noto Sans CJK SC draws the marks that Latin and Chinese text share (‘ ’ “ ”
· • …) full-width, the Chinese way; in a line of Latin, Cyrillic or any other
script they stand apart like spaces ("I’ m"). The Latin face takes the
proportional ones instead: the quotes, the middle dot and the bullet as Noto
Sans CJK KR draws them, and an ellipsis of three full stops on the baseline.
A page in Chinese or Japanese keeps the full-width marks: the families
"KindredZH" and "KindredJP" name the same faces as Kindred and, after them, a
small face of the full-width marks alone, which takes those code points.

Japanese draws many kanji otherwise than Chinese (直, 骨, 写, 角), and its
full-width punctuation sits otherwise (！, ？, ：). The family "KindredJP" is
the same font with the Chinese-character face taken from Noto Sans CJK JP and
subset to the characters a Japanese page shows (styles/fonts/japanese-text.txt,
written by scripts/japanese-text.ts); its Latin, kana and Hangul faces are the
same files as Kindred's (those glyphs do not differ). Only a page in Japanese
names the family, so no other page loads its faces.

Needs Debian's fonts-noto-cjk and python3-fonttools (only to re-run this
script; the generated files are committed, so builds and tests need neither):

    apt-get install fonts-noto-cjk python3-fonttools
    page/scripts/subset-font.py

Writes into page/styles/:
  font.css                 the @font-face rules, one per weight and script,
                           each with the unicode-range of its script
  fonts/kindred-<weight>-<script>.woff
                           the faces (CFF outlines, WOFF); weight regular or
                           bold, script latin, han, kana or hangul
  fonts/kindred-<weight>-han-ja.woff
                           the Japanese faces of the Chinese characters
  fonts/kindred-<weight>-wide.woff
                           the full-width shared marks of Chinese and
                           Japanese pages
  fonts/LICENCE.txt        the font's attribution line and the SIL OFL 1.1 text
  fonts/source-coverage.txt the code points Noto Sans CJK SC draws, as hex
                           ranges; the font test uses it to tell "missing from
                           the subset" (re-run this script) from "not drawable
                           by this font at all" (the system fallback fonts
                           draw it)
The texts scanned are listed in page/styles/fonts/text-sources.json.
"""

import json
import os
import sys

from fontTools import subset
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE = os.path.dirname(HERE)
OUT = os.path.join(PAGE, "styles", "fonts")
NOTO = "/usr/share/fonts/opentype/noto"
FACES = [("NotoSansCJK-Regular.ttc", "regular", "Regular", 400),
         ("NotoSansCJK-Bold.ttc", "bold", "Bold", 750)]
STYLES = os.path.join(PAGE, "styles")

# The scripts a weight is split into, by code point blocks. "latin" takes
# every character that none of the others takes (Latin, Greek, Cyrillic,
# general punctuation, arrows and the like), so every character belongs to
# exactly one file. The CJK and full-width punctuation goes with the Chinese
# characters, which it stands beside in Chinese and Japanese text.
SCRIPTS = [
    ("han", [(0x2E80, 0x2FFF), (0x3000, 0x303F), (0x30FB, 0x30FB), (0x3100, 0x312F), (0x3190, 0x31EF),
             (0x3200, 0x33FF), (0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF), (0xFE10, 0xFE1F),
             (0xFE30, 0xFE4F), (0xFF00, 0xFF64), (0xFFE0, 0xFFEF), (0x20000, 0x2FFFF)]),
    ("kana", [(0x3040, 0x30FA), (0x30FC, 0x30FF), (0x31F0, 0x31FF), (0xFF65, 0xFF9F), (0x1B000, 0x1B16F)]),
    ("hangul", [(0x1100, 0x11FF), (0x3130, 0x318F), (0xA960, 0xA97F), (0xAC00, 0xD7FF), (0xFFA0, 0xFFDC)]),
]


def complement(taken):
    """The ranges of 0..10FFFF that none of `taken` covers."""
    out, start = [], 0
    for a, b in sorted(taken):
        if a > start:
            out.append((start, a - 1))
        start = max(start, b + 1)
    if start <= 0x10FFFF:
        out.append((start, 0x10FFFF))
    return out


SCRIPTS.insert(0, ("latin", complement([r for _, ranges in SCRIPTS for r in ranges])))


def script_of(point):
    for name, ranges in SCRIPTS:
        if any(a <= point <= b for a, b in ranges):
            return name
    raise AssertionError("U+%X belongs to no script" % point)


def unicode_range(ranges):
    return ", ".join("U+%X" % a if a == b else "U+%X-%X" % (a, b) for a, b in ranges)


# The Japanese family's own face: its file suffix, by script.
JAPANESE_FILES = {"han": "han-ja"}

# Marks that Latin and CJK text share, which Noto Sans CJK SC draws full-width:
# the Latin face draws them proportional, and the face "wide" keeps them
# full-width for the families of Chinese and Japanese pages.
SHARED_MARKS = [0x00B7, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026]
ELLIPSIS = 0x2026
# The family of each page language that keeps the full-width marks, with its own files by script.
WIDE_FAMILIES = (("KindredZH", {}), ("KindredJP", JAPANESE_FILES))


def font_rule(family, css_weight, file_name, ranges):
    return ["@font-face {",
            "  font-family: %s;" % family,
            "  font-style: normal;",
            "  font-weight: %d;" % css_weight,
            "  font-display: swap;",
            "  src: url(./fonts/%s) format(\"woff\");" % file_name,
            "  unicode-range: %s;" % unicode_range(ranges),
            "}"]


def font_css():
    rules = ["/* The game font \"Kindred\": a subset of Noto Sans CJK SC in two weights, each",
             "   split by script so that a page loads only the files whose characters it",
             "   shows. Its Latin face draws the marks Latin and Chinese share (quotes,",
             "   middle dot, bullet, ellipsis) proportional. \"KindredZH\", for pages in",
             "   Chinese, is the same with those marks full-width (the face \"wide\", last:",
             "   of faces whose ranges overlap, the last one declared is tried first);",
             "   \"KindredJP\", for pages in Japanese, the same with its Chinese characters",
             "   in Japanese shapes. Written by scripts/subset-font.py; licence notice in",
             "   index.html. */"]
    for family, files in (("Kindred", {}),) + WIDE_FAMILIES:
        for _, weight, _, css_weight in FACES:
            for name, ranges in SCRIPTS:
                rules += font_rule(family, css_weight, "kindred-%s-%s.woff" % (weight, files.get(name, name)), ranges)
            if family != "Kindred":
                rules += font_rule(family, css_weight, "kindred-%s-wide.woff" % weight, ranges_of(SHARED_MARKS))
    return "\n".join(rules) + "\n"
COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"
FAMILY = "Kindred"


def member_font(path, member="Noto Sans CJK SC"):
    """One member of a Noto Sans CJK collection: the Simplified Chinese one unless named."""
    collection = TTCollection(path)
    for font in collection.fonts:
        if font["name"].getDebugName(1) == member:
            return font
    sys.exit("no " + member + " in " + path)


def sc_font(path):
    return member_font(path)


def japanese_characters():
    """The characters of styles/fonts/japanese-text.txt (its first line is a comment)."""
    with open(os.path.join(OUT, "japanese-text.txt"), encoding="utf-8") as handle:
        lines = handle.read().split("\n")
    return {ord(c) for line in lines if not line.startswith("#") for c in line}


def is_ideograph(point):
    return (0x3400 <= point <= 0x4DBF or 0x4E00 <= point <= 0x9FFF or 0xF900 <= point <= 0xFAFF
            or 0x20000 <= point <= 0x2FFFF)


def text_files(sources):
    skip = [os.path.normpath(os.path.join(PAGE, s)) for s in sources["skip"] if not s.startswith(".")]
    suffixes = tuple(s for s in sources["skip"] if s.startswith("."))
    for root in sources["roots"]:
        start = os.path.normpath(os.path.join(PAGE, root))
        if os.path.isfile(start):
            yield start
            continue
        for folder, dirs, files in os.walk(start):
            dirs[:] = sorted(d for d in dirs if d != "node_modules" and os.path.join(folder, d) not in skip)
            for name in sorted(files):
                if name.endswith(tuple(sources["extensions"])) and not name.endswith(suffixes):
                    yield os.path.join(folder, name)


def used_characters(sources):
    chars = set(sources["always"])
    for path in text_files(sources):
        with open(path, encoding="utf-8") as handle:
            chars.update(handle.read())
    return {ord(c) for c in chars if ord(c) >= 0x20 and not 0xD800 <= ord(c) <= 0xDFFF}


def ranges_of(points):
    return ranges(points)


def ranges(points):
    points = sorted(points)
    out, start, prev = [], None, None
    for p in points:
        if start is None:
            start = prev = p
        elif p == prev + 1:
            prev = p
        else:
            out.append((start, prev))
            start = prev = p
    if start is not None:
        out.append((start, prev))
    return out


def licence_text(copyright_line):
    text = open(COPYRIGHT, encoding="utf-8").read()
    # The licence paragraph, not the "Files:" stanza that only names it.
    begin = text.index("\nLicense: SIL-1.1\n ") + len("\nLicense: SIL-1.1\n")
    end = text.index("\nLicense:", begin)
    lines = []
    for line in text[begin:end].split("\n"):
        line = line[1:] if line.startswith(" ") else line
        lines.append("" if line == "." else line)
    body = "\n".join(lines).strip()
    head = ('The font "Kindred" is a subset of Noto Sans CJK SC, renamed for this game.\n'
            + copyright_line + " Licensed under the SIL Open Font License, Version 1.1.")
    return head + "\n\n" + body + "\n"


def proportional_marks(font, path):
    """Points the shared marks of `font` (Noto Sans CJK SC, before subsetting) at
    the proportional glyphs: those Noto Sans CJK KR maps them to (the members
    share one glyph set), and for the ellipsis three full stops (drawn by
    latin_ellipsis once subset)."""
    korean = member_font(path, "Noto Sans CJK KR").getBestCmap()
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for point in SHARED_MARKS:
            if point != ELLIPSIS and point in table.cmap and point in korean:
                table.cmap[point] = korean[point]


def latin_ellipsis(font):
    """Redraws the subset's ellipsis as three full stops on the baseline, as wide as they are."""
    cmap = font.getBestCmap()
    if ELLIPSIS not in cmap or 0x2E not in cmap:
        return
    glyphs = font.getGlyphSet()
    stop = cmap[0x2E]
    advance = font["hmtx"][stop][0]
    width = 3 * advance
    char_strings = font["CFF "].cff.topDictIndex[0].CharStrings
    old = char_strings[cmap[ELLIPSIS]]
    pen = T2CharStringPen(width - getattr(old.private, "nominalWidthX", 0), glyphs)
    for i in range(3):
        glyphs[stop].draw(TransformPen(pen, (1, 0, 0, 1, i * advance, 0)))
    char_strings[cmap[ELLIPSIS]] = pen.getCharString(private=old.private, globalSubrs=old.globalSubrs)
    font["hmtx"][cmap[ELLIPSIS]] = (width, font["hmtx"][stop][1])


def subset_face(font, points, style, path, family=FAMILY, source="Noto Sans CJK SC", finish=None):
    options = subset.Options()
    options.flavor = "woff"
    options.hinting = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.name_languages = [0x409]
    options.notdef_outline = True
    options.layout_features = ["kern", "liga", "locl", "palt", "halt", "ccmp"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(font)
    name = font["name"]
    for record in list(name.names):
        if record.nameID in (1, 4, 16):
            record.string = family if record.nameID != 4 else family + " " + style
        elif record.nameID == 2:
            record.string = style
        elif record.nameID == 3:
            record.string = family + "-" + style + ";subset of " + source
        elif record.nameID == 6:
            record.string = family + "-" + style
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [family + "-" + style]
    if finish is not None:
        finish(font)
    font.flavor = "woff"
    # Keep the source font's timestamp, so the same texts give the same bytes.
    font.recalcTimestamp = False
    font.save(path)


def main():
    with open(os.path.join(OUT, "text-sources.json"), encoding="utf-8") as handle:
        sources = json.load(handle)
    japanese = japanese_characters()
    wanted = used_characters(sources) | japanese
    copyright_line = None
    for old in os.listdir(OUT):
        if old.endswith(".woff"):
            os.remove(os.path.join(OUT, old))
    for source, weight, style, _ in FACES:
        cmap = sc_font(os.path.join(NOTO, source)).getBestCmap()
        if style == "Regular":
            font = sc_font(os.path.join(NOTO, source))
            with open(os.path.join(OUT, "source-coverage.txt"), "w", encoding="ascii") as handle:
                handle.write("# Code points drawn by Noto Sans CJK SC (Debian fonts-noto-cjk), hex ranges.\n")
                for a, b in ranges(cmap.keys()):
                    handle.write("%X\n" % a if a == b else "%X-%X\n" % (a, b))
            copyright_line = font["name"].getDebugName(0)
        covered = sorted(p for p in wanted if p in cmap)
        for name, _ in SCRIPTS:
            points = [p for p in covered if script_of(p) == name]
            target = "kindred-%s-%s.woff" % (weight, name)
            # A fresh copy of the source for every subset: subsetting changes the font in place.
            font = sc_font(os.path.join(NOTO, source))
            finish = None
            if name == "latin":
                proportional_marks(font, os.path.join(NOTO, source))
                finish = latin_ellipsis
            subset_face(font, points, style, os.path.join(OUT, target), finish=finish)
            print("%s: %d characters, %d bytes" % (target, len(points), os.path.getsize(os.path.join(OUT, target))))
        # The full-width shared marks, as Noto Sans CJK SC draws them, for Chinese and Japanese pages.
        points = [p for p in SHARED_MARKS if p in cmap]
        target = "kindred-%s-wide.woff" % weight
        subset_face(sc_font(os.path.join(NOTO, source)), points, style, os.path.join(OUT, target))
        print("%s: %d characters, %d bytes" % (target, len(points), os.path.getsize(os.path.join(OUT, target))))
        # The Japanese face: the ideographs a Japanese page shows, and every CJK and full-width mark
        # of the game's texts (the views write some of them, such as the corner quotes, themselves).
        points = [p for p in covered if script_of(p) == "han" and (p in japanese or not is_ideograph(p))]
        target = "kindred-%s-%s.woff" % (weight, JAPANESE_FILES["han"])
        subset_face(member_font(os.path.join(NOTO, source), "Noto Sans CJK JP"), points, style,
                    os.path.join(OUT, target), FAMILY + "JP", "Noto Sans CJK JP")
        print("%s: %d characters, %d bytes" % (target, len(points), os.path.getsize(os.path.join(OUT, target))))
    with open(os.path.join(STYLES, "font.css"), "w", encoding="utf-8") as handle:
        handle.write(font_css())
    with open(os.path.join(OUT, "LICENCE.txt"), "w", encoding="utf-8") as handle:
        handle.write(licence_text(copyright_line))


if __name__ == "__main__":
    main()
