/*
 * Converts whole sample documents and compares what is left behind: the statement types, the
 * heading and contents lists, the statistics and the policies worked out on the way.
 * ConvertDocument reads a sample, writes it to the fixture's folder and converts that copy; only
 * then do TypesByLine, Headings and ContentsEntries have anything to read. The expected line
 * numbers belong to the sample files, so a line added to a sample shifts them. In the samples with
 * contents lists, types 151 and 152 are contents entries and 101 and 102 the headings they lead
 * to.
 */
#include "tests/engine/context/ConversionFixture.h"

#include "engine/lines/HeadingSearch.h"
#include "engine/lines/LineTypeCode.h"

#include <fstream>
#include <map>
#include <sstream>

namespace vpg {
namespace {

// Documents written for the classification go through every pass; the
// statements show the types the output pass gave, the heading list what the
// contents pass collected.
class RealDocumentsTest : public ConversionFixture {
protected:
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives
    // an empty text and no error here, so a wrong name shows only in the later checks.
    static std::string ReadDocument(const char* name) {
        std::ifstream in(std::string(VPG_TEST_DATA_DIR) + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int ConvertDocument(const char* name) {
        return Convert(folder.Write(name, ReadDocument(name)));
    }

    // The type of each statement by its line number.
    std::map<int, int> TypesByLine() const {
        // Where several statements share a line number, the last one decides. The tests look types
        // up with [], which gives 0 for a line that has no statement.
        std::map<int, int> types;
        for (const auto& statement : converter.statements) {
            types[statement.lineNumber] = statement.type;
        }
        return types;
    }

    // The texts come in the order of the heading list, so comparing them also checks the order of
    // the sections.
    std::vector<std::string> Headings(int type) {
        std::vector<std::string> texts;
        const HeadingList& list = context.fileState.headingList;
        for (int i = 0; i < list.GetCount(); ++i) {
            if (list.pGetEntry(i)->type == type) {
                texts.push_back(list.pGetEntry(i)->headingText.GetText());
            }
        }
        return texts;
    }

    // The contents list as "type text" lines.
    std::vector<std::string> ContentsEntries() const {
        std::vector<std::string> entries;
        const HeadingList& list = context.fileState.contentsList;
        for (int i = 0; i < list.GetCount(); ++i) {
            const HeadingEntry& entry = *list.pGetEntry(i);
            // The type in front lets one comparison check the level together with the text.
            entries.push_back(std::to_string(entry.type) + " " + entry.headingText.GetText());
        }
        return entries;
    }

    // Each contents-list entry finds the heading of its section in the
    // heading list, as the output looks it up.
    void ExpectEveryEntryMatchesItsHeading() {
        const HeadingList& list = context.fileState.contentsList;
        for (int i = 0; i < list.GetCount(); ++i) {
            const HeadingEntry& entry = *list.pGetEntry(i);
            String fileName, extension;
            HeadingEntry* heading = nullptr;
            // This has to be an ASSERT: without a match the heading pointer may still be null, and
            // it is used right below. It leaves only this helper, so the calling test goes on.
            ASSERT_EQ(FindHeadingByText(String(entry.headingText.GetText()), entry.type,
                                        outputPolicies, context, 0, LinePosition(), fileName,
                                        extension, heading),
                      1)
                << entry.headingText.GetText();
            // An entry of type 151 must lead to a heading of type 101, and 152 to 102.
            EXPECT_EQ(heading->type, ContentsTypeToHeadingType(entry.type));
            EXPECT_STREQ(heading->sectionNumber.GetText(), entry.sectionNumber.GetText());
            // The heading has to stand further down than its entry; a lookup that found the
            // contents line itself would fail here.
            EXPECT_GT(heading->position.line, entry.position.line);
        }
    }
};

TEST_F(RealDocumentsTest, ANumberedManualWithItsContentsList) {
    ASSERT_EQ(ConvertDocument("manual.txt"), 1);
    std::map<int, int> types = TypesByLine();
    // A selection of lines: the first three are contents entries, the others headings. The fourth
    // heading of type 102 is covered only by the count below.
    const struct {
        int line, type;
    } expected[] = {{5, 151},  {7, 152},  {12, 151}, {19, 101}, {25, 101},
                    {29, 102}, {34, 102}, {39, 101}, {47, 102}, {51, 101}};
    for (const auto& e : expected) {
        EXPECT_EQ(types[e.line], e.type) << "line " << e.line;
    }
    EXPECT_EQ(Headings(101), (std::vector<std::string>{"1 Introduction", "2 Installation",
                                                       "3 Using the widget", "4 Troubleshooting"}));
    EXPECT_EQ(Headings(102).size(), 4u);
}

TEST_F(RealDocumentsTest, TheContentsPassListsTheContentsEntriesApartFromTheHeadings) {
    ASSERT_EQ(ConvertDocument("manual.txt"), 1);
    EXPECT_EQ(ContentsEntries(),
              (std::vector<std::string>{"151 1 Introduction", "151 2 Installation",
                                        "152 2.1 Requirements", "152 2.2 Installing the widget",
                                        "151 3 Using the widget", "152 3.1 Starting",
                                        "152 3.2 Stopping", "151 4 Troubleshooting"}));
    EXPECT_EQ(context.fileState.contentsList.pGetEntry(0)->position.line, 5);
    // Four chapters and four sections. Contents entries taken for headings as well would double
    // the number.
    EXPECT_EQ(context.fileState.headingList.GetCount(), 8);
    EXPECT_FALSE(HasMessage("duplicate heading"));
    ExpectEveryEntryMatchesItsHeading();
}

TEST_F(RealDocumentsTest, ContentsEntriesWithLeadersAndPageNumbersMatchByTheirSectionNumbers) {
    ASSERT_EQ(ConvertDocument("rfc.txt"), 1);
    const HeadingList& list = context.fileState.contentsList;
    ASSERT_EQ(list.GetCount(), 6);
    // The entry keeps its leader dots and page number, so its text can never equal the heading
    // "3.1. Messages"; the lookup has to go by the section number.
    EXPECT_STREQ(list.pGetEntry(3)->headingText.GetText(),
                 "3.1. Messages ......................................................3");
    ExpectEveryEntryMatchesItsHeading();
}

// A short contents list (four chapters) is expected only on the evidence of
// chapter 2 met twice after a blank line: once in the contents list spaced by
// blank lines, once in the text.
TEST_F(RealDocumentsTest, AChapterMetTwiceAfterBlankLinesMakesTheCalculationExpectAContentsList) {
    const std::string spaced = ReadDocument("guide.txt");
    std::string single = spaced;
    // Takes out the blank line after each of the first three entries: "1 Planning\n\n2" loses its
    // last two characters and gets the digit back, giving "1 Planning\n2". The search finds the
    // first occurrence, which has to be the one in the contents list. If the sample no longer
    // holds such a text, or ends its lines with "\r\n", replace throws and the test fails.
    for (const char* entry : {"1 Planning\n\n2", "2 Digging\n\n3", "3 Planting\n\n4"}) {
        const std::string blankAfter(entry);
        single.replace(single.find(blankAfter), blankAfter.size(),
                       blankAfter.substr(0, blankAfter.size() - 2) + blankAfter.back());
    }
    const struct {
        const char* name;
        const std::string* text;
        int chapterTwoCount, expectContents, firstEntryType;
    } cases[] = {{"spaced.txt", &spaced, 2, 1, 151}, {"single.txt", &single, 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One converter serves both rounds, so the statements of the first must go before
        // TypesByLine reads those of the second.
        converter.statements.clear();
        ASSERT_EQ(Convert(folder.Write(c.name, *c.text)), 1);
        EXPECT_EQ(context.fileState.statistics.sectionCounts[2], c.chapterTwoCount);
        EXPECT_EQ(context.fileState.statistics.sectionCounts[1], -1);
        EXPECT_EQ(outputPolicies.expectContentsList.GetValue(), c.expectContents);
        EXPECT_EQ(TypesByLine()[5], c.firstEntryType);
        // All four entries are collected when a contents list is expected, and none otherwise.
        EXPECT_EQ(context.fileState.contentsList.GetCount(), 4 * c.expectContents);
        EXPECT_EQ(Headings(101).size(), 4u);
    }
}

// Twelve sections whose text goes on in a second line are numbered
// paragraphs: the calculation marks their level, and the output pass leaves
// the second lines as text instead of joining them to the headings.
TEST_F(RealDocumentsTest, SectionsThatGoOnInASecondLineAreNumberedParagraphs) {
    ASSERT_EQ(ConvertDocument("licence.txt"), 1);
    // Index 1 belongs to the second level, whose headings have type 102; the chapters at index 0
    // stay ordinary headings.
    EXPECT_EQ(outputPolicies.headingStyles[1].numberedParagraph, 1);
    EXPECT_EQ(outputPolicies.headingStyles[0].numberedParagraph, 0);
    std::map<int, int> types = TypesByLine();
    EXPECT_EQ(types[12], 102);
    EXPECT_EQ(types[13], kTextType);
    const std::vector<std::string> sections = Headings(102);
    ASSERT_EQ(sections.size(), 12u);
    // The heading breaks off in mid-sentence at "and", which shows that the second line was not
    // joined to it.
    EXPECT_EQ(sections[0], "1.1 This agreement covers the use of the widget by the customer and");
}

// A contents list between BEGIN_CONTENTS and END_CONTENTS is marked by
// directives: the end directive finishes it, so the chapters that follow are
// headings, and the later passes leave the list to the directives.
TEST_F(RealDocumentsTest, AContentsListMarkedByDirectivesEndsAtItsEndDirective) {
    ASSERT_EQ(ConvertDocument("tagged-contents.txt"), 1);
    EXPECT_EQ(outputPolicies.contentsListMarkedForFile, 1);
    EXPECT_EQ(outputPolicies.expectContentsList.GetValue(), 1);
    std::map<int, int> types = TypesByLine();
    const struct {
        int line, type;
    } expected[] = {{4, 151}, {7, 151}, {11, 101}, {21, 101}, {30, 101}, {39, 101}};
    for (const auto& e : expected) {
        EXPECT_EQ(types[e.line], e.type) << "line " << e.line;
    }
    EXPECT_EQ(context.fileState.contentsList.GetCount(), 4);
    EXPECT_EQ(Headings(101),
              (std::vector<std::string>{"1 Overview", "2 Setup", "3 Use", "4 Care"}));
    EXPECT_FALSE(HasMessage("Failed to find any numbered headings"));
    ExpectEveryEntryMatchesItsHeading();
}

TEST_F(RealDocumentsTest, AnRfcWithItsTableOfContents) {
    ASSERT_EQ(ConvertDocument("rfc.txt"), 1);
    std::map<int, int> types = TypesByLine();
    EXPECT_EQ(types[16], 151);
    EXPECT_EQ(types[19], 152);
    EXPECT_EQ(types[31], 101);
    EXPECT_EQ(Headings(101),
              (std::vector<std::string>{"1. Introduction", "2. Terminology", "3. Protocol Overview",
                                        "4. Security Considerations"}));
    // Together with the four chapters these make six headings, one for each of the six contents
    // entries of this sample.
    EXPECT_EQ(Headings(102), (std::vector<std::string>{"3.1. Messages", "3.2. Errors"}));
}

TEST_F(RealDocumentsTest, AMailDigestGivesOneHeadingPerMessage) {
    // The policies are set before the conversion, so that mail headers are looked for and numbered
    // headings are not expected.
    for (FC* policies : {&filePolicies}) {
        policies->lookForMailAndUsenetHeaders.SetValue(1);
        policies->lookForMailAndUsenetHeaders.SetSetFlag(1);
        policies->expectNumberedHeadings.SetValue(0);
        policies->expectNumberedHeadings.SetSetFlag(1);
    }
    ASSERT_EQ(ConvertDocument("digest.txt"), 1);
    // The reply keeps its "Re:" and remains a heading of its own beside the message it answers.
    EXPECT_EQ(Headings(kMailHeaderType),
              (std::vector<std::string>{"Installing on a laptop", "Re: Installing on a laptop",
                                        "Printing pages"}));
    const HeadingEntry& first = *context.fileState.headingList.pGetEntry(0);
    // The sender is kept in the entry's caller texts, apart from the subject that serves as the
    // heading text.
    EXPECT_STREQ(first.callerTexts[0].GetText(), "Ann Smith");
    EXPECT_EQ(context.fileState.statistics.mailHeadings, 0); // counted in the analysis pass only
}

TEST_F(RealDocumentsTest, AFaqWithUnderlinedHeadings) {
    ASSERT_EQ(ConvertDocument("faq.txt"), 1);
    std::map<int, int> types = TypesByLine();
    // The first line gets a type of its own, 112, and so is missing from the headings of type 113
    // compared below.
    EXPECT_EQ(types[1], 112);
    EXPECT_EQ(types[4], 113);
    EXPECT_EQ(types[16], 113);
    EXPECT_EQ(types[27], 113);
    EXPECT_EQ(Headings(113),
              (std::vector<std::string>{"General questions", "Installation", "Using the widget"}));
}

} // namespace
} // namespace vpg
