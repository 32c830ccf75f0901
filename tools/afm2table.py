#!/usr/bin/env python3
"""Generates the built-in standard font metrics table from Adobe AFM files.

Usage:
    tools/afm2table.py AFM_FOLDER [OUTPUT]

AFM_FOLDER holds Times-Roman.afm, Times-Bold.afm, Times-Italic.afm,
Times-BoldItalic.afm and Helvetica-Bold.afm (Adobe's Core 14 AFM 4.1 set).
OUTPUT defaults to output/pdf/StandardFontMetricsData.cpp next to this script.
The generated file is committed; a build never reads the AFM files.

The PDF output declares /WinAnsiEncoding for its fonts, so every width is
placed at the WinAnsi code of its glyph (eacute at 0xE9, quotesingle at 0x27,
bullet at 0x95), whatever code the AFM file gives it under Adobe
StandardEncoding; kerning pairs are keyed by the same codes. Glyphs that
WinAnsiEncoding does not encode (the fi and fl ligatures, dotlessi, the
letters of Latin Extended-A) are left out, and so are the pairs that name one.
The four Times rows share the kerning of Times-Roman.
"""

import os
import sys

# The rows of the table in the order the layout addresses them: the row
# name, the AFM file of its widths and the AFM file of its kerning pairs.
ROWS = [
    ("Times Roman", "Times-Roman", "Times-Roman"),
    ("Times Roman-Bold", "Times-Bold", "Times-Roman"),
    ("Times Roman-Italic", "Times-Italic", "Times-Roman"),
    ("Times Roman-BoldItalic", "Times-BoldItalic", "Times-Roman"),
    ("Helvetica-Bold", "Helvetica-Bold", "Helvetica-Bold"),
]

# Line feed, carriage return and escape carry small widths of their own.
CONTROL_CODES = (10, 13, 27)
CONTROL_WIDTH = {"Times": 70, "Helvetica": 10}

ASCII_NAMES = (
    "space exclam quotedbl numbersign dollar percent ampersand quotesingle "
    "parenleft parenright asterisk plus comma hyphen period slash "
    "zero one two three four five six seven eight nine colon semicolon less "
    "equal greater question at A B C D E F G H I J K L M N O P Q R S T U V W X "
    "Y Z bracketleft backslash bracketright asciicircum underscore grave "
    "a b c d e f g h i j k l m n o p q r s t u v w x y z braceleft bar "
    "braceright asciitilde"
).split()

HIGH_NAMES = {
    0x80: "Euro", 0x82: "quotesinglbase", 0x83: "florin", 0x84: "quotedblbase",
    0x85: "ellipsis", 0x86: "dagger", 0x87: "daggerdbl", 0x88: "circumflex",
    0x89: "perthousand", 0x8A: "Scaron", 0x8B: "guilsinglleft", 0x8C: "OE",
    0x8E: "Zcaron", 0x91: "quoteleft", 0x92: "quoteright", 0x93: "quotedblleft",
    0x94: "quotedblright", 0x95: "bullet", 0x96: "endash", 0x97: "emdash",
    0x98: "tilde", 0x99: "trademark", 0x9A: "scaron", 0x9B: "guilsinglright",
    0x9C: "oe", 0x9E: "zcaron", 0x9F: "Ydieresis",
    # The no-break space and the soft hyphen show the space and hyphen glyphs.
    0xA0: "space", 0xAD: "hyphen",
}

LATIN1_NAMES = (
    "exclamdown cent sterling currency yen brokenbar section dieresis copyright "
    "ordfeminine guillemotleft logicalnot - registered macron degree plusminus "
    "twosuperior threesuperior acute mu paragraph periodcentered cedilla "
    "onesuperior ordmasculine guillemotright onequarter onehalf threequarters "
    "questiondown Agrave Aacute Acircumflex Atilde Adieresis Aring AE Ccedilla "
    "Egrave Eacute Ecircumflex Edieresis Igrave Iacute Icircumflex Idieresis Eth "
    "Ntilde Ograve Oacute Ocircumflex Otilde Odieresis multiply Oslash Ugrave "
    "Uacute Ucircumflex Udieresis Yacute Thorn germandbls agrave aacute "
    "acircumflex atilde adieresis aring ae ccedilla egrave eacute ecircumflex "
    "edieresis igrave iacute icircumflex idieresis eth ntilde ograve oacute "
    "ocircumflex otilde odieresis divide oslash ugrave uacute ucircumflex "
    "udieresis yacute thorn ydieresis"
).split()


def win_ansi_codes():
    """Maps each glyph name to the WinAnsi codes that show it."""
    codes = {}

    def add(code, name):
        codes.setdefault(name, []).append(code)

    for offset, name in enumerate(ASCII_NAMES):
        add(0x20 + offset, name)
    for code, name in HIGH_NAMES.items():
        add(code, name)
    for offset, name in enumerate(LATIN1_NAMES):
        if name != "-":  # 0xAD is the soft hyphen, entered above
            add(0xA1 + offset, name)
    return codes


def read_afm(path):
    """Returns the glyph widths (name -> width), the kerning pairs
    (list of (first, second, adjustment)) and the notice lines of a file."""
    widths, pairs, notices = {}, [], []
    with open(path, encoding="latin-1") as afm:
        for line in afm:
            line = line.strip()
            if line.startswith("C "):
                fields = dict(
                    part.strip().split(" ", 1) for part in line.split(";") if part.strip()
                )
                widths[fields["N"].strip()] = int(fields["WX"])
            elif line.startswith("KPX "):
                _, first, second, adjustment = line.split()
                pairs.append((first, second, int(adjustment)))
            elif line.startswith("Notice "):
                notices.append(line[len("Notice "):])
    return widths, pairs, notices


def width_table(row_name, widths, codes):
    table = [0] * 256
    for name, name_codes in codes.items():
        if name not in widths:
            sys.exit("glyph %s is missing from the metrics of %s" % (name, row_name))
        for code in name_codes:
            table[code] = widths[name]
    family = "Helvetica" if row_name.startswith("Helvetica") else "Times"
    for code in CONTROL_CODES:
        table[code] = CONTROL_WIDTH[family]
    return table


def kerning_table(pairs, codes):
    """The pairs of encoded glyphs, by code, ordered by their two codes (a
    pair named twice keeps the order of the file)."""
    result = []
    for first, second, adjustment in pairs:
        for first_code in codes.get(first, []):
            for second_code in codes.get(second, []):
                result.append((first_code, second_code, adjustment))
    return sorted(result, key=lambda pair: (pair[0], pair[1]))


def c_identifier(afm_name):
    return "k" + afm_name.replace("-", "")


def write_table(out, afm_folder):
    codes = win_ansi_codes()
    metrics = {}
    for _, width_font, kerning_font in ROWS:
        for font in (width_font, kerning_font):
            if font not in metrics:
                metrics[font] = read_afm(os.path.join(afm_folder, font + ".afm"))

    out.write("// clang-format off\n")
    out.write("// Generated by tools/afm2table.py from Adobe's AFM files; do not edit.\n")
    out.write("// Regenerate with: tools/afm2table.py <folder of the AFM files>\n")
    out.write("//\n// The metrics are Adobe's, kept with their notices:\n")
    for font in sorted(metrics):
        for notice in metrics[font][2]:
            out.write("//   %s: %s\n" % (font, notice))
    out.write('\n#include "output/pdf/StandardFontMetricsData.h"\n\nnamespace vpg {\n\nnamespace {\n')

    kerning_fonts = []
    for _, _, kerning_font in ROWS:
        if kerning_font not in kerning_fonts:
            kerning_fonts.append(kerning_font)
    pair_counts = {}
    for font in kerning_fonts:
        pairs = kerning_table(metrics[font][1], codes)
        pair_counts[font] = len(pairs)
        out.write("\n// %d kerning pairs of %s.\n" % (len(pairs), font))
        out.write("const KerningPairData %sPairs[] = {\n" % c_identifier(font))
        for first, second, adjustment in pairs:
            out.write("    {%d, %d, %d},\n" % (first, second, adjustment))
        out.write("};\n")
    out.write("\n} // namespace\n\n")

    out.write("const FontMetricsData kStandardFontMetricsData[kStandardFontRowCount] = {\n")
    for row_name, width_font, kerning_font in ROWS:
        table = width_table(row_name, metrics[width_font][0], codes)
        out.write('    {"%s",\n     {\n' % row_name)
        for start in range(0, 256, 16):
            out.write("      " + ", ".join("%d" % w for w in table[start:start + 16]) + ",\n")
        out.write("     },\n     %sPairs,\n     %d},\n" % (c_identifier(kerning_font),
                                                         pair_counts[kerning_font]))
    out.write("};\n\n} // namespace vpg\n// clang-format on\n")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    target = sys.argv[2] if len(sys.argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "output", "pdf",
        "StandardFontMetricsData.cpp")
    temporary = target + ".tmp"
    with open(temporary, "w", encoding="ascii") as out:
        write_table(out, sys.argv[1])
    os.replace(temporary, target)


if __name__ == "__main__":
    main()
