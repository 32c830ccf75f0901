/*
 * Pushes very large regions through PreForm's Process and checks both the time taken and the row
 * or column count that results. Regions come from MakeRegion and so have no output converter;
 * where a test wants typesetting, it hands over a PdfTypesetter before calling Process. Two tests
 * use a fixed limit of 20 seconds per region, while the last compares two sizes of the same input,
 * which shows how the time grows whatever the speed of the machine.
 */
#include "RegionTestSupport.h"

#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfTypesetter.h"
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
        // The region below is given a plain pointer to this typesetter. Being declared later, the
        // region is destroyed first, so the pointer stays valid for its whole life.
        PdfTypesetter typesetter(document);
        CpuStopwatch stopwatch;
        auto region = MakeRegion(lines);
        region->SetPdfTypesetter(&typesetter);
        region->Process(code);
        // Settled is called before the stopwatch is read, so its work counts towards the limit.
        typesetter.Settled();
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
    // A digit and four blanks, 2000 times, is again 10,000 characters, but with wide gaps that can
    // be taken for column boundaries.
    for (int i = 0; i < 2000; ++i) {
        words += std::to_string(i % 10) + "    ";
    }
    CpuStopwatch stopwatch;
    auto region = MakeRegion({wide, wide, words, wide});
    region->Process(0);
    EXPECT_LT(stopwatch.Seconds(), 20.0);
    EXPECT_GE(region->columnCount, 1);

    // A new stopwatch keeps the time of the previous region out of this limit.
    stopwatch = CpuStopwatch();
    auto columns = MakeRegion({words, words, words, words, words, words});
    columns->Process(0);
    EXPECT_LT(stopwatch.Seconds(), 20.0);
    EXPECT_GT(columns->columnCount, 1000);

    std::string fields;
    // The line ends with a comma, which closes the last field without opening another, so 10,000
    // commas give 10,000 columns and not 10,001.
    for (int i = 0; i < 10000; ++i) {
        fields += "f,";
    }
    stopwatch = CpuStopwatch();
    auto delimited = MakeRegion({fields, fields});
    delimited->Process(kCommaDelimitedFormat);
    EXPECT_LT(stopwatch.Seconds(), 20.0);
    EXPECT_EQ(delimited->columnCount, 10000);
}

// A tag-built table costs what its cells do: one row of n cells and n rows
// of one cell take about four times as long for four times the cells, where
// a grid of every row by every column would take sixteen times as long.
TEST_F(RegionStressTest, ATagBuiltTableTakesLinearTimeInItsCells) {
    // For 1000 this makes one row of 1000 cells and 1000 rows of one cell: 2000 cells in 1001
    // rows, where a full grid would have 1,001,000 places.
    const auto build = [this](int cells) {
        std::vector<std::string> lines = {"$_$_NEW_ROW data"};
        for (int c = 0; c < cells; ++c) {
            lines.push_back("$_$_NEW_CELL");
            lines.push_back("c" + std::to_string(c));
        }
        for (int r = 0; r < cells; ++r) {
            lines.push_back("$_$_NEW_ROW data");
            lines.push_back("$_$_NEW_CELL");
            lines.push_back("r" + std::to_string(r));
        }
        PdfDocument document;
        document.ResetDocument();
        PdfTypesetter typesetter(document);
        auto region = MakeRegion(lines);
        region->SetPdfTypesetter(&typesetter);
        region->Process(kUserTaggedFormat);
        EXPECT_EQ(region->columnCount, cells);
    };
    const double few = LeastSeconds(3, [&] { build(1000); });
    const double many = LeastSeconds(3, [&] { build(4000); });
    // The factor 8 lies between the 4 of linear growth and the 16 of a full grid, which leaves
    // room for uneven timing on both sides.
    EXPECT_LT(many, 8 * few) << few << " s for 1,000 cells";
}

} // namespace
} // namespace vpg
