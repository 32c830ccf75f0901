/*
 * Prints the gathered statistics as plain text, section by section, in a fixed order.
 * WriteAnalysisReport runs the whole report and hands each heading-level array to
 * WriteHeadingLevelReport, which calls WriteLevel once per level. Lines with numbers are put
 * together in a ReportLine and reach the file through its WriteTo, while fixed texts go straight
 * to WriteText. The statistics are taken without const, because sorting the bullet characters
 * reorders a distribution in place.
 */
#include "engine/context/AnalysisReport.h"

#include "engine/context/AnalysisStatistics.h"
#include "foundation/String.h"
#include "foundation/TextFile.h"

namespace vpg {
namespace {

// A report line under composition: a number is written in decimal, followed
// by one blank where the report asks for it.
class ReportLine {
public:
    explicit ReportLine(const char* text) : text_(text) {}
    // The appending methods return the object itself, so a line can be built in one expression; a
    // temporary ReportLine lives until the end of that expression and thus past WriteTo.
    ReportLine& Text(const char* text) {
        text_.Append(text);
        return *this;
    }
    ReportLine& Number(int value) {
        text_.AppendNumber('1', value, 0);
        return *this;
    }
    ReportLine& NumberAndBlank(int value) {
        text_.AppendNumber('1', value, 1);
        return *this;
    }
    ReportLine& Character(int value) {
        // Narrowed to one byte, so the report shows the character and not its code: 45 appears as
        // "-".
        text_.AppendChar(static_cast<char>(value));
        return *this;
    }
    // Leaves text_ as it is, so a second call would write the same line again.
    void WriteTo(TextFile& out) { out.WriteLine(text_.GetText()); }

private:
    String text_;
};

void WriteText(TextFile& out, const char* text) {
    out.WriteLine(text);
}

// The empty line comes first, so sections stand apart without their callers adding one.
void WriteTitle(TextFile& out, const char* title, const char* underline) {
    WriteText(out, "");
    WriteText(out, title);
    WriteText(out, underline);
}

void WriteCount(TextFile& out, const char* label, int value) {
    ReportLine(label).Number(value).WriteTo(out);
}

// Differs from WriteCount only in the blank behind the number: a count of 3 ends the line as "3 ".
void WriteCountAndBlank(TextFile& out, const char* label, int value) {
    ReportLine(label).NumberAndBlank(value).WriteTo(out);
}

// Level 2 with count 5 gives "2  = 5 " after the label: the blank behind the level and the one
// that begins " = " stand side by side.
void WriteSecondWords(TextFile& out, const char* label, int level, int count) {
    ReportLine(label).NumberAndBlank(level).Text(" = ").NumberAndBlank(count).WriteTo(out);
}

void WriteLevel(AnalysisStatistics& statistics, HeadingLevelStatistics& level, int index,
                TextFile& out) {
    // A level without a recorded indent gets this one line and nothing more. Its underlined,
    // hanging and type parts are left out too, even when those arrays hold values.
    if (level.indents.GetNumberOfValues() == 0) {
        WriteText(out, "");
        ReportLine("No headers found at level ").NumberAndBlank(index + 1).WriteTo(out);
        return;
    }
    WriteText(out, "");
    // The index counts from 0 and the title from 1, so index 0 appears as "Header Indents 1".
    ReportLine("Header Indents ").NumberAndBlank(index + 1).WriteTo(out);
    WriteText(out, "----------------");
    level.indents.DumpValues(out);

    WriteText(out, "");
    WriteText(out, "Underlined heads");
    statistics.underlinedLevels[index].indents.DumpValues(out);

    HeadingLevelStatistics& contents = statistics.contentsLevels[index];
    WriteText(out, "");
    WriteText(out, "Hanging heads");
    contents.indents.DumpValues(out);

    WriteText(out, "");
    // The prefix words are dumped only for a count above 0; otherwise the line is completed with a
    // fixed zero.
    if (level.secondWordHeadings > 0) {
        WriteSecondWords(out, "Num Second Word at level ", index, level.secondWordHeadings);
        level.prefixWords.DumpCharacters(out);
    } else {
        ReportLine("Num Second Word at level ").NumberAndBlank(index).Text(" = 0").WriteTo(out);
    }

    WriteText(out, "");
    // Zero counts write nothing here, so these lines can be missing from a level, while the
    // second-word line above is written either way.
    if (level.numberedParagraphs > 0) {
        WriteSecondWords(out, "Num Numbered Paras at level ", index, level.numberedParagraphs);
    }
    if (contents.secondWordHeadings > 0) {
        WriteSecondWords(out, "Num Hang Second Word at level ", index, contents.secondWordHeadings);
        contents.prefixWords.DumpCharacters(out);
    }

    WriteText(out, "");
    ReportLine("Header Types ").NumberAndBlank(index + 1).WriteTo(out);
    contents.types.DumpValues(out);
}

struct CharacterPairLine {
    const char* label;
    CharacterPair counter;
};

// Each row names its own counter, so the rows follow the order of the printed lines and not that
// of the CharacterPair enum. A new counter shows up in the report only once it has a row here.
const CharacterPairLine kCharacterPairLines[] = {
    {"Korean  : ", KoreanPairs},
    {"Thai               : ", ThaiPairs},
    {"Koi8-r  (cyrillic) : ", Koi8rPairs},
    {"win1250 (East Eur.) : ", Windows1250Pairs},
    {"win1251 (cyrillic) : ", Windows1251Pairs},
    {"Win1256 (Arabic)   : ", Windows1256Pairs},
    {"Win1253 (Greek)    : ", Windows1253Pairs},
    {"Win1254 (Turkish)  : ", Windows1254Pairs},
    {"   (chars)\t        : ", CharacterCount},
    {"Chinese            : ", ChinesePairs},
    {"  (big5 chars)     : ", Big5Characters},
    {"  (gb2312 chars)   : ", Gb2312Characters},
    {"  (ks5601 chars)   : ", Ks5601Characters},
    {"Japanese (x-sjis)  : ", JapanesePairs},
    {"UTF-8 (pairs)      : ", Utf8Pairs},
    {"UTF-8 (triplets)   : ", Utf8Triplets},
    {"(non) UTF-8 pairs  : ", NonUtf8Pairs},
    {"Hebrew             : ", HebrewPairs},
    {"ISO-2022-JP        : ", Iso2022JpPairs},
    {"DOS                : ", DosPairs},
    {"Total              : ", TotalPairs},
};

void WriteBulletCharacters(ValueDistribution& bullets, TextFile& out) {
    // Sorting has to come before the loop below, whose ranks refer to the frequency order.
    bullets.SortByFrequency();
    ReportLine("")
        .NumberAndBlank(bullets.GetNumberOfValues())
        .Text(" values in range ")
        .NumberAndBlank(bullets.GetMinimum())
        .Text(" to ")
        .NumberAndBlank(bullets.GetMaximum())
        .WriteTo(out);
    // Ranks count from 1, so the last one is GetCount itself. With a count of 0 the range line
    // stands alone.
    for (int rank = 1; rank <= bullets.GetCount(); ++rank) {
        const DistributionEntry* entry = bullets.GetByRank(rank);
        ReportLine("Rank ")
            .NumberAndBlank(rank)
            .Text(" Value = ")
            .Character(entry->value)
            .Text(" Frequency = ")
            .NumberAndBlank(entry->count)
            .WriteTo(out);
    }
}

void WriteGeneral(const AnalysisStatistics& statistics, TextFile& out) {
    WriteTitle(out, "General", "-------");
    WriteCount(out, "Num lines               : ", statistics.lines);
    WriteCount(out, "Num double space lines  : ", statistics.doubleSpacedLines);
    WriteCountAndBlank(out, "Num blank lines         : ", statistics.blankLines);

    WriteText(out, "");
    WriteCountAndBlank(out, "Num numbered Headings   : ", statistics.numberedHeadings);
    WriteCountAndBlank(out, "Num underlined Headings : ", statistics.underlinedHeadings);
    WriteCountAndBlank(out, "Num capitalised Headings : ", statistics.capitalisedHeadings);
    WriteCountAndBlank(out, "Num embedded Headings : ", statistics.embeddedHeadings);
    WriteCountAndBlank(out, "Num mail and USENET Headings : ", statistics.mailHeadings);
    WriteCountAndBlank(out,
                       "Num alphabetics chars after Headings : ", statistics.lettersAfterHeadings);

    WriteText(out, "");
    // The labels stand in the order of BulletKind, whose values index them. A kind added to the
    // enum without a label here would leave a null pointer in the array.
    static const char* const kBulletLabels[kBulletKinds] = {
        "Bullets of type \"-\"     : ", "Bullets of type \"o\"     : ",
        "Bullets of type (n)     : ", "Bullets of type (a)     : ", "Bullets of type (i)     : "};
    for (int kind = 0; kind < kBulletKinds; ++kind) {
        WriteCountAndBlank(out, kBulletLabels[kind], statistics.bullets[kind]);
    }
    // Both uses share one line, definitions before the slash: 3 and 7 are written as "3 /7 ".
    ReportLine("Use of \"-\" in defn/text : ")
        .NumberAndBlank(statistics.dashInDefinitions)
        .Text("/")
        .NumberAndBlank(statistics.dashInText)
        .WriteTo(out);
    ReportLine("Use of \":\" in defn/text : ")
        .NumberAndBlank(statistics.colonInDefinitions)
        .Text("/")
        .NumberAndBlank(statistics.colonInText)
        .WriteTo(out);
}

} // namespace

void WriteHeadingLevelReport(AnalysisStatistics& statistics, HeadingLevelStatistics* levels,
                             TextFile& out) {
    // The bound does not come from the argument: levels is a bare pointer and must lead to at
    // least kHeadingLevels entries.
    for (int index = 0; index < kHeadingLevels; ++index) {
        WriteLevel(statistics, levels[index], index, out);
    }
}

void WriteAnalysisReport(AnalysisStatistics& statistics, TextFile& out) {
    WriteTitle(out, "Indents", "-------");
    statistics.indents.DumpValues(out);
    WriteTitle(out, "Headers", "=======");
    WriteHeadingLevelReport(statistics, statistics.headingLevels, out);
    WriteTitle(out, "Underlined Headers", "==================");
    WriteHeadingLevelReport(statistics, statistics.underlinedLevels, out);
    WriteTitle(out, "Contents", "========");
    WriteHeadingLevelReport(statistics, statistics.contentsLevels, out);
    WriteTitle(out, "Pre Header character", "--------------------");
    statistics.preHeaderCharacters.DumpCharacters(out);
    WriteTitle(out, "Post Header character", "---------------------");
    statistics.postHeaderCharacters.DumpCharacters(out);

    WriteTitle(out, "Num Sections", "------------");
    // The counts of all levels follow this label on one line, each with a blank behind it. A level
    // whose count was not changed since Reset is written as -1.
    ReportLine sections("Num level 0 sections : ");
    for (int count : statistics.sectionCounts) {
        sections.NumberAndBlank(count);
    }
    sections.WriteTo(out);

    WriteTitle(out, "Para Indent", "-----------");
    statistics.paragraphIndents.DumpValues(out);
    WriteTitle(out, "Hanging Para", "------------");
    WriteCount(out, "Hanging Para : ", statistics.hangingParagraphs);
    WriteTitle(out, "Hanging para indents", "--------------------");
    statistics.hangingIndents.DumpValues(out);
    WriteTitle(out, "Code lines", "----------");
    WriteCount(out, "\"C\" Code lines : ", statistics.codeLines);
    WriteTitle(out, "Change bars", "-----------");
    WriteCount(out, "Change bar lines : ", statistics.changeBarLines);

    WriteTitle(out, "Character pairs", "---------------");
    for (const CharacterPairLine& line : kCharacterPairLines) {
        // The enum value in the row is the index into characterPairs, so both have to use the same
        // enum.
        WriteCount(out, line.label, statistics.characterPairs[line.counter]);
    }
    WriteTitle(out, "DOS characters", "--------------");
    WriteCount(out, "DOS characters : ", statistics.dosCharacters);
    WriteTitle(out, "Mime Encoding", "--------------");
    WriteCount(out, "Mime encoded characters : ", statistics.mimeCharacters);

    WriteTitle(out, "Bullet Chars", "------------");
    WriteBulletCharacters(statistics.bulletCharacters, out);
    WriteGeneral(statistics, out);
}

} // namespace vpg
