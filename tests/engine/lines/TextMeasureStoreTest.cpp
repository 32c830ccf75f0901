#include "engine/lines/TextMeasureStore.h"

#include "engine/lines/LooksLikeCode.h"
#include "engine/lines/SourceLine.h"
#include "foundation/LineStatistics.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

LineShape ShapeOf(TextMeasureStore& store, int ordinal, const String& text) {
    return store.GetScoreMeasures(ordinal, text, text, nullptr).shape;
}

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
                ExpectSameShape(ShapeOf(store, ordinal, line), text);
                for (int strict : {0, 1}) {
                    EXPECT_EQ(store.LooksLikeCode(ordinal, scratch, line, strict),
                              LooksLikeCode(scratch, line, strict))
                        << text << " " << strict;
                }
            }
        }
    }
}

// A line's measures against the line before follow every change of either
// text, even in one byte of the same length, from pass to pass and within
// one, and equal the measures taken afresh.
TEST(TextMeasureStoreTest, NeighbourMeasuresFollowEveryChangeOfEitherText) {
    const char* texts[] = {"a  b   c", "a  b   c", "a  b | c", "-----+---", "-----+---",
                           "x y z",    "",         "| x |",    "| x |",     "a  b   c"};
    const char* others[] = {"ab  cd  ef", "ab cd ef", "==========", "ab  cd  ef", "ab  cd  ef"};
    TextMeasureStore store;
    for (int pass = 0; pass < 3; ++pass) {
        store.StartPass();
        const int ordinal = store.TakeOrdinal();
        for (const char* text : texts) {
            for (const char* other : others) {
                const String otherText(other);
                const ScoreMeasures kept =
                    store.GetScoreMeasures(ordinal, String(text), String(text), &otherText);
                const BlankAlignment fresh = MeasureBlankAlignment(text, other);
                EXPECT_EQ(kept.alignment.runs, fresh.runs) << text << " | " << other;
                EXPECT_EQ(kept.alignment.aligned, fresh.aligned) << text << " | " << other;
                EXPECT_EQ(kept.otherSymbol, IsSymbolLine(other)) << other;
            }
        }
    }
    // Swapping the two texts is another pair.
    store.StartPass();
    const int ordinal = store.TakeOrdinal();
    const String rule("===");
    const String text("a  b");
    store.GetScoreMeasures(ordinal, text, text, &rule);
    EXPECT_EQ(store.GetScoreMeasures(ordinal, rule, rule, &text).otherSymbol, 0);
    // The measures against the line before are those of the text, not of
    // the text whose shape is taken.
    const ScoreMeasures split = store.GetScoreMeasures(ordinal, rule, text, &text);
    EXPECT_EQ(split.alignment.runs, 1);
    EXPECT_EQ(split.shape.rules, 2);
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
        ExpectSameShape(ShapeOf(store, ordinal, String(rules.c_str())), rules.c_str());
        ExpectSameShape(ShapeOf(store, -1, String("a  b")), "a  b");
    }
    const String rule("==");
    const ScoreMeasures unread = store.GetScoreMeasures(-1, String("a  b"), String("a  b"), &rule);
    EXPECT_EQ(unread.alignment.runs, 1);
    EXPECT_EQ(unread.otherSymbol, IsSymbolLine("=="));
    store.Clear();
    store.StartPass();
    ExpectSameShape(ShapeOf(store, store.TakeOrdinal(), String("x   y")), "x   y");
}

} // namespace
} // namespace vpg
