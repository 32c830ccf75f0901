/*
 * Checks how the arguments of a tag are fetched by number, counting from 1, as text, integer, real
 * or alignment code. Prepare must come first, because the getters work on the list that
 * PrepareTagArguments makes of the tag text. The plain getters return 0 when an argument is
 * missing or bad, while the forms that take a default return 1 and fill it in.
 */
#include "engine/directives/TagArguments.h"

#include "DirectiveFixture.h"
#include "engine/directives/TagParser.h"

namespace vpg {
namespace {

class TagArgumentsTest : public DirectiveFixture {
protected:
    // The argument list of a bare tag text.
    void Prepare(const char* text) {
        // The list is converted in place and loses the tag name: "T a b" becomes a and b, each
        // with the byte A1 in front, as the parse error test shows.
        list = text;
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(PrepareTagArguments(policies, list, "T"), 1);
    }
    String list;
};

// A comma inside quotes does not separate, and a doubled quote stands for one, so argument 2 is a
// single text. Argument 3 is empty: the plain getter returns 0 and clears what the call before
// left in out. A null default, used for argument 9 past the end, gives empty text and still
// returns 1.
TEST_F(TagArgumentsTest, TextArguments) {
    Prepare("T one, \"say \"\"hi\"\", now\",,four");
    String out("stale");
    EXPECT_EQ(GetTagArgument(policies, context.tagWorkArea, list, 1, out), 1);
    EXPECT_STREQ(out.GetText(), "one");
    EXPECT_EQ(GetTagArgument(policies, context.tagWorkArea, list, 2, out), 1);
    EXPECT_STREQ(out.GetText(), "say \"hi\", now");
    EXPECT_EQ(GetTagArgument(policies, context.tagWorkArea, list, 3, out), 0);
    EXPECT_EQ(out.GetLength(), 0);
    EXPECT_EQ(GetTagArgumentOr(policies, context.tagWorkArea, list, 3, out, "dflt"), 1);
    EXPECT_STREQ(out.GetText(), "dflt");
    EXPECT_EQ(GetTagArgumentOr(policies, context.tagWorkArea, list, 9, out, nullptr), 1);
    EXPECT_EQ(out.GetLength(), 0);
    EXPECT_EQ(GetTagArgumentOr(policies, context.tagWorkArea, String(), 1, out, "d"), 1);
    EXPECT_STREQ(out.GetText(), "d");
}

TEST_F(TagArgumentsTest, NumbersAndReals) {
    // The whole argument must be a number, so "4x" fails like "x". A quoted "size=9" is read from
    // after the equals sign.
    struct Case {
        const char* tag;
        int read;   // GetTagNumber's result
        int number; // its value
        int withDefault;
    } cases[] = {
        {"T 12", 1, 12, 12}, {"T -3", 1, -3, -3}, {"T x", 0, -1, 7},
        {"T", 0, -1, 7},     {"T 4x", 0, -1, 7},  {"T \"size=9\"", 1, 9, 9},
    };
    for (const Case& c : cases) {
        Prepare(c.tag);
        // 99 shows that a failed read overwrites the value, with -1.
        int out = 99;
        EXPECT_EQ(GetTagNumber(policies, context.tagWorkArea, list, 1, out), c.read) << c.tag;
        EXPECT_EQ(out, c.number) << c.tag;
        EXPECT_EQ(GetTagNumberOr(policies, context.tagWorkArea, list, 1, out, 7), 1) << c.tag;
        EXPECT_EQ(out, c.withDefault) << c.tag;
    }
    Prepare("T 0.5, x");
    double real = 0;
    EXPECT_EQ(GetTagRealOr(policies, context.tagWorkArea, list, 1, real, 2.0), 1);
    EXPECT_DOUBLE_EQ(real, 0.5);
    EXPECT_EQ(GetTagRealOr(policies, context.tagWorkArea, list, 2, real, 2.0), 1);
    EXPECT_DOUBLE_EQ(real, 2.0);
}

// Codes may be words or single letters in any case. Horizontally left, centre, right and justified
// give 1 to 4; vertically top, bottom and c give 1 to 3.
TEST_F(TagArgumentsTest, AlignmentCodes) {
    Prepare("T left, Centre, r, justified, x, , top, Bottom, c");
    const int horizontal[] = {1, 2, 3, 4};
    for (int n = 1; n <= 4; ++n) {
        int code = -1;
        EXPECT_EQ(GetTagAlignment(policies, context.tagWorkArea, list, n, code), 1);
        EXPECT_EQ(code, horizontal[n - 1]);
    }
    const int vertical[] = {1, 2, 3};
    for (int n = 7; n <= 9; ++n) {
        int code = -1;
        EXPECT_EQ(GetTagVerticalAlignment(policies, context.tagWorkArea, list, n, code), 1);
        EXPECT_EQ(code, vertical[n - 7]);
    }
    EXPECT_TRUE(messages().empty());

    int code = -1;
    EXPECT_EQ(GetTagAlignment(policies, context.tagWorkArea, list, 5, code), 0);
    EXPECT_EQ(code, 0);
    // Counted before the next call, whose longer message begins with the same text.
    EXPECT_EQ(CountMessages("TAG ERROR: Bad alignment code 'x' "), 1);
    // The last argument is the default, so the bad code 'x' yields 3.
    EXPECT_EQ(ReadTagAlignment(policies, context.tagWorkArea, list, 5, code, 1, 3), 1);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(CountMessages("TAG ERROR: Bad alignment code 'x' using default value instead"), 1);
    EXPECT_EQ(ReadTagVerticalAlignment(policies, context.tagWorkArea, list, 1, code, 1, 2), 1);
    EXPECT_EQ(CountMessages("TAG ERROR: Bad vertical alignment code 'left' using default"), 1);

    messages().clear();
    // Argument 6 is empty, which counts as missing, not as bad: the default applies and nothing is
    // reported.
    EXPECT_EQ(GetTagAlignment(policies, context.tagWorkArea, list, 6, code), 0);
    EXPECT_EQ(ReadTagAlignment(policies, context.tagWorkArea, list, 6, code, 1, 2), 1);
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(messages().empty());
}

// An argument number of 0 reports the tag as a whole, without "Arg#". The expected texts are split
// so that the hex escapes do not swallow the a and b that follow.
TEST_F(TagArgumentsTest, ParseErrorReport) {
    Prepare("T a b");
    ReportTagParseError(policies, nullptr, String("FONT"), list, 2);
    ReportTagParseError(policies, nullptr, String("FONT"), list, 0);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], "TAG ERROR: Failed to parse Arg#2 in \"FONT \xA1"
                             "a\xA1"
                             "b\"");
    EXPECT_EQ(messages()[1], "TAG ERROR: Failed to parse \"FONT \xA1"
                             "a\xA1"
                             "b\"");
}

} // namespace
} // namespace vpg
