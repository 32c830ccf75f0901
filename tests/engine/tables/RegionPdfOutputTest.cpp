#include "RegionTestSupport.h"

#include "engine/tables/TableDefinition.h"
#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfOutput.h"
#include "output/pdf/PdfTypesetter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Collects the bytes of a PDF file in memory.
class MemoryOutput : public PdfOutput {
public:
    std::string bytes;

protected:
    int WriteBytes(const char* data, int count) override {
        bytes.append(data, static_cast<size_t>(count));
        return 1;
    }
};

class RegionPdfOutputTest : public ::testing::Test, public RegionTestBase {
protected:
    void SetUp() override {
        document.GetSettings().bodyFontSize = 10;
        document.ResetDocument();
    }

    // The region processed as the PDF converter does it: code 4.
    std::unique_ptr<PreForm> Typeset(const std::vector<std::string>& lines,
                                     const std::vector<int>& types = {}) {
        auto region = MakeRegion(lines, types);
        region->SetPdfTypesetter(&typesetter);
        region->Process(kUserPreformattedFormat);
        return region;
    }

    std::string Finish() {
        MemoryOutput output;
        output.WriteLine("%PDF-1.3");
        output.WriteLine("%\xE2\xE3\xCF\xD3");
        typesetter.Settled().Finish(&output);
        return output.bytes;
    }

    std::string Run(const std::string& command) {
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return output;
        }
        char buffer[512];
        size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            output.append(buffer, read);
        }
        pclose(pipe);
        return output;
    }

    PdfDocument document;
    PdfTypesetter typesetter{document};
};

TEST_F(RegionPdfOutputTest, ARegionIsOneFixedPitchBlockWithItsAlignmentKept) {
    std::vector<std::string> table = {
        "Town         County       People",
        "Truro        Cornwall      18766",
        "",
        "Exeter       Devon        130428",
    };
    auto region = Typeset(table);
    EXPECT_EQ(region->messageLevel, 0); // the PRE message is below the threshold
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("/F3 "), std::string::npos);
    EXPECT_NE(pdf.find("(Truro        Cornwall      18766)"), std::string::npos);

    std::string path = std::string(VPG_BINARY_DIR) + "/region_block.pdf";
    std::ofstream(path, std::ios::binary) << pdf;
    EXPECT_NE(Run("qpdf --check " + path + " 2>&1").find("No syntax or stream encoding errors"),
              std::string::npos);
    // The extracted text keeps the columns: each word starts (or, for the
    // right-aligned numbers, ends) at the same place on every line.
    std::istringstream text(Run("pdftotext -layout " + path + " - 2>/dev/null"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(text, line);) {
        if (line.find_first_not_of(" \f") != std::string::npos &&
            line.find("-1-") == std::string::npos) {
            rows.push_back(line);
        }
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].find("County"), rows[1].find("Cornwall"));
    EXPECT_EQ(rows[1].find("Cornwall"), rows[2].find("Devon"));
    EXPECT_EQ(rows[0].find("People") + 6, rows[1].find("18766") + 5);
    EXPECT_EQ(rows[1].find("18766") + 5, rows[2].find("130428") + 6);
}

TEST_F(RegionPdfOutputTest, ThePreSectionMessageIsCollectedAtLevelOne) {
    fc.errorReportingLevel.SetValue(9);
    auto region = Typeset({"a  b", "c  d"});
    EXPECT_STREQ(region->messages.GetText(), "INFO: Table is user-defined PRE section");
    EXPECT_EQ(region->messageLevel, 1);
}

TEST_F(RegionPdfOutputTest, WideRegionsAreFittedToTheUsableWidth) {
    document.GetSettings().paperSize = 4; // Letter: 432 points between the margins
    document.GetSettings().minimumFontSize = 5;
    document.ResetDocument();
    ASSERT_EQ(document.GetLayout().usableWidth, 432);
    struct Case {
        int length;
        const char* font;
        int warned;
    } cases[] = {
        {80, nullptr, 0},     {100, "/F3 7 Tf", 0}, // 420 points: the size that still fits
        {110, "/F3 6 Tf", 0},                       // 7.1 rounds to 7, but 462 points would not fit
        {120, "/F3 6 Tf", 0}, {200, "/F3 5 Tf", 1},
    };
    for (const Case& c : cases) {
        document.ResetDocument();
        auto region = Typeset({std::string(static_cast<size_t>(c.length), 'x')});
        std::string pdf = Finish();
        if (c.font != nullptr) {
            EXPECT_NE(pdf.find(c.font), std::string::npos) << c.length;
        }
        EXPECT_EQ(region->messages.Contains("WARNING: Formatted text too wide to fit on page"),
                  c.warned)
            << c.length;
    }
}

TEST_F(RegionPdfOutputTest, PolicyLinesAreAppliedNotTypeset) {
    auto region =
        Typeset({"a   b", "$_$_CHANGE_POLICY Border size: 3", "c   d"}, {0, kPolicyLineType, 0});
    // Tagged lines are not written; the policy line reaches the definition.
    EXPECT_EQ(region->definition->borderSize.GetValue(), 3);
    std::string pdf = Finish();
    EXPECT_EQ(pdf.find("CHANGE_POLICY"), std::string::npos);
}

// Text of a user-tagged table that lies in no cell (before its first cell,
// or after a cell that could not be placed) is set before the table.
TEST_F(RegionPdfOutputTest, TextOutsideTheCellsOfAUserTableIsSetBeforeIt) {
    auto region =
        MakeRegion({"stray words", "$_$_NEW_ROW head", "$_$_NEW_CELL", "Head", "$_$_NEW_ROW line",
                    "$_$_NEW_CELL", "lost words", "$_$_NEW_ROW data", "$_$_NEW_CELL", "Body"});
    region->SetPdfTypesetter(&typesetter);
    region->Process(kUserTaggedFormat);
    std::string pdf = Finish();
    size_t stray = pdf.find("(stray words)");
    size_t lost = pdf.find("(lost words)");
    ASSERT_NE(stray, std::string::npos);
    ASSERT_NE(lost, std::string::npos);
    EXPECT_LT(stray, lost);
    EXPECT_LT(lost, pdf.find("(Head)"));
    EXPECT_EQ(pdf.find("[["), std::string::npos);
}

// A break tag in a cell of a user-tagged table starts a new line of the
// cell; the words on either side stay apart.
TEST_F(RegionPdfOutputTest, BreakTagsSplitTheLinesOfAUserTableCell) {
    auto region = MakeRegion({"$_$_NEW_ROW data", "$_$_NEW_CELL", "Ada[[BR]]Lovelace",
                              "$_$_NEW_CELL", "first[[BR]]programmer"});
    region->SetPdfTypesetter(&typesetter);
    region->Process(kUserTaggedFormat);
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("(Ada       first)"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("(Lovelace  programmer)"), std::string::npos);
}

// A variable whose value names itself, or two that name each other, are
// expanded once in a cell of a user-tagged table, and the table is set.
TEST_F(RegionPdfOutputTest, VariablesNamingThemselvesAreExpandedOnceInAUserTableCell) {
    const char* variables[][2] = {
        {"A", "x[[VARIABLE A]]"}, {"B", "y[[VARIABLE C]]"}, {"C", "z[[VARIABLE B]]"}};
    for (const auto& variable : variables) {
        String value(variable[1]);
        context.fileState.definitions.Add(fc, VariableDefinition, String(variable[0]),
                                          LinePosition(0, 1), 0, 0, &value, 1);
    }
    auto region = MakeRegion(
        {"$_$_NEW_ROW data", "$_$_NEW_CELL", "[[VARIABLE A]]", "$_$_NEW_CELL", "[[VARIABLE B]]"});
    region->SetPdfTypesetter(&typesetter);
    region->Process(kUserTaggedFormat);
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("(x  y)"), std::string::npos) << pdf;
}

// The width that COLUMN_DETAILS gives a column is kept in the rows: in
// characters of the fixed-pitch font (6 points at 10 points), at most what
// a line of the page holds (69 characters of A4's 415 points).
TEST_F(RegionPdfOutputTest, ColumnDetailsWidthsWidenTheColumnsOfAUserTable) {
    struct Case {
        std::vector<std::string> lines;
        std::string row;
    } cases[] = {
        {{"$_$_NEW_CELL", "Ada", "$_$_NEW_CELL", "Lovelace", "$_$_COLUMN_DETAILS 1,,,L,1in"},
         "(Ada" + std::string(11, ' ') + "Lovelace)"},
        {{"$_$_NEW_CELL", "Ada", "$_$_NEW_CELL", "Lovelace", "$_$_COLUMN_DETAILS 1,,,R,72pt"},
         "(" + std::string(9, ' ') + "Ada  Lovelace)"},
        {{"$_$_NEW_CELL", "Ada", "$_$_NEW_CELL", "Lovelace", "$_$_COLUMN_DETAILS 1,,,L,"},
         "(Ada  Lovelace)"},
        {{"$_$_NEW_CELL", "Ada", "$_$_COLUMN_DETAILS 1,,,R,99in"},
         "(" + std::string(66, ' ') + "Ada)"},
    };
    for (const Case& c : cases) {
        document.ResetDocument();
        std::vector<std::string> lines = {"$_$_NEW_ROW data"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        auto region = MakeRegion(lines);
        region->SetPdfTypesetter(&typesetter);
        region->Process(kUserTaggedFormat);
        std::string pdf = Finish();
        EXPECT_NE(pdf.find(c.row), std::string::npos) << c.lines.back() << "\n" << pdf;
    }
}

// A user-tagged table without cells still shows its text.
TEST_F(RegionPdfOutputTest, AUserTableWithoutCellsShowsItsText) {
    auto region = MakeRegion({"just text here", "$_$_NEW_ROW data", "and more"});
    region->SetPdfTypesetter(&typesetter);
    region->Process(kUserTaggedFormat);
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("(just text here)"), std::string::npos);
    EXPECT_NE(pdf.find("(and more)"), std::string::npos);
}

// The rows of a user-tagged table wider than 80 characters are fitted to
// the page like any wide block, so that no row is broken.
TEST_F(RegionPdfOutputTest, WideUserTableRowsAreFittedToTheUsableWidth) {
    document.GetSettings().paperSize = 4; // Letter: 432 points between the margins
    document.ResetDocument();
    const std::string text(38, 'x');
    std::vector<std::string> lines = {"$_$_NEW_ROW data"};
    for (int c = 0; c < 3; ++c) {
        lines.push_back("$_$_NEW_CELL");
        lines.push_back(text);
    }
    auto region = MakeRegion(lines);
    region->SetPdfTypesetter(&typesetter);
    region->Process(kUserTaggedFormat);
    std::string pdf = Finish();
    // 3 x 38 characters and two gaps of 2: 118 characters at 6 points.
    EXPECT_NE(pdf.find("/F3 6 Tf"), std::string::npos);
    EXPECT_NE(pdf.find("(" + text + "  " + text + "  " + text + ")"), std::string::npos);
}

} // namespace
} // namespace vpg
