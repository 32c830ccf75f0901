#include "tests/engine/context/ConversionFixture.h"

namespace vpg {
namespace {

// A phrase opened on one line and closed on the next is found by the line
// analysis of the output pass; the statements then show it without its
// markers (the PDF shows no markers).
class EmphasisAcrossLinesTest : public ConversionFixture {
protected:
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& statement : converter.statements) {
            if (statement.lineNumber >= 3 && statement.lineNumber <= 5) {
                texts.push_back(statement.text);
            }
        }
        return texts;
    }

    static constexpr const char* kDocument = "Emphasis across lines\n"
                                             "\n"
                                             "This paragraph holds *a bold phrase\n"
                                             "that spans* two lines and _an italic\n"
                                             "phrase_ too.\n";
};

TEST_F(EmphasisAcrossLinesTest, BothLinesOfAPhraseLoseTheirMarkers) {
    ASSERT_EQ(Convert(folder.Write("phrases.txt", kDocument)), 1);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"This paragraph holds a bold phrase",
                                        "that spans two lines and an italic", "phrase too."}));
}

TEST_F(EmphasisAcrossLinesTest, WithoutTheEmphasisSearchTheMarkersStay) {
    filePolicies.lookForThisAndThatEmphasis.SetValue(0);
    filePolicies.lookForThisAndThatEmphasis.SetSetFlag(1);
    ASSERT_EQ(Convert(folder.Write("phrases.txt", kDocument)), 1);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"This paragraph holds *a bold phrase",
                                        "that spans* two lines and _an italic", "phrase_ too."}));
}

} // namespace
} // namespace vpg
