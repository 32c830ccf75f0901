/*
 * Fills a snapshot of the output options from the family policies. Loading starts from the
 * built-in defaults, copies the fields that the source tables list, then works out the values that
 * need more than a plain copy: indent positions, table width and the first-line indent text. The
 * consistency rules run last because they settle conflicts between the loaded switches.
 */
#include "policies/TextOutputOptions.h"

#include "policies/FamilyPolicySet.h"
#include "policies/TextOutputSourceData.h"

namespace vpg {
namespace {

constexpr int kHeadingTextMode = 6;
constexpr int kIndentPositionCount = 8;
constexpr int kIndentPositionsId = 108;
constexpr int kPageWidthId = 106;
constexpr int kTableWidthId = 145;

// Field n of the comma-separated text, as a number that only raises the
// positions: each position is the largest number met so far (0 at first).
void ReadIndentPositions(const String& text, int (&positions)[kIndentPositionCount]) {
    // Fields that are missing, not numeric or lower than an earlier one repeat the highest so far:
    // "4,8,,6,12" gives 4, 8, 8, 8, 12, 12, 12, 12.
    int highest = 0;
    String field;
    for (int n = 1; n <= kIndentPositionCount; ++n) {
        int number = -1;
        if (text.GetField(n, ',', field)) {
            field.Trim(0, nullptr);
            if (field.ParseNumber('1', &number) && number > highest) {
                highest = number;
            }
        }
        positions[n - 1] = highest;
    }
}

// "Target table width" when it is set and above 0, else "Target Page width".
int TableWidthOf(const FamilyPolicySet& policies) {
    const PolicySection& tables = policies.Section(kTextTablesSection);
    if (tables.IsSet(kTableWidthId) && tables.GetInt(kTableWidthId) > 0) {
        return tables.GetInt(kTableWidthId);
    }
    return policies.Section(kTextFormattingSection).GetInt(kPageWidthId);
}

} // namespace

TextOutputOptions::TextOutputOptions() {
    SetDefaults();
}

TextOutputOptions::TextOutputOptions(const FamilyPolicySet& policies) {
    LoadFromPolicies(policies);
}

void TextOutputOptions::SetDefaults() {
    // The assignment through the base class replaces every field at once, so nothing from an
    // earlier load survives.
    static_cast<TextOutputFields&>(*this) = TextOutputFields{};
    ApplyConsistencyRules(0);
}

void TextOutputOptions::LoadFromPolicies(const FamilyPolicySet& policies) {
    SetDefaults();
    for (const auto& source : kIntOutputSources) {
        this->*source.field = policies.Section(source.section).GetInt(source.id);
    }
    for (const auto& source : kBoolOutputSources) {
        this->*source.field = policies.Section(source.section).GetBool(source.id);
    }
    for (const auto& source : kTextOutputSources) {
        this->*source.field = policies.Section(source.section).GetText(source.id);
    }
    ReadIndentPositions(policies.Section(kTextFormattingSection).GetText(kIndentPositionsId),
                        IndentPositions);
    TableWidth = TableWidthOf(policies);
    // Built from the loaded FirstLineIndent, so it must follow the copy loops; a count of 0 or
    // less leaves the text empty.
    FirstLineIndentText.Clear();
    for (int i = 0; i < FirstLineIndent; ++i) {
        FirstLineIndentText.AppendChar(' ');
    }
    ApplyConsistencyRules(1);
}

void TextOutputOptions::ApplyConsistencyRules(int checkMode) {
    // The early return also skips the rules below, so in this mode unformatted output does not
    // switch DisplayLinkUrls back on.
    if (checkMode && ConversionMode == kHeadingTextMode) {
        DisplayLinkUrls = 0;
        UrlReferencesAtEnd = 0;
        return;
    }
    // When both link displays are set, the inline one wins because it is tested first.
    if (DisplayLinkUrls) {
        UrlReferencesAtEnd = 0;
    }
    if (UrlReferencesAtEnd) {
        DisplayLinkUrls = 0;
    }
    // Unformatted output overrides the choice above and shows URLs inline even when both displays
    // were off.
    if (!FormatOutputText) {
        UrlReferencesAtEnd = 0;
        DisplayLinkUrls = 1;
    }
    if (TableOutputFormat > 1) {
        TableRowOnOneLine = 1;
    }
}

} // namespace vpg
