/*
 * Checks FamilyPolicySet, which groups policies into sections, and the PolicySection operations
 * that read, write, copy and reset them by id. Most tests fetch a section by its enum value and
 * then address a policy by its id within that section. A policy carries a value and a separate set
 * flag, and much of what is checked is which operations touch the one, the other or both. The flag
 * matters because it decides what is written to a file and what CopyIfSet takes over.
 */
#include "policies/FamilyPolicySet.h"
#include "PolicyTestSupport.h"
#include "policies/PolicyLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Returns an empty vector when the file cannot be opened, so the caller's check of the size is
// what reveals a missing data file.
std::vector<std::string> ExpectedLines(const char* file) {
    std::ifstream in(std::string(VPG_TEST_DATA_DIR) + "/" + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Writes the sections one after another into a single in-memory file, in the order of the enum,
// which is not the order of the section numbers.
std::vector<std::string> WriteAllSections(const FamilyPolicySet& family, int writeAll) {
    testing::MemoryFile out;
    for (int i = 0; i < kFamilySectionCount; ++i) {
        // The cast relies on the enum values running from 0 without gaps up to kFamilySectionCount
        // - 1.
        family.Section(static_cast<FamilySection>(i)).WriteSection(out.file, writeAll);
    }
    return out.Lines();
}

TEST(FamilyPolicySetTest, EverySectionAndPolicyIsThereWithItsDefault) {
    FamilyPolicySet family;
    std::vector<std::string> expected = ExpectedLines("FamilyPoliciesInFull.txt");
    // The 189 lines are 129 policies plus 15 sections with 4 lines each: two empty lines, the
    // header and another empty line (129 + 60 = 189). Adding a policy or a section changes this
    // figure, the data file and the count below.
    ASSERT_EQ(expected.size(), 189u);
    EXPECT_EQ(WriteAllSections(family, 1), expected);

    int count = 0;
    for (int i = 0; i < kFamilySectionCount; ++i) {
        count += family.Section(static_cast<FamilySection>(i)).GetCount();
    }
    EXPECT_EQ(count, 129);
}

TEST(FamilyPolicySetTest, SectionsHaveTheirNumbersKindsAndCategories) {
    FamilyPolicySet family;
    // Indexed by enum value, so a new section needs its number at the matching place. The numbers
    // do not simply ascend: index 9 holds section 4.
    const int numbers[] = {1, 2, 3, 5, 6, 10, 11, 12, 13, 4, 7, 8, 9, 14, 15};
    for (int i = 0; i < kFamilySectionCount; ++i) {
        const PolicySection& section = family.Section(static_cast<FamilySection>(i));
        EXPECT_EQ(section.GetSectionNumber(), numbers[i]);
        // Created anew for each section because ids are unique only within one; 130 occurs in two
        // of them.
        std::set<int> ids;
        for (int p = 0; p < section.GetCount(); ++p) {
            const PolicyValue& policy = section.GetPolicyAt(p);
            EXPECT_EQ(policy.GetSectionNumber(), numbers[i]);
            EXPECT_TRUE(ids.insert(policy.GetId()).second) << policy.GetId();
            // Two ids have a category of their own, 225 with 1 and 226 with 3; the others must
            // have 4.
            int expectedCategory = policy.GetId() == 225 ? 1 : policy.GetId() == 226 ? 3 : 4;
            EXPECT_EQ(policy.GetCategory(), expectedCategory) << policy.GetId();
        }
    }
    const PolicySection& help = family.Section(kRtfHelpFilesSection);
    EXPECT_EQ(help.pGetPolicy(214)->GetKind(), kColourKind);
    EXPECT_EQ(help.pGetPolicy(215)->GetKind(), kColourKind);
    EXPECT_EQ(help.pGetPolicy(213)->GetKind(), kTextKind);
    EXPECT_EQ(family.Section(kPdfTypesettingSection).pGetPolicy(240)->GetKind(), kIntKind);
}

// An id therefore names a policy only together with its section, and code that passes ids around
// must keep the section too.
TEST(FamilyPolicySetTest, Id130IsADifferentPolicyInEachOfItsSections) {
    FamilyPolicySet family;
    EXPECT_STREQ(family.Section(kTextFormattingSection).pGetPolicy(130)->GetName(),
                 "Highlight *bold* and _italic_ text");
    EXPECT_STREQ(family.Section(kTextHyperlinksSection).pGetPolicy(130)->GetName(),
                 "Omit email hyperlinks from the output");
}

TEST(FamilyPolicySetTest, GettersFallBackToTheSectionDefaults) {
    FamilyPolicySet family;
    const PolicySection& formatting = family.Section(kTextFormattingSection);
    EXPECT_EQ(formatting.GetInt(106), 76);
    EXPECT_EQ(formatting.GetBool(107), 1);
    EXPECT_STREQ(formatting.GetText(57).GetText(), "#");
    // From here on the getter does not fit the policy, or the id does not exist. The answers are
    // then fixed: -1 for an integer, 0 for a yes/no value and for the set flag, and "**void**" for
    // a text. A caller cannot tell such a -1 from a stored one.
    EXPECT_EQ(formatting.GetInt(107), -1);
    EXPECT_EQ(formatting.GetBool(106), 0);
    EXPECT_STREQ(formatting.GetText(106).GetText(), "**void**");
    EXPECT_EQ(formatting.GetInt(999), -1);
    EXPECT_EQ(formatting.IsSet(999), 0);
    EXPECT_STREQ(family.Section(kRtfHelpFilesSection).GetText(214).GetText(), "Silver");
}

TEST(FamilyPolicySetTest, SetIntRaisesTheSetFlagButNeverLowersIt) {
    FamilyPolicySet family;
    PolicySection& pdf = family.Section(kPdfTypesettingSection);
    // The result says whether the value was stored. It is 1 here even though the flag stays down,
    // and 0 further on for a setter of the wrong kind and for an unknown id.
    EXPECT_EQ(pdf.SetInt(240, 7, 0), 1);
    EXPECT_EQ(pdf.GetInt(240), 7);
    EXPECT_EQ(pdf.IsSet(240), 0);
    pdf.SetInt(240, 8, 1);
    // A last argument of 0 leaves the flag as it is, so the value becomes 9 while the flag raised
    // for 8 stays up. Lowering it takes the explicit SetSetFlag call below.
    pdf.SetInt(240, 9, 0);
    EXPECT_EQ(pdf.GetInt(240), 9);
    EXPECT_EQ(pdf.IsSet(240), 1);
    EXPECT_EQ(pdf.SetBool(240, 1, 1), 0);
    EXPECT_EQ(pdf.SetInt(999, 1, 1), 0);
    pdf.SetSetFlag(240, 0);
    EXPECT_EQ(pdf.IsSet(240), 0);
}

TEST(FamilyPolicySetTest, AddPolicyRefusesDuplicateIdsAndUnknownKindsAndKeepsIdOrder) {
    PolicySection section;
    EXPECT_STREQ(section.GetHeader().GetText(), "[Unknown]");
    // The ids arrive as 20, 10, 15 and must be found as 10, 15, 20 afterwards.
    EXPECT_EQ(section.AddPolicy(20, kIntKind, 1, 4, PolicyArgument{1}, "b"), 1);
    EXPECT_EQ(section.AddPolicy(10, kTextKind, 1, 4, PolicyArgument{0, "t"}, "a"), 1);
    EXPECT_EQ(section.AddPolicy(15, kListKind, 1, 4, PolicyArgument{1, nullptr, "x,y"}, "c"), 1);
    // Refused because the id is taken, although the kind and the name differ from those of the
    // first policy 20.
    EXPECT_EQ(section.AddPolicy(20, kBoolKind, 1, 4, PolicyArgument{1}, "d"), 0);
    // Id 30 is still free, so it is the kinds 8 and 0 that get these two calls refused.
    EXPECT_EQ(section.AddPolicy(30, 8, 1, 4, PolicyArgument{1}, "e"), 0);
    EXPECT_EQ(section.AddPolicy(30, 0, 1, 4, PolicyArgument{1}, "e"), 0);
    ASSERT_EQ(section.GetCount(), 3);
    EXPECT_EQ(section.GetPolicyAt(0).GetId(), 10);
    EXPECT_EQ(section.GetPolicyAt(1).GetId(), 15);
    EXPECT_EQ(section.GetPolicyAt(2).GetId(), 20);
}

TEST(FamilyPolicySetTest, WriteSectionWithoutWriteAllWritesOnlySetPolicies) {
    FamilyPolicySet family;
    EXPECT_TRUE(WriteAllSections(family, 0).empty());

    // The flag, not the value, gets a policy written: a 0 that was set appears as "No". The header
    // and its empty lines appear only for a section that has something to write.
    family.Section(kTextHyperlinksSection).SetBool(134, 0, 1);
    std::vector<std::string> expected = {"", "", "[Text hyperlinks]", "",
                                         "Add URL references at end of file         : No"};
    EXPECT_EQ(WriteAllSections(family, 0), expected);
}

TEST(FamilyPolicySetTest, ReadPolicyLineMatchesTheHeaderOrOffersTheLineToEachPolicy) {
    FamilyPolicySet family;
    PolicySection& pdf = family.Section(kPdfTypesettingSection);
    PolicyLine header;
    header.SetText(String("[pdf TYPESETTING]"));
    // A section that does not own the header must leave the line unmatched, so that it can be
    // offered to the next section. The owner recognises its header whatever the letter case.
    family.Section(kTextTablesSection).ReadPolicyLine(header);
    EXPECT_EQ(header.matched, 0);
    pdf.ReadPolicyLine(header);
    EXPECT_EQ(header.matched, 1);
    EXPECT_EQ(header.category, 2);

    PolicyLine line;
    line.SetText(String("Additional leading : 3"));
    pdf.ReadPolicyLine(line);
    EXPECT_EQ(line.matched, 1);
    // A header is marked with category 2, a policy line with the category of the policy that
    // matched it, here 4.
    EXPECT_EQ(line.category, 4);
    EXPECT_EQ(pdf.GetInt(241), 3);
    EXPECT_EQ(pdf.IsSet(241), 1);
}

TEST(FamilyPolicySetTest, CopiesTakeValuesByIdAndResetAllRestoresDefaults) {
    FamilyPolicySet source;
    FamilyPolicySet dest;
    source.Section(kTextFormattingSection).SetInt(106, 50, 1);
    // The flag stays down for this one, which separates the two ways of copying: CopyIfSet must
    // leave the destination at 0, while CopyValues must bring the 4 across.
    source.Section(kTextFormattingSection).SetInt(113, 4, 0);

    dest.Section(kTextFormattingSection).CopyIfSet(1, source.Section(kTextFormattingSection));
    EXPECT_EQ(dest.Section(kTextFormattingSection).GetInt(106), 50);
    EXPECT_EQ(dest.Section(kTextFormattingSection).IsSet(106), 1);
    EXPECT_EQ(dest.Section(kTextFormattingSection).GetInt(113), 0);

    dest.Section(kTextFormattingSection).CopyValues(source.Section(kTextFormattingSection));
    EXPECT_EQ(dest.Section(kTextFormattingSection).GetInt(113), 4);

    dest.ResetAll();
    EXPECT_EQ(dest.Section(kTextFormattingSection).GetInt(106), 76);
    EXPECT_EQ(dest.Section(kTextFormattingSection).IsSet(106), 0);
    EXPECT_EQ(dest.Section(kTextFormattingSection).GetInt(113), 0);
}

TEST(FamilyPolicySetTest, SetConversionModeSwitchesTheTagRemoval) {
    FamilyPolicySet family;
    family.SetConversionMode(6, 1, 1, 1);
    const PolicySection& control = family.Section(kControlSection);
    const PolicySection& skimm = family.Section(kSkimmSection);
    EXPECT_EQ(control.GetInt(5), 6);
    EXPECT_EQ(control.IsSet(5), 1);
    EXPECT_EQ(skimm.GetBool(10), 0);
    EXPECT_EQ(skimm.GetBool(11), 0);
    EXPECT_EQ(skimm.GetBool(32), 1);
    // The three switches change in value without being marked as set, so writing only the set
    // policies would leave them out. The sum is a short way to ask that all three flags are 0.
    EXPECT_EQ(skimm.IsSet(10) + skimm.IsSet(11) + skimm.IsSet(32), 0);

    // The mode 6 that is already set must survive this call, which differs from the next one,
    // where 7 is taken, only in its second and third arguments.
    family.SetConversionMode(7, 0, 1, 1);
    EXPECT_EQ(control.GetInt(5), 6);
    EXPECT_EQ(skimm.GetBool(10), 0);

    family.SetConversionMode(7, 1, 0, 1);
    EXPECT_EQ(control.GetInt(5), 7);
    EXPECT_EQ(skimm.GetBool(10), 1);
    EXPECT_EQ(skimm.GetBool(11), 1);

    // A fresh object is needed because the mode in the first one is already marked as set. Here 6
    // is accepted with zeros for the other arguments, and the flag stays down.
    FamilyPolicySet unswitched;
    unswitched.SetConversionMode(6, 0, 0, 0);
    EXPECT_EQ(unswitched.Section(kControlSection).GetInt(5), 6);
    EXPECT_EQ(unswitched.Section(kControlSection).IsSet(5), 0);
}

} // namespace
} // namespace vpg
