/*
 * Runs single tags through FilterTag and checks three things together: the return value, the
 * rebuilt text and the messages. A return of 0 means the tag stays as it is and the output is not
 * written; 1 means the output holds the replacement, which is empty when the tag is removed.
 * Options and messages live in the fixture, so within one test they carry over from call to call
 * unless they are reset.
 */
#include "foundation/TagFilter.h"

#include "foundation/MarkupTables.h"
#include "foundation/StringList.h"
#include "policies/TextOutputOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

class TagFilterTest : public ::testing::Test {
protected:
    TagFilterTest() : dictionary_(tables_.EnsureTagDictionary()) {
        messages_.SetAllowDuplicates(0);
    }

    // Filters the tag; the output goes to filtered_.
    int Filter(const char* tag) {
        // A marker no tag produces: if it is still there afterwards, FilterTag did not touch the
        // output, which an empty string could not show.
        filtered_ = "unchanged";
        return FilterTag(tables_, options_, dictionary_, messages_, String(tag), filtered_);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (int i = 0; i < messages_.GetCount(); ++i) {
            texts.emplace_back(messages_.GetItem(i)->GetText());
        }
        return texts;
    }

    // Must stay declared before dictionary_, because members are initialized in declaration order
    // and the reference is obtained from tables_.
    MarkupTables tables_;
    TagDictionary& dictionary_;
    TextOutputOptions options_;
    StringList messages_;
    String filtered_;
};

using Texts = std::vector<std::string>;

TEST_F(TagFilterTest, TableSwitchesDiscardAttributes) {
    EXPECT_EQ(Filter("<td width=50 bgcolor=red>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "<td>");
    EXPECT_EQ(Messages(), (Texts{"INFO: Discarding tag/attr TD/WIDTH",
                                 "INFO: Discarding tag/attr TD/BGCOLOR"}));
}

// With the two table switches off, width and bgcolor get past the discarding seen in the test
// above and are judged as deprecated attributes instead. They are kept, gain double quotes and
// cause one warning each.
TEST_F(TagFilterTest, DeprecatedAttributesAreKeptWithAWarning) {
    options_.RemoveTableSize = 0;
    options_.RemoveTableColour = 0;
    options_.RemoveNonStandardAttributes = 1;
    options_.KeepDeprecatedAttributes = 1;
    EXPECT_EQ(Filter("<td width=50 bgcolor=red>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "<td width=\"50\" bgcolor=\"red\">");
    EXPECT_EQ(Messages(), (Texts{"WARNING: Deprecated attribute detected TD/WIDTH",
                                 "WARNING: Deprecated attribute detected TD/BGCOLOR"}));
}

// Comments, declarations and plain numbers in brackets are passed over without a message. Blanks
// around the number do not matter, but "<1a>" is no number and is removed in the next test.
TEST_F(TagFilterTest, TagsThatStayAsTheyAre) {
    const char* verbatim[] = {"<!-- a comment -->",
                              "<!--x-->",
                              "<!DOCTYPE html PUBLIC>",
                              "<!doctype>",
                              "<?xml version=1.0?>",
                              "<1>",
                              "<1.5 >",
                              "<  2>"};
    for (const char* tag : verbatim) {
        EXPECT_EQ(Filter(tag), 0) << tag;
        EXPECT_STREQ(filtered_.GetText(), "unchanged") << tag;
    }
    EXPECT_TRUE(messages_.GetCount() == 0);
}

// A non-standard tag such as marquee gets the same message as a wholly unknown one. The name is
// reported in upper case, with the slash of a closing tag, and the attributes of a removed tag are
// not mentioned.
TEST_F(TagFilterTest, UnknownAndNonStandardTagsAreRemoved) {
    const struct {
        const char* tag;
        const char* message;
    } cases[] = {
        {"<foo>", "INFO: Removing unknown tag FOO"},
        {"</foo>", "INFO: Removing unknown tag /FOO"},
        {"<marquee loop=3>", "INFO: Removing unknown tag MARQUEE"},
        {"<o:p>", "INFO: Removing unknown tag O:P"},
        {"<1a>", "INFO: Removing unknown tag 1A"},
    };
    for (const auto& c : cases) {
        // Without this the messages of earlier cases would pile up and the comparison with a
        // single text would fail.
        messages_.RemoveAll();
        EXPECT_EQ(Filter(c.tag), 1) << c.tag;
        EXPECT_STREQ(filtered_.GetText(), "") << c.tag;
        EXPECT_EQ(Messages(), Texts{c.message}) << c.tag;
    }
}

TEST_F(TagFilterTest, DeprecatedTags) {
    EXPECT_EQ(Filter("<font size=2>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "<font size=\"2\">");
    EXPECT_EQ(Messages(), Texts{"WARNING: Deprecated tag detected FONT"});

    messages_.RemoveAll();
    options_.KeepDeprecatedTags = 0;
    EXPECT_EQ(Filter("</center>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "");
    EXPECT_EQ(Messages(), Texts{"INFO: Removing deprecated tag /CENTER"});

    // Without removing non-standard tags a deprecated tag counts as standard.
    messages_.RemoveAll();
    options_.RemoveNonStandardTags = 0;
    // KeepDeprecatedTags is still 0 from the step above, yet the tag survives. The result is 1
    // although the text is the same, so 1 does not prove a change.
    EXPECT_EQ(Filter("<u>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "<u>");
    EXPECT_TRUE(messages_.GetCount() == 0);
}

// Values end up in double quotes, unless they were in single quotes and contain a double quote. A
// stray quote inside an unquoted value is dropped: a"b becomes "ab". White space directly after
// the tag name is kept, line break included, but between attributes it shrinks to one blank.
TEST_F(TagFilterTest, RebuiltTags) {
    const struct {
        const char* tag;
        const char* rebuilt;
    } cases[] = {
        {"<a href='x\"y' title=a\"b>", "<a href='x\"y' title=\"ab\">"},
        {"<img src=\"a.gif\" alt='it\"s'>", "<img src=\"a.gif\" alt='it\"s'>"},
        {"<a href=>", "<a href=\"\">"},
        {"<a href = x >", "<a href=\"x\">"},
        {"<input disabled name=n>", "<input disabled name=\"n\">"},
        {"<input disabled\n  name=n>", "<input disabled name=\"n\">"},
        {"<td\n  colspan=2>", "<td\n  colspan=\"2\">"},
        {"<td = colspan=2>", "<td  colspan=\"2\">"},
        {"</TD>", "</TD>"},
        {"<span title=\"it's\">", "<span title=\"it's\">"},
        {"<span title=it's>", "<span title=\"its\">"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Filter(c.tag), 1) << c.tag;
        EXPECT_STREQ(filtered_.GetText(), c.rebuilt) << c.tag;
    }
}

// The class, style and id attributes vanish without a message, while lang stays. Once non-standard
// attributes are allowed, the unknown bar is kept, but o:foo is still removed and reported.
TEST_F(TagFilterTest, StyleSheetAndOfficeAttributes) {
    EXPECT_EQ(Filter("<p class=x style=\"a:b\" id=p1 lang=en>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "<p lang=\"en\">");
    EXPECT_TRUE(messages_.GetCount() == 0);
    options_.RemoveNonStandardAttributes = 0;
    EXPECT_EQ(Filter("<p o:foo=1 bar=2>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "<p bar=\"2\">");
    EXPECT_EQ(Messages(), Texts{"INFO: Removing unknown tag/attr P/O:FOO"});
}

// Upper case applies to tag and attribute names, not to values. XHTML output turns names to lower
// case, gives a bare attribute an empty value and closes br and input with a slash.
TEST_F(TagFilterTest, CaseConversionAndXhtml) {
    options_.TagsToUpperCase = 1;
    EXPECT_EQ(Filter("<a href=x>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "<A HREF=\"x\">");
    options_.TagsToUpperCase = 0;
    options_.XhtmlCompatible = 1;
    EXPECT_EQ(Filter("<BR CLEAR=all>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "<br />");
    EXPECT_EQ(Messages(), Texts{"INFO: Removing deprecated tag/attr BR/CLEAR"});
    EXPECT_EQ(Filter("<INPUT Disabled>"), 1);
    EXPECT_STREQ(filtered_.GetText(), "<input disabled=\"\" />");
}

// Names are reported in upper case, so <zz> and <ZZ> give the same text and fold into one entry
// with a count of 3. This relies on the fixture having switched duplicates off.
TEST_F(TagFilterTest, MessagesFoldRepeats) {
    Filter("<zz>");
    Filter("<ZZ>");
    Filter("<zz>");
    ASSERT_EQ(messages_.GetCount(), 1);
    EXPECT_EQ(messages_.pGetEntry(0)->count, 3);
}

} // namespace
} // namespace vpg
