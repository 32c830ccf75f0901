/*
 * Classifies small texts line by line and checks the types, flags and counters that come out.
 * ClassifyAll builds a chain of source lines, tidies and analyses them, and returns their types;
 * Line and Statistics give access to the rest. Only the lines are rebuilt by each call. Policies,
 * trackers and counters live in the fixture and carry over, so a test that classifies twice resets
 * what must not. Several rules merely count candidates in the first pass and set types in a later
 * one, hence the tests that run one text, call SetPass and run it again.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/LineTypeCode.h"

#include "LineTestSupport.h"
#include "tests/foundation/CpuStopwatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vpg {
namespace {

// Runs lines through the reading tidy-up and the classification as a pass
// does: each line is analysed right after its successor was read.
class AnalyseLineTest : public ::testing::Test, public LineTestBase {
protected:
    AnalyseLineTest() {
        fc.errorReportingLevel.SetValue(10);
        context.logSink.SetReportingLevel(10);
    }

    // The text is not copied here. A caller that builds it in a std::string must keep that string
    // alive and unchanged until the lines have been classified.
    struct Input {
        const char* text;
        int tagType = kNoType;
    };

    std::vector<int> Classify(std::initializer_list<Input> inputs) {
        std::vector<Input> list(inputs);
        return ClassifyAll(list);
    }

    std::vector<int> ClassifyAll(const std::vector<Input>& inputs) {
        // Destroys the lines of the call before, so a reference obtained from Line does not
        // outlive the next Classify.
        lines.clear();
        SourceLine* previous = nullptr;
        int number = 0;
        for (const Input& input : inputs) {
            lines.push_back(std::make_unique<SourceLine>(previous));
            SourceLine* line = lines.back().get();
            line->SetText(input.text);
            line->TagType = input.tagType;
            line->SetStartPosition(LinePosition(0, ++number));
            context.trackers.codeLocation = ReaderLocation;
            line->TidyLine(nullptr, fc, context);
            if (previous != nullptr) {
                previous->AnalyseLine(fc, context);
            }
            previous = line;
        }
        // The last line has no successor to trigger its analysis, so it is done here. With an
        // empty input there is no line at all.
        if (previous != nullptr) {
            previous->AnalyseLine(fc, context);
        }
        // Collected after the whole run, since analysing one line can still touch its neighbour,
        // as when a heading takes in the line below it.
        std::vector<int> types;
        for (auto& line : lines) {
            types.push_back(line->Type);
        }
        return types;
    }

    SourceLine& Line(int i) { return *lines[i]; }
    AnalysisStatistics& Statistics() { return context.fileState.statistics; }
};

TEST_F(AnalyseLineTest, PlainTextOutputTypesNothing) {
    context.outputType = 2;
    // With this output type the heading, blank line and bullet rules are all passed over: even the
    // empty line gets 0 and not the blank type 1.
    EXPECT_EQ(Classify({{"1 Introduction"}, {""}, {"- item"}}), (std::vector<int>{0, 0, 0}));
}

TEST_F(AnalyseLineTest, BlockDefinitionsAndTheirErrorsNameTheirLines) {
    SetPass(Output);
    const std::vector<int> types = Classify({{"$_$_DEFINE_BLOCK a", 1017},
                                             {"body"},
                                             {"$_$_DEFINE_BLOCK b", 1017},
                                             {"$_$_END_BLOCK", 1018},
                                             {"$_$_END_BLOCK", 1018},
                                             {"text"}});
    EXPECT_EQ(types, (std::vector<int>{1017, -1, 1017, 1018, 1018, 0}));
    ASSERT_EQ(Reported().size(), 2u);
    EXPECT_EQ(Reported()[0], "Line 3 - TAG ERROR: recursive DEFINE_BLOCK detected.");
    EXPECT_EQ(Reported()[1], "Line 5 - TAG ERROR: END_BLOCK not expected here.");
}

TEST_F(AnalyseLineTest, TaggedTypesAndUnsupportedOnes) {
    SetPass(Output);
    // The classification has no case for 1036: the line is reported and falls back to 0, while the
    // tagged lines around it keep their types.
    EXPECT_EQ(Classify({{"$_$_TOC", 1002}, {"x", 1036}, {"$_$_NEWPAGE", 1032}}),
              (std::vector<int>{1002, 0, 1032}));
    ASSERT_FALSE(Reported().empty());
    EXPECT_EQ(Reported()[0], "Line 2 - UNSUPPORTED CASE: Tagged line type : 1036 ");
}

TEST_F(AnalyseLineTest, BlankAndFormFeedLines) {
    fc.lookForBullets.SetValue(1);
    fc.bulletsExpected = 1;
    const std::vector<int> types =
        Classify({{"Some text here."}, {""}, {"- an item of a list"}, {""}, {"\f"}, {"text"}});
    EXPECT_EQ(types[1], kBlankType);
    EXPECT_EQ(types[2], kCharacterBulletType);
    EXPECT_EQ(types[3], kBlankType);
    EXPECT_EQ(types[4], kFormFeedType);
    // Only the two empty lines count. The form feed line has a type of its own and is left out
    // here, though it is one of the 6 lines.
    EXPECT_EQ(Statistics().blankLines, 2);
    EXPECT_EQ(Statistics().lines, 6);
}

TEST_F(AnalyseLineTest, ContentsStartWordsOpenTheList) {
    fc.expectContentsList.SetValue(1);
    // The word must stand in the first column: the single leading blank is enough to keep the list
    // closed. Below, it opens the list in capitals and with more words after it.
    Classify({{" Contents"}, {"x"}});
    EXPECT_EQ(fc.insideContentsList, 0);
    Classify({{"CONTENTS of the manual"}, {"x"}});
    EXPECT_EQ(fc.insideContentsList, 1);
    // The flag survives a Classify call, so without this reset the last check would see the value
    // of the one before.
    fc.insideContentsList = 0;
    fc.expectContentsList.SetValue(0);
    Classify({{"Contents"}, {"x"}});
    EXPECT_EQ(fc.insideContentsList, 0);
}

TEST_F(AnalyseLineTest, ChangeBarsAreBlankedOut) {
    Classify({{"| changed words"}, {"a | b"}, {"text changed |"}});
    EXPECT_TRUE(Line(0).HasFlag(ChangeBar));
    // A blank takes the place of the bar, in the working text and in the raw text, so no column
    // shifts and the words start at indent 2. A bar in the middle of a line, as in the second one,
    // is ordinary text.
    EXPECT_STREQ(Line(0).GetText(), "  changed words");
    EXPECT_STREQ(Line(0).RawText.GetText(), "  changed words");
    EXPECT_EQ(Line(0).Indent, 2);
    EXPECT_FALSE(Line(1).HasFlag(ChangeBar));
    EXPECT_TRUE(Line(2).HasFlag(ChangeBar));
    // The line now ends after the 12 characters of "text changed", and the blanked bar no longer
    // counts.
    EXPECT_EQ(Line(2).EndColumn, 12);
    EXPECT_EQ(Statistics().changeBarLines, 2);
}

TEST_F(AnalyseLineTest, CapitalisedHeadingsAfterABlankLine) {
    fc.expectCapitalisedHeadings.SetValue(1);
    const std::vector<Input> text = {{"Some text."}, {""}, {"GENERAL RULES"}, {""},
                                     {"AND/OR"},     {""}, {"Not This"}};
    // In this pass the heading is counted and its type stays 0; the Contents pass below sets the
    // type. AND/OR also stands in capitals between blank lines, but it is neither counted nor
    // typed.
    EXPECT_EQ(ClassifyAll(text)[2], 0);
    EXPECT_EQ(Statistics().capitalisedHeadings, 1);
    SetPass(Contents);
    const std::vector<int> types = ClassifyAll(text);
    EXPECT_EQ(types[2], kCapitalisedHeadingType);
    EXPECT_EQ(types[4], 0);
    EXPECT_EQ(types[6], 0);
}

TEST_F(AnalyseLineTest, KeyPhraseHeadings) {
    SetPass(Output);
    // Each quoted entry holds alternatives separated by a bar and, after the comma, a level: level
    // 1 gives type 131 and level 2 gives 132. The phrase has to open the line in the same case,
    // and more words may follow. An entry with level 9 is skipped with a warning, so its line
    // stays 0.
    fc.headingKeyPhrases.SetText("\"Abstract|Summary,1\" \"Appendix,2\" \"Notes,9\"");
    const std::vector<int> types = Classify({{"Summary of the results"},
                                             {"summary in lower case"},
                                             {"Appendix A"},
                                             {"Abstract"},
                                             {"Notes on the text"}});
    EXPECT_EQ(types, (std::vector<int>{131, 0, 132, 131, 0}));
    ASSERT_FALSE(Reported().empty());
    EXPECT_EQ(Reported().back(),
              "Line 5 - WARNING: \"Heading key phrases\" level 9 ignored (levels are 1 to 6)");
}

TEST_F(AnalyseLineTest, QuotedLines) {
    fc.lookForQuotedText.SetValue(1);
    // The marks >, ! and ] count only at the start of a line. The > of an arrow or of a tag
    // further along does not make a quote.
    const std::vector<int> types = Classify({{"> quoted text"},
                                             {"text -> arrow"},
                                             {"a <b> tag"},
                                             {"!bang line"},
                                             {"] bracket line"},
                                             {"plain text"}});
    EXPECT_EQ(types, (std::vector<int>{235, 0, 0, 235, 235, 0}));
}

TEST_F(AnalyseLineTest, HangingParagraphs) {
    // With -1 no indentation starts a new paragraph, so that rule can't claim the indented second
    // line.
    fc.newParagraphOffset.SetValue(-1);
    fc.lookForHangingParagraphs.SetValue(1);
    const std::vector<int> types =
        Classify({{""}, {"Term      the meaning of the term"}, {"          goes on here"}, {""}});
    EXPECT_EQ(types[1], kHangingParagraphType);
    EXPECT_EQ(types[2], kHangingContinuationType);
    // Counted for the text and again for the pre-formatted look of its columns.
    EXPECT_EQ(Statistics().hangingParagraphs, 2);
}

TEST_F(AnalyseLineTest, AHeadingsSecondLineJoinsItOutsideTheAnalysis) {
    fc.expectContentsList.SetValue(0);
    fc.lastHeadingType = 101;
    SetPass(Output);
    fc.lastHeadingType = 101;
    const std::vector<int> types =
        Classify({{""}, {"1 Introduction to"}, {"  the whole system"}, {""}});
    EXPECT_EQ(types[1], 101);
    EXPECT_EQ(types[2], kAppendedNullType);
    // The second line joins with its indent of 2 kept and one blank in between, which gives the
    // three blanks. It is emptied in exchange, so its words exist in one place only.
    EXPECT_STREQ(Line(1).AnalysisText.GetText(), "1 Introduction to   the whole system");
    EXPECT_EQ(Line(2).GetLength(), 0);
}

TEST_F(AnalyseLineTest, AHeadingTakesOneSecondLineAndNoParagraph) {
    // The second and the last case differ by one blank. A third line indented by 2 like the second
    // forms a paragraph with it, so nothing joins the heading; indented by 3 it does not, and the
    // second line is taken in.
    const struct {
        std::vector<Input> lines;
        const char* heading;
        std::vector<int> appended; // the lines that joined the heading
    } cases[] = {
        {{{"1 Introduction to"}, {"  the whole system"}, {""}},
         "1 Introduction to   the whole system",
         {1}},
        // The first line of a paragraph under the heading's text.
        {{{"1 Introduction to"}, {"  the whole system"}, {"  and its parts"}, {""}},
         "1 Introduction to",
         {}},
        {{{"1 Introduction to the"}, {"whole system, which runs"}, {"on every day"}, {""}},
         "1 Introduction to the",
         {}},
        // A heading has one second line only.
        {{{"1 Introduction to"}, {"  the whole system"}, {"   and its parts"}, {""}},
         "1 Introduction to   the whole system",
         {1}},
    };
    for (const auto& c : cases) {
        // These values are kept in the fixture and outlast ClassifyAll, so every case sets them
        // again to start from the same state.
        SetPass(Output);
        fc.expectContentsList.SetValue(0);
        fc.lastHeadingType = 101;
        // A blank line goes in front of every case, so index i of the types is line i - 1 of the
        // case. The comparison with the appended positions below allows for that.
        std::vector<Input> lines{{""}};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const std::vector<int> types = ClassifyAll(lines);
        EXPECT_EQ(types[1], 101) << c.heading;
        EXPECT_STREQ(Line(1).AnalysisText.GetText(), c.heading);
        for (std::size_t i = 2; i < types.size(); ++i) {
            const bool appended = std::find(c.appended.begin(), c.appended.end(),
                                            static_cast<int>(i) - 1) != c.appended.end();
            EXPECT_EQ(types[i] == kAppendedNullType, appended) << c.heading << " line " << i;
        }
    }
}

TEST_F(AnalyseLineTest, AnAsciiBoxIsOnePreformattedBlockWithItsBorders) {
    fc.lookForPreformattedText.SetValue(1);
    // The two passes have to flag the same lines. The entry "1 Open" looks like a numbered
    // heading, yet it must stay in the block.
    for (Pass pass : {Analysis, Output}) {
        SetPass(pass);
        Classify({{"It shows:"},
                  {""},
                  {"    +-------+"},
                  {"    | Menu  |"},
                  {"    +-------+"},
                  {"    | 1 Open|"},
                  {"    +-------+"},
                  {""},
                  {"End."}});
        for (int i = 2; i <= 6; ++i) {
            EXPECT_TRUE(Line(i).HasFlag(Preformatted)) << pass << " " << i;
        }
        EXPECT_FALSE(Line(0).HasFlag(Preformatted)) << pass;
        EXPECT_FALSE(Line(8).HasFlag(Preformatted)) << pass;
    }
    // A rule of mixed characters that closes no box stays out of any block.
    SetPass(Output);
    const std::vector<int> types = Classify({{"Some text."}, {""}, {"-+-+-+-+-+-+-"}, {""}});
    EXPECT_EQ(types[2], kRuleType);
    EXPECT_FALSE(Line(2).HasFlag(Preformatted));
}

TEST_F(AnalyseLineTest, EachLineAParagraph) {
    fc.treatEachLineAsAParagraph.SetValue(1);
    // Each of the two text lines opens a paragraph of its own, type 3, while the empty line is
    // still a blank line, type 1.
    EXPECT_EQ(Classify({{"one"}, {"two"}, {""}}), (std::vector<int>{3, 3, 1}));
}

TEST_F(AnalyseLineTest, RuleSetsSwitchTheHeuristicsOffAndContinueTaggedLists) {
    fc.ruleSet = kQuistelRuleSet;
    fc.lookForQuotedText.SetValue(1);
    // The trackers are indexed from 0 and the locations from 1. A list depth of 1 means that a
    // tagged list is open, so plain text becomes a continuation of it, although no bullet line
    // came before.
    context.trackers.trackers[AnalysisLocation - 1].listDepth = 1;
    const std::vector<int> types = Classify({{"| not a change bar"}, {"text in a list"}});
    EXPECT_FALSE(Line(0).HasFlag(ChangeBar));
    EXPECT_EQ(types[1], kBulletContinuationType);
}

TEST_F(AnalyseLineTest, ParagraphsByIndentationAndShortLines) {
    // Its 67 characters make it a long line, against the 10 of "ends here.", which the rule for
    // short last lines needs for its contrast.
    const char* longLine = "This line of ordinary text runs on well past two thirds of the page";
    // Three leading blanks match the paragraph offset of 3 in the first two cases. With an offset
    // of -1 the same line is ordinary text.
    const char* indented = "   An indented first line of a paragraph that also runs on and on";
    struct Case {
        int blankLinesBetweenParas;
        int newParagraphOffset;
        std::vector<Input> lines;
        std::vector<int> types;
    };
    const Case cases[] = {
        // An indentation of the paragraph offset after text at the margin.
        {0, 3, {{longLine}, {indented}, {longLine}}, {0, kNewParagraphType, 0}},
        {1, 3, {{longLine}, {indented}, {longLine}}, {0, kNewParagraphType, 0}},
        {1, -1, {{longLine}, {indented}, {longLine}}, {0, 0, 0}},
        // A short line after a long one ends the paragraph when paragraphs
        // are not set apart by blank lines.
        {0, -1, {{longLine}, {"ends here."}, {"Next one"}}, {0, 0, kNewParagraphType}},
        {1, -1, {{longLine}, {"ends here."}, {"Next one"}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        fc.expectBlankLinesBetweenParas.SetValue(c.blankLinesBetweenParas);
        fc.newParagraphOffset.SetValue(c.newParagraphOffset);
        EXPECT_EQ(ClassifyAll(c.lines), c.types)
            << c.blankLinesBetweenParas << " " << c.newParagraphOffset << " " << c.lines[1].text;
    }
}

TEST_F(AnalyseLineTest, ShortLinesByPageWidthKeepItSimpleAndShortLineLength) {
    struct Case {
        int lookForShortLines;
        int keepItSimple;
        int shortLineLength;
        int length;
        bool shortLine;
    };
    // Without a length of its own the rule takes lines below 40 characters, or below 60 with
    // keepItSimple: 39 and 59 are short, 40 and 60 are not. A set length is itself included, so at
    // 50 a line of 50 is still short. With the policy off even 10 characters are not.
    const Case cases[] = {
        {1, 0, -1, 39, true}, {1, 0, -1, 40, false}, {1, 1, -1, 59, true},  {1, 1, -1, 60, false},
        {1, 0, 50, 50, true}, {1, 0, 50, 51, false}, {0, 0, -1, 10, false},
    };
    for (const Case& c : cases) {
        fc.lookForShortLines.SetValue(c.lookForShortLines);
        fc.keepItSimple.SetValue(c.keepItSimple);
        fc.shortLineLength.SetValue(c.shortLineLength);
        const std::string text(c.length, 'x');
        Classify({{text.c_str()}});
        EXPECT_EQ(Line(0).HasFlag(ShortLine), c.shortLine)
            << c.lookForShortLines << c.keepItSimple << " " << c.shortLineLength << " " << c.length;
    }
}

TEST_F(AnalyseLineTest, CentredLinesBetweenBlankLines) {
    // This line runs from column 34 to 47 and the subtitle from 35 to 45, so their middles lie at
    // 40.5 and 40.
    const std::string title = std::string(34, ' ') + "Centred Title";
    const std::string subtitle = std::string(35, ' ') + "A Subtitle";
    Classify({{""}, {title.c_str()}, {subtitle.c_str()}, {""}, {"Text at the margin."}});
    EXPECT_TRUE(Line(1).HasFlag(Centred));
    EXPECT_TRUE(Line(2).HasFlag(Centred));
    EXPECT_FALSE(Line(4).HasFlag(Centred));
    // Text straight under the lines takes the centring back from the one
    // above it, and a line close to the margin is never centred.
    Classify({{""}, {title.c_str()}, {subtitle.c_str()}, {"Text at the margin."}});
    EXPECT_FALSE(Line(1).HasFlag(Centred));
    EXPECT_FALSE(Line(2).HasFlag(Centred));
    // Indented 4 and ending at column 77: as far from both edges, but near
    // the margin.
    Classify({{""},
              {"    centred by chance in a line of text that fills the page nearly to its end"},
              {""}});
    EXPECT_FALSE(Line(1).HasFlag(Centred));
}

TEST_F(AnalyseLineTest, EmbeddedHeadingsAreCountedThenTyped) {
    fc.expectEmbeddedHeadings.SetValue(1);
    // Only IMPORTANT NOTICE is accepted as a lead-in: the first run counts it and leaves its type
    // at 0, the output pass types it. ABC is turned down in both.
    const std::vector<Input> text = {{""},
                                     {"IMPORTANT NOTICE. The text goes on after the lead-in."},
                                     {""},
                                     {"ABC. A lead-in that is too short."},
                                     {""}};
    EXPECT_EQ(ClassifyAll(text), (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(Statistics().embeddedHeadings, 1);
    SetPass(Output);
    EXPECT_EQ(ClassifyAll(text), (std::vector<int>{1, kEmbeddedHeadingType, 1, 0, 1}));
}

TEST_F(AnalyseLineTest, CodeLinesAreCountedThenPreformatted) {
    fc.expectCodeSamples.SetValue(1);
    const std::vector<Input> text = {{"x = y + 1;"}, {"This is a sentence."}};
    ClassifyAll(text);
    EXPECT_EQ(Statistics().codeLines, 1);
    // The first run counts the line but sets no flag on it. In the output pass a code line is also
    // flagged as preformatted, with 10 as the kind.
    EXPECT_FALSE(Line(0).HasFlag(CodeLine));
    SetPass(Output);
    ClassifyAll(text);
    EXPECT_TRUE(Line(0).HasFlag(CodeLine));
    EXPECT_TRUE(Line(0).HasFlag(Preformatted));
    EXPECT_EQ(Line(0).PreformattedKind, 10);
    EXPECT_FALSE(Line(1).HasFlag(CodeLine));
}

TEST_F(AnalyseLineTest, AShortItemTitleEndsItsParagraph) {
    fc.lookForBullets.SetValue(1);
    fc.bulletsExpected = 1;
    fc.lookForShortLines.SetValue(1);
    // The items have 25 and 59 characters, on either side of the limit of 40 that applies when no
    // length is set. The line below is a continuation of the bullet in both cases, so the flag
    // alone tells the title from running text.
    const struct {
        const char* item;
        bool shortLine;
    } cases[] = {
        {"- Debian will remain free", true},
        {"- We will give back to the free software community and more", false},
    };
    for (const auto& c : cases) {
        const std::vector<int> types = Classify(
            {{c.item}, {"  We provide the guidelines that we use to determine if a work"}});
        EXPECT_EQ(types[0], kCharacterBulletType) << c.item;
        EXPECT_EQ(Line(0).HasFlag(ShortLine) != 0, c.shortLine) << c.item;
        EXPECT_EQ(types[1], kBulletContinuationType) << c.item;
    }
}

TEST_F(AnalyseLineTest, ContinuationsOfBulletsAndDefinitionsAndIndentPositions) {
    fc.lookForBullets.SetValue(1);
    fc.bulletsExpected = 1;
    // The second line is indented to the item's text and continues it; text back at the margin
    // ends the item.
    EXPECT_EQ(Classify({{"- an item of the list"}, {"  its second line"}, {"Text at the margin"}}),
              (std::vector<int>{kCharacterBulletType, kBulletContinuationType, 0}));
    fc.searchForDefinitions.SetValue(1);
    fc.hyphenIsDefinitionChar = 1;
    EXPECT_EQ(Classify({{""}, {"Term - the meaning of the term"}, {"    more of the meaning"}}),
              (std::vector<int>{1, kDefinitionType, kDefinitionContinuationType}));
    // The same line is a definition after a blank line and ordinary text straight after other
    // text.
    EXPECT_EQ(Classify({{"Some text."}, {"Term - the meaning of the term"}}),
              (std::vector<int>{0, 0}));
    fc.lookForHangingParagraphs.SetValue(1);
    fc.indentPositionCount = 1;
    fc.indentPositions[0] = 12;
    // A line on its own has no neighbour to line up with, so the known indent positions decide.
    // The meaning starts at column 12, which agrees with a position of 12 and not with the 10
    // tried next.
    EXPECT_EQ(Classify({{"Term        the meaning at column twelve"}})[0], kHangingParagraphType);
    fc.indentPositions[0] = 10;
    EXPECT_NE(Classify({{"Term        the meaning at column twelve"}})[0], kHangingParagraphType);
}

TEST_F(AnalyseLineTest, AQuotedLineAmidOrdinaryTextIsOrdinary) {
    fc.lookForQuotedText.SetValue(1);
    EXPECT_EQ(Classify({{"Ordinary text here"}, {"> a quoted line"}, {"more ordinary text"}}),
              (std::vector<int>{0, 0, 0}));
    // A blank line before it is enough to make the line a quote, even with ordinary text right
    // below. In the check above, with text on both sides, it is taken as ordinary.
    EXPECT_EQ(Classify({{""}, {"> a quoted line"}, {"more ordinary text"}}),
              (std::vector<int>{1, kQuotedType, 0}));
}

TEST_F(AnalyseLineTest, AMailBlockBecomesAHeadingInTheContentsPass) {
    SetPass(Contents);
    fc.expectNumberedHeadings.SetValue(0);
    fc.lookForMailAndUsenetHeaders.SetValue(1);
    Classify({{"From: \"Ann Smith\" <ann@example.org>"},
              {"Subject: Plans for May"},
              {"X-Mailer2: not a header"},
              {"Date: 1 May 2001"},
              {""},
              {"Hello."}});
    EXPECT_TRUE(Line(0).HasFlag(MailHeader));
    EXPECT_TRUE(Line(1).HasFlag(MailHeader));
    EXPECT_TRUE(Line(1).HasFlag(Preformatted));
    EXPECT_FALSE(Line(2).HasFlag(MailHeader));
    const HeadingList& headings = context.fileState.headingList;
    // The checks below read entry 0, so the test has to stop here if there is none.
    ASSERT_EQ(headings.GetCount(), 1);
    EXPECT_EQ(headings.pGetEntry(0)->type, kMailHeaderType);
    // The subject becomes the text of the heading, and the sender's name, without its quotes and
    // the mail address, the first of the caller texts.
    EXPECT_STREQ(headings.pGetEntry(0)->headingText.GetText(), "Plans for May");
    EXPECT_STREQ(headings.pGetEntry(0)->callerTexts[0].GetText(), "Ann Smith");
    EXPECT_EQ(headings.pGetEntry(0)->position, LinePosition(0, 3));
}

TEST_F(AnalyseLineTest, MailHeaderNamesAreMatchedWhole) {
    fc.lookForMailAndUsenetHeaders.SetValue(1);
    Classify({{"x-mailer: tool"},
              {"X-Mailer2: tool"},
              {"note: this"},
              {"Message: one"},
              {"Reply To: x"},
              {"X-A-Very-Long-Header-Name-Indeed: x"}});
    // Case does not matter, but everything before the colon has to be a known name: X-Mailer2 is
    // not taken for X-Mailer, and Reply To with a blank is refused.
    const bool expected[] = {true, false, false, true, false, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Line(i).HasFlag(MailHeader), expected[i]) << i;
    }
    Classify({{"From: a@b.org"}, {"Subject: s"}, {""}, {"Body."}});
    // From and Subject together make one heading. The counters are not reset between the two
    // calls, so this also shows that the header lines of the first text added none.
    EXPECT_EQ(Statistics().mailHeadings, 1);
}

TEST_F(AnalyseLineTest, TheFirstLineCanBeTitleAndHeading) {
    fc.useFirstLineAsTitle.SetValue(1);
    fc.useFirstLineAsHeading.SetValue(1);
    const std::vector<int> types = Classify({{"  The Manual  "}, {"Another line"}});
    EXPECT_EQ(types[0], 111);
    // The blanks around the line are trimmed in both stored texts, while the line itself becomes a
    // heading of type 111.
    EXPECT_STREQ(context.fileState.firstLineTitle.GetText(), "The Manual");
    EXPECT_STREQ(context.trackers.firstLineHeading.GetText(), "The Manual");
}

TEST_F(AnalyseLineTest, ANumberedManualThroughItsPasses) {
    fc.expectContentsList.SetValue(1);
    // The contents list and the body hold the same four numbered lines, so only their place tells
    // them apart. In the list they get 151 and 152, in the body 101 and 102, where the last digit
    // is the level: 2.1 is on level 2.
    const std::vector<Input> manual = {{"Contents"},
                                       {""},
                                       {"1 Introduction"},
                                       {"2 Installation"},
                                       {"2.1 Requirements"},
                                       {"3 Use"},
                                       {""},
                                       {""},
                                       {""},
                                       {""},
                                       {""},
                                       {""},
                                       {"1 Introduction"},
                                       {""},
                                       {"This manual tells."},
                                       {""},
                                       {"2 Installation"},
                                       {""},
                                       {"2.1 Requirements"},
                                       {""},
                                       {"A computer."},
                                       {""},
                                       {"3 Use"},
                                       {""},
                                       {"Run it."}};
    std::vector<int> types = ClassifyAll(manual);
    EXPECT_EQ(types[2], 151);
    EXPECT_EQ(types[4], 152);
    EXPECT_EQ(types[12], 101);
    EXPECT_EQ(types[18], 102);
    SetPass(Output);
    // What the first run left in these fields would carry over into the second, which has to meet
    // the contents list afresh and find its headings from the start.
    fc.insideContentsList = 0;
    fc.contentsListFinished = 0;
    fc.lastHeadingType = 0;
    fc.numberedHeadingFound = 0;
    Statistics().Reset();
    types = ClassifyAll(manual);
    EXPECT_EQ(types[2], 151);
    EXPECT_EQ(types[5], 151);
    EXPECT_EQ(types[12], 101);
    EXPECT_EQ(types[16], 101);
    EXPECT_EQ(types[18], 102);
    EXPECT_EQ(types[22], 101);
}

TEST_F(AnalyseLineTest, AMegabyteLineAndTensOfThousandsOfHeadings) {
    const CpuStopwatch stopwatch;
    // One line of 1048576 characters, in words of seven letters with a blank as every eighth
    // character. It must come out as ordinary text.
    std::string huge(1 << 20, 'x');
    for (std::size_t i = 7; i < huge.size(); i += 8) {
        huge[i] = ' ';
    }
    EXPECT_EQ(Classify({{""}, {huge.c_str()}, {""}})[1], 0);
    std::vector<std::string> texts;
    const int headings = 20000;
    // Each chapter adds four lines with its heading as the second, so chapter n is at index 4 * (n
    // - 1) + 1 of the types.
    for (int i = 1; i <= headings; ++i) {
        texts.push_back("");
        texts.push_back(std::to_string(i) + " Chapter " + std::to_string(i));
        texts.push_back("");
        texts.push_back("Some text of the chapter.");
    }
    std::vector<Input> inputs;
    // The pointers are taken only once texts is complete. Growing it further would move the
    // strings and could leave earlier pointers dangling.
    for (const std::string& text : texts) {
        inputs.push_back({text.c_str()});
    }
    fc.expectContentsList.SetValue(0);
    fc.minChapterSize.SetValue(0);
    const std::vector<int> types = ClassifyAll(inputs);
    EXPECT_EQ(types[1], 101);
    EXPECT_EQ(types[4 * 999 + 1], 101);          // chapter 1000
    EXPECT_EQ(types[4 * (headings - 1) + 1], 0); // a number above 1700 is no heading
    // The limit covers both texts. The 20000 chapters make 80000 lines, so work that grows with
    // the square of their number would be likely to overrun it.
    EXPECT_LT(stopwatch.Seconds(), 20.0);
}

} // namespace
} // namespace vpg
