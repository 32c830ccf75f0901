/*
 * Tests the tags that are replaced as text is written: page navigation, document data, framed
 * headers and table identifiers. Expand puts a text in a fresh line, has RestoreEscapedBrackets
 * replace the tags in place and returns the result, while the table forms go to ExpandOutputTag
 * one at a time. The values come from the file list, document texts and table tag in the shared
 * context, so a test sets these before it expands.
 */
#include "engine/directives/OutputTags.h"
#include "DirectiveFixture.h"
#include "engine/directives/TextHeaderFrame.h"
#include "engine/lines/SourceLine.h"

#include <string>

namespace vpg {
namespace {

class OutputTagsTest : public DirectiveFixture {
protected:
    OutputTagsTest() {
        SetPass(Output);
        context.trackers.codeLocation = OutputLocation;
        policies.outputExtension = ".pdf";
        // The names carry no extension, and their order in the list is the page order used for
        // navigation.
        for (const char* name : {"part1", "part2", "part3"}) {
            OutputFileRange file;
            file.name = name;
            context.fileState.outputFiles.push_back(file);
        }
    }

    std::string Expand(const char* text) {
        SourceLine line;
        line.SetText(text);
        RestoreEscapedBrackets(policies, context.tagWorkArea, line, 0);
        return line.GetText();
    }
};

// The last file has no successor, so its next page is itself. A name missing from the list is used
// as it is, with the extension added, and is reported.
TEST_F(OutputTagsTest, NavigationBetweenTheOutputFiles) {
    context.fileState.currentOutputName = "part2";
    EXPECT_EQ(Expand("[[PREV_PAGE]] [[CURRENT_PAGE]] [[NEXT_PAGE]] [[CONTENTS_TOP]]"),
              "part1.pdf part2.pdf part3.pdf part1.pdf");
    context.fileState.currentOutputName = "part3";
    EXPECT_EQ(Expand("[[next_page]]"), "part3.pdf");
    context.fileState.currentOutputName = "other";
    EXPECT_EQ(Expand("[[NEXT_PAGE]]"), "other.pdf");
    EXPECT_EQ(CountMessages("PROGRAM ERROR: Can't locate file \"other\" in file list"), 1);
}

// Line breaks and runs of blanks in the title become one blank, and the "** UNKNOWN **" author
// gives way to the fallback text. An unsupported DATA type is removed with a message, whereas tags
// of other kinds stay in the text.
TEST_F(OutputTagsTest, DocumentData) {
    FileState& state = context.fileState;
    state.documentTexts[DocumentTitle] = "Annual\n  Report";
    state.documentTexts[DocumentAuthor] = "** UNKNOWN **";
    state.documentTexts[DocumentAuthorFallback] = "J. Doe";
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"[[DATA COMMENT some words]]", "some words"},
        {"[[DATA TITLE]] by [[DATA AUTHOR]]", "Annual Report by J. Doe"},
        {"[[OUTPUT x]]", "[[OUTPUT x]]"},
        {"a [-[- b -]-]", "a [[ b ]]"},
        {"[[RULEWIDTH]]/[[RULEALIGN]]", "800/CENTER"},
        {"[[DATA XYZ]]", ""},
        {"keep [[LINERULE 10]] this", "keep [[LINERULE 10]] this"},
        {"[[NOT_AN_OUTPUT_TAG]]", "[[NOT_AN_OUTPUT_TAG]]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Expand(c.text), c.result) << c.text;
    }
    EXPECT_EQ(CountMessages("TAG ERROR: Unsupported DATA tag type \"[[DATA XYZ]]\""), 1);
}

// The search has to go on behind the inserted text. A title that contains its own tag would
// otherwise be expanded without end.
TEST_F(OutputTagsTest, InsertedDocumentTextIsNotExpandedAgain) {
    context.fileState.documentTexts[DocumentTitle] = "[[DATA TITLE]] [[DATA COMMENT x]]";
    EXPECT_EQ(Expand("[[DATA TITLE]]!"), "[[DATA TITLE]] [[DATA COMMENT x]]!");
    context.fileState.documentTexts[DocumentTitle] = "[[DATA TITLE]]";
    EXPECT_EQ(Expand("[[DATA TITLE]][[DATA TITLE]]"), "[[DATA TITLE]][[DATA TITLE]]");
}

// The 74 dashes and two corners make 76 characters, the width of the framed lines. The title has
// 100 characters, but a line has room for 76 - 17 - 2 = 57, so it wraps under a blank label.
TEST_F(OutputTagsTest, TextHeaders) {
    const std::string box = Expand("[[TEXT_HEADER BOX_TOP]]");
    EXPECT_EQ(box, "/" + std::string(74, '-') + "\\");
    EXPECT_EQ(Expand("[[TEXT_HEADER BOX_BOTTOM]]"), "\\" + std::string(74, '-') + "/");
    std::string title;
    for (int i = 0; i < 20; ++i) {
        title += "word ";
    }
    context.fileState.documentTexts[DocumentTitle] = title.c_str();
    const std::string framed = Expand("[[TEXT_HEADER TITLE]]");
    const std::size_t end = framed.find('\n');
    ASSERT_NE(end, std::string::npos);
    const std::string first = framed.substr(0, end);
    const std::string second = framed.substr(end + 1);
    EXPECT_EQ(first.size(), 76u);
    EXPECT_EQ(second.size(), 76u);
    EXPECT_EQ(first.substr(0, 17), "| Title        : ");
    EXPECT_EQ(second.substr(0, 17), "|              : ");
    EXPECT_EQ(first.substr(first.size() - 2), " |");
    EXPECT_EQ(Expand("[[TEXT_HEADER FOO]]"), "");
    EXPECT_EQ(CountMessages("TAG ERROR: Unknown TEXT_HEADER tag type \"[[TEXT_HEADER FOO]]\""), 1);
}

// A part without blanks is not cut: 30 characters make a line of 34 although the width is 20.
// Shorter parts are padded, so "one" fills 8 places at width 12.
TEST_F(OutputTagsTest, FramingAPartWithoutBlanks) {
    String out;
    FrameTextHeader(String(std::string(30, 'x').c_str()), 20, out);
    EXPECT_EQ(std::string(out.GetText()), "| " + std::string(30, 'x') + " |");
    FrameTextHeader(String("one\ntwo"), 12, out);
    EXPECT_STREQ(out.GetText(), "| one      |\n| two      |");
}

// The number is read out of the "table=3" in the table tag, the other form from tableId. The
// result is 1 for an unsupported type too, which is reported.
TEST_F(OutputTagsTest, TableFormsOfTheOutputTag) {
    context.tagWorkArea.tableTag = "<TABLE table=3 depth=2>";
    context.tagWorkArea.tableId = "t3";
    SourceLine line;
    line.SetText("[[OUTPUT TABLE_NO]]-[[OUTPUT TABLE_ID]]");
    EXPECT_EQ(
        ExpandOutputTag(policies, context.tagWorkArea, line, 1, String("[[OUTPUT TABLE_NO]]")), 1);
    EXPECT_EQ(
        ExpandOutputTag(policies, context.tagWorkArea, line, 1, String("[[OUTPUT TABLE_ID]]")), 1);
    EXPECT_STREQ(line.GetText(), "3-t3");
    EXPECT_EQ(ExpandOutputTag(policies, context.tagWorkArea, line, 1, String("[[OUTPUT ROWS]]")),
              1);
    EXPECT_EQ(CountMessages("TAG ERROR: Unsupported OUTPUT tag type \"ROWS\""), 1);
}

} // namespace
} // namespace vpg
