/*
 * Sends one line of a million bytes through the single-line tests and the wrapping, and limits the
 * processor time for all of them together.
 */
#include "LineTestSupport.h"

#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/LineTypeTests.h"
#include "engine/lines/LooksLikeCode.h"
#include "tests/foundation/CpuStopwatch.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class LongLineTest : public ::testing::Test, public LineTestBase {
protected:
    SourceLine scratch;
};

// One line of megabytes passes every single-line test in linear time.
TEST_F(LongLineTest, MegabyteLineStaysLinear) {
    const CpuStopwatch stopwatch;
    std::string text;
    while (text.size() < 1000000) {
        text += "word \xC3\xA9t\xC3\xA9 1,000 (x) ";
    }
    fc.lookForCharacterEncodings.SetValue(1);
    fc.lookForBullets.SetValue(1);
    fc.bulletsExpected = 1;
    fc.searchForDefinitions.SetValue(1);
    // The empty line in front serves as the previous line that the table score asks for.
    auto chain = Chain({{"", 1}, {text.c_str(), 0}});
    SourceLine& line = *chain[1];
    EXPECT_EQ(line.CountCharsetStatistics(fc), 1);
    EXPECT_GT(context.fileState.statistics.characterPairs[Utf8Pairs], 0);
    EXPECT_EQ(LooksLikeCode(scratch, line, 1), 1);            // ends in ')' after the trim
    EXPECT_EQ(line.GetPreformattedScore(fc, chain[0], 0), 0); // too long for a table
    EXPECT_EQ(line.GetBulletType(fc), 0);
    EXPECT_EQ(FindDefinitionTerm(fc, &line, 1), -3);
    String out;
    EXPECT_EQ(FindEmbeddedHeading(fc, &line, out), 0);
    String segment;
    int start = 0;
    int next = -1;
    int segments = 0;
    while (start < line.GetLength() &&
           line.GetWrappedPiece(80, start, " ", ",", "(", segment, next, 0, 1)) {
        // A piece that did not advance would keep this loop running forever, so the test stops at
        // once.
        ASSERT_GT(next, start);
        start = next;
        ++segments;
    }
    // Each round of the text is 19 characters in 21 bytes, so there are over 900,000 characters,
    // which at 80 a piece give more than 11,000 pieces.
    EXPECT_GT(segments, 10000);
    EXPECT_LT(stopwatch.Seconds(), 10.0);
}

} // namespace
} // namespace vpg
