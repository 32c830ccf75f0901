/*
 * Checks how an inline tag or a directive line is split into a name and a list of arguments, and
 * how that list is read back. Parse fills the fixture's name, arguments, message and level;
 * Arguments then fetches the entries one by one, so tests can compare plain strings instead of the
 * delimited form. The delimiters that mark a tag come from the policies and can be changed by a
 * test.
 */
#include "engine/directives/TagParser.h"

#include "DirectiveFixture.h"
#include "engine/directives/TagArguments.h"

#include <string>
#include <vector>

namespace vpg {
namespace {

class TagParserTest : public DirectiveFixture {
protected:
    // The argument list as its arguments.
    std::vector<std::string> Arguments() {
        std::vector<std::string> result;
        // Arguments are numbered from 1. A tag without arguments, such as BR, still has one empty
        // entry, so the result is a vector with one empty string and not an empty vector.
        for (int n = 1; n <= CountListItems(arguments); ++n) {
            String argument;
            GetTagArgumentOr(policies, context.tagWorkArea, arguments, n, argument, "");
            result.push_back(argument.GetText());
        }
        return result;
    }
    int Parse(const char* text) {
        return ParseTag(policies, context, String(text), name, arguments, message, level);
    }

    String name;
    String arguments;
    String message;
    int level = 0;
};

TEST_F(TagParserTest, NamesAndArgumentsOfInlineTagsAndDirectives) {
    using Args = std::vector<std::string>;
    // A keyword before an equals sign is dropped, so width=5 gives 5, but the equals signs inside
    // the two web addresses stay part of their argument. Quotes hold blanks and commas together,
    // and either a comma or blanks can separate arguments.
    struct Case {
        const char* text;
        const char* name;
        Args arguments;
    } cases[] = {
        {"[[FONT 0,Arial,12]]", "FONT", {"0", "Arial", "12"}},
        {"[[FONT 0 Arial 12]]", "FONT", {"0", "Arial", "12"}},
        {"[[FONT 1, \"Times New Roman\", 9]]", "FONT", {"1", "Times New Roman", "9"}},
        {"$_$_VARIABLE=word", "VARIABLE", {"word"}},
        {"[[font  0,\tArial]]", "font", {"0", "Arial"}},
        {"[[BR]]", "BR", {""}},
        {"TEXT a,b,c", "TEXT", {"a", "b", "c"}},
        {"[[HYPERLINK url, http://x.org/?a=b, width=5]]",
         "HYPERLINK",
         {"url", "http://x.org/?a=b", "5"}},
        {"[[GOTO www.x.org/p=1]]", "GOTO", {"www.x.org/p=1"}},
        {"[[TEXT \"a, b\",c]]", "TEXT", {"a, b", "c"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parse(c.text), 1) << c.text;
        EXPECT_STREQ(name.GetText(), c.name) << c.text;
        EXPECT_EQ(Arguments(), c.arguments) << c.text;
        // A successful parse sets -1; the unknown tag in the test further down gives 10.
        EXPECT_EQ(level, -1) << c.text;
        EXPECT_EQ(message.GetLength(), 0) << c.text;
    }
}

TEST_F(TagParserTest, HtmlTagsKeepTheirTextAsWritten) {
    EXPECT_EQ(Parse("[[HTML <A HREF=\"x, y\">go</A>]]"), 1);
    // This text has no separator in front and its comma splits nothing, so it is compared directly
    // and not through Arguments.
    EXPECT_STREQ(arguments.GetText(), "<A HREF=\"x, y\">go</A>");
    EXPECT_EQ(Parse("[[HTML_COMMENT]]"), 1);
    EXPECT_STREQ(arguments.GetText(), "");
}

TEST_F(TagParserTest, UnknownAndMalformedTags) {
    EXPECT_EQ(Parse("[[X 1]]"), 0);
    EXPECT_STREQ(name.GetText(), "X");
    EXPECT_STREQ(message.GetText(), "Unrecognised tag \"X\" : [[X 1]]");
    EXPECT_EQ(level, 10);

    EXPECT_EQ(Parse("[[BR [[BR]]"), 0);
    EXPECT_STREQ(message.GetText(), "Incomplete tag, or nested tag - \"[[BR [[BR]]\"");
    // The name still held X from the parse before, so a nested tag has to clear it.
    EXPECT_EQ(name.GetLength(), 0);
    EXPECT_EQ(arguments.GetLength(), 0);

    EXPECT_EQ(Parse("[[]]"), 0);
    // With no name to be found, the whole tag stands in for it, in the name as well as in the
    // message.
    EXPECT_STREQ(name.GetText(), "[[]]");
    EXPECT_STREQ(message.GetText(), "Unrecognised tag \"[[]]\" : [[]]");
}

TEST_F(TagParserTest, TheTypesettingAndListNamesAreNotKnown) {
    for (const char* text : {"[[QUAD C]]", "[[FOLIO]]", "[[VALIGN T]]", "[[CAD]]",
                             "$_$_LIST_ITEM 3", "$_$_BEGIN_LIST"}) {
        EXPECT_EQ(Parse(text), 0) << text;
    }
    for (const char* text : {"[[TOC 1,a]]", "[[ct]]", "[[OT]]", "[[DEBUG]]", "$_$_CONTENTS_LIST",
                             "$_$_NAVIGATION_BAR", "[[fo]]"}) {
        EXPECT_EQ(Parse(text), 1) << text;
    }
}

TEST_F(TagParserTest, ChangedDelimitersAreUsed) {
    policies.startTagDelimiter.SetText("<<");
    policies.endTagDelimiter.SetText(">>");
    policies.directiveDelimiter.SetText("##");
    EXPECT_EQ(Parse("<<NB 3>>"), 1);
    EXPECT_EQ(Arguments(), std::vector<std::string>{"3"});
    EXPECT_EQ(Parse("##PAGE"), 1);
    EXPECT_STREQ(name.GetText(), "PAGE");
}

TEST_F(TagParserTest, PreparingDirectiveLinesForTheirKeyword) {
    String text("$_$_DEFINE_BLOCK  FOOTER, ODD_PAGES_ONLY");
    // The text is rewritten in place: prefix and keyword are cut and the rest becomes a list, here
    // FOOTER and ODD_PAGES_ONLY as entries 1 and 2.
    EXPECT_EQ(PrepareTagArguments(policies, text, "DEFINE_BLOCK"), 1);
    EXPECT_EQ(CountListItems(text), 2);
    String argument;
    EXPECT_EQ(GetTagArgument(policies, context.tagWorkArea, text, 2, argument), 1);
    EXPECT_STREQ(argument.GetText(), "ODD_PAGES_ONLY");

    // Recognised without regard to case, cut without regard to case.
    text = "$_$_filename Report";
    EXPECT_EQ(PrepareTagArguments(policies, text, "FILENAME"), 1);
    EXPECT_EQ(CountListItems(text), 1);
    EXPECT_EQ(GetTagArgument(policies, context.tagWorkArea, text, 1, argument), 1);
    EXPECT_STREQ(argument.GetText(), "Report");
}

TEST_F(TagParserTest, NoFreeDelimiterIsAProgramError) {
    String text(" a\xA1\xB1|=~#?/\\+^&*");
    EXPECT_EQ(PrepareTagArguments(policies, text, "TEXT"), 0);
    // On failure the text is left as it was, so the caller still has the original line.
    EXPECT_STREQ(text.GetText(), " a\xA1\xB1|=~#?/\\+^&*");
    EXPECT_EQ(CountMessages("PROGRAM ERROR: Can't parse tag TEXT= a"), 1);
}

TEST_F(TagParserTest, CountListItems) {
    EXPECT_EQ(CountListItems(String("")), 0);
    EXPECT_EQ(CountListItems(String("|")), 1);
    // The first character is the separator, and every occurrence of it opens an entry: a, b and an
    // empty third one.
    EXPECT_EQ(CountListItems(String("|a|b|")), 3);
}

} // namespace
} // namespace vpg
