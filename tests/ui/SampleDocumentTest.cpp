#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/DocumentReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vpg {
namespace {

// The sample text that tools/demo converts shows each structure it names:
// numbered headings in the outline, a bulleted list, a table and a diagram
// set as fixed-pitch blocks, and every word of the text.
TEST(SampleDocumentTest, TheDemoShowsTheStructuresItNames) {
    TemporaryFolder folder;
    folder.Write("sample.txt", ReadFile(std::string(VPG_SOURCE_DIR) + "/samples/sample.txt"));
    const std::string path = folder.GetPath().string();
    ASSERT_EQ(std::system(("cd '" + path +
                           "' && '" VPG_BINARY_DIR
                           "/vpgcons' /OVERWRITE /LIST sample.txt >/dev/null 2>&1 && "
                           "qpdf --check sample.pdf >/dev/null 2>&1")
                              .c_str()),
              0);
    const std::string pdf = path + "/sample.pdf";
    EXPECT_EQ(PdfOutline(pdf), (std::vector<std::string>{"1. Introduction", "2. What it recognises",
                                                         "  2.1 A small table",
                                                         "  2.2 A small diagram", "3. Summary"}));
    int bullets = 0;
    int fixedPitch = 0;
    for (const ListedLine& line : ReadListing(path + "/sample.lis")) {
        bullets += line.type == 210;
        fixedPitch += line.mark == '+' && line.text.compare(0, 3, "   ") == 0;
    }
    EXPECT_EQ(bullets, 4);
    EXPECT_EQ(fixedPitch, 7); // the table and the diagram
    const std::string text = PdfText(pdf, false);
    for (const std::string& word : WordsOf(ReadFile(path + "/sample.txt"))) {
        EXPECT_NE(text.find(word), std::string::npos) << word;
    }
}

} // namespace
} // namespace vpg
