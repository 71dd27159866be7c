#!/usr/bin/python3
"""Writes a copy of a TrueType font under another family and style name.

The player's theme names its font family; the build makes that family from a font of the
host's font package (DejaVu Sans, whose licence allows renamed modified copies).

Usage: renamefont.py SOURCE.ttf DEST.ttf FAMILY STYLE WEIGHT
"""
import sys

from fontTools.ttLib import TTFont


def main(source, dest, family, style, weight):
    font = TTFont(source)
    names = font["name"]
    full = family if style == "Regular" else f"{family} {style}"
    postscript = f"{family}-{style}"
    # Legacy family/subfamily (1, 2), unique and full names (3, 4), PostScript name (6),
    # typographic family/subfamily (16, 17).
    wanted = {1: full if style not in ("Regular", "Bold") else family,
              2: "Regular" if style not in ("Regular", "Bold") else style,
              3: f"{postscript} (renamed)", 4: full, 6: postscript, 16: family, 17: style}
    names.names = [n for n in names.names if n.nameID not in wanted]
    for name_id, text in wanted.items():
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    font["OS/2"].usWeightClass = int(weight)
    font.save(dest)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
