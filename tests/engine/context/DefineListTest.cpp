/*
 * Tests how named definitions, each anchored at a line position, are searched and how a variable's
 * text is made from them. PositionScope decides whether a definition applies to a query,
 * DefineList picks the nearest matching entry before or after a position, and VariableResolver
 * turns the result into text, with defaults and page number styles, and reports names it can't
 * resolve. The fixture adds variables through Define and reads them back through Resolve. A test
 * with random lists compares the searches with a plain scan.
 */
#include "engine/context/DefineList.h"

#include "engine/context/PositionQuery.h"
#include "engine/context/Tracker.h"
#include "engine/context/VariableResolver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vpg {
namespace {

TEST(PositionScopeTest, StartsForAllPagesAtTheTopOfTheMainText) {
    PositionScope scope;
    EXPECT_EQ(scope.appliesToOdd, 1);
    EXPECT_EQ(scope.appliesToEven, 1);
    EXPECT_EQ(scope.anchor.block, 0);
    EXPECT_EQ(scope.anchor.line, 1);
}

TEST(PositionScopeTest, PageAndPositionTests) {
    const struct {
        int mode;
        int kind;
        int relation;
        LinePosition query;
        int result;
    } cases[] = {
        {0, 0, 0, LinePosition(0, 5), 1},  {1, 0, 0, LinePosition(0, 5), 0},
        {1, 1, 0, LinePosition(0, 5), 1},  {2, 1, 0, LinePosition(0, 5), 0},
        {2, 2, 0, LinePosition(0, 5), 1},  {7, 0, 0, LinePosition(0, 5), 1},
        {0, 3, 0, LinePosition(0, 5), 0},  {0, 0, 1, LinePosition(0, 9), 1},
        {0, 0, 1, LinePosition(0, 10), 0}, {0, 0, 2, LinePosition(0, 10), 1},
        {0, 0, 2, LinePosition(0, 11), 0}, {0, 0, 3, LinePosition(0, 11), 1},
        {0, 0, 3, LinePosition(0, 10), 0}, {0, 0, 4, LinePosition(0, 10), 1},
        {0, 0, 4, LinePosition(0, 9), 0},  {0, 0, 4, LinePosition(1, 20), 0},
        {0, 0, 0, LinePosition(1, 20), 1}, {0, 0, 5, LinePosition(0, 10), 0},
        {0, 0, 4, LinePosition(-1, 3), 1}, {0, 0, 1, LinePosition(0, -1), 1},
    };
    for (const auto& c : cases) {
        PositionScope scope;
        scope.Set(LinePosition(0, 10), c.mode, 0);
        EXPECT_EQ(scope.Matches(PositionQuery(c.query, c.kind, c.relation)), c.result)
            << "mode " << c.mode << " kind " << c.kind << " relation " << c.relation << " at "
            << c.query.block << "," << c.query.line;
    }
}

class DefineListTest : public ::testing::Test {
protected:
    void Define(const char* name, int line, const char* value, int scopeMode = 0) {
        const String text(value);
        list.AddEntry(VariableDefinition, String(name), LinePosition(0, line), tracker, scopeMode,
                      0, &text);
    }
    // Builds a new resolver for each call, but failures pile up in the fixture over the whole
    // test. The text is returned even when the result is 0, so a test can check what a failed
    // look-up leaves in it.
    std::string Resolve(const char* name, int line, int expectedResult = 1) {
        VariableResolver resolver(list, [this](const char* failed) { failures.push_back(failed); });
        String out;
        EXPECT_EQ(resolver.Resolve(name, LinePosition(0, line), out), expectedResult) << name;
        return out.GetText();
    }

    DefineList list;
    Tracker tracker;
    std::vector<std::string> failures;
};

TEST_F(DefineListTest, AnchorsAtThePositionOrAfterTheTrackerLine) {
    tracker.position = LinePosition(0, 41);
    EXPECT_EQ(DefineList::AnchorFor(LinePosition(0, 7), tracker).line, 7);
    EXPECT_EQ(DefineList::AnchorFor(LinePosition(0, 0), tracker).line, 42);
    EXPECT_EQ(DefineList::AnchorFor(LinePosition(-1, -1), tracker).line, 42);
    tracker.position = LinePosition(0, 1);
    EXPECT_EQ(DefineList::AnchorFor(LinePosition(-1, -1), tracker).line, 1);
    tracker.position = LinePosition(3, 1);
    const LinePosition inBlock = DefineList::AnchorFor(LinePosition(-1, -1), tracker);
    EXPECT_EQ(inBlock.block, 3);
    EXPECT_EQ(inBlock.line, 2);
}

TEST_F(DefineListTest, NearestDefinitionBeforeElseAfter) {
    Define("COLOUR", 10, "red");
    Define("colour", 50, "blue");
    EXPECT_EQ(Resolve("Colour", 30), "red");
    EXPECT_EQ(Resolve("COLOUR", 5), "red");
    EXPECT_EQ(Resolve("COLOUR", 50), "blue");
    EXPECT_EQ(Resolve("COLOUR", 80), "blue");
    EXPECT_TRUE(failures.empty());
}

TEST_F(DefineListTest, LaterDefinitionAtTheSameLineWins) {
    Define("X", 10, "first");
    Define("X", 10, "second");
    EXPECT_EQ(Resolve("X", 10), "second");
    EXPECT_EQ(Resolve("X", 3), "second");
}

TEST_F(DefineListTest, ExclusiveLookUpsSkipTheQueryLine) {
    Define("X", 10, "ten");
    int index = -1;
    EXPECT_EQ(
        list.FindNearestBefore(VariableDefinition, String("X"), LinePosition(0, 10), 0, index, 0),
        0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(
        list.FindNearestAfter(VariableDefinition, String("X"), LinePosition(0, 10), 0, index, 0),
        0);
    EXPECT_EQ(
        list.FindNearestAfter(VariableDefinition, String("X"), LinePosition(0, 9), 0, index, 0), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(
        list.FindNearestBefore(BlockDefinition, String("X"), LinePosition(0, 20), 0, index, 1), 0);
    EXPECT_EQ(
        list.FindNearestBefore(VariableDefinition, String("XY"), LinePosition(0, 20), 0, index, 1),
        0);
}

TEST_F(DefineListTest, OddPageVariableIsNotResolved) {
    Define("X", 10, "odd", 1);
    EXPECT_EQ(Resolve("X", 20, 0), "X");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "X");
}

// The list is empty, so these values are built in, and using them is not reported as a failure.
TEST_F(DefineListTest, FolioDefaults) {
    EXPECT_EQ(Resolve("FOLIO_TEMPLATE", 5), "[folio]");
    EXPECT_EQ(Resolve("folio_format_code", 5), "0");
    EXPECT_EQ(Resolve("FOLIO_HEADER_TEMPLATE", 5), "[folio]");
    EXPECT_EQ(Resolve("FOLIO_HEADER_FORMAT_CODE", 5), "0");
    EXPECT_TRUE(failures.empty());
}

// The header shows the page after the footer's, 7 + 1 = 8, and without a template or code of its
// own it uses those defined for the folio. Both spellings of the placeholder are replaced.
TEST_F(DefineListTest, PageNumberTextsInRomanStyle) {
    Define("PAGE_NUMBER", 1, "7");
    Define("FOLIO_TEMPLATE", 1, "- [FOLIO] of [folio] -");
    Define("FOLIO_FORMAT_CODE", 1, "2");
    EXPECT_EQ(Resolve("FOLIO_FOOTER_PAGE_NUMBER", 5), "- VII of VII -");
    EXPECT_EQ(Resolve("FOLIO_HEADER_PAGE_NUMBER", 5), "- VIII of VIII -");
    EXPECT_TRUE(failures.empty());
}

TEST_F(DefineListTest, PageNumberStyles) {
    // For page 4, codes 1 and 2 give Roman numerals and 3 and 4 the fourth letter, in lower and
    // upper case. Code 0 and the unknown code 9 both give plain digits.
    const struct {
        const char* code;
        const char* footer;
    } cases[] = {{"1", "iv"}, {"2", "IV"}, {"3", "d"}, {"4", "D"}, {"0", "4"}, {"9", "4"}};
    for (const auto& c : cases) {
        list.Clear();
        Define("PAGE_NUMBER", 1, "4");
        Define("FOLIO_FORMAT_CODE", 1, c.code);
        EXPECT_EQ(Resolve("FOLIO_FOOTER_PAGE_NUMBER", 5), c.footer) << c.code;
    }
}

TEST_F(DefineListTest, BlankPageNumberGivesAnEmptyText) {
    Define("PAGE_NUMBER", 1, "BLANK");
    EXPECT_EQ(Resolve("FOLIO_FOOTER_PAGE_NUMBER", 5), "");
    EXPECT_EQ(Resolve("FOLIO_HEADER_PAGE_NUMBER", 5), "");
    EXPECT_TRUE(failures.empty());
}

// Only the footer treats 0 as no number; the header still adds one and shows 1.
TEST_F(DefineListTest, ZeroPageNumberGivesAnEmptyFooter) {
    Define("PAGE_NUMBER", 1, "0");
    EXPECT_EQ(Resolve("FOLIO_FOOTER_PAGE_NUMBER", 5), "");
    EXPECT_EQ(Resolve("FOLIO_HEADER_PAGE_NUMBER", 5), "1");
}

TEST_F(DefineListTest, BadFormatCodeFailsThePageNumber) {
    Define("PAGE_NUMBER", 1, "3");
    Define("FOLIO_FORMAT_CODE", 1, "roman");
    EXPECT_EQ(Resolve("FOLIO_FOOTER_PAGE_NUMBER", 5, 0), "FOLIO_FOOTER_PAGE_NUMBER");
    ASSERT_EQ(failures.size(), 1u);
}

// The inner look-up fails first and is reported first, then the name that depended on it.
TEST_F(DefineListTest, MissingPageNumberReportsBothNames) {
    EXPECT_EQ(Resolve("FOLIO_FOOTER_PAGE_NUMBER", 5, 0), "FOLIO_FOOTER_PAGE_NUMBER");
    EXPECT_EQ(failures, (std::vector<std::string>{"PAGE_NUMBER", "FOLIO_FOOTER_PAGE_NUMBER"}));
}

TEST_F(DefineListTest, UnknownNameYieldsItself) {
    EXPECT_EQ(Resolve("NOWHERE", 5, 0), "NOWHERE");
    EXPECT_EQ(failures, std::vector<std::string>{"NOWHERE"});
}

// The length must be compared along with the bytes, since reading the result as a C string would
// stop after "a".
TEST_F(DefineListTest, AValueHoldingANulResolvesWhole) {
    String value;
    value.AssignBytes("a\0b", 3);
    list.AddEntry(VariableDefinition, String("V"), LinePosition(0, 1), tracker, 0, 0, &value);
    VariableResolver resolver(list, nullptr);
    String out;
    ASSERT_EQ(resolver.Resolve("V", LinePosition(0, 5), out), 1);
    EXPECT_EQ(std::string(out.GetText(), out.GetLength()), std::string("a\0b", 3));
}

// Only the last entry can take lines. Once the variable follows the block, "three" is refused
// rather than added to the earlier FOOTER, whose body stays at two lines.
TEST_F(DefineListTest, BodyLinesGoToTheLastBlockOrFragment) {
    EXPECT_EQ(list.AppendLine(String("line")), 0);
    list.AddEntry(BlockDefinition, String("FOOTER"), LinePosition(0, 3), tracker, 0, 0, nullptr);
    EXPECT_EQ(list.AppendLine(String("one")), 1);
    EXPECT_EQ(list.AppendLine(String("two")), 1);
    EXPECT_EQ(list.pGetEntry(0)->body.size(), 2u);
    Define("V", 4, "value");
    EXPECT_EQ(list.AppendLine(String("three")), 0);
    EXPECT_EQ(list.pGetEntry(0)->body.size(), 2u);
}

// The fragment is given the same value but stores an empty one. An index past either end yields
// nullptr.
TEST_F(DefineListTest, OnlyVariablesKeepTheirValue) {
    const String value("kept");
    list.AddEntry(FragmentDefinition, String("F"), LinePosition(0, 3), tracker, 0, 0, &value);
    list.AddEntry(VariableDefinition, String("V"), LinePosition(0, 4), tracker, 0, 5, &value);
    EXPECT_EQ(list.pGetEntry(0)->value, "");
    EXPECT_EQ(list.pGetEntry(1)->value, "kept");
    EXPECT_EQ(list.pGetEntry(1)->scope.value, 5);
    EXPECT_EQ(list.pGetEntry(2), nullptr);
    EXPECT_EQ(list.pGetEntry(-1), nullptr);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

// The nearest definition as the plain scan over every entry finds it: the
// entries of the kind whose name is equal without regard to case and whose
// scope matches, the closest anchor line on the asked side, the later entry
// on equal distance.
int NearestByScan(const DefineList& list, int kind, const String& name,
                  const LinePosition& position, int pageKind, int inclusive, int before) {
    const int relation = before ? (inclusive ? 4 : 3) : (inclusive ? 2 : 1);
    const PositionQuery query(position, pageKind, relation);
    int index = -1;
    int bestDistance = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const DefineEntry& entry = *list.pGetEntry(i);
        // Unequal lengths mean that the name holds a NUL, and such a name must match nothing, not
        // even an entry with the same bytes.
        if (entry.kind != kind || name.GetLengthBeforeNul() != name.GetLength() ||
            !name.Equals(entry.name.GetText(), 0, 0) || !entry.scope.Matches(query)) {
            continue;
        }
        const int distance = before ? position.line - entry.scope.anchor.line
                                    : entry.scope.anchor.line - position.line;
        // The <= lets a later entry replace an earlier one at the same distance; with < the first
        // of two definitions on one line would win.
        if (index < 0 || distance <= bestDistance) {
            index = i;
            bestDistance = distance;
        }
    }
    return index;
}

// Lists of definitions in line order (as the analysis makes them), with
// several blocks, and with anchors that go back, searched from positions on
// every side of them: the searches find what the plain scan finds.
TEST_F(DefineListTest, SearchesFindWhatTheScanOfEveryEntryFinds) {
    const char* const names[] = {"A", "a", "B", "AB", "ab"};
    // The fixed seed makes a failing order and query come up again on the next run.
    std::mt19937 random(7);
    auto pick = [&random](int count) { return static_cast<int>(random() % count); };
    for (int order = 0; order < 3; ++order) {
        list.Clear();
        int line = 1;
        for (int n = 0; n < 300; ++n) {
            // Orders 0 and 1 advance by 0 to 2 lines, so several entries share a line; order 2
            // jumps anywhere from 1 to 60. Order 0 stays in block 0, while the others put about a
            // third of the entries in block 1.
            line = order == 2 ? 1 + pick(60) : line + pick(3);
            const int block = order == 0 ? 0 : pick(3) == 0 ? 1 : 0;
            const String value(std::to_string(n).c_str());
            list.AddEntry(pick(2) == 0 ? VariableDefinition : BlockDefinition,
                          String(names[pick(5)]), LinePosition(block, line), tracker, pick(3), 0,
                          &value);
        }
        for (int q = 0; q < 2000; ++q) {
            const int kind = pick(2) == 0 ? VariableDefinition : BlockDefinition;
            const String name(names[pick(5)]);
            // About one in ten blocks and lines is -1. Block 2 holds no definitions, and lines
            // reach up to four past the last entry made.
            const LinePosition at(pick(10) == 0 ? -1 : pick(3), pick(10) == 0 ? -1 : pick(line + 5));
            const int pageKind = pick(4);
            const int inclusive = pick(2);
            // Starting at -2 shows that a search without a match stores -1 itself. The second
            // search must likewise overwrite what the first one left.
            int index = -2;
            list.FindNearestBefore(kind, name, at, pageKind, index, inclusive);
            EXPECT_EQ(index, NearestByScan(list, kind, name, at, pageKind, inclusive, 1))
                << "order " << order << " query " << q;
            list.FindNearestAfter(kind, name, at, pageKind, index, inclusive);
            EXPECT_EQ(index, NearestByScan(list, kind, name, at, pageKind, inclusive, 0))
                << "order " << order << " query " << q;
        }
    }
}

TEST_F(DefineListTest, NameHoldingANulMatchesNone) {
    String withNul;
    withNul.AssignBytes("X\0Y", 3);
    const String value("v");
    list.AddEntry(VariableDefinition, withNul, LinePosition(0, 5), tracker, 0, 0, &value);
    Define("X", 6, "x");
    int index = -1;
    EXPECT_EQ(list.FindNearestBefore(VariableDefinition, withNul, LinePosition(0, 9), 0, index, 1),
              0);
    EXPECT_EQ(list.FindNearestBefore(VariableDefinition, String("X"), LinePosition(0, 9), 0, index,
                                     1),
              1);
    EXPECT_EQ(index, 1);
}

} // namespace
} // namespace vpg
