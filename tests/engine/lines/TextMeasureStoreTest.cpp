#include "engine/lines/TextMeasureStore.h"

#include "engine/lines/LooksLikeCode.h"
#include "engine/lines/SourceLine.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

void ExpectSameShape(const LineShape& kept, const char* text) {
    LineShape fresh;
    MeasureLineShape(text, fresh);
    EXPECT_EQ(kept.rules, fresh.rules) << text;
    EXPECT_EQ(kept.runsOf2, fresh.runsOf2) << text;
    EXPECT_EQ(kept.runsOf3, fresh.runsOf3) << text;
    EXPECT_EQ(kept.runsOf4, fresh.runsOf4) << text;
    EXPECT_EQ(kept.runsOf5, fresh.runsOf5) << text;
    EXPECT_EQ(kept.longest, fresh.longest) << text;
}

// Each pass reads the lines again; a line whose text changed between passes
// (or within one, in a byte of the same length) is measured again, and every
// answer equals the measure taken afresh.
TEST(TextMeasureStoreTest, MeasuresFollowEveryChangeOfALinesText) {
    const char* passes[][4] = {
        {"a  b   c", "-----+---", "int x = 1;", "| x |"},
        {"a  b   c", "-----+----", "int x = 1;", "| y |"},
        {"a  b | c", "-----+---", "int x = 1:", ""},
    };
    TextMeasureStore store;
    SourceLine scratch;
    for (int round = 0; round < 2; ++round) {
        for (const auto& lines : passes) {
            store.StartPass();
            for (const char* text : lines) {
                const int ordinal = store.TakeOrdinal();
                const String line(text);
                ExpectSameShape(store.GetShape(ordinal, line), text);
                for (int strict : {0, 1}) {
                    EXPECT_EQ(store.LooksLikeCode(ordinal, scratch, line, strict),
                              LooksLikeCode(scratch, line, strict))
                        << text << " " << strict;
                }
            }
        }
    }
}

// A line no pass read is measured every time; a shape whose counts are too
// large to keep is measured again rather than cut short.
TEST(TextMeasureStoreTest, UnreadLinesAndLargeShapesAreMeasuredAfresh) {
    TextMeasureStore store;
    SourceLine scratch;
    EXPECT_EQ(store.LooksLikeCode(-1, scratch, String("x = y;"), 0),
              LooksLikeCode(scratch, String("x = y;"), 0));
    std::string rules;
    for (int i = 0; i < 300; ++i) {
        rules += "a |";
    }
    for (int pass = 0; pass < 2; ++pass) {
        store.StartPass();
        const int ordinal = store.TakeOrdinal();
        ExpectSameShape(store.GetShape(ordinal, String(rules.c_str())), rules.c_str());
        ExpectSameShape(store.GetShape(-1, String("a  b")), "a  b");
    }
    store.Clear();
    store.StartPass();
    ExpectSameShape(store.GetShape(store.TakeOrdinal(), String("x   y")), "x   y");
}

} // namespace
} // namespace vpg
