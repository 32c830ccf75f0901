/*
 * Processes small regions and compares the exact lines that reach the output converter, once for
 * output type 0 and once for type 1. Write builds a region around the recording converter, runs
 * Process and returns what was recorded; the region itself stays in the fixture, so a test can
 * also look at the table definition it ended with. Because the two output types frame the same
 * input differently, the tests branch on GetParam for their expected lines.
 */
#include "RegionTestSupport.h"

#include "engine/context/OutputConverter.h"
#include "engine/tables/TableDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// An output converter that keeps the lines written to it.
class RecordingConverter : public OutputConverter {
public:
    // The overrides for files and statements just report 1 and record nothing, so the recorded
    // lines are those passed to WriteOutputLine.
    int MakeOutputFileName(const String&, FC&, String&) override { return 1; }
    int OpenOutputFile(const String&, FC&, int, int, int) override { return 1; }
    int WriteOutStatement(SourceLine&, FC&, Context&) override { return 1; }
    int WriteOutputLine(FC&, LineFile*, const char* text) override {
        // The text is copied into a string here, so the record does not depend on how long the
        // caller's buffer lives.
        written.push_back(text);
        return 1;
    }

    std::vector<std::string> written;
};

// Regions of the HTML-like (0) and RTF-like (1) output types, written
// through a recording converter.
class RegionWritersTest : public ::testing::TestWithParam<int>, public RegionTestBase {
protected:
    RegionWritersTest() : RegionTestBase(GetParam()) {}

    // MakeRegion passes a null converter, so the region is built here instead. Lines beyond the
    // end of the types get type 0. The record is not cleared first: a second call in one test
    // would also return the lines of the first.
    std::vector<std::string> Write(const std::vector<std::string>& lines, int code,
                                   const std::vector<int>& types = {}) {
        auto region = std::make_unique<PreForm>(&converter, fc, context.tagWorkArea);
        for (size_t i = 0; i < lines.size(); ++i) {
            SourceLine line;
            line.SetText(lines[i].c_str());
            line.Type = i < types.size() ? types[i] : 0;
            line.StartPosition = line.EndPosition = LinePosition(0, static_cast<int>(i) + 1);
            region->AddLine(line);
        }
        region->Process(code);
        last = std::move(region);
        return converter.written;
    }

    RecordingConverter converter;
    // Declared after the converter so that the region, which was given a pointer to it, is
    // destroyed before it.
    std::unique_ptr<PreForm> last;
};

using Lines = std::vector<std::string>;

TEST_P(RegionWritersTest, PreformattedBlocksAreFramedForTheMarkup) {
    Lines written = Write({"  a  b", "  c  d"}, kUserPreformattedFormat);
    if (GetParam() == 0) {
        EXPECT_EQ(written,
                  (Lines{"<!-- User-specified pre-formatted text -->", "<PRE>", "  a  b", "  c  d",
                         "</PRE>", "<!-- end of user-specified pre-formatted text -->"}));
    } else {
        // The RTF form ends each line with a paragraph mark and closes with a brace; no opening
        // line reaches the recorder.
        EXPECT_EQ(written, (Lines{"  a  b\\par", "  c  d\\par", "}"}));
    }
}

TEST_P(RegionWritersTest, CodeCommentsAreEmphasisedButNotLinks) {
    Lines written = Write({"x = 1; // the start", "see http://example.org/a"}, kUserCodeFormat);
    if (GetParam() == 0) {
        // In the HTML form two framing lines come first, so the first source line is at index 2;
        // in the RTF form it is at index 0. The emphasis starts after the slashes and takes in the
        // blank that follows them.
        EXPECT_EQ(written[2], "x = 1; //<STRONG><EM> the start</EM></STRONG>");
        // The word conversions make the address a link; "://" keeps the
        // comment emphasis away.
        EXPECT_EQ(written[3], "see <A HREF=\"http://example.org/a\">http://example.org/a</A>");
        EXPECT_EQ(written[0], "<!-- User-specified CODE sample -->");
    } else {
        EXPECT_EQ(written[0], "x = 1; //{\\b\\i  the start\\i0\\b0}\\par");
    }
}

TEST_P(RegionWritersTest, MailHeadersWithSenderAndSubjectWriteOnlyAComment) {
    // Built by hand because Write can set a line's type but not its flags, and here the MailHeader
    // flag marks the lines as a header.
    auto region = std::make_unique<PreForm>(&converter, fc, context.tagWorkArea);
    for (const char* text : {"From: ada@example.org", "Subject: tables", "Date: today"}) {
        SourceLine line;
        line.SetText(text);
        line.SetFlag(MailHeader, 1);
        region->AddLine(line);
    }
    region->Process(0);
    if (GetParam() == 0) {
        EXPECT_EQ(converter.written, (Lines{"<!-- end of auto-detected mail header -->"}));
    } else {
        EXPECT_TRUE(converter.written.empty());
    }
}

TEST_P(RegionWritersTest, ParsedTablesWriteOnlyTheirEnd) {
    // The cell text does not pass through WriteOutputLine in this setup; the recorder sees just
    // the closing comment or brace.
    Lines written = Write({"Name      Size", "Ada         12", "Brian        7", "Cleo       130"},
                          kUserTableFormat);
    if (GetParam() == 0) {
        EXPECT_EQ(written, (Lines{"<!-- end of user-specified TABLE structure -->"}));
    } else {
        EXPECT_EQ(written, (Lines{"}"}));
    }
}

TEST_P(RegionWritersTest, ShortDiagramsAreWrittenAsNormalText) {
    // Has to be set before Process runs, since the region is processed with code 0 and the diagram
    // must be detected.
    fc.lookForDiagrams.SetValue(1);
    Lines written = Write(
        {"----->  ====>", "$_$_CHANGE_POLICY Border size: 2", "$_$_CHANGE_POLICY Cell padding: 1"},
        0, {0, kPolicyLineType, kPolicyLineType});
    if (GetParam() == 0) {
        EXPECT_EQ(written,
                  (Lines{"<!-- Outputting auto-detected one-line DIAGRAM as \"NORMAL\" -->",
                         "-----&gt;  ====&gt;<BR>"}));
    } else {
        EXPECT_EQ(written, (Lines{"----->  ====>\\par "}));
    }
    // The two policy lines are missing from the output above but have changed the region's
    // definition: border size 2 and cell padding 1.
    EXPECT_EQ(last->definition->borderSize.GetValue(), 2);
    EXPECT_EQ(last->definition->cellPadding.GetValue(), 1);
}

TEST_P(RegionWritersTest, InversePyramidIsFramedForEveryOutputType) {
    Lines written = Write({"wide line", " mid ", "  x"}, kInvertedPyramidFormat);
    // Stops the test here on an empty record, as front and back of an empty vector are undefined.
    ASSERT_GE(written.size(), 2u);
    // Both output types get these HTML-style comments, unlike the other blocks tested here, so
    // there is no branch on GetParam.
    EXPECT_EQ(written.front(), "<!-- User-specified INVERSE PYRAMID -->");
    EXPECT_EQ(written.back(), "<!-- End of INVERSE PYRAMID -->");
}

INSTANTIATE_TEST_SUITE_P(HtmlAndRtf, RegionWritersTest, ::testing::Values(0, 1));

} // namespace
} // namespace vpg
