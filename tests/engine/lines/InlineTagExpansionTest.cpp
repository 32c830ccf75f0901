/*
 * Checks how tags in double square brackets are replaced inside a source line, and what the
 * replacement leaves behind on the context. Each test goes through Expand, which builds a line,
 * expands one tag and returns the new text; the test then compares that text, the collected
 * messages or the file state. Tests that call RunAnalysisPass first see tags entered in lists,
 * counters and font keys, and see some replaced by other text than without it.
 */
#include "ConversionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class InlineTagExpansionTest : public ::testing::Test, public ConversionTestBase {
protected:
    InlineTagExpansionTest() : ConversionTestBase(3) {
        context.BuildInlineTags(&fc);
        context.logSink.SetInfoCallback(testing::ShowMessage);
    }

    // The line's text after its tag was expanded; OutputText and
    // AnalysisText must have changed alike.
    std::string Expand(const char* text, const char* tag) {
        SourceLine& line = MakeLine(text);
        line.ExpandInlineTags(String(tag), fc, context.tagWorkArea);
        EXPECT_STREQ(line.GetText(), line.OutputText.GetText()) << tag;
        EXPECT_STREQ(line.GetText(), line.AnalysisText.GetText()) << tag;
        // The end column has to move with the text: an expansion that changes the length without
        // updating EndColumn fails here, whichever test called.
        EXPECT_EQ(line.AnalysisText.GetLength(), line.EndColumn) << tag;
        return line.GetText();
    }
};

TEST_F(InlineTagExpansionTest, TagsBecomeTheirTextInTheOutputPass) {
    // The x^ before and the full stop after each tag show that the surroundings survive. A
    // hyperlink shows its third argument, falls back on the second, and with no arguments leaves
    // its name in single brackets.
    struct Case {
        const char* tag;
        const char* expanded;
    } cases[] = {
        {"[[SUPER 2]]", "x^ 2."},
        {"[[SUB a, b]]", "x^ a b."},
        {"[[ENTITY 160]]", "x^?."},
        {"[[HYPERLINK http://a.example/, target, shown text]]", "x^shown text."},
        {"[[HYPERLINK http://a.example/, target]]", "x^target."},
        {"[[HYPERLINK]]", "x^[HYPERLINK]."},
        {"[[GOTO one, two]]", "x^one two."},
        {"[[POPUP \"first one\", \"second one\"]]", "x^second one."},
        {"[[CT]]", "x^[[CT]]."},
        {"[[TEXT shown]]", "x^[[TEXT shown]]."},
        {"[[NEW_PAGE]]", "x^ ."},
    };
    for (const Case& c : cases) {
        std::string text = std::string("x^") + c.tag + ".";
        EXPECT_EQ(c.expanded, Expand(text.c_str(), c.tag)) << c.tag;
    }
    // Each message becomes a failure of its own, so the test log shows what was reported.
    for (const std::string& m : Messages()) {
        ADD_FAILURE() << m;
    }
}

TEST_F(InlineTagExpansionTest, ATypesettingTagIsExpandedThoughUnknown) {
    EXPECT_EQ("x?y", Expand("x[[CAD]]y", "[[CAD]]"));
    EXPECT_EQ(std::vector<std::string>{"TAG ERROR: Unrecognised tag \"CAD\" : [[CAD]]"},
              Messages());
}

TEST_F(InlineTagExpansionTest, TheAnalysisMeasuresTextTags) {
    RunAnalysisPass();
    EXPECT_EQ("a -- b", Expand("a [[CT]] b", "[[CT]]"));
    EXPECT_EQ("a ++ b", Expand("a [[OT]] b", "[[OT]]"));
    EXPECT_EQ("a zzprodzz n.n b", Expand("a [[VERSION]] b", "[[VERSION]]"));
    EXPECT_EQ("a shown words b", Expand("a [[TEXT shown words]] b", "[[TEXT shown words]]"));
    EXPECT_EQ(1, context.fileState.textTagsUsed);
    // Four tags were expanded, yet the value is 1: it marks that tags occurred and does not count
    // them.
    EXPECT_EQ(1, context.fileState.inlineTagsUsed);
}

TEST_F(InlineTagExpansionTest, TheAnalysisNotesFontsAndColours) {
    RunAnalysisPass();
    Expand("a [[COLOUR red]] b", "[[COLOUR red]]");
    EXPECT_EQ(1, context.fileState.inlineFontFlag);
    Expand("a [[FONT 0, Arial, 12, 1, 2]] b", "[[FONT 0, Arial, 12, 1, 2]]");
    Expand("a [[FONT 0, Arial, 12, 1, 2]] b", "[[FONT 0, Arial, 12, 1, 2]]");
    // The same font is expanded twice but gives one key. The key holds Arial, 1 and 2; the
    // arguments 0 and 12 do not appear in it.
    ASSERT_EQ(1, context.fontKeys.GetCount());
    EXPECT_STREQ("-Arial-1-2", context.fontKeys.GetItem(0)->GetText());
}

TEST_F(InlineTagExpansionTest, FolioTagsDefineTheirVariablesAndAreListed) {
    RunAnalysisPass();
    context.pGetTracker()->position = LinePosition(0, 6);
    Expand("[[FOLIO 1, 12, 2]]", "[[FOLIO 1, 12, 2]]");
    // One folio tag gives two definitions but a single entry in the tag list, placed one column
    // past the tracker: 6 becomes 7.
    EXPECT_EQ(2, context.folioDefinitionCount);
    ASSERT_EQ(2, context.fileState.definitions.GetCount());
    ASSERT_EQ(1, context.fileState.tags.GetCount());
    EXPECT_EQ(LinePosition(0, 7), context.fileState.tags.pGetTag(0)->position);
    EXPECT_EQ(2, context.trackers.codeLocation);
}

TEST_F(InlineTagExpansionTest, AQuadWithABadAlignmentIsReportedInsteadOfListed) {
    RunAnalysisPass();
    context.pGetTracker()->position = LinePosition(0, 2);
    Expand("[[QUAD C]]", "[[QUAD C]]");
    ASSERT_EQ(1, context.fileState.tags.GetCount());
    EXPECT_EQ(2, context.fileState.tags.pGetTag(0)->code);
    Expand("[[QUAD X]]", "[[QUAD X]]");
    EXPECT_EQ(1, context.fileState.tags.GetCount());
}

TEST_F(InlineTagExpansionTest, AnUnknownTagIsReportedOutsideTheAnalysis) {
    EXPECT_EQ("a   b", Expand("a [[NO_SUCH_TAG 1]] b", "[[NO_SUCH_TAG 1]]"));
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ(0u, Messages()[0].rfind("TAG ERROR: ", 0)) << Messages()[0];
    // Without clearing, the message from the first expansion would still be there and the check
    // for silence below would fail.
    testing::ShownMessages().clear();
    RunAnalysisPass();
    Expand("a [[NO_SUCH_TAG 1]] b", "[[NO_SUCH_TAG 1]]");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(InlineTagExpansionTest, DebugTagsShowTheirArguments) {
    fc.displayMessages.SetValue(1);
    context.logSink.SetReportingLevel(10);
    Expand("[[DEBUG one, two]]", "[[DEBUG one, two]]");
    const std::vector<std::string> shown = Messages();
    // Fatal on purpose, as the lines below index into the vector. The tag has two arguments, so
    // the third is shown as (****).
    ASSERT_EQ(5u, shown.size());
    EXPECT_EQ("DEBUG:    arg No.1= one", shown[1]);
    EXPECT_EQ("DEBUG:    arg No.3= (****)", shown[3]);
}

} // namespace
} // namespace vpg
