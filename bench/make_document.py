#!/usr/bin/env python3
"""Writes a large plain-text document that mixes every structure the
converter recognises: a contents list, numbered, underlined and capitalised
headings, paragraphs with emphasis, addresses and links, bullets, numbered
lists, definitions, aligned tables, code, diagrams, mail messages and page
breaks. The same size and seed always give the same text.

Usage: make_document.py <megabytes> <output file> [seed]
"""
import random
import sys

WORDS = ("widget page layout column heading paragraph letter reader printer "
         "document network host message table value section figure number "
         "format output input policy margin font width height border record "
         "station harbour river valley summer winter morning evening garden "
         "engine signal archive journey market bridge window shadow lantern").split()

TOPICS = ("Installation Configuration Operation Maintenance Troubleshooting "
          "Performance Security Networking Storage Printing Recovery Migration "
          "Monitoring Licensing Upgrades Backups Scheduling Reporting").split()


def sentence(rng, emphasis=True):
    words = [rng.choice(WORDS) for _ in range(rng.randint(6, 14))]
    if emphasis and rng.random() < 0.2:
        i = rng.randrange(len(words))
        words[i] = rng.choice(("*%s*", "_%s_")) % words[i]
    if rng.random() < 0.05:
        words.insert(rng.randrange(len(words)), "http://www.example.com/%s/%d.html"
                     % (rng.choice(WORDS), rng.randint(1, 999)))
    if rng.random() < 0.05:
        words.insert(rng.randrange(len(words)), "%s@example.org" % rng.choice(WORDS))
    words[0] = words[0].capitalize()
    return " ".join(words) + "."


def paragraph(rng, indent=""):
    text = " ".join(sentence(rng) for _ in range(rng.randint(2, 6)))
    lines, line = [], ""
    for word in text.split():
        if len(line) + len(word) + 1 > 70 - len(indent):
            lines.append(indent + line)
            line = word
        else:
            line = (line + " " + word).strip()
    lines.append(indent + line)
    return lines + [""]


def bullets(rng):
    out = []
    for _ in range(rng.randint(3, 6)):
        out.append("   * " + sentence(rng, False))
    return out + [""]


def numbered_list(rng):
    return ["   %d) %s" % (n, sentence(rng, False)) for n in range(1, rng.randint(3, 6))] + [""]


def definitions(rng):
    out = []
    for _ in range(rng.randint(3, 5)):
        term = rng.choice(WORDS).capitalize()
        out.append("%-14s- %s" % (term, sentence(rng, False)))
    return out + [""]


def table(rng):
    out = ["   %-12s %-10s %8s %8s" % ("Name", "Kind", "Count", "Size")]
    for _ in range(rng.randint(4, 9)):
        out.append("   %-12s %-10s %8d %8.2f" % (rng.choice(WORDS), rng.choice(WORDS),
                                                  rng.randint(1, 99999), rng.random() * 1000))
    return out + [""]


def code(rng):
    name = rng.choice(WORDS)
    return ["    int count_%s(const char *text)" % name,
            "    {",
            "        int n = 0;",
            "        while (*text != '\\0') {",
            "            if (*text++ == '%s') { n++; }" % name[0],
            "        }",
            "        return n; /* the %s count */" % name,
            "    }", ""]


def diagram(rng):
    a, b = rng.choice(WORDS), rng.choice(WORDS)
    return ["      +----------+        +----------+",
            "      | %-8s |------->| %-8s |" % (a[:8], b[:8]),
            "      +----------+        +----------+",
            "           |                   ^",
            "           +-------------------+", ""]


def mail(rng, n):
    who = rng.choice(WORDS)
    return ["From: %s <%s@example.net>" % (who.capitalize(), who),
            "Date: Mon, %d May 2001 10:%02d:00" % (1 + n % 28, n % 60),
            "Subject: Question %d about the %s" % (n, rng.choice(WORDS)),
            ""] + paragraph(rng) + [who.capitalize(), ""]


def chapter(rng, number):
    topic = TOPICS[number % len(TOPICS)]
    out = ["\f", "%d %s of the %s %d" % (number, topic, rng.choice(WORDS), number), ""]
    out += paragraph(rng) + paragraph(rng)
    parts = [bullets, numbered_list, definitions, table, code, diagram]
    for section in range(1, 4):
        out += ["%d.%d %s %d.%d" % (number, section, rng.choice(WORDS).capitalize(), number,
                                    section), ""]
        out += paragraph(rng)
        out += parts[(number + section) % len(parts)](rng)
        out += paragraph(rng)
    title = "Notes on %s %d" % (rng.choice(WORDS), number)
    out += [title, "-" * len(title), ""] + paragraph(rng)
    out += ["SUMMARY OF CHAPTER %d" % number, ""] + paragraph(rng)
    out += mail(rng, number)
    return out


def main():
    megabytes = float(sys.argv[1])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 17
    rng = random.Random(seed)
    limit = int(megabytes * 1024 * 1024)
    body, size, number = [], 0, 0
    while size < limit:
        number += 1
        lines = chapter(rng, number)
        body.append(lines)
        size += sum(len(line) + 1 for line in lines)
    head = ["                     The Generated Handbook", "", "Contents", ""]
    head += ["%d %s" % (n, chapter_title(body[n - 1])) for n in range(1, min(number, 40) + 1)]
    head += ["", ""]
    with open(sys.argv[2], "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(head) + "\n")
        for lines in body:
            out.write("\n".join(lines) + "\n")


def chapter_title(lines):
    return lines[1].split(" ", 1)[1]


if __name__ == "__main__":
    main()
