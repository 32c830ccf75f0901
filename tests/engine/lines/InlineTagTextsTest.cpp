#include "engine/lines/InlineTagTexts.h"
#include "engine/lines/GapText.h"
#include "engine/lines/SourceLine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vpg {
namespace {

// Random texts over a few characters, so that delimiters, tags and their
// pieces meet at every kind of place (also across the edits).
std::string RandomText(std::mt19937& random, int length, const char* alphabet) {
    const std::string letters(alphabet);
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += letters[pick(random)];
    }
    return text;
}

// A tag to replace: mostly a piece of the text that starts with the start
// delimiter (it may occur earlier too), sometimes a piece that does not,
// sometimes one that is not there at all.
std::string PickTag(std::mt19937& random, const std::string& text, const std::string& start) {
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> size(1, 5);
    const int k = kind(random);
    if (k == 0 || text.empty()) {
        return start + RandomText(random, size(random), "ab<>");
    }
    std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
    std::size_t from = at(random);
    if (k > 1) {
        const std::size_t found = text.find(start, from);
        from = found != std::string::npos ? found : text.find(start);
        if (from == std::string::npos) {
            return start + "zz";
        }
    }
    return text.substr(from, start.size() + static_cast<std::size_t>(size(random)));
}

// The held texts answer as replacing each tag's first occurrence in the
// line's texts one after another would.
TEST(InlineTagTextsTest, ReplacementsMatchReplacingInTheStrings) {
    std::mt19937 random(17);
    const char* starts[] = {"<", "<<", "<a", "aa"};
    const char* expansions[] = {" ", "", "<", "<<x", "a", "  ", "<a<a"};
    std::uniform_int_distribution<int> pickExpansion(0, 6);
    std::uniform_int_distribution<int> pickStep(0, 9);
    for (int round = 0; round < 400; ++round) {
        const std::string start = starts[round % 4];
        const std::string text = RandomText(random, 40 + round % 60, "ab<> ");
        SourceLine line;
        line.SetText(text.c_str());
        line.AnalysisText.Assign((text + "a<").c_str());
        line.OutputText.Assign(("<" + text).c_str());
        String expected[3] = {line.OutputText, line.AnalysisText, String(text.c_str())};
        InlineTagTexts texts(line, String(start.c_str()));
        for (int step = 0; step < 30; ++step) {
            const String tag(PickTag(random, expected[2].GetText(), start).c_str());
            const String expansion(expansions[pickExpansion(random)]);
            const int kind = pickStep(random);
            if (kind == 0) {
                texts.ReplaceInText(tag, expansion);
                expected[2].Replace(0, tag.GetText(), expansion.GetText(), 1, 1, nullptr, nullptr);
            } else {
                texts.ReplaceTag(tag, expansion);
                for (String& each : expected) {
                    each.Replace(0, tag.GetText(), expansion.GetText(), 1, 1, nullptr, nullptr);
                }
            }
            ASSERT_EQ(expected[1].GetLength(), texts.GetAnalysisLength()) << round << " " << step;
            if (kind == 1) {
                texts.Store(); // something else may change the line meanwhile
                line.Append("<");
                expected[2].Append("<");
                texts.Load();
            }
        }
        texts.Store();
        EXPECT_STREQ(expected[0].GetText(), line.OutputText.GetText()) << round;
        EXPECT_STREQ(expected[1].GetText(), line.AnalysisText.GetText()) << round;
        EXPECT_STREQ(expected[2].GetText(), line.GetText()) << round;
    }
}

// A long line of many tags is held once: the gap texts stand for its texts
// while they are held, and the texts come back in buffers of their size,
// not in those that the removed tags left half empty. A line stored and
// loaded again for each of many tags that use it keeps the buffers it has.
TEST(InlineTagTextsTest, ALongLineIsHeldOnceAndStoredInItsSize) {
    std::string text;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        text += "word[[X]] ";
        expected += "word ";
    }
    SourceLine line;
    line.SetText(text.c_str());
    line.AnalysisText.Assign(text.c_str());
    line.OutputText.Assign(text.c_str());
    InlineTagTexts texts(line, String("[["));
    EXPECT_LT(line.GetCapacity() + line.OutputText.Get().GetCapacity() +
                  line.AnalysisText.Get().GetCapacity(),
              4096);
    for (int i = 0; i < 20000; ++i) {
        texts.ReplaceTag(String("[[X]]"), String(""));
    }
    texts.Store();
    for (const String* stored :
         {static_cast<const String*>(&line), &line.OutputText.Get(), &line.AnalysisText.Get()}) {
        EXPECT_EQ(std::string(stored->GetText()), expected);
        EXPECT_LT(stored->GetCapacity(), stored->GetLength() + 1024);
    }
    const int capacity = line.GetCapacity();
    texts.Load();
    EXPECT_EQ(line.GetCapacity(), capacity);
    EXPECT_EQ(std::string(line.GetText()), expected);
}

TEST(GapTextTest, EditsAndSearchesSeeTheWholeText) {
    GapText text;
    text.Load(std::string_view("a\0b<x>c<x>", 10));
    EXPECT_EQ(3, text.Find(0, "<x>"));
    EXPECT_EQ(7, text.Find(4, "<x>"));
    text.Replace(3, 3, "LONGER TEXT");
    EXPECT_EQ(-1, text.Find(0, "b<"));
    EXPECT_EQ(2, text.Find(0, "bLONGER"));
    text.Replace(0, 1, "");
    EXPECT_EQ(1, text.Find(0, "bL")); // the NUL is a character of the text
    EXPECT_EQ(std::string("\0bLONGER TEXTc<x>", 17), std::string(text.Part(0, text.GetLength())));
    EXPECT_EQ(-1, text.Find(text.GetLength() + 1, "c"));
    String stored;
    text.Store(stored);
    EXPECT_EQ(17, stored.GetLength());
}

// A tag that expands to nothing comes as an empty view, which may point at
// no characters at all; the text may be empty too.
TEST(GapTextTest, AnEmptyReplacementRemovesTheCharacters) {
    GapText text;
    text.Load("a<x>b");
    text.Replace(1, 3, std::string_view());
    EXPECT_EQ("ab", std::string(text.Part(0, text.GetLength())));
    GapText empty;
    empty.Load(std::string_view());
    empty.Replace(0, 0, std::string_view());
    EXPECT_EQ(0, empty.GetLength());
    String stored("old");
    empty.Store(stored);
    EXPECT_EQ(0, stored.GetLength());
}

} // namespace
} // namespace vpg
