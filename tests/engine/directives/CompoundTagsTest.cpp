/*
 * Checks the parsers of the font, colour and list item tags. A tag is first split into a name and
 * an argument list, and a parser for that tag then reads the list and fills the caller's object.
 * The colour test changes the pass, the output kind and the rule set step by step and counts
 * messages on the way, so its checks depend on their order.
 */
#include "engine/directives/CompoundTags.h"

#include "DirectiveFixture.h"
#include "engine/directives/TagParser.h"
#include "policies/FontSpec.h"

namespace vpg {
namespace {

class CompoundTagsTest : public DirectiveFixture {
protected:
    int ParseFont(const char* tag, FontSpec& font) {
        String name;
        String list;
        String message;
        int level = -1;
        // This fills the name and the argument list that ParseFontTag reads, so it has to run
        // first.
        ParseTag(policies, context, String(tag), name, list, message, level);
        return ParseFontTag(policies, context, nullptr, name, list, font);
    }
    String Colour(const char* arguments, const char* given = "given") {
        String list("COLOUR");
        // Append adds no blank, so callers start their arguments with one to keep it apart from
        // the tag name.
        list.Append(arguments);
        PrepareTagArguments(policies, list, "COLOUR");
        String out(given);
        // The parser returns 1 even for a refused colour. What happened shows in the text: "given"
        // if it was left alone, empty if the colour was dropped.
        EXPECT_EQ(
            ParseColourTag(policies, context.tagWorkArea, nullptr, String("COLOUR"), list, out), 1);
        return out;
    }
};

TEST_F(CompoundTagsTest, FontTags) {
    context.trackers.fontTagColour = "#FF0000";
    FontSpec font;
    EXPECT_EQ(ParseFont("[[FONT 0, Arial, 14, 1, 3]]", font), 1);
    EXPECT_STREQ(font.GetFaceName().GetText(), "Arial");
    EXPECT_EQ(font.GetSize(), 14);
    // The tag gives no line height and no colour. The height of 16 goes with size 14, and the
    // colour comes from fontTagColour in the trackers.
    EXPECT_EQ(font.GetLineHeight(), 16);
    EXPECT_EQ(font.GetOption(), 1);
    EXPECT_EQ(font.IsBold(), 1);
    EXPECT_EQ(font.IsItalic(), 1);
    EXPECT_STREQ(font.GetColour().GetText(), "#FF0000");

    FontSpec defined;
    // After a first argument of 1 comes the name of a font instead of a face, and a blank is
    // enough to separate them. Size 10 and plain style are what the font has without further
    // arguments.
    EXPECT_EQ(ParseFont("[[FONT 1 Heading]]", defined), 1);
    EXPECT_STREQ(defined.GetFontName().GetText(), "Heading");
    EXPECT_EQ(defined.GetSize(), 10);
    EXPECT_EQ(defined.IsBold(), 0);
    EXPECT_EQ(defined.IsItalic(), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(CompoundTagsTest, BadFontTags) {
    FontSpec font;
    EXPECT_EQ(ParseFont("[[FONT x, Arial]]", font), 0);
    EXPECT_EQ(CountMessages("TAG ERROR: Failed to parse Arg#1 in \"FONT "), 1);
    EXPECT_EQ(ParseFont("[[FONT 0]]", font), 0);
    EXPECT_EQ(CountMessages("TAG ERROR: Failed to parse Arg#2 in \"FONT "), 1);
    EXPECT_EQ(ParseFont("[[FONT 2, Arial, 8]]", font), 0);
    EXPECT_EQ(CountMessages("UNSUPPORTED CASE: Tagged font type"), 1);
    // The size was stored before the type was refused, so a failed parse can leave the font partly
    // changed.
    EXPECT_EQ(font.GetSize(), 8);
}

TEST_F(CompoundTagsTest, ColoursOnlyForHtmlLikeOutput) {
    SetPass(Analysis);
    EXPECT_STREQ(Colour(" red").GetText(), "given");
    SetPass(Output);
    EXPECT_STREQ(Colour(" red").GetText(), "");

    SetPass(Analysis);
    context.fileState.htmlLike = 1;
    EXPECT_STREQ(Colour(" red").GetText(), "red");
    // An empty name followed by three fractions gives a mixed colour: 1 becomes FF, 0.5 of 255 is
    // 127.5 and rounds up to 80 in hexadecimal, and 0 becomes 00.
    EXPECT_STREQ(Colour(" , 1, 0.5, 0").GetText(), "#FF8000");
    // Black is turned into an empty colour without a message; the check for no messages follows
    // directly.
    EXPECT_STREQ(Colour(" black").GetText(), "");
    EXPECT_TRUE(messages().empty());
    EXPECT_STREQ(Colour(" nocolour").GetText(), "nocolour");
    EXPECT_EQ(CountMessages("WARNING: \"nocolour\" is not a standard HTML colour"), 1);
    EXPECT_STREQ(Colour(" white").GetText(), "white");
    // White passed just before, so the refusal comes from this rule set. The message shows the
    // colour in lower case although the tag said "White".
    policies.ruleSet = kZuzRuleSet;
    EXPECT_STREQ(Colour(" White").GetText(), "");
    EXPECT_EQ(CountMessages("TAG ERROR: \"white\" text not allowed against white background"), 1);
}

TEST_F(CompoundTagsTest, ListItemsAreNotKnownInThisProgram) {
    EXPECT_EQ(ParseListItemTag(policies, context, String("$_$_LIST_ITEM 3")), 0);
    EXPECT_EQ(CountMessages("TAG ERROR: Unrecognised tag \"LIST_ITEM\" : $_$_LIST_ITEM 3"), 1);
}

} // namespace
} // namespace vpg
