#include "PdfTestSupport.h"

#include "output/pdf/PdfPageTree.h"
#include "output/pdf/PdfSpool.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// A long document with headings, a page break and a blank page at its end,
// which is dropped.
void Fill(PdfDocument& document) {
    for (int i = 0; i < 600; ++i) {
        TextStyle style;
        style.statementType = i % 50 == 0 ? 101 : 0;
        const std::string text = i % 50 == 0 ? std::to_string(i / 50 + 1) + " Chapter"
                                             : "Paragraph " + std::to_string(i) + " of the text.";
        document.AddStatement(style, text.c_str(), 1);
        if (i == 300) {
            style.statementType = 2;
            document.AddStatement(style, "", 1);
        }
    }
    TextStyle pageBreak;
    pageBreak.statementType = 2;
    document.AddStatement(pageBreak, "", 1);
}

// Finished pages go to the spool and leave the memory; the file is the one
// a document kept wholly in memory writes, and no spool file stays behind.
TEST(PdfSpoolTest, SpooledPagesGiveTheSameFile) {
    for (const char* folder : {"spool", "", "missing/"}) {
        SCOPED_TRACE(folder);
        TemporaryFolder place;
        const std::string spoolFolder = *folder == '\0' ? "" : (place.GetPath() / folder).string();
        place.Write("spool/keep.txt", "");
        PdfDocument kept;
        Fill(kept);
        PdfDocument spooled;
        spooled.SpoolPagesIn(spoolFolder.c_str());
        Fill(spooled);
        const PdfPageTree& tree = *spooled.pGetPageTree();
        ASSERT_GT(tree.GetPageCount(), 10);
        EXPECT_EQ(tree.pGetPage(0), nullptr);
        EXPECT_EQ(tree.pGetPage(tree.GetPageCount() - 2), nullptr);
        EXPECT_NE(tree.pGetPage(tree.GetPageCount() - 1), nullptr);
        EXPECT_EQ(place.Names("spool"), std::vector<std::string>{"keep.txt"});
        const std::string pdf = WritePdf(spooled);
        EXPECT_EQ(pdf, WritePdf(kept));
        EXPECT_EQ(place.Names("spool"), std::vector<std::string>{"keep.txt"});
        CommandResult check = RunCommand("qpdf --check " + SavePdf(pdf, "pdf_spooled.pdf"));
        EXPECT_EQ(check.status, 0) << check.output;
    }
}

// Counts the writes that an output hands on.
class CountingOutput : public MemoryPdfOutput {
public:
    std::vector<int> writes;

protected:
    int WriteBytes(const char* bytes, int count) override {
        writes.push_back(count);
        return MemoryPdfOutput::WriteBytes(bytes, count);
    }
};

// Small writes reach the destination in whole blocks, a write larger than a
// block at once; every byte is counted and kept in order.
TEST(PdfOutputTest, BytesAreHandedOnInLargeBlocks) {
    const struct {
        int pieceSize;
        int pieces;
    } cases[] = {{10, 300000}, {PdfOutput::kBlockSize + 5, 3}, {1000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieceSize);
        CountingOutput output;
        std::string expected;
        for (int i = 0; i < c.pieces; ++i) {
            const std::string piece(static_cast<size_t>(c.pieceSize),
                                    static_cast<char>('a' + i % 26));
            EXPECT_EQ(output.WriteRaw(piece.data(), c.pieceSize), 1);
            expected += piece;
        }
        EXPECT_EQ(output.Tell(), static_cast<long>(expected.size()));
        EXPECT_EQ(output.Flush(), 1);
        EXPECT_EQ(output.GetBytes(), expected);
        for (size_t i = 0; i + 1 < output.writes.size(); ++i) {
            EXPECT_GE(output.writes[i], PdfOutput::kBlockSize - c.pieceSize) << i;
        }
    }
}

// An output whose destination fails says so from then on.
class FailingOutput : public PdfOutput {
protected:
    int WriteBytes(const char*, int) override { return 0; }
};

TEST(PdfOutputTest, AFailedWriteIsReported) {
    FailingOutput output;
    EXPECT_EQ(output.WriteLine("%PDF-1.3"), 1);
    EXPECT_EQ(output.Flush(), 0);
    EXPECT_EQ(output.WriteLine("more"), 0);
    EXPECT_EQ(output.Flush(), 0);
}

} // namespace
} // namespace vpg
