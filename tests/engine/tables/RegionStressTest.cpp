#include "RegionTestSupport.h"

#include "output/pdf/PdfDocument.h"
#include "tests/foundation/CpuStopwatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

class RegionStressTest : public ::testing::Test, public RegionTestBase {};

TEST_F(RegionStressTest, ARegionThatNeverEnds) {
    std::vector<std::string> lines;
    for (int i = 0; i < 20000; ++i) {
        lines.push_back("row " + std::to_string(i) + "      value " + std::to_string(i * 7) +
                        "      note");
    }
    for (int code : {kUserPreformattedFormat, kAutomaticFormat}) {
        PdfDocument document;
        document.ResetDocument();
        CpuStopwatch stopwatch;
        auto region = MakeRegion(lines);
        region->SetPdfDocument(&document);
        region->Process(code);
        EXPECT_LT(stopwatch.Seconds(), 20.0) << code;
        EXPECT_EQ(region->lineCount, 20000);
    }
}

TEST_F(RegionStressTest, ALineOfTenThousandColumns) {
    std::string wide;
    for (int i = 0; i < 5000; ++i) {
        wide += "x ";
    }
    std::string words;
    for (int i = 0; i < 2000; ++i) {
        words += std::to_string(i % 10) + "    ";
    }
    CpuStopwatch stopwatch;
    auto region = MakeRegion({wide, wide, words, wide});
    region->Process(0);
    EXPECT_LT(stopwatch.Seconds(), 20.0);
    EXPECT_GE(region->columnCount, 1);

    stopwatch = CpuStopwatch();
    auto columns = MakeRegion({words, words, words, words, words, words});
    columns->Process(0);
    EXPECT_LT(stopwatch.Seconds(), 20.0);
    EXPECT_GT(columns->columnCount, 1000);

    std::string fields;
    for (int i = 0; i < 10000; ++i) {
        fields += "f,";
    }
    stopwatch = CpuStopwatch();
    auto delimited = MakeRegion({fields, fields});
    delimited->Process(kCommaDelimitedFormat);
    EXPECT_LT(stopwatch.Seconds(), 20.0);
    EXPECT_EQ(delimited->columnCount, 10000);
}

} // namespace
} // namespace vpg
