/*
 * Checks how String writes and reads integers and real numbers, mostly with tables of inputs and
 * expected results run through one loop. Before a parse the output holds 99, so the table also
 * shows that a failed parse stores -1. Real numbers are compared with std::to_chars over a large
 * set of values as well, and the last test repeats a write and a read under a locale with a
 * decimal comma.
 */
#include "foundation/String.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Letter styles have no zero digit: "z" is 26, "aa" is 27 and "yz" is 25 x 26 + 26 = 676. Zero and
// negative values write nothing in letter and Roman styles, yet the call returns 1 and still adds
// the trailing blank. Styles 'x' and 'O' write plain decimal.
TEST(StringNumbersTest, AppendNumber) {
    struct Case {
        char style;
        int value;
        int trailingBlank;
        const char* expected;
    } cases[] = {
        {'a', 1, 0, "a"},      {'a', 26, 0, "z"},
        {'a', 27, 0, "aa"},    {'a', 52, 0, "az"},
        {'a', 676, 0, "yz"},   {'a', 702, 0, "zz"},
        {'a', 703, 0, "aaa"},  {'a', 18278, 0, "zzz"},
        {'A', 28, 0, "AB"},    {'a', 0, 1, " "},
        {'a', -5, 0, ""},      {'I', 1994, 0, "MCMXCIV"},
        {'I', 4012, 0, "XII"}, {'i', 3999, 0, "mmmcmxcix"},
        {'i', 40, 1, "xl "},   {'i', 0, 0, ""},
        {'i', -3, 1, " "},     {'1', -2147483647 - 1, 0, "-2147483648"},
        {'1', 0, 1, "0 "},     {'x', 42, 0, "42"},
        {'O', 8, 0, "8"},
    };
    for (const Case& c : cases) {
        String s("<");
        EXPECT_EQ(s.AppendNumber(c.style, c.value, c.trailingBlank), 1);
        EXPECT_EQ(std::string(s.GetText()), std::string("<") + c.expected)
            << c.style << " " << c.value;
    }
}

// Characters around the number that are neither letters nor digits are skipped, but inside it they
// make the parse fail, as in "1 2". Octal 17777777777 is 2^31 - 1 and passes; 20000000000 is one
// more and fails. The \xE9 literal is split because the hex escape would take the 3 as another
// digit.
TEST(StringNumbersTest, ParseNumber) {
    struct Case {
        const char* text;
        char style;
        int result;
        int value;
    } cases[] = {
        {"(12)", '1', 1, 12},
        {"-7", '1', 1, -7},
        {"+7", '1', 1, 7},
        {"12a", '1', 0, -1},
        {"a12", '1', 0, -1},
        {"1 2", '1', 0, -1},
        {"12.", '1', 1, 12},
        {" 12 ", '1', 1, 12},
        {"\xE9"
         "3\xE9",
         '1', 1, 3},
        {"1-2", '1', 0, -1},
        {"-", '1', 0, -1},
        {"", '1', 0, -1},
        {"2147483647", '1', 1, 2147483647},
        {"-2147483648", '1', 1, -2147483647 - 1},
        {"2147483648", '1', 0, -1},
        {"99999999999999999999", '1', 0, -1},
        {"17", 'O', 1, 15},
        {"18", 'O', 0, -1},
        {"-17", 'O', 1, -15},
        {"17777777777", 'O', 1, 2147483647},
        {"20000000000", 'O', 0, -1},
        {"lxxxix", 'i', 1, 89},
        {"xlix", 'i', 1, 49},
        {"xc", 'i', 1, 10},
        {"iv.", 'i', 1, 4},
        {"XIV", 'I', 1, 14},
        {"", 'i', 1, 0},
        {"c", 'a', 1, 3},
        {"(B)", 'A', 1, 2},
        {"12", 'a', 0, -1},
        {"12", 'z', 0, -1},
    };
    for (const Case& c : cases) {
        String s(c.text);
        int value = 99;
        EXPECT_EQ(s.ParseNumber(c.style, &value), c.result) << c.text << " " << c.style;
        EXPECT_EQ(value, c.value) << c.text << " " << c.style;
    }
    EXPECT_EQ(String("1").ParseNumber('1', nullptr), 0);
}

// A point may stand at either end of the digits, but not alone. "-1-" and a failed parse both
// store -1, so only the return value tells them apart.
TEST(StringNumbersTest, ParseReal) {
    struct Case {
        const char* text;
        int result;
        double value;
    } cases[] = {
        {"-.5", 1, -0.5},      {"1.5.3", 0, -1}, {"x1.5", 0, -1}, {"(2.25)", 1, 2.25},
        {"1.5x", 0, -1},       {"3", 1, 3},      {"+4.", 1, 4},   {".", 0, -1},
        {"", 0, -1},           {"1 .5", 0, -1},  {"-1-", 1, -1},  {"12,5", 0, -1},
        {" 0.125 ", 1, 0.125},
    };
    for (const Case& c : cases) {
        String s(c.text);
        double value = 99;
        EXPECT_EQ(s.ParseReal(&value), c.result) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(StringNumbersTest, AppendReal) {
    struct Case {
        double value;
        int trailingBlank;
        const char* expected;
    } cases[] = {
        {1.5, 0, "1.500"},
        {-0.25, 1, "-0.250 "},
        {0, 0, "0.000"},
        {123456.7891, 0, "123456.789"},
        {1e20, 0, "100000000000000000000.000"},
        {2.0005, 0, "2.001"},
        {-1e300, 0, nullptr},
    };
    for (const Case& c : cases) {
        String s;
        EXPECT_EQ(s.AppendReal(c.value, c.trailingBlank), 1);
        if (c.expected != nullptr) {
            EXPECT_STREQ(s.GetText(), c.expected) << c.value;
        } else {
            // Sign, 301 integer digits, then the point and three decimals: 306 characters.
            EXPECT_EQ(s.GetLength(), 1 + 301 + 4) << "a huge value is written whole";
        }
    }
}

// The general fixed-point writer, which AppendReal must match byte for byte.
std::string ReferenceReal(double value) {
    char formatted[400];
    auto result = std::to_chars(formatted, formatted + sizeof formatted, value,
                                std::chars_format::fixed, 3);
    // to_chars writes no terminating NUL, so the end of the text comes from result.ptr.
    return std::string(formatted, result.ptr);
}

TEST(StringNumbersTest, AppendRealMatchesTheGeneralWriter) {
    // Tiny negative values must keep their sign after rounding to zero, and 999999999.9996 must
    // carry through nine digits to 1000000000.000.
    std::vector<double> values = {0.0, -0.0, 1e-300, -1e-300, 4.9e-324, 0.0005, -0.0005,
                                  0.0004999999, 0.00050000001, 2.0005, 0.9995, 0.99949999,
                                  999.9995, 999999999.0, 999999999.9994, 999999999.9996,
                                  1e9, -1e9, 1e9 - 0.5, 1234567.8915, 1e15, 1e20,
                                  std::nextafter(1e9, 0.0), std::nextafter(1.0, 0.0),
                                  std::nextafter(0.0625, 0.0), std::nextafter(0.0625, 1.0)};
    // Exact ties between two thousandths are multiples of 1/16.
    for (int sixteenths = -4000; sixteenths <= 4000; ++sixteenths) {
        values.push_back(sixteenths / 16.0);
    }
    // Halves of a thousandth and their neighbours, up to a million.
    for (int step = -20000; step <= 20000; ++step) {
        for (double scale : {1.0, 7.0, 1e3, 5e4}) {
            // The factor 2 * step + 1 is odd, so half is never zero and 2 * half lies beyond it on
            // the same side. The two nextafter calls therefore reach the neighbour on either side
            // of the tie.
            double half = (2 * step + 1) * 0.0005 * scale;
            values.push_back(half);
            values.push_back(std::nextafter(half, 0.0));
            values.push_back(std::nextafter(half, 2 * half));
            values.push_back(step * 0.001 * scale);
            values.push_back(std::nextafter(step * 1.0 * scale, 0.0));
        }
    }
    // Spread over every magnitude the fast writer takes, and a little past it.
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> exponent(-12.0, 10.5);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (int i = 0; i < 200000; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    for (double value : values) {
        String s;
        s.AppendReal(value, 0);
        ASSERT_EQ(std::string(s.GetText()), ReferenceReal(value)) << std::hexfloat << value;
    }
}

TEST(StringNumbersTest, NumbersIgnoreTheLocale) {
    // A locale with a decimal comma must change nothing.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the storage behind the returned pointer, so the name is
    // copied first.
    std::string saved = old ? old : "C";
    // The second locale is tried only when the first fails. A failed call changes nothing, so the
    // skip has nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    String s;
    s.AppendReal(2.5, 0);
    double value = 0;
    EXPECT_EQ(String("3.75").ParseReal(&value), 1);
    // The EXPECT above does not leave the function when it fails, so the old locale is put back
    // either way.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_STREQ(s.GetText(), "2.500");
    EXPECT_DOUBLE_EQ(value, 3.75);
}

} // namespace
} // namespace vpg
