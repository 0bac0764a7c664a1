#!/usr/bin/python3
"""Builds the game's font "Kindred": two WOFF subsets (Regular 400, Bold) of
Noto Sans CJK SC that cover every character the game's texts use.

Needs Debian's fonts-noto-cjk and python3-fonttools (only to re-run this
script; the generated files are committed, so builds and tests need neither):

    apt-get install fonts-noto-cjk python3-fonttools
    page/scripts/subset-font.py

Writes into page/styles/fonts/:
  kindred-regular.woff, kindred-bold.woff  the two faces (CFF outlines, WOFF)
  LICENCE.txt         the font's attribution line and the SIL OFL 1.1 text
  source-coverage.txt the code points Noto Sans CJK SC draws, as hex ranges;
                      the font test uses it to tell "missing from the subset"
                      (re-run this script) from "not drawable by this font at
                      all" (the system fallback fonts draw it)
The texts scanned are listed in page/styles/fonts/text-sources.json.
"""

import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE = os.path.dirname(HERE)
OUT = os.path.join(PAGE, "styles", "fonts")
NOTO = "/usr/share/fonts/opentype/noto"
FACES = [("NotoSansCJK-Regular.ttc", "kindred-regular.woff", "Regular"),
         ("NotoSansCJK-Bold.ttc", "kindred-bold.woff", "Bold")]
COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"
FAMILY = "Kindred"


def sc_font(path):
    """The Simplified Chinese member of a Noto Sans CJK collection."""
    collection = TTCollection(path)
    for font in collection.fonts:
        if font["name"].getDebugName(1) == "Noto Sans CJK SC":
            return font
    sys.exit("no Noto Sans CJK SC in " + path)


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


def main():
    with open(os.path.join(OUT, "text-sources.json"), encoding="utf-8") as handle:
        sources = json.load(handle)
    wanted = used_characters(sources)
    copyright_line = None
    for source, target, style in FACES:
        font = sc_font(os.path.join(NOTO, source))
        cmap = font.getBestCmap()
        if style == "Regular":
            with open(os.path.join(OUT, "source-coverage.txt"), "w", encoding="ascii") as handle:
                handle.write("# Code points drawn by Noto Sans CJK SC (Debian fonts-noto-cjk), hex ranges.\n")
                for a, b in ranges(cmap.keys()):
                    handle.write("%X\n" % a if a == b else "%X-%X\n" % (a, b))
            copyright_line = font["name"].getDebugName(0)
        covered = sorted(p for p in wanted if p in cmap)
        options = subset.Options()
        options.flavor = "woff"
        options.hinting = False
        options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
        options.name_languages = [0x409]
        options.notdef_outline = True
        options.layout_features = ["kern", "liga", "locl", "palt", "halt", "ccmp"]
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=covered)
        subsetter.subset(font)
        name = font["name"]
        for record in list(name.names):
            if record.nameID in (1, 4, 16):
                record.string = FAMILY if record.nameID != 4 else FAMILY + " " + style
            elif record.nameID == 2:
                record.string = style
            elif record.nameID == 3:
                record.string = FAMILY + "-" + style + ";subset of Noto Sans CJK SC"
            elif record.nameID == 6:
                record.string = FAMILY + "-" + style
        if "CFF " in font:
            cff = font["CFF "].cff
            cff.fontNames = [FAMILY + "-" + style]
        font.flavor = "woff"
        # Keep the source font's timestamp, so the same texts give the same bytes.
        font.recalcTimestamp = False
        font.save(os.path.join(OUT, target))
        print("%s: %d characters, %d bytes" % (target, len(covered), os.path.getsize(os.path.join(OUT, target))))
    with open(os.path.join(OUT, "LICENCE.txt"), "w", encoding="utf-8") as handle:
        handle.write(licence_text(copyright_line))


if __name__ == "__main__":
    main()
