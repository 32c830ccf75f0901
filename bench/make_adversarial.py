#!/usr/bin/env python3
"""Writes one of the inputs built to provoke work or memory that grows faster
than the input: its kind, the number of units it repeats (lines, tags,
headings or cells) and the output file. The same arguments always give the
same text.

Usage: make_adversarial.py <kind> <units> <output file>

A fraction of a unit is dropped, except for the megabytes of a long line.

Kinds (and the units of each):
  long-line     one line of words (units: megabytes)
  inline-tags   one line of SUPER tags between words (units: tags)
  link-points   one line of LINKPOINT tags of distinct names between words
                (units: tags)
  headings      underlined headings, each with a paragraph (units: headings)
  repeated-headings  headings of forty titles over and over, underlined and
                tagged in turn, each with a paragraph (units: headings)
  page-markers  underlined headings, each with a paragraph and a PAGE_MARKER
                tag (units: headings)
  preformatted  one pre-formatted block (units: lines)
  cr-only       prose and headings with CR alone as the line end (units: lines)
  tagged-table  a tag-built table of five columns (units: cells)
  variables     variables of distinct names, each defined and then used in a
                paragraph (units: variables)
  redefined-variable  one variable defined again and used before each
                paragraph (units: definitions)
  keywords      paragraphs each preceded by a KEYWORDS line (units: lines)
  blocks        blocks of one line, each defined and then inserted
                (units: blocks)
"""
import sys

WORDS = ("harbour lantern keeper signal shutter tower weather station record "
         "vessel beacon channel").split()


def word(n):
    return "%s%d" % (WORDS[n % len(WORDS)], n % 997)


def long_line(megabytes):
    limit = int(megabytes * 1024 * 1024)
    parts, size, n = [], 0, 0
    while size < limit:
        parts.append(word(n))
        size += len(parts[-1]) + 1
        n += 1
    return " ".join(parts) + "\n"


def inline_tags(tags):
    return "Powers: " + " ".join("%s[[SUPER %d]]" % (word(n), n % 9 + 1)
                                 for n in range(tags)) + "\n"


def link_points(tags):
    return "Places: " + " ".join("%s[[LINKPOINT p%d]]" % (word(n), n)
                                 for n in range(tags)) + "\n"


def underlined(title):
    return [title, "-" * len(title)]


def sentence(n):
    return "The %s and the %s are checked every day." % (word(n), word(n + 1))


def headings(count):
    out = []
    for n in range(1, count + 1):
        out += underlined("Notes on the %s of section %d" % (WORDS[n % len(WORDS)], n))
        out += ["", sentence(n), ""]
    return "\n".join(out) + "\n"


def repeated_headings(count):
    out = []
    for n in range(1, count + 1):
        title = "Notes on the %s of part %d" % (WORDS[n % len(WORDS)], n % 40)
        if n % 2:
            out += underlined(title)
        else:
            out.append("[[HEADING 2]]%s[[END_HEADING]]" % title)
        out += ["", sentence(n), ""]
    return "\n".join(out) + "\n"


def page_markers(count):
    out = []
    for n in range(1, count + 1):
        out += underlined("Notes on the %s of page %d" % (WORDS[n % len(WORDS)], n))
        out += ["", sentence(n), "[[PAGE_MARKER]]", ""]
    return "\n".join(out) + "\n"


def preformatted(lines):
    out = ["A pre-formatted block", "", "$_$_BEGIN_PRE"]
    for n in range(lines):
        out.append("    %-12s %8d %8d   %-12s" % (word(n), n, 7 * n % 10007, word(n + 5)))
    out += ["$_$_END_PRE", "", "The end."]
    return "\n".join(out) + "\n"


def cr_only(lines):
    out = []
    for n in range(lines):
        if n % 40 == 0:
            out += ["%d Section %d" % (n // 40 + 1, n // 40 + 1), ""]
        out.append(" ".join(word(n * 11 + k) for k in range(10)) + ".")
        if n % 8 == 7:
            out.append("")
    return "\r".join(out) + "\r"


def tagged_table(cells):
    columns = 5
    out = ["A table built with tags", "", "$_$_BEGIN_USER_TABLE"]
    for n in range(cells):
        if n % columns == 0:
            out.append("$_$_NEW_ROW data")
        out += ["$_$_NEW_CELL", "%s %d" % (word(n), n)]
    out += ["$_$_END_USER_TABLE", "", "The end."]
    return "\n".join(out) + "\n"


def variables(count):
    out = []
    for n in range(count):
        out += ["$_$_DEFINE_VARIABLE V%d,%s" % (n, word(n)),
                "The value is [[VARIABLE V%d]] today." % n, ""]
    return "\n".join(out) + "\n"


def redefined_variable(count):
    out = []
    for n in range(count):
        out += ["$_$_DEFINE_VARIABLE SHIFT,%s" % word(n),
                "The keeper on shift is [[VARIABLE SHIFT]]. " + sentence(n), ""]
    return "\n".join(out) + "\n"


def keywords(count):
    out = []
    for n in range(count):
        out += ["$_$_KEYWORDS %s %s" % (word(n), word(n + 3)), sentence(n), ""]
    return "\n".join(out) + "\n"


def blocks(count):
    out = []
    for n in range(count):
        out += ["$_$_DEFINE_BLOCK B%d" % n, sentence(n), "$_$_END_BLOCK",
                "$_$_INSERT_BLOCK B%d" % n, ""]
    return "\n".join(out) + "\n"


def whole(text):
    return int(float(text))


KINDS = {
    "long-line": (long_line, float),
    "inline-tags": (inline_tags, whole),
    "link-points": (link_points, whole),
    "headings": (headings, whole),
    "repeated-headings": (repeated_headings, whole),
    "page-markers": (page_markers, whole),
    "preformatted": (preformatted, whole),
    "cr-only": (cr_only, whole),
    "tagged-table": (tagged_table, whole),
    "variables": (variables, whole),
    "redefined-variable": (redefined_variable, whole),
    "keywords": (keywords, whole),
    "blocks": (blocks, whole),
}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in KINDS:
        sys.exit(__doc__)
    make, unit = KINDS[sys.argv[1]]
    with open(sys.argv[3], "w", encoding="ascii", newline="") as out:
        out.write(make(unit(sys.argv[2])))


if __name__ == "__main__":
    main()
