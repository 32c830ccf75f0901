#include "foundation/EntityConversion.h"

#include "foundation/EntityTable.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

class EntityConversionTest : public ::testing::Test {
protected:
    EntityTable table_;
};

TEST_F(EntityConversionTest, EntityNameForCode) {
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {233, "&eacute;"}, {20000, "&#20000;"}, {8482, "&trade;"}, {65, "&#65;"}, {-3, "&#-3;"}};
    for (const auto& c : cases) {
        String out("old");
        EXPECT_EQ(EntityNameForCode(table_, c.code, out), 1);
        EXPECT_STREQ(out.GetText(), c.name) << c.code;
    }
}

TEST_F(EntityConversionTest, NumericReferences) {
    const struct {
        const char* text;
        int result;
        int code;
    } cases[] = {
        {"&#233;", 1, 233}, {"&#65;", 1, 65},    {"&#1;", 1, 1},    {"&#8364;", 1, 8364},
        {"&#0;", 0, -1},    {"&#-5;", 0, -1},    {"&#x41;", 0, -1}, {"&#;", 0, -1},
        {"&#abc;", 0, -1},  {"&eacute;", 0, -1}, {"", 0, -1},       {"&#99999999999;", 0, -1},
    };
    for (const auto& c : cases) {
        int code = 77;
        EXPECT_EQ(ParseNumericEntity(String(c.text), &code), c.result) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
}

TEST_F(EntityConversionTest, EntityCodeFromName) {
    const struct {
        const char* text;
        int result;
        int code;
    } cases[] = {{"&eacute;", 1, 233}, {"&#233;", 1, 233}, {"&AMP;", 1, 38},
                 {"&Amp;", 0, -1},     {"&bogus;", 0, -1}, {"&#0;", 0, -1}};
    for (const auto& c : cases) {
        int code = 77;
        EXPECT_EQ(EntityCodeFromName(table_, String(c.text), &code), c.result) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
}

TEST_F(EntityConversionTest, DecodeEntityAtGivesTheCodeAndItsUtf8Bytes) {
    const struct {
        const char* text;
        int result, code, byte1, byte2, byte3;
    } cases[] = {
        {"&#65;", 1, 65, 'A', 0, 0},
        {"&lt;", 1, 60, '<', 0, 0},
        {"&eacute;", 1, 233, 0xC3, 0xA9, 0},
        {"&#147;", 1, 8220, 0xE2, 0x80, 0x9C}, // Windows-1252 left double quotation mark
        {"&#128;", 1, 8364, 0xE2, 0x82, 0xAC},
        {"&#153;", 1, 8482, 0xE2, 0x84, 0xA2},
        {"&#129;", 1, 129, 0xC2, 0x81, 0}, // unassigned in Windows-1252: kept
        {"&#2047;", 1, 2047, 0xDF, 0xBF, 0},
        {"&#2048;", 1, 2048, 0xE0, 0xA0, 0x80},
        {"&#65535;", 1, 65535, 0xEF, 0xBF, 0xBF},
        {"&#65536;", 0, -1, 0, 0, 0},
        {"&#55296;", 0, -1, 0, 0, 0}, // a lone surrogate is no character
        {"&#0;", 0, -1, 0, 0, 0},
        {"&#-1;", 0, -1, 0, 0, 0},
        {"&nosuch;", 0, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int code = 77, byte1 = 77, byte2 = 77, byte3 = 77;
        EXPECT_EQ(DecodeEntityAt(table_, String(c.text), &code, &byte1, &byte2, &byte3), c.result)
            << c.text;
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(byte1, c.byte1) << c.text;
        EXPECT_EQ(byte2, c.byte2) << c.text;
        EXPECT_EQ(byte3, c.byte3) << c.text;
    }
}

} // namespace
} // namespace vpg
