/*
 * Checks how link names are made from heading texts. The heading type decides whether the name
 * comes from the section number at the start, as in "Section_2.1", or from the cleaned text, and
 * types that are no headings give an empty name. The first test covers the parsing of section
 * numbers on which the numbered names rest; the others cover shortening and the prefix word of a
 * heading style.
 */
#include "LineTestSupport.h"

#include "engine/lines/HeadingNames.h"
#include "engine/lines/SectionNumberText.h"
#include "foundation/EntityConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class HeadingNamesTest : public ::testing::Test, public LineTestBase {
protected:
    // The result starts as "old", so an expected empty name proves that the call cleared it.
    std::string LinkName(const char* text, int type, int rule = 0) {
        String out("old");
        GetHeadingLinkName(String(text), type, fc, context, rule, out);
        return out.GetText();
    }
};

TEST_F(HeadingNamesTest, SectionNumberTexts) {
    // The number text is returned even when the number is not valid, as for "(3)" or "1a.2"; only
    // then is the depth -1. A lone number is not valid, six parts are and seven are not.
    struct Case {
        const char* text;
        const char* number;
        int valid;
        int depth;
    } cases[] = {
        {"2.1", "2.1", 1, 1},
        {"(3)", "3", 0, -1},
        {"1.2.", "1.2", 1, 1},
        {"4.0", "4", 1, 1},
        {"5.", "5", 0, -1},
        {"[1.2]", "1.2", 1, 1},
        {"1.2-", "1.2", 1, 2},
        {"1a.2", "1a.2", 0, -1},
        {".1", ".1", 0, -1},
        {"1234.5", "1234.5", 0, -1},
        {"1.2.3.4.5.6", "1.2.3.4.5.6", 1, 5},
        {"1.2.3.4.5.6.7", "1.2.3.4.5.6.7", 0, -1},
    };
    SourceLine work;
    for (const Case& c : cases) {
        String out;
        int separators = 0;
        int depth = 0;
        int valid = -1;
        int within = -1;
        ParseSectionNumber(fc, work, String(c.text), 1, 1, out, separators, depth, valid, within);
        EXPECT_STREQ(out.GetText(), c.number) << c.text;
        EXPECT_EQ(valid, c.valid) << c.text;
        EXPECT_EQ(depth, c.depth) << c.text;
        GetSectionNumberText(fc, work, String(c.text), out);
        EXPECT_STREQ(out.GetText(), c.number) << c.text;
    }
}

TEST_F(HeadingNamesTest, LinkNamesByType) {
    EXPECT_EQ(LinkName("2.1 Scope", 102), "Section_2.1");
    String cleaned;
    MakeLinkNameFromText(fc, context.tagWorkArea.entities, context.markupTables.GetEntityTable(),
                         String("2.1 Scope"), cleaned);
    // The extra blanks and the trailing dashes must not change the name, so it equals the one made
    // from the tidy text.
    EXPECT_EQ(LinkName("  2.1   Scope -- ", 112), cleaned.GetText());
    EXPECT_EQ(LinkName("3.4) Methods", 153), "Section_3.4");
    EXPECT_EQ(LinkName("text", 2), "");
    EXPECT_EQ(LinkName("text", -5), "");
    EXPECT_EQ(LinkName("", 101), "");
    EXPECT_EQ(LinkName("7 Odd", 160), "Section_7"); // reported and named like 101
}

TEST_F(HeadingNamesTest, LongTextsAreShortened) {
    const std::string text(70, 'a');
    const std::string name = LinkName(text.c_str(), 120);
    // Of the 40 characters, the first 30 come from the text, two are underscores and the last
    // eight are left unchecked.
    ASSERT_EQ(name.size(), 40u);
    EXPECT_EQ(name.substr(0, 32), std::string(30, 'a') + "__");
}

TEST_F(HeadingNamesTest, PrefixWordsOfTheLevelStyle) {
    // Style 0 belongs to level 1, type 101. Rule 1 skips the prefix word and names the link after
    // the next word, number or not; rule 0 takes "Chapter" itself.
    fc.headingStyles[0].prefixWord = "Chapter";
    EXPECT_EQ(LinkName("Chapter 3.1 Intro", 101, 1), "Section_3.1");
    EXPECT_EQ(LinkName("Chapter Three Intro", 101, 1), "Section_Three");
    EXPECT_EQ(LinkName("Chapter 3.1 Intro", 101, 0), "Section_Chapter");
    auto chain = Chain({{"x", 102}});
    // The name must come from the analysis text, since the line's own text "x" has no number.
    chain[0]->AnalysisText = "4.2 Results";
    String out;
    GetHeadingEntryLinkName(chain[0], fc, context, 0, out);
    EXPECT_STREQ(out.GetText(), "Section_4.2");
    // A null line empties the result, which still holds "Section_4.2" here.
    GetHeadingEntryLinkName(nullptr, fc, context, 0, out);
    EXPECT_EQ(out.GetLength(), 0);
}

} // namespace
} // namespace vpg
