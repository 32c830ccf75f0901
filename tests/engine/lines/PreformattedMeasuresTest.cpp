#include "engine/lines/PreformattedMeasures.h"

#include "engine/lines/PreformattedShape.h"
#include "foundation/LineStatistics.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// The kept measures are taken again whenever a text changes, even in one
// byte of the same length, and equal the measures taken afresh.
TEST(PreformattedMeasuresTest, MeasuresFollowEveryChangeOfTheTexts) {
    const char* texts[] = {"a  b   c", "a  b   c", "a  b | c", "-----+---", "-----+---",
                           "x y z",    "",         "| x |",    "| x |",     "a  b   c"};
    PreformattedMeasures measures;
    for (const char* text : texts) {
        for (const char* other : {"ab  cd  ef", "ab cd ef", "==========", "ab  cd  ef"}) {
            double ratio = -1;
            int runs = -1;
            measures.TakeOther(String(other));
            measures.GetAlignment(String(text), ratio, runs);
            double freshRatio = -1;
            int freshRuns = -1;
            MeasureBlankAlignment(text, other, freshRatio, freshRuns);
            EXPECT_DOUBLE_EQ(ratio, freshRatio) << text << " | " << other;
            EXPECT_EQ(runs, freshRuns) << text << " | " << other;
            EXPECT_EQ(measures.IsOtherSymbolLine(), IsSymbolLine(other)) << other;
            measures.TakeOther(String(text));
            EXPECT_EQ(measures.IsOtherSymbolLine(), IsSymbolLine(text)) << text;
        }
    }
}

} // namespace
} // namespace vpg
