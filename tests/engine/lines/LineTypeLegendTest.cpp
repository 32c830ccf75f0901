/*
 * Pins down the names given to line type codes, the order and grouping of the legend table, and
 * the predicates that sort codes into ranges. Names are compared exactly, trailing spaces
 * included, so changed padding fails as well.
 */
#include "engine/lines/LineTypeCode.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(LineTypeLegendTest, NamesAsTheListingPrintsThem) {
    struct Case {
        int code;
        const char* name;
    } cases[] = {
        {-1, "null    "},
        {1, "blank   "},
        {2, "FF      "},
        {3, "newpara "},
        {104, "header level 4"},
        {210, "bullet character "},
        {215, "uppercase roman numeral bullet"},
        {219, "bullet blank line (with HTML comment on it) "},
        {220, "separator "},
        {250, "Mail or USENET post header line"},
        {1011, "end of pre-formatted region/table"},
        {1037, "tagged Graph Definition"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(LineTypeLegendName(c.code), nullptr) << c.code;
        EXPECT_STREQ(LineTypeLegendName(c.code), c.name) << c.code;
    }
    // Codes without a name must give null, also those in gaps between named ones: 105 lies just
    // past 104, and 1038 just past 1037.
    for (int code : {-5, -4, -3, -2, 0, 105, 115, 135, 155, 1038, 1045}) {
        EXPECT_EQ(LineTypeLegendName(code), nullptr) << code;
    }
}

TEST(LineTypeLegendTest, GroupsInListingOrder) {
    std::string groups;
    int previous = -100;
    for (int i = 0; i < kLineTypeLegendCount; ++i) {
        // Strictly greater, so a duplicate code fails as well as one out of order.
        EXPECT_GT(kLineTypeLegend[i].code, previous);
        previous = kLineTypeLegend[i].code;
        if (kLineTypeLegend[i].startsGroup) {
            groups += std::to_string(kLineTypeLegend[i].code) + " ";
        }
    }
    EXPECT_EQ(groups, "1 101 111 120 131 151 160 170 201 210 220 230 235 241 250 1001 ");
    EXPECT_EQ(kLineTypeLegendCount, 84);
}

// The ranges are not simply adjacent: 217 and 218 are bullet blanks, while 216 and 219 on either
// side belong to the bullet family.
TEST(LineTypeCodeTest, RangePredicates) {
    struct Case {
        int code;
        int numbered;
        int bulletFamily;
        int bulletBlank;
    } cases[] = {
        {101, 1, 0, 0}, {106, 1, 0, 0}, {111, 0, 0, 0}, {210, 0, 1, 0}, {216, 0, 1, 0},
        {217, 0, 0, 1}, {218, 0, 0, 1}, {219, 0, 1, 0}, {220, 0, 0, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNumberedHeadingType(c.code), c.numbered) << c.code;
        EXPECT_EQ(IsBulletFamilyType(c.code), c.bulletFamily) << c.code;
        EXPECT_EQ(IsBulletBlankType(c.code), c.bulletBlank) << c.code;
    }
}

} // namespace
} // namespace vpg
