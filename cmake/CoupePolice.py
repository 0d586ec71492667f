"""Cuts a font to the given characters and renames its family.

Usage: CoupePolice.py SOURCE.ttf OUT.ttf UNICODES FAMILY

The outlines, hinting, layout features (kerning included) and names of the kept glyphs stay whole. A
cut font is a modified version of it: it may not keep a reserved family name, so the family (and the
full and PostScript names) become FAMILY; the copyright and licence records are kept.
"""
import sys

from fontTools import subset


def main(source, out, unicodes, family):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.legacy_kern = True
    options.notdef_outline = True
    options.glyph_names = True
    options.prune_unicode_ranges = False
    options.drop_tables = []
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(unicodes))
    subsetter.subset(font)

    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    compact = family.replace(" ", "")
    renamed = {1: family, 3: f"{compact}-{style}", 4: f"{family} {style}", 6: f"{compact}-{style}",
               16: family, 17: style}
    for record in names.names:
        if record.nameID in renamed:
            record.string = renamed[record.nameID]
    subset.save_font(font, out, options)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
