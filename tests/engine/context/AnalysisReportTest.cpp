/*
 * Checks the text report written from an AnalysisStatistics object and the values that Reset puts
 * back. In the report tests a statistics object is filled by hand or left as constructed,
 * WriteReport sends it through a TextFile into a temporary folder, and the text read back is
 * compared whole with a stored file or searched for fragments. The last test writes no report and
 * reads the fields directly after Reset.
 */
#include "engine/context/AnalysisReport.h"

#include "engine/context/AnalysisStatistics.h"
#include "foundation/TextFile.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vpg {
namespace {

// Binary mode keeps the line ends as they are on disk, so comparisons are byte for byte. A file
// that can't be opened gives an empty string instead of an error, so a wrong path shows up as a
// text difference.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WriteReport(AnalysisStatistics& statistics) {
    // Tests run in parallel processes: each report gets a folder of its own.
    TemporaryFolder folder;
    const std::string path = (folder.GetPath() / "analysis_report_test.stats").string();
    TextFile out;
    EXPECT_EQ(out.OpenWrite(path.c_str(), 0, 1), 1);
    WriteAnalysisReport(statistics, out);
    // Closed before the reading, so that the result doesn't depend on text the writer may still
    // hold in a buffer.
    out.CloseAll();
    return ReadWhole(path);
}

// A small file: one numbered heading with a prefix word, a contents entry,
// two kinds of bullets and a few counters.
void FillFixture(AnalysisStatistics& s) {
    s.indents.Add(0, nullptr);
    s.indents.Add(4, nullptr);
    s.indents.Add(0, nullptr);
    s.headingLevels[0].indents.Add(2, nullptr);
    s.headingLevels[0].secondWordHeadings = 1;
    s.headingLevels[0].prefixWords.Add('C', "Chapter");
    s.headingLevels[0].numberedParagraphs = 2;
    s.contentsLevels[0].secondWordHeadings = 1;
    s.contentsLevels[0].prefixWords.Add('S', "Section");
    s.contentsLevels[0].types.Add(151, nullptr);
    s.preHeaderCharacters.Add('(', "(");
    // Replaces the start value -1 of the first entry; the other entries stay at -1.
    s.sectionCounts[0] = 3;
    s.hangingParagraphs = 1;
    s.hangingIndents.Add(5, nullptr);
    s.codeLines = 4;
    s.characterPairs[KoreanPairs] = 1;
    s.characterPairs[CharacterCount] = 12;
    s.characterPairs[TotalPairs] = 7;
    s.dosCharacters = 2;
    // The star comes first but once, the dash later but twice, so an order by frequency can be
    // told from the order of adding.
    s.bulletCharacters.Add('*', nullptr);
    s.bulletCharacters.Add('-', nullptr);
    s.bulletCharacters.Add('-', nullptr);
    s.lines = 10;
    s.doubleSpacedLines = 1;
    s.blankLines = 2;
    s.numberedHeadings = 1;
    s.bullets[DashBullet] = 2;
    s.dashInText = 3;
    s.dashInDefinitions = 1;
}

TEST(AnalysisReportTest, LayoutOfASmallFile) {
    AnalysisStatistics statistics;
    FillFixture(statistics);
    // The stored file is compared as a whole, so a change to a single blank or line end in the
    // report needs the same change there.
    EXPECT_EQ(WriteReport(statistics),
              ReadWhole(std::string(VPG_TEST_DATA_DIR) + "/statistics_report.txt"));
}

// Guards against a report that alters its source: if ranking or printing changed the statistics,
// the second text would differ from the first.
TEST(AnalysisReportTest, WritingTwiceGivesTheSameText) {
    AnalysisStatistics statistics;
    FillFixture(statistics);
    const std::string first = WriteReport(statistics);
    EXPECT_EQ(WriteReport(statistics), first);
    // Ranks go by falling frequency: the dash was added twice and the star once, so the dash is
    // rank 1.
    EXPECT_NE(first.find("Rank 1  Value = - Frequency = 2 \nRank 2  Value = * Frequency = 1 \n"),
              std::string::npos);
}

TEST(AnalysisReportTest, FileWithoutHeadingsAndBullets) {
    AnalysisStatistics statistics;
    const std::string report = WriteReport(statistics);
    std::string noHeaders;
    for (int level = 1; level <= 6; ++level) {
        // Builds the six lines for levels 1 to 6 once; the same block is expected under three
        // section titles.
        noHeaders += "\nNo headers found at level " + std::to_string(level) + " \n";
    }
    // The searched text runs from one title to the next, so extra output between them would make
    // the search fail.
    EXPECT_NE(report.find("Headers\n=======\n" + noHeaders + "\nUnderlined Headers\n"),
              std::string::npos);
    EXPECT_NE(report.find("Underlined Headers\n==================\n" + noHeaders + "\nContents\n"),
              std::string::npos);
    EXPECT_NE(report.find("Contents\n========\n" + noHeaders + "\nPre Header character\n"),
              std::string::npos);
    EXPECT_NE(report.find("Bullet Chars\n------------\n0  values in range 0  to 0 \n\nGeneral\n"),
              std::string::npos);
    EXPECT_NE(report.find("Num level 0 sections : -1 -1 -1 -1 -1 -1 \n"), std::string::npos);
}

TEST(AnalysisReportTest, CharacterPairsKeepTheirOrder) {
    AnalysisStatistics statistics;
    for (int counter = 0; counter < kCharacterPairCounters; ++counter) {
        // A value of 100 plus the index lets a printed number tell its slot: 112 comes from index
        // 12, 117 from 17 and 116 from 16. The total is therefore printed after the characters
        // although its index is lower.
        statistics.characterPairs[counter] = 100 + counter;
    }
    const std::string report = WriteReport(statistics);
    const std::size_t korean = report.find("Korean  : 112\n");
    const std::size_t chars = report.find("   (chars)\t        : 117\n");
    const std::size_t total = report.find("Total              : 116\n");
    // These must stop the test on failure: npos is the largest size_t, so a missing last line
    // would still pass the order checks below.
    ASSERT_NE(korean, std::string::npos);
    ASSERT_NE(chars, std::string::npos);
    ASSERT_NE(total, std::string::npos);
    EXPECT_LT(korean, chars);
    EXPECT_LT(chars, total);
    EXPECT_NE(report.find("Total              : 116\n\nDOS characters\n"), std::string::npos);
}

TEST(AnalysisStatisticsTest, ResetRestoresStartValues) {
    AnalysisStatistics statistics;
    FillFixture(statistics);
    // The fixture leaves these fields at their start values, so they are changed here to give
    // Reset something to undo. The start values differ, -1 for lastNumber and 0 for lastKind, so
    // plain zeroing would not do.
    statistics.headingLevels[2].lastNumber = 4;
    statistics.headingLevels[2].lastKind = 1;
    statistics.previousIndent = 7;
    statistics.contentsListFound = 1;
    statistics.Reset();
    EXPECT_EQ(statistics.indents.GetNumberOfValues(), 0);
    EXPECT_EQ(statistics.bulletCharacters.GetCount(), 0);
    EXPECT_EQ(statistics.headingLevels[0].prefixWords.GetCount(), 0);
    EXPECT_EQ(statistics.headingLevels[0].secondWordHeadings, 0);
    EXPECT_EQ(statistics.headingLevels[2].lastNumber, -1);
    EXPECT_EQ(statistics.headingLevels[2].minimumNumber, -1);
    EXPECT_EQ(statistics.headingLevels[2].lastKind, 0);
    EXPECT_EQ(statistics.sectionCounts[0], -1);
    EXPECT_EQ(statistics.previousIndent, -1);
    EXPECT_EQ(statistics.lines, 0);
    EXPECT_EQ(statistics.characterPairs[TotalPairs], 0);
    EXPECT_EQ(statistics.contentsListFound, 0);
}

} // namespace
} // namespace vpg
