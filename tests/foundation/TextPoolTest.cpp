#include "foundation/TextPool.h"
#include "foundation/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// A text is kept as it was given, up to its first NUL, and an empty one
// never reads as NULL.
TEST(TextPoolTest, KeepsTheTextUpToItsFirstNul) {
    const struct {
        const char* text;
        int count;
        const char* kept;
    } cases[] = {
        {nullptr, 3, ""},
        {"", 0, ""},
        {"Heading", 7, "Heading"},
        {"Heading", 4, "Head"},
        {"Hea\0ding", 7, "Hea"},
        {"\0x", 2, ""},
        {"abc", 0, ""},
        {"abc", -5, ""},
    };
    TextPool pool;
    for (const auto& c : cases) {
        const PooledText text = pool.Keep(c.text, c.count);
        EXPECT_STREQ(text.GetText(), c.kept) << c.count;
        EXPECT_EQ(text.GetLength(), static_cast<int>(std::string(c.kept).size())) << c.kept;
    }
    EXPECT_STREQ(PooledText().GetText(), "");
    EXPECT_STREQ(pool.Keep(String("3.2 Results")).GetText(), "3.2 Results");
}

// Texts of every size, many more than one block holds, each read back
// intact after all were kept; a copy reads the same bytes.
TEST(TextPoolTest, ManyTextsShortAndLongStayIntact) {
    TextPool pool;
    std::vector<std::string> texts;
    std::vector<PooledText> kept;
    for (int i = 0; i < 20000; ++i) {
        const int length = i % 97 == 0 ? 9000 + i : 1 + i % 40;
        texts.push_back(
            std::string(static_cast<std::size_t>(length), static_cast<char>('a' + i % 26)) +
            std::to_string(i));
        kept.push_back(pool.Keep(texts.back().c_str(), static_cast<int>(texts.back().size())));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(kept[i].GetLength(), static_cast<int>(texts[i].size())) << i;
        ASSERT_EQ(std::string(kept[i].GetText()), texts[i]) << i;
    }
    const PooledText copy = kept[5];
    EXPECT_EQ(copy.GetText(), kept[5].GetText());
}

TEST(TextPoolTest, AClearedPoolKeepsNewTexts) {
    TextPool pool;
    pool.Keep("first", 5);
    pool.Clear();
    const PooledText text = pool.Keep("second", 6);
    EXPECT_STREQ(text.GetText(), "second");
}

} // namespace
} // namespace vpg
