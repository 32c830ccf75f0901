/*
 * Runs StripPclEscapes on short texts and checks its return value, the output text, the number of
 * recognised sequences and the last message given to the report hook. Collect is the hook's
 * function: it files each message in the Reported record that the hook carries as its context, so
 * that record must live as long as the call. A second test uses one string as input and output, an
 * empty hook and a null counter.
 */
#include "foundation/PclEscapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

struct Reported {
    std::vector<std::string> texts;
    std::vector<int> levels;
};

void Collect(void* context, const char* text, int level) {
    auto* reported = static_cast<Reported*>(context);
    reported->texts.push_back(text);
    reported->levels.push_back(level);
}

TEST(PclEscapesTest, RecognisesReportsAndRemoves) {
    struct Case {
        const char* text;
        // With 0 the text comes out unchanged, yet sequences are still counted and reported.
        int remove;
        const char* expected;
        // Counts recognised sequences only: of "Esc %0B" and "Esc %1A" both are removed, but the
        // second is reported instead, so the count is 1.
        int count;
        const char* report; // "" when nothing is reported
    } cases[] = {
        {"\x1B"
         "Etext",
         1, "text", 1, ""},
        {"a\x1B&l0Hb", 1, "a\fb", 1, ""},
        {"a\x1B&L0hb", 1, "a0hb", 0, "Unknown PCL Code \"Esc &L\""},
        {"\x1B&z9Q rest", 1, " rest", 0, "Unknown PCL Code \"Esc &z9Q\""},
        {"\x1B(3@abc", 1, "abc", 1, ""},
        {"\x1B)3@X", 1, "X", 1, ""},
        {"\x1B&d@Y", 1, "Y", 1, ""},
        {"\x1B&D@Y", 1, "@Y", 0, "Unknown PCL Code \"Esc &D\""},
        {"\x1B(8U\x1B(s0p12h10v0s0b3T", 1, "", 2, ""},
        {"\x1B*c100A\x1B*t300R\x1B*p10x20Y", 1, "", 3, ""},
        {"\x1B&a5C\x1B&k2G\x1B&f1S\x1B)s1O\x1B&s0C", 1, "", 5, ""},
        {"\x1B&12M\x1B*3D", 1, "", 2, ""},
        {"\x1B%0B\x1B%1A", 1, "", 1, "Unknown PCL Code \"Esc %1A\""},
        {"x\x1B y", 1, "x y", 0, "Unknown PCL Code \"Esc \""},
        {"\x1B&l1o\x1B"
         "E",
         1, "", 1, "Unknown PCL Code \"Esc &l1o\""},
        {"\x1B"
         "Etext",
         0,
         "\x1B"
         "Etext",
         1, ""},
        {"\x1B&z9Q", 0, "\x1B&z9Q", 0, "Unknown PCL Code \"Esc &z9Q\""},
    };
    for (const Case& c : cases) {
        Reported reported;
        ReportHook hook{Collect, &reported};
        String input(c.text);
        // The old content must be gone afterwards, even where the expected text is empty.
        String output("old");
        int counter = 0;
        EXPECT_EQ(StripPclEscapes(hook, input, output, c.remove, &counter), 1);
        EXPECT_EQ(std::string(output.GetText()), c.expected) << c.expected;
        EXPECT_EQ(counter, c.count) << c.text;
        std::string report = reported.texts.empty() ? "" : reported.texts.back();
        EXPECT_EQ(report, c.report) << c.text;
        for (int level : reported.levels) {
            EXPECT_EQ(level, 7);
        }
    }
}

TEST(PclEscapesTest, InputAndOutputMayBeOneStringAndTheHookMayBeEmpty) {
    String text("\x1B&l0H\x1B&z9Qpage");
    int counter = 0;
    EXPECT_EQ(StripPclEscapes(ReportHook{}, text, text, 1, &counter), 1);
    EXPECT_STREQ(text.GetText(), "\fpage");
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(StripPclEscapes(ReportHook{}, text, text, 1, nullptr), 1);
}

} // namespace
} // namespace vpg
