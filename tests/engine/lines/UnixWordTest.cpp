/*
 * Checks that TidyUnixWord turns words overstruck with backspaces, as in manual pages, into plain
 * letters or into bold and underline markup. The Tidy helper gives back the new word, or "-" when
 * the changed flag stays 0. The policies reach the output type through the attached context, so
 * tests set it there.
 */
#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class UnixWordTest : public ::testing::Test {
protected:
    UnixWordTest() {
        // An empty callback swallows the messages sent to this sink.
        context.logSink.SetReportCallback([](const char*) {});
        policies.AttachContext(&context);
    }

    // The tidied word, or "-" when nothing changed.
    std::string Tidy(const char* word, int markup = 0) {
        SourceLine line;
        line.SetText(word);
        int changed = 0;
        String out("-");
        line.TidyUnixWord(policies, changed, out, markup);
        return changed ? out.GetText() : "-";
    }

    // The context is declared before the policies, which are given its address, so it is destroyed
    // after them.
    Context context{3, 3};
    FC policies;
};

// A letter struck over itself is bold. An underscore may come before or after the letter it
// underlines.
TEST_F(UnixWordTest, OverstruckWordsLoseTheirBackspaces) {
    policies.lookForUnderlinedText.SetValue(1);
    EXPECT_EQ(Tidy("B\bBo\bol\bld\bd"), "Bold");
    EXPECT_EQ(Tidy("_\bu_\bn_\bd_\be_\br"), "under");
    EXPECT_EQ(Tidy("u\b_n\b_d\b_"), "und");
    EXPECT_EQ(Tidy("plain"), "-");
}

TEST_F(UnixWordTest, UnderliningCountsOnlyWhenLookedFor) {
    policies.lookForUnderlinedText.SetValue(0);
    EXPECT_EQ(Tidy("_\bu_\bn"), "-");
    EXPECT_EQ(Tidy("B\bBo\bo"), "Bo");
}

TEST_F(UnixWordTest, MarkupFollowsTheOutputType) {
    policies.lookForUnderlinedText.SetValue(1);
    EXPECT_EQ(Tidy("_\bu_\bn", 1), "un");
    context.outputType = 1;
    EXPECT_EQ(Tidy("_\bu_\bn", 1), "{\\ul un\\ul0}");
    EXPECT_EQ(Tidy("B\bBo\bo", 1), "{\\b Bo\\b0}");
    context.outputType = 2;
    // When markup is asked for, output type 2 leaves the word with its backspaces.
    EXPECT_EQ(Tidy("B\bBo\bo", 1), "-");
}

TEST_F(UnixWordTest, AWordMixingBoldAndUnderlineKeepsEveryLetter) {
    policies.lookForUnderlinedText.SetValue(1);
    // Bold "ab", then underlined "cd": the underscores give way to the letters.
    EXPECT_EQ(Tidy("a\bab\bb_\bc_\bd"), "abcd");
    // An underscore struck over itself counts as a bold character and is kept, not taken as
    // underlining.
    EXPECT_EQ(Tidy("_\b_x\bx"), "_x");
}

TEST_F(UnixWordTest, AnUnsupportedOutputTypeLeavesTheWord) {
    context.outputType = 7;
    EXPECT_EQ(Tidy("B\bBo\bo", 1), "-");
    // Without markup the output type does not matter, so the word is cleaned even for an
    // unsupported type.
    EXPECT_EQ(Tidy("B\bBo\bo", 0), "Bo");
}

TEST_F(UnixWordTest, HtmlGetsUnderlineAndBoldMarkup) {
    policies.lookForUnderlinedText.SetValue(1);
    context.outputType = 0;
    // The bold tags come from the policies and must be set first; the underline tags need no such
    // setting.
    policies.strongStart.Assign("<STRONG>");
    policies.strongEnd.Assign("</STRONG>");
    EXPECT_EQ(Tidy("_\bu_\bn", 1), "<U>un</U>");
    EXPECT_EQ(Tidy("B\bBo\bo", 1), "<STRONG>Bo</STRONG>");
}

} // namespace
} // namespace vpg
