/*
 * Checks the listing written for each source line: a prefix of flags, position and type code, then
 * the text. A test opens the listing, passes lines to WriteListFile and reads the result back
 * through Written. The same calls also switch the context's define-block and fragment flags, with
 * or without a listing file.
 */
#include "engine/context/ListingFile.h"
#include "engine/lines/SourceLine.h"
#include "foundation/TextFile.h"
#include "tests/engine/context/ContextFixture.h"
#include "tests/foundation/TemporaryFolder.h"

#include <algorithm>
#include <fstream>

namespace vpg {
namespace {

class ListingFileTest : public ContextFixture {
protected:
    // Closes the listing before reading, so that buffered lines are in the file. It therefore
    // belongs after the last write of a test.
    std::vector<std::string> Written() {
        listing.CloseAll();
        std::ifstream file(name);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(file, line)) {
            lines.push_back(line);
        }
        return lines;
    }

    void Open() { ASSERT_EQ(1, listing.OpenWrite(name.c_str(), 0, 0)); }

    TemporaryFolder folder;
    // Built from folder, which must stay declared above it because members are initialized in
    // order of declaration.
    std::string name = (folder.GetPath() / "a.lis").string();
    TextFile listing;
};

TEST_F(ListingFileTest, ThePrefixShowsFlagsPositionAndType) {
    Open();
    SourceLine line;
    line.SetText("Contents");
    line.SetStartPosition(LinePosition(0, 12));
    line.Type = 241;
    EXPECT_EQ(1, WriteListFile(&listing, line, policies, context));
    SourceLine marked;
    marked.SetText(std::string(70, 'x').c_str());
    marked.SetStartPosition(LinePosition(3, 4));
    marked.Type = -1;
    marked.SetFlag(Centred, 1);
    marked.SetFlag(MailHeader, 1);
    marked.SetFlag(HasLink, 1);
    EXPECT_EQ(1, WriteListFile(&listing, marked, policies, context));
    std::vector<std::string> lines = Written();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("         12:  241  |Contents", lines[0]);
    // The three flags show as "cmu", a first number other than 0 is put before the line number as
    // "3/", type -1 prints as "n", and the 70 characters of text are cut to 60. In the line above,
    // the first number is 0 and is left out.
    EXPECT_EQ("cmu 3/    4:      n|" + std::string(60, 'x'), lines[1]);
}

TEST_F(ListingFileTest, AnAnnotationIsWrittenOnceBeforeItsLine) {
    Open();
    SourceLine line;
    line.SetText("text");
    line.Annotation = std::make_unique<String>("*** note");
    WriteListFile(&listing, line, policies, context);
    EXPECT_EQ(nullptr, line.Annotation);
    WriteListFile(&listing, line, policies, context);
    std::vector<std::string> lines = Written();
    // The first call writes a blank line, the note, a blank line and the text; the second writes
    // the text alone, 4 + 1 = 5. The first call also releases the annotation, which is why it
    // cannot appear twice.
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ("", lines[0]);
    EXPECT_EQ("*** note", lines[1]);
    EXPECT_EQ("", lines[2]);
    EXPECT_EQ(lines[3], lines[4]);
}

TEST_F(ListingFileTest, RegionMarksAndDefinitionBlocks) {
    Open();
    SourceLine line;
    line.SetText("row");
    line.SetFlag(InUserRegion, 1);
    line.RegionFormat = 2;
    WriteListFile(&listing, line, policies, context);
    // Format 11 has no letter of its own. The line is still written, with "?" in the mark column,
    // and a message records the unsupported code.
    line.RegionFormat = 11;
    WriteListFile(&listing, line, policies, context);
    SourceLine start;
    // Tag type 1017 raises the define-block flag and 1018 lowers it, so the flag outlives the call
    // and the two lines must be passed in this order.
    start.TagType = 1017;
    WriteListFile(&listing, start, policies, context);
    EXPECT_EQ(1, context.fileState.insideDefineBlock);
    SourceLine end;
    end.TagType = 1018;
    WriteListFile(&listing, end, policies, context);
    EXPECT_EQ(0, context.fileState.insideDefineBlock);
    std::vector<std::string> lines = Written();
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ('C', lines[0][1]);
    EXPECT_EQ('?', lines[1][1]);
    EXPECT_EQ('B', lines[2][1]);
    EXPECT_EQ('F', lines[3][1]);
    EXPECT_TRUE(std::find(messages().begin(), messages().end(),
                          "UNSUPPORTED CASE: Unsupported Format code in WriteListFile") !=
                messages().end());
}

TEST_F(ListingFileTest, WithoutAListingOnlyTheFlagsMove) {
    SourceLine start;
    start.TagType = 1025;
    // A null listing is no error: nothing is written, the result is 1 and the flag still follows
    // the tag type.
    EXPECT_EQ(1, WriteListFile(nullptr, start, policies, context));
    EXPECT_EQ(1, context.fileState.insideFragment);
}

TEST_F(ListingFileTest, TheLegendNamesEveryCode) {
    Open();
    WriteListFileLegend(&listing);
    std::vector<std::string> lines = Written();
    ASSERT_GT(lines.size(), 40u);
    EXPECT_EQ("", lines[0]);
    // These checks go by fixed row numbers, so a row added to or taken from the legend shifts the
    // ones after it.
    EXPECT_EQ("|    '|'  = \"roll-out\" pre-formatted line ", lines[18]);
    EXPECT_EQ("---------------", lines[34]);
    EXPECT_EQ("  -1 = null    ", lines[35]);
    // The row between codes -1 and 1 is left blank.
    EXPECT_EQ("", lines[36]);
    EXPECT_EQ("   1 = blank   ", lines[37]);
    EXPECT_EQ("1037 = tagged Graph Definition", lines.back());
}

} // namespace
} // namespace vpg
