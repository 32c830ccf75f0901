/*
 * Turns a policy set into the text of a policy file, walking fixed section tables and printing
 * through a TextFile. FC::WritePolicies builds a writer for one call, and the sequence of calls in
 * Write is the order of the sections in the output. A member section first decides on its header,
 * from writeAll, an extra condition or a set policy, and then goes through its lines, where the
 * same flag travels on to the policies. Values that are no policies come from fields of the set as
 * keyed lines between them.
 */
#include "policies/PolicyFileWriter.h"

#include "engine/lines/LinkDictionary.h"
#include "engine/tables/TabPolicy.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"
#include "policies/MemberPolicyLookup.h"
#include "policies/PolicyFileLayoutData.h"
#include "policies/PolicyLineWriting.h"

namespace vpg {
namespace {

// A shorter key is filled up with blanks to this width; a longer one stays whole and pushes its
// colon to the right.
constexpr int kKeyColumn = 33;
constexpr int kMessageLevel = 10;

// The flag here replaces the writer's own writeAll_ for the family sections, so asking for a full
// file does not widen them.
struct FamilySectionWrite {
    FamilySection section;
    int writeAll;
};

// The family sections in file order. Only [PDF typesetting] is written in
// full; the others, [PDF headers and footers] among them, only with their set
// policies. [Control] is never written.
constexpr FamilySectionWrite kFamilySectionOrder[] = {
    {kSkimmSection, 0},
    {kSkimmTablesSection, 0},
    {kTagManipulationSection, 0},
    {kTextFormattingSection, 0},
    {kTextHeadersFootersSection, 0},
    {kTextHyperlinksSection, 0},
    {kTextTablesSection, 0},
    {kDataExtractionSection, 0},
    {kMailTidySection, 0},
    {kRtfHelpFilesSection, 0},
    {kPdfHeadersFootersSection, 0},
    {kPdfTypesettingSection, 1},
    {kTextConversionSection, 0},
    {kConversionCharacteristicsSection, 0},
};

// The positions in use, each followed by a blank.
String PositionList(const int* positions, int count) {
    String text;
    // The cap at kMaxIndentPositions holds for the hanging positions too. Positions 4 and 8 give
    // "4 8 ", and a count of 0 or less gives an empty text.
    for (int i = 0; i < count && i < kMaxIndentPositions; ++i) {
        text += positions[i];
        text.AppendChar(' ');
    }
    return text;
}

} // namespace

// Set and file are held by reference and must outlive the writer.
PolicyFileWriter::PolicyFileWriter(FC& policies, TextFile& writer, int writeAll)
    : policies_(policies), writer_(writer), writeAll_(writeAll) {}

// A last argument of 1 keeps a section to its set policies even in a full write. The middle
// argument brings out a header for a value that is no policy of the table, as bulletCharsSet does
// for the bullets section.
void PolicyFileWriter::Write() {
    WriteFamilySections();
    WriteRuleSet();
    WriteSection(kMessagesSection, 0, 0);
    WriteQuistel();
    WriteSection(kTaggingSection, 0, 0);
    WriteGeneralAnalysis();
    WriteSection(kBulletsSection, policies_.bulletCharsSet, 0);
    WriteHeadings();
    WriteSection(kPreformattedTextSection, 0, 0);
    WriteSection(kConfigFilesSection, 0, 0);
    WriteSection(kAddedHtmlSection, 0, 1);
    WriteSection(kAddedRtfSection, 0, 1);
    WriteSection(kFramesSection, 0, 1);
    WriteHyperlinks();
    WriteSection(kFileGenerationSection, 0, 0);
    WriteSection(kContentsSection, 0, 0);
    WriteSection(kDirectoryPageSection, 0, 1);
    WritePreprocessor();
    WriteSection(kStyleSection, 0, 0);
    WriteSection(kPageFormattingSection, 0, 0);
    WriteTableGeneration();
    WriteLinkDictionary();
}

void PolicyFileWriter::WriteFamilySections() {
    for (const FamilySectionWrite& entry : kFamilySectionOrder) {
        policies_.familyPolicies.Section(entry.section).WriteSection(writer_, entry.writeAll);
    }
}

void PolicyFileWriter::WriteRuleSet() {
    if (!writeAll_ && !policies_.ruleSetSet) {
        return;
    }
    WriteHeader("[Rule Set]", 1);
    switch (policies_.ruleSet) {
    case kNoRuleSet:
        WriteKeyedLine("Rule set to be used", "(none)");
        break;
    case kQuistelRuleSet:
        WriteKeyedLine("Rule set to be used", "Quistel");
        break;
    case kZuzRuleSet:
        WriteKeyedLine("Rule set to be used", "ZUZ");
        break;
    // The header is already out at this point, so an unknown rule set leaves it without a keyed
    // line and is reported as a message.
    default:
        policies_.Message("UNSUPPORTED CASE: Unexpected Rule Set", kMessageLevel);
        break;
    }
}

// The markup policies belong to the rule sets; without one they are still
// kept when someone set them.
void PolicyFileWriter::WriteQuistel() {
    // With writeAll_ 1 and kNoRuleSet this is 0, so the section is written set-only; with either
    // rule set active it follows writeAll_.
    const int ruleSetActive =
        policies_.ruleSet == kQuistelRuleSet || policies_.ruleSet == kZuzRuleSet;
    WriteSection(kQuistelSection, 0, !ruleSetActive);
}

void PolicyFileWriter::WriteGeneralAnalysis() {
    const int groupsSet = policies_.indentPositionsSet || policies_.hangingPositionsSet ||
                          policies_.definitionCharsSet;
    // The header is decided here because the section mixes keyed lines with two tables, and any of
    // them being set must bring it out. Both tables are tested over their full count.
    if (writeAll_ || groupsSet || IsAnySet(kDefinitionSearchLines, kDefinitionSearchLines.count) ||
        IsAnySet(kGeneralAnalysisSection, kGeneralAnalysisSection.count)) {
        WriteHeader(kGeneralAnalysisSection.header, kGeneralAnalysisSection.emptyLinesBefore);
    }
    WriteIndentPositions();
    WriteHangingPositions();
    if (writeAll_ || policies_.definitionCharsSet ||
        IsAnySet(kDefinitionSearchLines, kDefinitionSearchLines.count)) {
        WriteEmptyLine();
    }
    WriteLines(kDefinitionSearchLines, writeAll_);
    WriteDefinitionChars();
    WriteLines(kGeneralAnalysisSection, writeAll_);
}

void PolicyFileWriter::WriteIndentPositions() {
    if (!writeAll_ && !policies_.indentPositionsSet) {
        return;
    }
    // A position list that is set but not valid is written as "(none)", whatever the array still
    // holds.
    if (!policies_.indentPositionsValid) {
        WriteKeyedLine("Indent position(s)", "(none)");
        return;
    }
    String positions = PositionList(policies_.indentPositions, policies_.indentPositionCount);
    WriteKeyedLine("Indent position(s)", positions.GetText());
}

void PolicyFileWriter::WriteHangingPositions() {
    if (!writeAll_ && !policies_.hangingPositionsSet) {
        return;
    }
    // Switching off the search for hanging paragraphs hides stored positions, so the written line
    // agrees with the switch.
    if (!policies_.lookForHangingParagraphs.GetValue() || policies_.hangingPositionCount <= 0) {
        WriteKeyedLine("Hanging paragraph position(s)", "(none)");
        return;
    }
    String positions = PositionList(policies_.hangingPositions, policies_.hangingPositionCount);
    WriteKeyedLine("Hanging paragraph position(s)", positions.GetText());
}

// A line for each character that is enabled, preceded by the "(none)" line
// whenever one of them is not: read in order, the lines give both characters
// back exactly as they are here.
void PolicyFileWriter::WriteDefinitionChars() {
    if (!writeAll_ && !policies_.definitionCharsSet) {
        return;
    }
    const char* key = "Definition Char";
    // With the hyphen off and a strong colon the output is "(none)" followed by "':' (strong) ";
    // with both on, the "(none)" line is left out.
    if (!policies_.hyphenIsDefinitionChar || !policies_.colonIsDefinitionChar) {
        WriteKeyedLine(key, "(none)");
    }
    if (policies_.hyphenIsDefinitionChar) {
        WriteKeyedLine(key, policies_.hyphenDefinitionIsStrong ? "'-' (strong) " : "'-' (weak)");
    }
    if (policies_.colonIsDefinitionChar) {
        WriteKeyedLine(key, policies_.colonDefinitionIsStrong ? "':' (strong) " : "':' (weak) ");
    }
}

void PolicyFileWriter::WriteHeadings() {
    const int stylesSet = policies_.headingStylesSet;
    const int secondWordSet = policies_.expectSecondWordHeadings.IsSet();
    // expectSecondWordHeadings is written after the section's table, so its set state has to be
    // passed in for the header to appear above it.
    WriteSection(kHeadingsSection, stylesSet || secondWordSet, 0);
    policies_.expectSecondWordHeadings.WritePolicyLine(writer_, writeAll_);
    if (writeAll_ || stylesSet) {
        WriteEmptyLine();
        WriteHeadingStatistics();
    }
}

void PolicyFileWriter::WriteHeadingStatistics() {
    int levels = policies_.recognisedHeadingLevels;
    // The level count is held between 0 and kHeadingLevels, because it becomes the index bound for
    // both style arrays below.
    levels = levels < 0 ? 0 : (levels > kHeadingLevels ? kHeadingLevels : levels);
    // These lines carry no colon. IsMissingColonReported exempts them by the words " recognised
    // headings", "Heading level" and "Contents level", so a change of wording here must be made
    // there too.
    String line("We have ");
    line += levels;
    line.Append("  recognised headings");
    writer_.WriteString(line);
    const struct {
        const char* title;
        const HeadingStyle* styles;
    } kinds[] = {{"    Heading level ", policies_.headingStyles},
                 {"    Contents level ", policies_.contentsStyles}};
    for (const auto& kind : kinds) {
        for (int level = 0; level < levels; ++level) {
            String style;
            kind.styles[level].Format(level, style);
            line = kind.title;
            line += level;
            line.Append(" = ");
            line += style;
            writer_.WriteString(line);
        }
    }
}

void PolicyFileWriter::WriteHyperlinks() {
    WriteSection(kHyperlinksSection, policies_.usenetGroupsSet, 0);
    if (!writeAll_ && !policies_.usenetGroupsSet) {
        return;
    }
    String groups;
    policies_.recognisedUsenetGroups.Join(groups, " ");
    WriteKeyedLine("Recognised USENET groups", TextOrNone(groups));
}

void PolicyFileWriter::WritePreprocessor() {
    WriteSection(kPreprocessorSection, policies_.includedSectionsSet, 0);
    if (!writeAll_ && !policies_.includedSectionsSet) {
        return;
    }
    String sections;
    policies_.includedSections.Join(sections, " ");
    WriteKeyedLine("Include document section(s)", TextOrNone(sections));
}

void PolicyFileWriter::WriteTableGeneration() {
    // A set may have no default table policies; the line for the candidate table length belongs to
    // the set itself and is offered either way.
    if (const TabPolicy* tables = policies_.pGetDefaultTabPolicy()) {
        tables->WriteSection(writer_, writeAll_, policies_.attemptTableGeneration);
    }
    policies_.maxLengthOfCandidateTableLines.WritePolicyLine(writer_, writeAll_);
}

void PolicyFileWriter::WriteLinkDictionary() {
    const TextPolicy& file = policies_.linkDictionaryFile;
    if (writeAll_ || file.IsSet()) {
        WriteHeader("[Link Dictionary]", 2);
    }
    const LinkDictionary* dictionary = policies_.pGetLinkDictionary();
    // A named dictionary file takes precedence: the definitions in memory are written out only
    // when the file name is empty.
    if (file.GetText().GetLength() == 0 && dictionary != nullptr) {
        dictionary->WriteDefinitions(String(), writer_);
    } else {
        file.WritePolicyLine(writer_, writeAll_);
    }
}

void PolicyFileWriter::WriteSection(const WrittenSection& section, int extraCondition,
                                    int setOnly) {
    // Three flags must agree for a full write: the writer's, the caller's and the section's.
    // Either set-only flag turns it into a write of set policies.
    const int writeAll = writeAll_ && !setOnly && !section.setOnly;
    // Only the first conditionCount entries can bring out the header; entries beyond them are
    // written but have no say in it.
    if (writeAll || extraCondition || IsAnySet(section, section.conditionCount)) {
        WriteHeader(section.header, section.emptyLinesBefore);
    }
    WriteLines(section, writeAll);
}

void PolicyFileWriter::WriteLines(const WrittenSection& section, int writeAll) {
    for (int i = 0; i < section.count; ++i) {
        const WrittenPolicy& entry = section.lines[i];
        // The separating line depends on the whole group, so a group with nothing set leaves no
        // gap in a partial write.
        if (entry.groupStart == kGroupWithEmptyLine && (writeAll || IsGroupSet(section, i))) {
            WriteEmptyLine();
        }
        WriteLine(entry, writeAll);
    }
}

void PolicyFileWriter::WriteLine(const WrittenPolicy& entry, int writeAll) {
    PolicyValue& policy = Policy(entry);
    if (*policy.GetName() == '\0') {
        return; // not declared for this product
    }
    switch (entry.form) {
    case kKindLine:
        policy.WritePolicyLine(writer_, writeAll);
        break;
    case kIntOrNoneLine:
        // The cast is unchecked: a table entry with this form must name an IntPolicy.
        WriteIntOrNonePolicyLine(writer_, writeAll, static_cast<IntPolicy&>(policy));
        break;
    case kSetOnlyLine:
        policy.WritePolicyLine(writer_, 0);
        break;
    case kPageMarkerLine:
        if (policies_.inputFileHasPageMarkers.GetValue()) {
            policy.WritePolicyLine(writer_, writeAll);
        }
        break;
    // Such an entry prints nothing here but still counts when IsAnySet or IsGroupSet looks at its
    // section.
    case kConditionOnlyLine:
        break;
    }
}

int PolicyFileWriter::IsAnySet(const WrittenSection& section, int count) const {
    for (int i = 0; i < count; ++i) {
        if (Policy(section.lines[i]).IsSet()) {
            return 1;
        }
    }
    return 0;
}

int PolicyFileWriter::IsGroupSet(const WrittenSection& section, int index) const {
    for (int i = index; i < section.count; ++i) {
        // The entry at index opens the group and is exempt from this test. If entries 2 and 4 open
        // groups and 3 continues one, the group at 2 covers 2 and 3.
        if (i > index && section.lines[i].groupStart != kSameGroup) {
            break;
        }
        if (Policy(section.lines[i]).IsSet()) {
            return 1;
        }
    }
    return 0;
}

void PolicyFileWriter::WriteHeader(const char* header, int emptyLinesBefore) {
    for (int i = 0; i < emptyLinesBefore; ++i) {
        WriteEmptyLine();
    }
    writer_.WriteLine(header);
    WriteEmptyLine();
}

void PolicyFileWriter::WriteEmptyLine() {
    writer_.WriteLine("");
}

void PolicyFileWriter::WriteKeyedLine(const char* key, const char* value) {
    String line(key);
    // "Rule set to be used" has 19 characters and gets 14 blanks before its colon. A key must hold
    // no colon itself, since PolicyLine splits a line at the first one.
    while (line.GetLength() < kKeyColumn) {
        line.AppendChar(' ');
    }
    line.Append(": ");
    line.Append(value);
    writer_.WriteString(line);
}

PolicyValue& PolicyFileWriter::Policy(const WrittenPolicy& entry) const {
    // The table names its policies, and the row found for a name leads to the object in this set.
    return policies_.GetMemberPolicy(FindMemberPolicyRow(entry.name));
}

void FC::WritePolicies(TextFile& writer, int writeAll) {
    PolicyFileWriter(*this, writer, writeAll).Write();
}

} // namespace vpg
