#include "foundation/CompactText.h"
#include "foundation/String.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// A text is kept as it was given, up to its first NUL, and an empty one
// never reads as NULL.
TEST(CompactTextTest, KeepsTheTextUpToItsFirstNul) {
    constexpr int kWhole = -100;
    const struct {
        const char* text;
        int count; // kWhole: the text as a C string
        const char* kept;
    } cases[] = {
        {nullptr, kWhole, ""},  {"", kWhole, ""},        {"Heading", kWhole, "Heading"},
        {"Heading", 4, "Head"}, {"Hea\0ding", 7, "Hea"}, {"\0x", 2, ""},
        {"abc", 0, ""},         {"abc", -5, ""},
    };
    for (const auto& c : cases) {
        const CompactText text =
            c.count == kWhole ? CompactText(c.text) : CompactText(c.text, c.count);
        EXPECT_STREQ(text.GetText(), c.kept) << c.count;
        EXPECT_EQ(text.GetLength(), static_cast<int>(std::string(c.kept).size())) << c.kept;
    }
}

TEST(CompactTextTest, CopiesAndStringsKeepTheirOwnText) {
    String source("3.2 Results");
    CompactText text(source);
    source.Assign("changed");
    CompactText copy(text);
    CompactText assigned;
    assigned = copy;
    copy = CompactText("other");
    EXPECT_STREQ(text.GetText(), "3.2 Results");
    EXPECT_STREQ(assigned.GetText(), "3.2 Results");
    EXPECT_STREQ(copy.GetText(), "other");
    EXPECT_EQ(assigned.GetLength(), 11);
    CompactText moved(std::move(assigned));
    EXPECT_STREQ(moved.GetText(), "3.2 Results");
}

} // namespace
} // namespace vpg
