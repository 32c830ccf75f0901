/*
 * Checks the lines that WritePolicies gives for a policy set. Most tests build a fresh FC, change
 * its fields or set flags directly, write it into memory and look lines up by their start or as a
 * whole; two go through a file on disk because they compare bytes. With writeAll 0 the output
 * follows what has been set, apart from a typesetting section that even a fresh set gives; with 1
 * unset policies appear too, except for certain parts. Loops over the layout and member policy
 * tables bring new table entries under test without a change here.
 */
#include "PolicyFileTestSupport.h"
#include "engine/lines/LinkDictionary.h"
#include "engine/tables/TabPolicy.h"
#include "policies/MemberPolicyData.h"
#include "policies/MemberPolicyLookup.h"
#include "policies/PolicyFileLayoutData.h"
#include "policies/PolicyLineWriting.h"

#include <gtest/gtest.h>

#include <set>

namespace vpg {
namespace {

using testing::CountLine;
using testing::FindLineStart;
using testing::ReadBytes;
using testing::RecordOwnMessages;
using testing::ShownMessages;
using testing::WrittenLines;
using Lines = std::vector<std::string>;

// Builds the expected start with the writer's own StartPolicyLine, so the lookups below keep
// working if the padding or separator changes. Tests that spell out a padded name check that
// format themselves.
std::string PolicyLineStart(const char* name) {
    String line;
    StartPolicyLine(String(name), line);
    return line.GetText();
}

// The layout tables refer to policies by name, so a misspelt name shows up only when it is looked
// up. Rows count from 1, which is why the kind is read at row - 1; the assertion ends the test
// before a row of 0 could index in front of the table.
TEST(PolicyFileWriterTest, EveryNameOfTheLayoutIsAMemberPolicyOfItsKind) {
    const WrittenSection* sections[] = {
        &kMessagesSection,       &kQuistelSection,          &kTaggingSection,
        &kDefinitionSearchLines, &kGeneralAnalysisSection,  &kBulletsSection,
        &kHeadingsSection,       &kPreformattedTextSection, &kConfigFilesSection,
        &kAddedHtmlSection,      &kAddedRtfSection,         &kFramesSection,
        &kHyperlinksSection,     &kFileGenerationSection,   &kContentsSection,
        &kDirectoryPageSection,  &kPreprocessorSection,     &kStyleSection,
        &kPageFormattingSection};
    for (const WrittenSection* section : sections) {
        for (int i = 0; i < section->count; ++i) {
            const WrittenPolicy& entry = section->lines[i];
            const int row = FindMemberPolicyRow(entry.name);
            ASSERT_GT(row, 0) << entry.name;
            // A line of this form writes a number or none, so its policy has to be of the int
            // kind. The other forms are not tied to a kind here.
            if (entry.form == kIntOrNoneLine) {
                EXPECT_EQ(kIntKind, kMemberPolicyRows[row - 1].kind) << entry.name;
            }
        }
    }
}

// Compares the complete output, so one extra line from an unset policy fails the test. The names
// in this section are padded to 42 characters before the colon: 17 + 25 for the first and 18 + 24
// for the second.
TEST(PolicyFileWriterTest, AFreshSetWritesOnlyTheTypesettingSection) {
    FC policies;
    const Lines expected = {"",
                            "",
                            "[PDF typesetting]",
                            "",
                            "Minimum font size" + std::string(25, ' ') + ": 5",
                            "Additional leading" + std::string(24, ' ') + ": 0"};
    EXPECT_EQ(expected, WrittenLines(policies, 0));
}

// Compares byte for byte, line ends included. Changing a default, a name, the order or the spacing
// of anything written for a fresh set therefore means updating the sample file as well.
TEST(PolicyFileWriterTest, WriteAllOfAFreshSetMatchesTheSampleFile) {
    FC policies;
    const std::string expected = ReadBytes(VPG_TEST_DATA_DIR "/FreshPolicyFile.pol");
    TemporaryFolder folder;
    EXPECT_EQ(expected,
              testing::WritePolicyFile(policies, 1, (folder.GetPath() / "all.pol").string()));
}

// These sections and policies stay out of a fresh set's output even when everything is asked for.
// Headers are matched as whole lines, policies by their padded start, where -1 means that no line
// begins that way.
TEST(PolicyFileWriterTest, WriteAllKeepsTheSetOnlyPartsOut) {
    FC policies;
    const Lines lines = WrittenLines(policies, 1);
    for (const char* absent : {"[Added HTML]", "[Added RTF]", "[Frames]", "[Directory Page]",
                               "[Quistel]", "[Skimm]", "[PDF headers and footers]", "[Control]"}) {
        EXPECT_EQ(0, CountLine(lines, absent)) << absent;
    }
    for (const char* absent :
         {"Fragments file", "PDF page header", "PDF page footer", "Conversion Mode",
          "Scope COLOUR tags globally", "Input directory", "Display messages"}) {
        EXPECT_EQ(-1, FindLineStart(lines, PolicyLineStart(absent))) << absent;
    }
    EXPECT_EQ(1, CountLine(lines, "Rule set to be used              : (none)"));
    // The heading statistics follow this policy with an empty line on either side. A set without
    // recognised headings still gets the count line, with 0 in it.
    const int headings = FindLineStart(lines, PolicyLineStart("Expect Second Word Headings"));
    ASSERT_GE(headings, 0);
    EXPECT_EQ("", lines[headings + 1]);
    EXPECT_EQ("We have 0  recognised headings", lines[headings + 2]);
    EXPECT_EQ("", lines[headings + 3]);
}

// Only ruleSet is assigned and ruleSetSet is left alone; with writeAll 1 that is enough for the
// rule set's name and its own section to appear.
TEST(PolicyFileWriterTest, QuistelFollowsMessagesUnderARuleSet) {
    FC policies;
    policies.ruleSet = kQuistelRuleSet;
    const Lines lines = WrittenLines(policies, 1);
    const int messages = CountLine(lines, "[Messages]") ? FindLineStart(lines, "[Messages]") : -1;
    const int quistel = FindLineStart(lines, "[Quistel]");
    const int tagging = FindLineStart(lines, "[Tagging]");
    // A missing header has index -1. Once messages is known to be 0 or more, the two comparisons
    // also show that the other headers exist, since each must lie beyond the one before.
    ASSERT_GE(messages, 0);
    EXPECT_LT(messages, quistel);
    EXPECT_LT(quistel, tagging);
    EXPECT_EQ(1, CountLine(lines, "Rule set to be used              : Quistel"));
    // Exactly one empty line separates the sections: the line above the header is empty and the
    // one above that is not.
    EXPECT_EQ("", lines[quistel - 1]);
    EXPECT_NE("", lines[quistel - 2]);
}

// The set flag opens the section before the value is looked at, so the header appears although 7
// has no name to write. The recording has to start before the write, because it empties the shared
// message list and installs the callbacks that fill it.
TEST(PolicyFileWriterTest, AnUnknownRuleSetIsReportedAndGetsNoLine) {
    FC policies;
    RecordOwnMessages(policies);
    policies.ruleSet = 7;
    policies.ruleSetSet = 1;
    const Lines lines = WrittenLines(policies, 0);
    EXPECT_EQ(1, CountLine(lines, "[Rule Set]"));
    EXPECT_EQ(-1, FindLineStart(lines, "Rule set to be used"));
    ASSERT_EQ(1u, ShownMessages().size());
    EXPECT_EQ("UNSUPPORTED CASE: Unexpected Rule Set", ShownMessages()[0]);
}

// Position 0 is not assigned, so the leading 0 in the indent line is the fresh set's own value.
// Position lists end in a blank while word lists do not, and a list that is set but empty is
// written as (none).
TEST(PolicyFileWriterTest, KeyedLinesOfPositionsAndLists) {
    FC policies;
    policies.indentPositionsSet = 1;
    policies.indentPositionsValid = 1;
    policies.indentPositionCount = 3;
    policies.indentPositions[1] = 8;
    policies.indentPositions[2] = 16;
    policies.hangingPositionsSet = 1;
    policies.hangingPositionCount = 2;
    policies.hangingPositions[0] = 6;
    policies.hangingPositions[1] = 10;
    policies.usenetGroupsSet = 1;
    policies.recognisedUsenetGroups.Add("comp");
    policies.recognisedUsenetGroups.Add("rec");
    policies.includedSectionsSet = 1;
    const Lines lines = WrittenLines(policies, 0);
    EXPECT_EQ(1, CountLine(lines, "Indent position(s)               : 0 8 16 "));
    EXPECT_EQ(1, CountLine(lines, "Hanging paragraph position(s)    : 6 10 "));
    EXPECT_EQ(1, CountLine(lines, "Recognised USENET groups         : comp rec"));
    EXPECT_EQ(1, CountLine(lines, "Include document section(s)      : (none)"));

    // The counts are still 3 and 2 here. The valid flag alone turns the indent line into (none),
    // and switching off the search for hanging paragraphs does the same for the other list.
    policies.indentPositionsValid = 0;
    policies.lookForHangingParagraphs.SetValue(0);
    const Lines none = WrittenLines(policies, 0);
    EXPECT_EQ(1, CountLine(none, "Indent position(s)               : (none)"));
    EXPECT_EQ(1, CountLine(none, "Hanging paragraph position(s)    : (none)"));
}

// A reader clears both characters at (none) and adds one for each later line. A lone character is
// therefore preceded by (none), which stops a default for the other one from surviving: hyphen
// only gives (none) and then '-' (weak). With both characters no clearing line is needed, and with
// neither the strong flags are ignored. The uneven trailing blanks are part of the expected text.
TEST(PolicyFileWriterTest, DefinitionCharactersAlwaysRecordBothCharacters) {
    const std::string key = "Definition Char                  : ";
    struct Case {
        int hyphen, hyphenStrong, colon, colonStrong;
        Lines expected;
    } cases[] = {
        {1, 1, 1, 0, {key + "'-' (strong) ", key + "':' (weak) "}},
        {1, 0, 1, 1, {key + "'-' (weak)", key + "':' (strong) "}},
        {1, 0, 0, 0, {key + "(none)", key + "'-' (weak)"}},
        {0, 0, 1, 0, {key + "(none)", key + "':' (weak) "}},
        {0, 1, 0, 1, {key + "(none)"}},
    };
    for (const Case& c : cases) {
        FC policies;
        policies.definitionCharsSet = 1;
        policies.hyphenIsDefinitionChar = c.hyphen;
        policies.hyphenDefinitionIsStrong = c.hyphenStrong;
        policies.colonIsDefinitionChar = c.colon;
        policies.colonDefinitionIsStrong = c.colonStrong;
        Lines lines = WrittenLines(policies, 0);
        Lines definitions;
        // Collects the definition lines in output order, so a missing, extra or swapped line makes
        // the lists differ.
        for (const std::string& line : lines) {
            if (line.compare(0, key.size(), key) == 0) {
                definitions.push_back(line);
            }
        }
        EXPECT_EQ(c.expected, definitions) << c.hyphen << c.colon;
        EXPECT_EQ(1, CountLine(lines, "[General Analysis]"));
    }
}

// The one count of 2 governs both groups: all heading levels come first, then as many contents
// levels. Each level adds a number to the pattern, N for level 0 and N.N for level 1, and an
// indent that was not assigned is written as -1.
TEST(PolicyFileWriterTest, HeadingStylesAreWrittenLevelByLevel) {
    FC policies;
    policies.headingStylesSet = 1;
    policies.recognisedHeadingLevels = 2;
    policies.headingStyles[1].indent = 4;
    const Lines lines = WrittenLines(policies, 0);
    const int start = FindLineStart(lines, "We have");
    // Requires at least 1 rather than 0, because the line before the start is read next.
    ASSERT_GE(start, 1);
    EXPECT_EQ("", lines[start - 1]);
    EXPECT_EQ("We have 2  recognised headings", lines[start]);
    EXPECT_EQ("    Heading level 0 = \"\" N at indent -1", lines[start + 1]);
    EXPECT_EQ("    Heading level 1 = \"\" N.N at indent 4", lines[start + 2]);
    EXPECT_EQ("    Contents level 0 = \"\" N at indent -1", lines[start + 3]);
    EXPECT_EQ("    Contents level 1 = \"\" N.N at indent -1", lines[start + 4]);
    EXPECT_EQ(1, CountLine(lines, "[Headings]"));
}

// Setting the flag of a single policy must bring both its line and the header of its section, with
// the value left at its default.
TEST(PolicyFileWriterTest, PoliciesSetAloneOpenTheirSections) {
    struct Case {
        const char* policy;
        const char* header; // null: written without a header
    } cases[] = {
        {"Scope COLOUR tags globally", "[Tagging]"},   {"Suppress URL messages", "[Messages]"},
        {"Bullet point characters", nullptr},          {"Add FONT markup", "[Quistel]"},
        {"Expect Second Word Headings", "[Headings]"},
    };
    for (const Case& c : cases) {
        FC policies;
        PolicyValue& policy = policies.GetMemberPolicy(FindMemberPolicyRow(c.policy));
        policy.SetSetFlag(1);
        const Lines lines = WrittenLines(policies, 0);
        const int line = FindLineStart(lines, PolicyLineStart(c.policy));
        EXPECT_GE(line, 0) << c.policy;
        if (c.header != nullptr) {
            EXPECT_EQ(c.header, lines[line - 1 - (lines[line - 1].empty() ? 1 : 0)]) << c.policy;
        } else {
            EXPECT_EQ(0, CountLine(lines, "[Bullets]"));
            EXPECT_EQ(0, CountLine(lines, "[General Analysis]"));
        }
    }
}

// Family policies are reached through their section instead of a member row. The typesetting
// section appears even in a fresh set, so it gives a fixed point for checking the order.
TEST(PolicyFileWriterTest, PageHeadersAndFootersAreWrittenWhenSet) {
    FC policies;
    PolicySection& section = policies.familyPolicies.Section(kPdfHeadersFootersSection);
    section.GetPolicyAt(0).SetSetFlag(1);
    const Lines lines = WrittenLines(policies, 0);
    const int header = FindLineStart(lines, "[PDF headers and footers]");
    ASSERT_GE(header, 0);
    EXPECT_LT(header, FindLineStart(lines, "[PDF typesetting]"));
    EXPECT_GE(FindLineStart(lines, PolicyLineStart(section.GetPolicyAt(0).GetName())), 0);
}

// The member policies that describe one run of the program: those the
// console qualifiers set, the log, message display, diagnostics and
// policy-file outputs, the input and output folders and "Show Tags in
// output".
const std::set<std::string> kRunPolicies = {
    "Add contents list",
    "Make Directory",
    "Use DOS filenames",
    "Keep it simple",
    "Concatenate results into one file",
    "Output policy file",
    "Output policy filename",
    "Create a log file",
    "Output log filename",
    "Display messages",
    "Generate diagnostics files",
    "Place document in frames",
    "Show Tags in output",
    "Input file is a composition unit",
    "Input directory",
    "Output directory",
};

// Every member policy that policy files can set keeps its setting when the
// set is saved, unless it describes one run.
TEST(PolicyFileWriterTest, EverySetMemberPolicyGetsItsLine) {
    const std::set<std::string> notWritten = {
        "<P> inside list usage code",  // never read from a policy file
        "Folio block structure",       // declared only by another product
        "Colour REDLINE sections",     // declared only by another product
        "Page marker size (in lines)", // only while page markers are looked for
        "Link Dictionary file",        // see the link dictionary test
    };
    for (int row = 1; row <= kMemberPolicyRowCount; ++row) {
        const char* name = kMemberPolicyRows[row - 1].name;
        if (notWritten.count(name) != 0 || kRunPolicies.count(name) != 0) {
            continue;
        }
        // A new set for every row means that the line can only be owed to this one flag. A new row
        // in the table has to get a line from the writer or an entry in one of the two exclusion
        // lists.
        FC policies;
        policies.GetMemberPolicy(row).SetSetFlag(1);
        const Lines lines = WrittenLines(policies, 0);
        EXPECT_GE(FindLineStart(lines, PolicyLineStart(name)), 0) << name;
    }
}

// A policy file that a run saves never makes a later run repeat it: the
// policies that describe one run are left out, set or not, whole or not;
// the run's folders still open their section, as they always did.
TEST(PolicyFileWriterTest, PoliciesThatDescribeOneRunAreNeverWritten) {
    for (int writeAll : {0, 1}) {
        FC policies;
        for (const std::string& name : kRunPolicies) {
            const int row = FindMemberPolicyRow(name.c_str());
            // Without this check a misspelt name in the list would pass unnoticed, since a line
            // with that name would not be found either.
            ASSERT_GT(row, 0) << name;
            policies.GetMemberPolicy(row).SetSetFlag(1);
        }
        const Lines lines = WrittenLines(policies, writeAll);
        for (const std::string& name : kRunPolicies) {
            EXPECT_EQ(-1, FindLineStart(lines, PolicyLineStart(name.c_str())))
                << name << " writeAll " << writeAll;
        }
        EXPECT_EQ(0, CountLine(lines, "[Composition Units]"));
    }
    FC folderOnly;
    folderOnly.inputDirectory.SetSetFlag(1);
    const Lines lines = WrittenLines(folderOnly, 0);
    EXPECT_EQ(1, CountLine(lines, "[File generation]"));
}

// The size's own set flag is not enough; the value of another policy decides whether its line
// appears. Both halves use the same set, so that value is the only difference between them.
TEST(PolicyFileWriterTest, PageMarkerSizeOnlyWithPageMarkers) {
    FC policies;
    policies.pageMarkerSizeInLines.SetSetFlag(1);
    EXPECT_EQ(-1, FindLineStart(WrittenLines(policies, 0),
                                PolicyLineStart("Page marker size (in lines)")));
    policies.inputFileHasPageMarkers.SetValue(1);
    EXPECT_GE(
        FindLineStart(WrittenLines(policies, 0), PolicyLineStart("Page marker size (in lines)")),
        0);
}

TEST(PolicyFileWriterTest, LinkDefinitionsStandInForAnEmptyDictionaryFile) {
    FC policies;
    LinkDictionary& dictionary = *policies.pGetLinkDictionary();
    dictionary.Add(policies, String("Velupage"), String("the converter"),
                   String("http://example.org/"), String(), 0, 0);
    dictionary.Add(policies, String("spec"), String("its notes"), String("notes.html"), String(), 0,
                   0);
    TemporaryFolder folder;
    const std::string bytes =
        testing::WritePolicyFile(policies, 0, (folder.GetPath() / "links.pol").string());
    // A single search across both lines shows that they are adjacent, in the order in which they
    // were added, and end in a plain newline.
    EXPECT_NE(std::string::npos,
              bytes.find("Link definition: \"Velupage\" = \"the converter\" + "
                         "\"http://example.org/\"\n"
                         "Link definition: \"spec\" = \"its notes\" + \"notes.html\"\n"));
    EXPECT_EQ(std::string::npos, bytes.find("[Link Dictionary]"));
    EXPECT_EQ(std::string::npos, bytes.find("Link Dictionary file"));

    // The dictionary still holds its two entries. Naming a file is what brings the section header
    // and the file line, two lines below it.
    policies.linkDictionaryFile.SetText("links.dic");
    policies.linkDictionaryFile.SetSetFlag(1);
    const Lines lines = WrittenLines(policies, 0);
    const int header = FindLineStart(lines, "[Link Dictionary]");
    ASSERT_GE(header, 0);
    EXPECT_EQ(PolicyLineStart("Link Dictionary file") + "links.dic", lines[header + 2]);
}

// The two flags live in different objects, the default table policy and the set itself, yet share
// one section. Index header + 3 places the candidate length after the table policy's line.
TEST(PolicyFileWriterTest, TableGenerationEndsWithTheCandidateLength) {
    FC policies;
    policies.pGetDefaultTabPolicy()->expectMultipleColspanValues.SetSetFlag(1);
    policies.maxLengthOfCandidateTableLines.SetSetFlag(1);
    const Lines lines = WrittenLines(policies, 0);
    const int header = FindLineStart(lines, "[Table generation]");
    ASSERT_GE(header, 0);
    EXPECT_EQ(header + 3,
              FindLineStart(lines, PolicyLineStart("Max length of candidate table lines")));
}

// The writer gets the set by non-const reference and could alter it. Page width has both a value
// and its flag, so it takes part in the set-only output too.
TEST(PolicyFileWriterTest, WritingTwiceGivesTheSameLines) {
    FC policies;
    policies.pageWidth.SetValue(100);
    policies.pageWidth.SetSetFlag(1);
    EXPECT_EQ(WrittenLines(policies, 1), WrittenLines(policies, 1));
    EXPECT_EQ(WrittenLines(policies, 0), WrittenLines(policies, 0));
}

} // namespace
} // namespace vpg
