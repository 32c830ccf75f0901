#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class UnixWordTest : public ::testing::Test {
protected:
    UnixWordTest() { policies.AttachContext(&context); }

    // The tidied word, or "-" when nothing changed.
    std::string Tidy(const char* word, int markup = 0) {
        SourceLine line;
        line.SetText(word);
        int changed = 0;
        String out("-");
        line.TidyUnixWord(policies, changed, out, markup);
        return changed ? out.GetText() : "-";
    }

    Context context{3, 3};
    FC policies;
};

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
    EXPECT_EQ(Tidy("B\bBo\bo", 1), "-");
}

} // namespace
} // namespace vpg
