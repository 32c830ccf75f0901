/*
 * Checks the line object on its own, before a policy reads it. SetText() cuts the text at the
 * first colon, trims the value and sets flags for the words none, yes and no. IsLineForPolicy()
 * and NamePartContains() then work on the part before the colon. Between lines, Reset() returns
 * everything but the sink to the starting state.
 */
#include "policies/PolicyLine.h"

#include "foundation/MessageSink.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// Changed starts at 1, unlike the other flags: a line counts as changing something until a reader
// clears it on a refusal.
TEST(PolicyLineTest, ANewLineIsEmptyAndChanged) {
    PolicyLine line;
    EXPECT_EQ(line.lineText.GetLength(), 0);
    EXPECT_EQ(line.matched, 0);
    EXPECT_EQ(line.changed, 1);
    EXPECT_EQ(line.category, 0);
    EXPECT_EQ(line.reportRepeats, 0);
    EXPECT_FALSE(line.HasSink());
}

// Every field reset here except noneFlag and noFlag is checked, and the line is first given values
// that differ from the starting state. The text "A : yes" is what raises yesFlag. The sink
// survives, so one line object can be used for a whole run of lines.
TEST(PolicyLineTest, ResetKeepsTheSinkAndClearsTheRest) {
    MessageSink sink;
    PolicyLine line(&sink);
    line.SetText(String("A : yes"));
    line.alternativeName = "B";
    line.reportRepeats = 1;
    line.matched = 1;
    line.changed = 0;
    line.category = 3;
    line.Reset();
    EXPECT_EQ(line.lineText.GetLength(), 0);
    EXPECT_EQ(line.valueText.GetLength(), 0);
    EXPECT_EQ(line.alternativeName.GetLength(), 0);
    EXPECT_EQ(line.yesFlag, 0);
    EXPECT_EQ(line.reportRepeats, 0);
    EXPECT_EQ(line.matched, 0);
    EXPECT_EQ(line.changed, 1);
    EXPECT_EQ(line.category, 0);
    EXPECT_TRUE(line.HasSink());
}

// Only the first colon divides, so " a: b " keeps its own colon. The flags need the whole word in
// any case: NONE counts as well as (none), but yess raises no flag. Tabs and any number of
// carriage returns at the end are dropped, and a text without a colon has an empty value.
TEST(PolicyLineTest, SetTextFindsTheValueAndItsWords) {
    struct Case {
        const char* text;
        const char* value;
        int none, yes, no;
    };
    const Case cases[] = {
        {"Page Width : 80", "80", 0, 0, 0},
        {"Page Width:80", "80", 0, 0, 0},
        {"Title :  a: b  ", "a: b", 0, 0, 0},
        {"Name alone", "", 0, 0, 0},
        {"X : (none)", "(none)", 1, 0, 0},
        {"X : NONE", "NONE", 1, 0, 0},
        {"X : Yes", "Yes", 0, 1, 0},
        {"X : TRUE", "TRUE", 0, 1, 0},
        {"X : no", "no", 0, 0, 1},
        {"X : False", "False", 0, 0, 1},
        {"X : yess", "yess", 0, 0, 0},
        {"X : 12\r", "12", 0, 0, 0},
        {"X : Yes\r\r", "Yes", 0, 1, 0},
        {"X : \t7\t", "7", 0, 0, 0},
    };
    for (const Case& c : cases) {
        PolicyLine line;
        line.SetText(String(c.text));
        EXPECT_STREQ(line.valueText.GetText(), c.value) << c.text;
        EXPECT_EQ(line.noneFlag, c.none) << c.text;
        EXPECT_EQ(line.yesFlag, c.yes) << c.text;
        EXPECT_EQ(line.noFlag, c.no) << c.text;
    }
}

// The carriage return is removed from lineText itself, not just from the value, so a line without
// a colon can be compared as a whole.
TEST(PolicyLineTest, SetTextDropsTrailingCarriageReturnsFromTheLine) {
    PolicyLine line;
    line.SetText(String("[PDF typesetting]\r"));
    EXPECT_STREQ(line.lineText.GetText(), "[PDF typesetting]");
}

// Outer blanks and case are ignored, but inner blanks count, so two blanks in Page  Width do not
// match. The line may bear either the policy's name or the alternative. An alternative is itself
// cut at its colon: "Background color : x" still matches a line named Background color. A policy
// name of one blank matches a line with an empty name.
TEST(PolicyLineTest, IsLineForPolicyComparesTrimmedNamesWithoutCase) {
    struct Case {
        const char* text;
        const char* name;
        const char* alternative;
        int expected;
    };
    const Case cases[] = {
        {"Page Width : 80", "Page Width", "", 1},
        {"  page width\t: 80", "Page Width", "", 1},
        {"Page Width : 80", " Page Width ", "", 1},
        {"Page Width\r", "Page Width", "", 1},
        {"Page  Width : 80", "Page Width", "", 0},
        {"Page Widths : 80", "Page Width", "", 0},
        {"Page : Width", "Page Width", "", 0},
        {"Background color : red", "Background Colour", "Background color", 1},
        {"background COLOR : red", "Background Colour", "Background color : x", 1},
        {"Background Colour : red", "Something else", "Background color", 0},
        // An alternative name that begins unlike the policy's name.
        {"Search for emphasis : Yes", "Look for *this* and _that_ emphasis", "Search for emphasis",
         1},
        {" : 80", " ", "", 1},
        {" : 80", "Page Width", "", 0},
        {"Page Width : 80", "", "", 0},
    };
    for (const Case& c : cases) {
        PolicyLine line;
        line.SetText(String(c.text));
        line.alternativeName = c.alternative;
        EXPECT_EQ(IsLineForPolicy(line, c.name), c.expected) << c.text << " / " << c.name;
    }
}

// Looks for the key anywhere before the colon, so "s)" is found at the end of a name, while a word
// that stands only in the value is not. An empty key is never found, nor is one longer than the
// name.
TEST(PolicyLineTest, NamePartContainsAKeyWithoutCase) {
    struct Case {
        const char* text;
        const char* key;
        int expected;
    } cases[] = {
        {"Indent position(s) : 0 8", "position(s)", 1},
        {"  INDENT Position(s)  : 3", "indent position", 1},
        {"Rule set : Indent position(s)", "Indent", 0}, // the value is no name
        {"Indent", "Indent position(s)", 0},
        {"Indent position(s)", "s)", 1},
        {"Indent : x", "", 0},
        {" : x", "x", 0},
    };
    for (const Case& c : cases) {
        PolicyLine line;
        line.SetText(String(c.text));
        EXPECT_EQ(line.NamePartContains(c.key), c.expected) << c.text << " / " << c.key;
    }
}

} // namespace
} // namespace vpg
