#include "RegionTestSupport.h"

#include "output/pdf/PdfDocument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace vpg {
namespace {

class RegionStressTest : public ::testing::Test, public RegionTestBase {
protected:
    static double Seconds(std::chrono::steady_clock::time_point since) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    }
};

TEST_F(RegionStressTest, ARegionThatNeverEnds) {
    std::vector<std::string> lines;
    for (int i = 0; i < 20000; ++i) {
        lines.push_back("row " + std::to_string(i) + "      value " + std::to_string(i * 7) +
                        "      note");
    }
    for (int code : {kUserPreformattedFormat, kAutomaticFormat}) {
        PdfDocument document;
        document.ResetDocument();
        auto start = std::chrono::steady_clock::now();
        auto region = MakeRegion(lines);
        region->SetPdfDocument(&document);
        region->Process(code);
        EXPECT_LT(Seconds(start), 20.0) << code;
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
    auto start = std::chrono::steady_clock::now();
    auto region = MakeRegion({wide, wide, words, wide});
    region->Process(0);
    EXPECT_LT(Seconds(start), 20.0);
    EXPECT_GE(region->columnCount, 1);

    start = std::chrono::steady_clock::now();
    auto columns = MakeRegion({words, words, words, words, words, words});
    columns->Process(0);
    EXPECT_LT(Seconds(start), 20.0);
    EXPECT_GT(columns->columnCount, 1000);

    std::string fields;
    for (int i = 0; i < 10000; ++i) {
        fields += "f,";
    }
    start = std::chrono::steady_clock::now();
    auto delimited = MakeRegion({fields, fields});
    delimited->Process(kCommaDelimitedFormat);
    EXPECT_LT(Seconds(start), 20.0);
    EXPECT_EQ(delimited->columnCount, 10000);
}

} // namespace
} // namespace vpg
