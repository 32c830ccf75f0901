/*
 * Checks one table of texts against both forms of the code test, plain and strict.
 */
#include "engine/lines/LooksLikeCode.h"
#include "engine/lines/SourceLine.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// In these rows the strict form accepts whatever the plain form accepts, and more: "break;" and
// "std::string" count only there. A semicolon that ends an entity is no statement end, so "a = b
// &lt;" fails both. Case can matter, as "if (a)" is plain code but "IF (A)" is not, although "IF x
// THEN" is.
TEST(LooksLikeCodeTest, PlainAndStrictForms) {
    struct Case {
        const char* text;
        int plain;
        int strict;
    } cases[] = {
        {"  i++;", 1, 1},
        {"x = y + 1;", 1, 1},
        {"a = b &lt;", 0, 0},
        {"total = count &amp;", 0, 0},
        {"IF (A)", 0, 1},
        {"if (a)", 1, 1},
        {"#if", 0, 0},
        {"#define MAX 10", 1, 1},
        {"#include <stdio.h>", 1, 1},
        {"# while (x)", 1, 1},
        {"end", 1, 1},
        {"This is the end", 0, 0},
        {"a === b", 0, 0},
        {"if a == b", 1, 1},
        {"", 0, 0},
        {"   \t ", 0, 0},
        {"int main() {", 1, 1},
        {"}", 1, 1},
        {"  case 3:", 1, 1},
        {"Note: the case of", 0, 0},
        {"IF x THEN", 1, 1},
        {"CASE colour OF", 1, 1},
        {"until done or", 1, 1},
        {"else /* nothing */", 1, 1},
        {"procedure Draw(x)", 1, 1},
        {"call Draw(x)", 0, 1},
        {"return;", 1, 1},
        {"break;", 0, 1},
        {"class Foo;", 0, 1},
        {"see http://example.com/page", 0, 0},
        {"// a comment", 1, 1},
        {"x /* note */", 1, 1},
        {"public int Size", 0, 1},
        {"p-&gt;next", 0, 1},
        {"char *name", 0, 1},
        {"a &amp;&amp; b", 0, 1},
        {"if x != y", 0, 1},
        {"std::string", 0, 1},
        {"An ordinary sentence.", 0, 0},
        // Keywords are whole words in any case; tabs part and trim them.
        {"\tREPEAT\t", 1, 1},
        {"repeats", 0, 0},
        {"if\tthen", 1, 1},
        {"iff x then", 0, 0},
        {"if x thence", 0, 0},
        {"End */", 1, 1},
        {"procedures Draw(x)", 0, 1},
    };
    // One scratch line serves all calls, so the rows also show that nothing left from an earlier
    // text affects the next answer.
    SourceLine scratch;
    for (const Case& c : cases) {
        String text(c.text);
        EXPECT_EQ(LooksLikeCode(scratch, text, 0), c.plain) << c.text;
        EXPECT_EQ(LooksLikeCode(scratch, text, 1), c.strict) << "strict: " << c.text;
    }
}

} // namespace
} // namespace vpg
