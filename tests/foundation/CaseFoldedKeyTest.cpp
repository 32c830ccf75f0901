/*
 * Checks that CaseFoldedKey lowers the letters A to Z and leaves other bytes alone, such as a lone
 * \xC9 and the UTF-8 bytes of curly quotation marks.
 */
#include "foundation/CaseFoldedKey.h"
#include "foundation/String.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(CaseFoldedKeyTest, OnlyAsciiLettersLoseTheirCase) {
    const struct {
        std::string text;
        std::string key;
    } cases[] = {
        {"PAGE_MARKER", "page_marker"},
        {"Folio 12", "folio 12"},
        {"", ""},
        {"\xC9t\xC9 \xE2\x80\x9CQ\xE2\x80\x9D", "\xC9t\xC9 \xE2\x80\x9Cq\xE2\x80\x9D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaseFoldedKey(String(c.text.c_str())), c.key) << c.text;
    }
}

} // namespace
} // namespace vpg
