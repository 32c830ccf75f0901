/*
 * Checks how a TabPolicy group sets its defaults, takes values from policy-file lines, writes them
 * back as a section and copies them to another group. Read offers a line to the group, which
 * reports through the line's matched and changed fields whether the name was known and the value
 * taken. WriteSection with 0 writes the policies that are set, and with 1 the full list; the
 * result is captured in a MemoryFile. A section opens with four header lines, so the first policy
 * is found at index 4.
 */
#include "engine/tables/TabPolicy.h"

#include "../../policies/PolicyTestSupport.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

using testing::MemoryFile;
using testing::RecordingSink;

// The policy set's "Attempt TABLE generation", which opens the section.
struct AttemptTables : BoolPolicy {
    // It appears as Yes at the head of the full list, but in a section of set policies it is left
    // out and does not make the header appear.
    AttemptTables() { DefineIntPolicy(*this, 4, 1, "Attempt TABLE generation"); }
};

// Offers one policy-file line to the group.
PolicyLine Read(TabPolicy& group, const char* text, RecordingSink* sink = nullptr,
                int reportRepeats = 1) {
    // The policy set is new for each call, so what one line leaves behind for the next is held in
    // the group. With reportRepeats at 1 a policy that is already set keeps its value and the
    // repeat is reported; with 0 the new value replaces the old.
    FC policies;
    PolicyLine line(sink);
    line.SetText(String(text));
    line.reportRepeats = reportRepeats;
    group.ReadPolicyLine(policies, line);
    return line;
}

TEST(TabPolicyTest, DeclaresItsFortyPolicies) {
    TabPolicy group("Default");
    EXPECT_STREQ("Default", group.GetName().GetText());
    EXPECT_STREQ("Default TABLE cell alignment", group.GetPolicy(1).GetName());
    EXPECT_STREQ("HTML fragments", group.GetPolicy(40).GetName());
    // Comparing addresses shows that the named member and the numbered policy are the same object,
    // so a change through one is seen through the other. Numbers start at 1.
    EXPECT_EQ(&group.expectMultipleColspanValues, &group.GetPolicy(25));
    EXPECT_EQ(&group.colourDataRows, &group.GetPolicy(26));
    EXPECT_EQ(2, group.defaultTableCellSpacing.GetValue());
    EXPECT_EQ(5, group.tableExtendingFactor.GetValue());
    EXPECT_EQ(1, group.couldBeBlankLineSeparated.GetValue());
    EXPECT_STREQ("F0F0F0", group.defaultTableOddRowColour.GetText().GetText());
    EXPECT_STREQ("E0F0E0", group.defaultTableEvenRowColour.GetText().GetText());
    EXPECT_EQ(2, group.expectSparseTables.GetCategory());
    EXPECT_EQ(3, group.colourTablesWithDotLeaders.GetCategory());
}

TEST(TabPolicyTest, NothingIsWrittenWhenNothingIsSet) {
    TabPolicy group("Default");
    AttemptTables attempt;
    MemoryFile out;
    // The header is held back too, so a group left at its defaults adds nothing to a policy file.
    group.WriteSection(out.file, 0, attempt);
    EXPECT_TRUE(out.Lines().empty());
}

TEST(TabPolicyTest, OneSetPolicyWritesTheHeaderAndItsLine) {
    TabPolicy group("Default");
    AttemptTables attempt;
    group.expectMultipleColspanValues.SetValue(1);
    // SetValue does not mark a policy as set, so the flag is raised separately; without it the
    // section would stay empty.
    group.expectMultipleColspanValues.SetSetFlag(1);
    MemoryFile out;
    group.WriteSection(out.file, 0, attempt);
    // Names are padded to 42 characters before the colon: this one has 30 and gets 12 blanks.
    EXPECT_EQ((std::vector<std::string>{"", "", "[Table generation]", "",
                                        "Expect multiple COLSPAN values            : Yes"}),
              out.Lines());
}

TEST(TabPolicyTest, WritesEveryLineInItsOrder) {
    TabPolicy group("Default");
    AttemptTables attempt;
    MemoryFile out;
    group.WriteSection(out.file, 1, attempt);
    const std::vector<std::string> lines = out.Lines();
    // Four header lines and 32 policies make 36 lines. The check is an ASSERT because the indexes
    // used below run up to 35, the last of them.
    ASSERT_EQ(4u + 32u, lines.size());
    EXPECT_EQ("Attempt TABLE generation                  : Yes", lines[4]);
    EXPECT_EQ("Use <CODE>..</CODE> markup                : No", lines[5]);
    EXPECT_EQ("Default TABLE border size                 : 0", lines[6]);
    EXPECT_EQ("Default TABLE cell alignment              : (none)", lines[9]);
    // The colour is stored as F0F0F0 and gets its leading number sign when written.
    EXPECT_EQ("Default TABLE odd row colour              : #F0F0F0", lines[21]);
    EXPECT_EQ("Default TABLE delimiter character         : (none)", lines[25]);
    EXPECT_EQ("Table extending factor                    : 5", lines[30]);
    EXPECT_EQ("Expect multiple COLSPAN values            : No", lines[35]);
}

TEST(TabPolicyTest, TheDelimiterReadsAndWritesItsOwnForm) {
    // Under the full name a quoted TAB becomes a real tab, a quoted character loses its quotes,
    // the first character is enough when the quoting is irregular, and (none) gives an empty text.
    // Under the short name the value is kept as it stands, quotes included, so writing it puts a
    // second pair around it.
    struct Case {
        const char* line;
        const char* value;
        const char* written;
    } cases[] = {
        {"Default TABLE delimiter character : 'TAB'", "\t", "'TAB'"},
        {"Default TABLE delimiter character : ';'", ";", "';'"},
        {"Default TABLE delimiter character : |'x", "|", "'|'"},
        {"Default TABLE delimiter character : (none)", "", "(none)"},
        {"delimiter character : 'TAB'", "'TAB'", "''TAB''"},
    };
    for (const Case& c : cases) {
        // A new group for each case, because a second delimiter in the same group would be ignored
        // as a repeat.
        TabPolicy group("Default");
        const PolicyLine line = Read(group, c.line);
        EXPECT_EQ(1, line.matched) << c.line;
        EXPECT_STREQ(c.value, group.defaultTableDelimiterCharacter.GetText().GetText()) << c.line;
        AttemptTables attempt;
        MemoryFile out;
        group.WriteSection(out.file, 0, attempt);
        // Four header lines and one policy. This holds for (none) as well: an empty delimiter that
        // was read counts as set and is written.
        ASSERT_EQ(5u, out.Lines().size()) << c.line;
        EXPECT_EQ(std::string("Default TABLE delimiter character         : ") + c.written,
                  out.Lines()[4]);
    }
}

TEST(TabPolicyTest, ARepeatedDelimiterIsReported) {
    TabPolicy group("Default");
    RecordingSink sink;
    Read(group, "Default TABLE delimiter character : ';'", &sink);
    const PolicyLine line = Read(group, "Default TABLE delimiter character : ','", &sink);
    // The semicolon stays in force and the comma is dropped, with one message sent to the sink.
    EXPECT_EQ(0, line.changed);
    EXPECT_STREQ(";", group.defaultTableDelimiterCharacter.GetText().GetText());
    ASSERT_EQ(1u, sink.messages.size());
    EXPECT_EQ("POLICY: Ignoring repeated policy \\Default TABLE delimiter character\\",
              sink.messages[0].first);
    EXPECT_EQ(10, sink.messages[0].second);
    // The same line with reportRepeats at 0 is accepted and replaces the semicolon.
    Read(group, "Default TABLE delimiter character : ','", &sink, 0);
    EXPECT_STREQ(",", group.defaultTableDelimiterCharacter.GetText().GetText());
}

TEST(TabPolicyTest, OtherNamesReachTheirPolicies) {
    // The policy is chosen by a function and not by an address, because the group it belongs to is
    // created anew inside the loop.
    struct Case {
        const char* line;
        const PolicyValue* (*policy)(const TabPolicy&);
        const char* value;
    } cases[] = {
        {"table color : Red",
         [](const TabPolicy& g) -> const PolicyValue* { return &g.defaultTableColour; }, "Red"},
        {"Border Colour : Navy",
         [](const TabPolicy& g) -> const PolicyValue* { return &g.defaultTableBorderColour; },
         "Navy"},
        {"odd row color : Silver",
         [](const TabPolicy& g) -> const PolicyValue* { return &g.defaultTableOddRowColour; },
         "Silver"},
        {"caption : Totals",
         [](const TabPolicy& g) -> const PolicyValue* { return &g.defaultTableCaption; }, "Totals"},
        {"width : 50%",
         [](const TabPolicy& g) -> const PolicyValue* { return &g.defaultTableWidth; }, "50%"},
        {"layout : grid",
         [](const TabPolicy& g) -> const PolicyValue* { return &g.defaultTableLayout; }, "grid"},
    };
    for (const Case& c : cases) {
        TabPolicy group("Default");
        const PolicyLine line = Read(group, c.line);
        EXPECT_EQ(1, line.matched) << c.line;
        // The cast to a reference throws if the policy is not a text policy, so a wrong kind fails
        // the test instead of being misread.
        const auto& text = dynamic_cast<const TextPolicy&>(*c.policy(group));
        EXPECT_STREQ(c.value, text.GetText().GetText()) << c.line;
        EXPECT_EQ(1, text.IsSet()) << c.line;
    }
    // One group serves these lines because they name different policies and so do not count as
    // repeats.
    TabPolicy group("Default");
    Read(group, "header rows : 2");
    Read(group, "cell alignment : right");
    Read(group, "Color data rows : yes");
    EXPECT_EQ(2, group.defaultTableHeaderRows.GetValue());
    // The word right is stored as alignment number 3.
    EXPECT_EQ(3, group.defaultTableCellAlignment.GetValue());
    EXPECT_EQ(1, group.colourDataRows.GetValue());
    // Not every name has a second spelling: this one, with an underscore, is left unmatched.
    EXPECT_EQ(0, Read(group, "Color tables with DOT_LEADERS : yes").matched);
}

TEST(TabPolicyTest, PoliciesOutsideTheFullListAreWrittenOnlyWhenSet) {
    TabPolicy group("Default");
    // Reading No also marks the policy as set, which is why its line appears in the section below
    // although the value is 0.
    EXPECT_EQ(1, Read(group, "Keep original table lines in output : No").matched);
    EXPECT_EQ(1, Read(group, "column names : Name, Size").matched);
    EXPECT_EQ(0, group.keepOriginalTableLinesInOutput.GetValue());
    AttemptTables attempt;
    MemoryFile out;
    group.WriteSection(out.file, 0, attempt);
    const std::vector<std::string> lines = out.Lines();
    ASSERT_EQ(6u, lines.size());
    EXPECT_EQ("Keep original table lines in output       : No", lines[4]);
    EXPECT_EQ("column names                              : Name, Size", lines[5]);

    TabPolicy reread("Default");
    // Skips the four header lines and reads the policy lines back, so the written form must be one
    // that the reader accepts.
    for (size_t i = 4; i < lines.size(); ++i) {
        EXPECT_EQ(1, Read(reread, lines[i].c_str()).matched) << lines[i];
    }
    EXPECT_EQ(0, reread.keepOriginalTableLinesInOutput.GetValue());
    EXPECT_STREQ("Name, Size", reread.columnNames.GetText().GetText());

    MemoryFile whole;
    // With neither of the two policies set, the full list still has its 32 lines, which shows that
    // they are not part of it.
    TabPolicy fresh("Default");
    fresh.WriteSection(whole.file, 1, attempt);
    EXPECT_EQ(4u + 32u, whole.Lines().size());
}

TEST(TabPolicyTest, CopyValuesAndCopyIfSet) {
    TabPolicy source("table");
    TabPolicy dest("Default");
    source.defaultTableBorderSize.SetValue(3);
    source.defaultTableBorderSize.SetSetFlag(1);
    source.tableExtendingFactor.SetValue(9);
    source.directiveLines.Add("$_$_BEGIN_TABLE");
    // Copies the border size of 3 but not its set flag. The extending factor of 9 was not marked
    // as set, so the default of 5 stays, and the directive lines are left alone.
    dest.CopyIfSet(0, source);
    EXPECT_EQ(3, dest.defaultTableBorderSize.GetValue());
    EXPECT_EQ(0, dest.defaultTableBorderSize.IsSet());
    EXPECT_EQ(5, dest.tableExtendingFactor.GetValue());
    EXPECT_EQ(0, dest.directiveLines.GetCount());
    // Takes everything tested here over: the set flag, the unset value 9 and the directive line.
    dest.CopyValues(source);
    EXPECT_EQ(1, dest.defaultTableBorderSize.IsSet());
    EXPECT_EQ(9, dest.tableExtendingFactor.GetValue());
    EXPECT_EQ(1, dest.directiveLines.GetCount());
    // Puts the policies back to their defaults, so the border size returns to 0, but keeps the
    // directive lines.
    dest.DefinePolicies();
    EXPECT_EQ(0, dest.defaultTableBorderSize.GetValue());
    EXPECT_EQ(1, dest.directiveLines.GetCount());
}

} // namespace
} // namespace vpg
