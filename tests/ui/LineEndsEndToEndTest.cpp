#include "tests/foundation/CpuStopwatch.h"
#include "tests/ui/ConsoleConversion.h"

#include <cstdlib>
#include <string>

namespace vpg {
namespace {

// Texts whose lines end with a CR alone (old Macintosh files) and texts
// without any line end, as a user converts them.
class LineEndsEndToEndTest : public ConsoleConversion {
protected:
    // Converts the file in the test's folder with the console program alone.
    bool ConvertOnly(const std::string& name) const {
        const std::string command = "cd '" + folder.GetPath().string() +
                                    "' && '" VPG_BINARY_DIR "/vpgcons' /OVERWRITE '" + name +
                                    "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }
};

// Prose of about the given size: sentences of ten words, each followed by
// the line end.
std::string Prose(int bytes, const std::string& lineEnd) {
    std::string text;
    for (int sentence = 0; static_cast<int>(text.size()) < bytes; ++sentence) {
        for (int word = 0; word < 10; ++word) {
            text += "word" + std::to_string((sentence * 10 + word) % 997) + " ";
        }
        text += "end" + lineEnd;
    }
    return text;
}

std::string WithLineEnds(const std::string& text, const std::string& lineEnd) {
    std::string out;
    for (char c : text) {
        out += c == '\n' ? lineEnd : std::string(1, c);
    }
    return out;
}

TEST_F(LineEndsEndToEndTest, CarriageReturnLinesConvertAsLineFeedLines) {
    const std::string document = "A Guide to Harbours\n"
                                 "\n"
                                 "1 Introduction\n"
                                 "\n"
                                 "Harbours shelter ships from the open sea. This guide\n"
                                 "describes the harbours of the coast.\n"
                                 "\n"
                                 "   * a bullet point\n"
                                 "   * another bullet point\n"
                                 "\n"
                                 "2 Lights\n"
                                 "\n"
                                 "Every harbour shows a light at night.\n";
    ASSERT_TRUE(Convert(document, ""));
    const std::string fromLineFeeds = shown;
    ASSERT_TRUE(Convert(WithLineEnds(document, "\r"), ""));
    EXPECT_EQ(shown, fromLineFeeds);
}

TEST_F(LineEndsEndToEndTest, TextWithoutLineFeedsConvertsInLinearTime) {
    const struct {
        const char* name;
        const char* lineEnd;
    } cases[] = {{"carriage-returns", "\r"}, {"no-line-ends", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".txt";
        bool converted = true;
        auto convert = [&](int size) {
            folder.Write(name, Prose(size, c.lineEnd));
            converted = ConvertOnly(name) && converted;
        };
        // Copying each piece of the text from the offset of the whole text
        // made four times the text take sixteen times as long.
        const double few = LeastSeconds(5, [&] { convert(500000); });
        const double many = LeastSeconds(5, [&] { convert(2000000); });
        EXPECT_TRUE(converted);
        EXPECT_LT(many, 8 * few) << few << " s for 500,000 bytes";
    }
}

} // namespace
} // namespace vpg
