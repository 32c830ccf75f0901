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
// which is dropped; each paragraph says its number and then words up to
// the length asked for.
void Fill(PdfDocument& document, int paragraphs = 600, std::size_t length = 0) {
    for (int i = 0; i < paragraphs; ++i) {
        TextStyle style;
        style.statementType = i % 50 == 0 ? 101 : 0;
        std::string text = i % 50 == 0 ? std::to_string(i / 50 + 1) + " Chapter"
                                       : "Paragraph " + std::to_string(i) + " of the text.";
        while (i % 50 != 0 && text.size() < length) {
            text += " word" + std::to_string(text.size() % 97);
        }
        document.AddStatement(style, text.c_str(), 1);
        if (i == paragraphs / 2) {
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
// The pages of the short document never fill a block and are handed over
// from memory; those of the long one are read back from the spool file.
TEST(PdfSpoolTest, SpooledPagesGiveTheSameFile) {
    const struct {
        int paragraphs;
        std::size_t length;
    } documents[] = {{600, 0}, {6000, 400}};
    for (const auto& d : documents) {
        for (const char* folder : {"spool", "", "missing/"}) {
            SCOPED_TRACE(std::string(folder) + " " + std::to_string(d.paragraphs));
            TemporaryFolder place;
            const std::string spoolFolder =
                *folder == '\0' ? "" : (place.GetPath() / folder).string();
            place.Write("spool/keep.txt", "");
            PdfDocument kept;
            Fill(kept, d.paragraphs, d.length);
            PdfDocument spooled;
            spooled.SpoolPagesIn(spoolFolder.c_str());
            Fill(spooled, d.paragraphs, d.length);
            const PdfPageTree& tree = *spooled.pGetPageTree();
            ASSERT_GT(tree.GetPageCount(), 10);
            EXPECT_EQ(tree.pGetPage(0), nullptr);
            EXPECT_EQ(tree.pGetPage(tree.GetPageCount() - 2), nullptr);
            EXPECT_NE(tree.pGetPage(tree.GetPageCount() - 1), nullptr);
            EXPECT_EQ(place.Names("spool"), std::vector<std::string>{"keep.txt"});
            const std::string pdf = WritePdf(spooled);
            if (d.length > 0) {
                ASSERT_GT(pdf.size(), 2u * PdfOutput::kBlockSize);
            }
            EXPECT_EQ(pdf, WritePdf(kept));
            EXPECT_EQ(place.Names("spool"), std::vector<std::string>{"keep.txt"});
            CommandResult check = RunCommand("qpdf --check " + SavePdf(pdf, "pdf_spooled.pdf"));
            EXPECT_EQ(check.status, 0) << check.output;
        }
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

// A block written whole follows the bytes collected before it, and the
// bytes written after it follow it; all are counted.
TEST(PdfOutputTest, ABlockFollowsTheBytesBeforeIt) {
    CountingOutput output;
    const std::string block(3000, 'b');
    EXPECT_EQ(output.WriteRaw("front", 5), 1);
    EXPECT_EQ(output.WriteBlock(block.data(), static_cast<int>(block.size())), 1);
    EXPECT_EQ(output.WriteLine("end"), 1);
    EXPECT_EQ(output.Tell(), static_cast<long>(5 + block.size() + 5));
    EXPECT_EQ(output.Flush(), 1);
    EXPECT_EQ(output.GetBytes(), "front" + block + "end\r\n");
    EXPECT_EQ(output.writes, (std::vector<int>{5, 3000, 5}));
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
