/*
 * Sends whole lines through RemoveTags and checks the remaining text, the returned count and the
 * messages that reach the report callback. The tests cover three ways of working: removing every
 * tag, stripping headings, and filtering tags while keeping the accepted ones. Remove works on a
 * copy of the options and uses one string as both input and output. Decoding of entities is
 * checked along with the tags, because decoded brackets must not be taken for markup.
 */
#include "foundation/TagRemoval.h"

#include "engine/context/TagWorkArea.h"
#include "foundation/MarkupTables.h"
#include "foundation/MessageSink.h"
#include "policies/TextOutputOptions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Lives outside the fixture because the callback is a plain function without access to the test
// object. It therefore outlives each test, and the fixture's constructor has to clear it.
std::vector<std::string> reported;

void Collect(const char* text) {
    reported.emplace_back(text);
}

class TagRemovalTest : public ::testing::Test {
protected:
    TagRemovalTest() {
        reported.clear();
        sink_.SetReportingLevel(10);
        sink_.SetReportCallback(Collect);
    }

    // The options with which headings are stripped of their markup.
    static TextOutputOptions HeadingOptions() {
        TextOutputOptions options;
        options.ConversionMode = 6;
        options.RemoveAllHtmlTags = 1;
        options.RemoveOfficeTags = 1;
        options.RemoveComments = 1;
        options.ReplaceEntities = 1;
        options.AllowAnsiAlternatives = 1;
        options.RemoveAllTags = 0;
        options.RemoveMailXTags = 0;
        options.UseFullEntityTable = 0;
        return options;
    }

    std::string Remove(const char* text, TextOutputOptions options, int addressSwitch = 0,
                       int* result = nullptr) {
        String line(text);
        // The same string is source and target, so RemoveTags has to cope with overwriting its own
        // input. The 1 before it permits decoding of entities; the last call in the entity test
        // passes 0 and the entities stay.
        int count = RemoveTags(workArea_, tables_, sink_, options, addressSwitch, 1, line, line);
        if (result != nullptr) {
            *result = count;
        }
        // The conversion to std::string copies the text before the local line is destroyed.
        return line.GetText();
    }

    TagWorkArea workArea_;
    MarkupTables tables_;
    MessageSink sink_;
};

TEST_F(TagRemovalTest, TextWithoutTagsOrEntitiesIsUnchanged) {
    const char* texts[] = {"plain text", "a < b", "b > a", "a & b", "a; b", ""};
    for (const char* text : texts) {
        int result = -1;
        EXPECT_EQ(Remove(text, TextOutputOptions(), 0, &result), text);
        EXPECT_EQ(result, 0) << text;
    }
    EXPECT_TRUE(reported.empty());
    // The dictionary must exist after these calls even though no line contained a tag.
    EXPECT_NE(tables_.pGetTagDictionary(), nullptr);
    EXPECT_EQ(tables_.GetHtmlTagNames().GetCount(), 123);
}

// A bracket followed by a blank, a digit, an equals sign or another bracket is left as text. A ">"
// inside a quoted value does not end the tag, so the title "a>b" goes completely. "&lt;than&gt;"
// comes out as "<than>", which shows that decoded brackets are not removed as a tag.
TEST_F(TagRemovalTest, HeadingTexts) {
    const struct {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"<b>Intro</b>", "Intro"},
        {"<B>Intro</B> and <b>more</b>", "Intro and more"},
        {"Step <1> of 3", "Step <1> of 3"},
        {"x <= y and y >= z", "x <= y and y >= z"},
        {"a << b >> c", "a << b >> c"},
        {"a < b > c", "a < b > c"},
        {"Intro <!-- draft -->", "Intro "},
        {"Intro<!--draft-->", "Intro"},
        {"Line<br/>break", "Linebreak"},
        {"<o:p>Office</o:p>", "Office"},
        {"<x-tab>Mail", "Mail"}, // kept as a mail tag, then removed as an unknown tag
        {"<h1 align=center>Title</h1>", "Title"},
        {"Caf&eacute; <i>au lait</i>", "Caf\xE9 au lait"},
        {"Less &lt;than&gt;", "Less <than>"},
        {"<a title=\"a>b\">link</a>", "link"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Remove(c.text, HeadingOptions()), c.stripped) << c.text;
    }
}

// The callback gets one text carrying the total, not five separate ones.
TEST_F(TagRemovalTest, AnUnknownTagMetFiveTimesIsReportedOnce) {
    EXPECT_EQ(Remove("<zz>a<zz>b<zz>c<zz>d<zz>", HeadingOptions()), "abcd");
    EXPECT_EQ(reported, std::vector<std::string>{"INFO: Removing unknown tag ZZ (5 times)"});
}

// With the switch at 0, mail addresses and URLs in angle brackets count as text and stay. With 1
// they go like tags, and the blanks on both sides remain, hence the double blank in "Mail  now".
TEST_F(TagRemovalTest, AddressesInAngleBracketsUnderRemoveAll) {
    TextOutputOptions options; // every tag goes
    EXPECT_EQ(Remove("Mail <me@example.com> now", options, 0), "Mail <me@example.com> now");
    EXPECT_EQ(Remove("See <http://www.example.com/> now", options, 0),
              "See <http://www.example.com/> now");
    EXPECT_EQ(Remove("Mail <me@example.com> now", options, 1), "Mail  now");
    EXPECT_EQ(Remove("<b>bold</b>", options, 0), "bold");
    EXPECT_EQ(Remove("<a title=\"x>y\" href=z>link</a>", options, 0), "link");
}

TEST_F(TagRemovalTest, FilteringWithoutRemoveAll) {
    TextOutputOptions options;
    options.ConversionMode = 0;
    options.RemoveAllTags = 0;
    EXPECT_EQ(Remove("<td width=50 bgcolor=red>cell</td>", options), "<td>cell</td>");
    EXPECT_EQ(reported, (std::vector<std::string>{"INFO: Discarding tag/attr TD/WIDTH",
                                                  "INFO: Discarding tag/attr TD/BGCOLOR"}));
    EXPECT_EQ(Remove("<!-- kept --> and < spaced>", options), "<!-- kept --> and < spaced>");
}

// With all these switches off the tag is not even rebuilt: a=1 keeps its unquoted form, whereas a
// filtered tag would get quotes.
TEST_F(TagRemovalTest, NothingToFilterLeavesTheTags) {
    TextOutputOptions options;
    options.ConversionMode = 0;
    options.RemoveAllTags = 0;
    options.RemoveNonStandardTags = 0;
    options.RemoveNonStandardAttributes = 0;
    options.RemoveStyleSheet = 0;
    options.RemoveOfficeTags = 0;
    options.RemoveTablePTags = 0;
    options.RemoveTableSize = 0;
    options.RemoveTableAlignment = 0;
    options.RemoveTableColour = 0;
    EXPECT_EQ(Remove("<zz a=1>text</zz>", options), "<zz a=1>text</zz>");
    EXPECT_TRUE(reported.empty());
}

// In the first line the quote never closes, so the bracket does not end the tag and the line stays
// whole. In the second the first ">" is inside quotes and the one of "<>" ends the tag, so
// everything before "y" goes.
TEST_F(TagRemovalTest, UnbalancedQuotesWaitForTheNextBracket) {
    TextOutputOptions options;
    EXPECT_EQ(Remove("<a title=\"open>text", options), "<a title=\"open>text");
    EXPECT_EQ(Remove("<p title=\"x>\"<>y", options), "y");
}

TEST_F(TagRemovalTest, AmbiguousQuotesAreReported) {
    TextOutputOptions options;
    // Three brackets outside quotes, yet the tag ends inside a quoted value.
    EXPECT_EQ(Remove("<<<b \"x>tail", options), "<<<b \"x>tail");
    EXPECT_EQ(reported,
              std::vector<std::string>{"WARNING: Ambiguous quote/brackets in tag - <<<b \"x>"});
}

TEST_F(TagRemovalTest, EntitiesAreDecodedOnlyWhenAsked) {
    TextOutputOptions options;
    options.ConversionMode = 0;
    options.ReplaceEntities = 0;
    EXPECT_EQ(Remove("&lt;x&gt;", options), "&lt;x&gt;");
    options.ReplaceEntities = 1;
    int result = 0;
    EXPECT_EQ(Remove("&lt;x&gt;", options, 0, &result), "<x>");
    // Two entities were decoded, &lt; and &gt;, and the result counts them.
    EXPECT_EQ(result, 2);
    String line("&alpha;");
    options.UseFullEntityTable = 1;
    options.UnicodeOutput = 0;
    // Called directly because RemoveTags sets UnicodeOutput in the options it is given when it
    // meets &alpha;. Through Remove the change would be lost with the copy.
    RemoveTags(workArea_, tables_, sink_, options, 0, 1, line, line);
    EXPECT_EQ(options.UnicodeOutput, 1);
    String kept("&lt;x&gt;");
    RemoveTags(workArea_, tables_, sink_, options, 0, 0, kept, kept);
    EXPECT_STREQ(kept.GetText(), "&lt;x&gt;");
}

// Random lines of brackets, quotes and entity characters: no crash, no hang,
// and removing every tag never makes a line longer.
TEST_F(TagRemovalTest, RandomMarkupIsHandledSafely) {
    const char alphabet[] = "<<>>\"'= /!-ab&;#1@.:\t\n";
    // The fixed seed yields the same lines in every run, so a failure can be repeated.
    std::mt19937 random(4);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            // The subtraction leaves out the terminating null character, which would cut the line
            // short at c_str().
            text += alphabet[random() % (sizeof alphabet - 1)];
        }
        std::string all = Remove(text.c_str(), TextOutputOptions(), 1);
        EXPECT_LE(all.size(), text.size()) << text;
        Remove(text.c_str(), HeadingOptions());
        TextOutputOptions filtering;
        filtering.ConversionMode = 0;
        filtering.RemoveAllTags = 0;
        filtering.XhtmlCompatible = 1;
        // No length is checked here, since rebuilding may lengthen a tag by adding quotes or a
        // closing slash.
        Remove(text.c_str(), filtering);
    }
}

} // namespace
} // namespace vpg
