/*
 * Keeps a group of table policies, reads and writes them as policy lines, and applies them to a
 * table. The policies are reached by row numbers that start at 1, and separate tables of rows give
 * the order for reading, the order and form for writing, and the matching rows of a layout or
 * definition. Groups can be copied whole or merged by what is set. Besides the policies a group
 * holds directive lines, which are run when it is applied, and table data definitions, which it
 * owns.
 */
#include "engine/tables/TabPolicy.h"

#include "engine/context/TableDataDefinition.h"
#include "engine/tables/TabPolicyData.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"
#include "policies/PolicyLineWriting.h"

namespace vpg {
namespace {

constexpr int kPolicyMessageLevel = 10;
constexpr int kProductWithFolioPolicies = 10;
constexpr const char* kTabName = "TAB";

// The value of a delimiter line: the text between the first two
// apostrophes, or the text before the first one; "TAB" is a tab character.
// Each set policy of the group into the policy it completes, unless that
// one is set and overwrite is off.
template <class Target>
void Complete(const TabPolicy& group, Target& target, const TablePolicyCompletion* completions,
              int count, int overwrite) {
    for (int i = 0; i < count; ++i) {
        const PolicyValue& source = group.GetPolicy(completions[i].row);
        PolicyValue& policy = target.GetPolicy(completions[i].targetRow);
        // An unset source leaves the target alone even with overwrite on; overwrite only lets a
        // set source replace a target that is already set.
        if (source.IsSet() && (overwrite || !policy.IsSet())) {
            policy.CopyValue(source);
        }
    }
}

String DelimiterValue(const String& value) {
    String result(value);
    int position = -1;
    if (result.StartsWith("'", 1)) {
        result.KeepFrom(1);
    }
    if (result.FindChar(0, '\'', position, 1)) {
        result.Truncate(position);
    }
    // The test comes after the apostrophes are cut off, so 'TAB' in apostrophes, the form that
    // WriteDelimiterLine writes, gives a tab as well. In the same way '|' gives the bar alone.
    if (result.Equals(kTabName, 1, 0)) {
        result.Assign("\t");
    }
    return result;
}

} // namespace

// The list holds the addresses of this object's own members. A memberwise copy would point into
// the other object, which is why groups are copied through CopyValues and CopyIfSet.
TabPolicy::TabPolicy(const char* name)
    : policies_{&defaultTableCellAlignment,
                &defaultTableAlignment,
                &defaultTableBorderSize,
                &defaultTableHeaderRows,
                &defaultTableHeaderCols,
                &defaultTableCellSpacing,
                &defaultTableCellPadding,
                &defaultTableCaption,
                &defaultTableWidth,
                &defaultTableHtmlAttributes,
                &defaultTableHtmlCellAttributes,
                &defaultTableDelimiterCharacter,
                &useCodeCodeMarkup,
                &convertTableXRefsToLinks,
                &expectSparseTables,
                &minimumTableColumnSeparation,
                &tableExtendingFactor,
                &columnMergingFactor,
                &couldBeBlankLineSeparated,
                &addTableWidthMarkup,
                &usePercentageWidthsInTables,
                &ignoreTableHeaderDuringAnalysis,
                &defaultTableLayout,
                &columnBoundariesHaveZeroWidth,
                &expectMultipleColspanValues,
                &colourDataRows,
                &defaultTableOddRowColour,
                &defaultTableEvenRowColour,
                &defaultTableColour,
                &defaultTableBorderColour,
                &colourTablesWithDotLeaders,
                &keepOriginalTableLinesInOutput,
                &outputTableDataAsSeparateRows,
                &tableCssId,
                &columnNames,
                &columnHeaders,
                &showColumns,
                &columnWidths,
                &columnAlignments,
                &htmlFragments} {
    name_.Assign(name);
    DefinePolicies();
}

// Defined here, where TableDataDefinition is a complete type, because deleting the owned
// definitions needs it.
TabPolicy::~TabPolicy() = default;

void TabPolicy::DefinePolicies() {
    for (int row = 1; row <= kTablePolicyCount; ++row) {
        DefinePolicyRow(GetPolicy(row), kTablePolicyRows[row - 1]);
    }
    tableDataDefinitions_.clear();
}

PolicyValue* TabPolicy::pFindPolicy(const char* name) {
    for (int row = 1; row <= kTablePolicyCount; ++row) {
        if (String(GetPolicy(row).GetName()).Equals(name, 0, 0)) {
            return &GetPolicy(row);
        }
    }
    return nullptr;
}

void TabPolicy::CopyValues(const TabPolicy& other) {
    for (int row = 1; row <= kTablePolicyCount; ++row) {
        GetPolicy(row).CopyValue(other.GetPolicy(row));
    }
    directiveLines.Assign(other.directiveLines);
    CopyTableDataDefinitions(other);
}

// Data definitions are replaced as a whole, not merged, and only if the other group has some. The
// directive lines stay as they are, unlike in CopyValues.
void TabPolicy::CopyIfSet(int markSet, const TabPolicy& other) {
    for (int row = 1; row <= kTablePolicyCount; ++row) {
        GetPolicy(row).CopyIfSet(markSet, other.GetPolicy(row));
    }
    if (other.GetTableDataDefinitionCount() > 0) {
        CopyTableDataDefinitions(other);
    }
}

void TabPolicy::CopyTableDataDefinitions(const TabPolicy& other) {
    // Copying from itself would clear the list before it is read.
    if (&other == this) {
        return;
    }
    tableDataDefinitions_.clear();
    for (const auto& definition : other.tableDataDefinitions_) {
        tableDataDefinitions_.push_back(std::make_unique<TableDataDefinition>(*definition));
    }
}

// Takes ownership of the definition, so it must come from new and have no other owner.
int TabPolicy::AddTableDataDefinition(TableDataDefinition* definition) {
    tableDataDefinitions_.emplace_back(definition);
    return 1;
}

// Looks only at the rows that WriteSection writes, so a set policy outside that order does not
// bring up an otherwise empty section.
int TabPolicy::HasWrittenPolicySet() const {
    for (int i = 0; i < kTablePolicyWriteCount; ++i) {
        if (GetPolicy(kTablePolicyWriteOrder[i].row).IsSet()) {
            return 1;
        }
    }
    return 0;
}

void TabPolicy::WriteSection(TextFile& writer, int writeAll,
                             const BoolPolicy& attemptTables) const {
    if (!writeAll && !attemptTables.IsSet() && !HasWrittenPolicySet()) {
        return;
    }
    writer.WriteLine("");
    writer.WriteLine("");
    writer.WriteLine("[Table generation]");
    writer.WriteLine("");
    attemptTables.WritePolicyLine(writer, writeAll);
    for (int i = 0; i < kTablePolicyWriteCount; ++i) {
        const TablePolicyLine& entry = kTablePolicyWriteOrder[i];
        const PolicyValue& policy = GetPolicy(entry.row);
        switch (entry.form) {
        case kIntOrNoneLineForm:
            WriteIntOrNonePolicyLine(writer, writeAll, static_cast<const IntPolicy&>(policy));
            // The cast is unchecked: an entry of the write order may have this form only if its
            // row is an IntPolicy.
            break;
        case kDelimiterLineForm:
            WriteDelimiterLine(writer, writeAll);
            break;
        case kKindLineForm:
            policy.WritePolicyLine(writer, writeAll);
            break;
        case kWhenSetLineForm:
            // Passing 0 keeps writeAll from forcing this line out.
            policy.WritePolicyLine(writer, 0);
            break;
        }
    }
}

void TabPolicy::WriteDelimiterLine(TextFile& writer, int writeAll) const {
    const TextPolicy& policy = defaultTableDelimiterCharacter;
    if (!writeAll && !policy.IsSet()) {
        return;
    }
    String line;
    StartPolicyLine(policy.GetName(), line);
    // An empty delimiter is written as (none), a tab as 'TAB' and a bar as '|'. The apostrophes
    // let DelimiterValue find the end of the value when the line is read again.
    if (policy.GetText().GetLength() == 0) {
        line.Append("(none)");
    } else {
        line.Append("'");
        line.Append(policy.GetText().Equals("\t", 1, 0) ? kTabName : policy.GetText().GetText());
        line.Append("'");
    }
    writer.WriteString(line);
}

void TabPolicy::ReadPolicyLine(const FC& policies, PolicyLine& line) {
    const int offerAlternative = policies.GetProductCode() == kProductWithFolioPolicies;
    for (int i = 0; i < kTablePolicyReadCount && !line.matched; ++i) {
        const int row = kTablePolicyReadOrder[i];
        // The alternative name must be on the line before the name check and is cleared after each
        // row, so that it cannot match the next policy.
        if (row == kDotLeadersRow && offerAlternative) {
            line.alternativeName.Assign(kDotLeadersAlternativeName);
        }
        if (MayNamePolicy(line, GetPolicy(row).GetName())) {
            GetPolicy(row).ReadPolicyLine(line);
        }
        line.alternativeName.Clear();
    }
    ReadDelimiterLine(line);
    // Synonyms come last, so a line that names a policy directly is matched by that name first.
    for (int i = 0; i < kTablePolicySynonymCount && !line.matched; ++i) {
        line.alternativeName.Assign(kTablePolicySynonyms[i].name);
        GetPolicy(kTablePolicySynonyms[i].row).ReadPolicyLine(line);
        line.alternativeName.Clear();
    }
}

void TabPolicy::ReadDelimiterLine(PolicyLine& line) {
    TextPolicy& policy = defaultTableDelimiterCharacter;
    if (line.matched || !IsLineForPolicy(line, policy.GetName())) {
        return;
    }
    // The line counts as matched even when it is ignored as a repeat, so the synonyms are not
    // tried on it. With reportRepeats on, the first value stays and the repeat is reported; with
    // it off, the later line replaces the value.
    line.matched = 1;
    line.category = policy.GetCategory();
    if (policy.IsSet() && line.reportRepeats) {
        String message("POLICY: Ignoring repeated policy \\");
        message += policy.GetName();
        message.Append("\\");
        line.Report(message, kPolicyMessageLevel);
        line.changed = 0;
        return;
    }
    // An explicit none still sets the policy, with an empty text, which differs from a policy that
    // was never given.
    if (line.noneFlag) {
        policy.SetText("");
    } else {
        policy.SetText(DelimiterValue(line.valueText));
    }
    line.changed = 1;
    policy.SetSetFlag(1);
}

// Either target may be null. The layout is completed before the directive lines run and the
// definition after them. So with overwrite off, a definition policy that a directive line sets is
// kept, while with overwrite on a set value of the group replaces it.
void TabPolicy::ApplyToTable(FC& policies, int overwrite, TableLayout* layout,
                             TableDefinition* definition) const {
    if (layout != nullptr) {
        Complete(*this, *layout, kTableLayoutCompletions, kTableLayoutCompletionCount, overwrite);
    }
    ApplyDirectiveLines(policies, layout, definition);
    if (layout != nullptr) {
        for (const auto& data : tableDataDefinitions_) {
            // The group goes on owning its definitions and deletes them itself, so the layout gets
            // copies.
            layout->AddTableDataDefinition(new TableDataDefinition(*data));
        }
    }
    if (definition != nullptr) {
        Complete(*this, *definition, kTableDefinitionCompletions, kTableDefinitionCompletionCount,
                 overwrite);
    }
}

// The tag name of a line is its first word without the directive prefix.
void TabPolicy::ApplyDirectiveLines(FC& policies, TableLayout* layout,
                                    TableDefinition* definition) const {
    const String& prefix = policies.directiveDelimiter.GetText();
    for (int i = 0; i < directiveLines.GetCount(); ++i) {
        String line(*directiveLines.GetItem(i));
        line.Trim(0, nullptr);
        String tagName;
        line.GetField(1, ' ', tagName);
        // With a prefix of "@@", the line "@@NAME 5" gives the tag name "NAME", while the line
        // passed on still has its prefix. An empty prefix leaves nothing to remove.
        if (prefix.GetLength() > 0) {
            tagName.ReplaceAll(prefix.GetText(), "", 0, 1);
        }
        if (layout != nullptr) {
            layout->ApplyTableTag(policies, nullptr, tagName, line);
        }
        if (definition != nullptr) {
            definition->SetUpFromTag(policies, tagName, line);
        }
    }
}

} // namespace vpg
