/*
 * Applies the table directives of a line to the policy set. HandleTableSetting tries the border
 * colour and the delimiter by hand, then four handlers that each walk a constant table pairing a
 * keyword with the FC setter that takes its value. The four differ in how the value text is read:
 * as a number, an alignment code, plain text or a switch. The first keyword that matches ends the
 * search, and the result 1 means that the line was a table directive, even when its value could
 * not be used.
 */
#include "engine/context/Context.h"
#include "engine/directives/Preprocessor.h"
#include "engine/lines/SourceLine.h"
#include "foundation/HtmlColours.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// A value of "(none)", any case.
int IsNone(const String& value) {
    return value.Equals("(none)", 0, 0);
}

struct NumberSetting {
    Directive keyword;
    void (FC::*setter)(int);
    const char* noneValue; // what "(none)" gives; null when it is not recognised
};

// "(none)" is turned into one of these texts and then parsed like a typed number, so the texts
// must be numbers themselves. The column separation falls back to 1, the others with a text to 0.
const NumberSetting kNumberSettings[] = {
    {Directive::TABLE_BORDER, &FC::SetTableBorder, "0"},
    {Directive::TABLE_HEADER_ROWS, &FC::SetTableHeaderRows, "0"},
    {Directive::TABLE_HEADER_COLS, &FC::SetTableHeaderCols, "0"},
    {Directive::TABLE_CELLPADDING, &FC::SetTableCellPadding, "0"},
    {Directive::TABLE_CELLSPACING, &FC::SetTableCellSpacing, "0"},
    {Directive::TABLE_MIN_COLUMN_SEPARATION, &FC::SetTableMinColumnSeparation, "1"},
    {Directive::TABLE_HIDE_COLUMN, &FC::HideTableColumn, nullptr},
};

struct AlignmentSetting {
    Directive keyword;
    void (FC::*setter)(const int&);
};

const AlignmentSetting kAlignmentSettings[] = {
    {Directive::TABLE_ALIGN, &FC::SetTableAlignment},
    {Directive::TABLE_CELL_ALIGN, &FC::SetTableCellAlignment},
};

struct TextSetting {
    Directive keyword;
    void (FC::*setter)(const String&);
    const char* noneValue; // what "(none)" gives
};

// For "(none)" the row colours go back to a fixed colour, while the other settings become empty.
// Both spellings of a keyword need the same setter and the same text.
const TextSetting kTextSettings[] = {
    {Directive::TABLE_BGCOLOR, &FC::SetTableColour, ""},
    {Directive::TABLE_ODD_ROW_COLOUR, &FC::SetTableOddRowColour, "F0F0F0"},
    {Directive::TABLE_ODD_ROW_COLOR, &FC::SetTableOddRowColour, "F0F0F0"},
    {Directive::TABLE_EVEN_ROW_COLOUR, &FC::SetTableEvenRowColour, "E0F0E0"},
    {Directive::TABLE_EVEN_ROW_COLOR, &FC::SetTableEvenRowColour, "E0F0E0"},
    {Directive::TABLE_CAPTION, &FC::SetTableCaption, ""},
    {Directive::TABLE_WIDTH, &FC::SetTableWidth, ""},
    {Directive::TABLE_LAYOUT, &FC::SetTableLayout, ""},
};

struct SwitchSetting {
    Directive keyword;
    void (FC::*setter)(int);
    int readsValue; // "no" gives 0, anything else 1; without a value always 1
};

const SwitchSetting kSwitchSettings[] = {
    {Directive::TABLE_COLOUR_ROWS, &FC::SetTableColourRows, 1},
    {Directive::TABLE_COLOR_ROWS, &FC::SetTableColourRows, 1},
    {Directive::TABLE_USE_PERCENTAGES, &FC::SetTableUsePercentages, 1},
    {Directive::TABLE_ADD_TOTAL_WIDTH, &FC::SetTableAddWidth, 1},
    {Directive::TABLE_MAY_BE_SPARSE, &FC::SetTableMayBeSparse, 0},
    {Directive::TABLE_CONVERT_XREFS, &FC::SetTableConvertXrefs, 0},
};

} // namespace

int Preprocessor::HandleTableSetting() {
    // TABLE_BORDER begins TABLE_BORDERCOLOR: the longer one is tried first.
    if (Is(Directive::TABLE_BORDERCOLOR)) {
        const String value = ValueOf(line_, Directive::TABLE_BORDERCOLOR);
        policies_.SetTableBorderColour(IsNone(value) ? String() : value);
        return 1;
    }
    if (Is(Directive::TABLE_DELIMITER)) {
        const String value = ValueOf(line_, Directive::TABLE_DELIMITER);
        policies_.SetTableDelimiter(IsNone(value) ? String() : value, 1);
        return 1;
    }
    // The || stops at the first handler that returns 1, so at most one setter runs for a line.
    return HandleNumberSetting() || HandleAlignmentSetting() || HandleTextSetting() ||
           HandleSwitchSetting();
}

int Preprocessor::HandleNumberSetting() {
    for (const NumberSetting& setting : kNumberSettings) {
        if (!Is(setting.keyword)) {
            continue;
        }
        String value = ValueOf(line_, setting.keyword);
        // The null test must come first: without a replacement text, "(none)" goes to ParseNumber
        // as it was written.
        if (setting.noneValue != nullptr && IsNone(value)) {
            value = setting.noneValue;
        }
        int number = 0;
        // The setter runs only when the text parses; otherwise the policy keeps its earlier value
        // and the directive still counts as handled. For TABLE_MIN_COLUMN_SEPARATION, "(none)"
        // becomes "1" and the setter gets 1.
        if (value.ParseNumber('1', &number)) {
            (policies_.*setting.setter)(number);
        }
        return 1;
    }
    return 0;
}

int Preprocessor::HandleAlignmentSetting() {
    for (const AlignmentSetting& setting : kAlignmentSettings) {
        if (!Is(setting.keyword)) {
            continue;
        }
        const String value = ValueOf(line_, setting.keyword);
        const int code = AlignmentCode(value.GetText());
        // Tested before the code, so that a deliberate "(none)" clears the alignment and is never
        // reported as an invalid value.
        if (IsNone(value)) {
            (policies_.*setting.setter)(kNoAlignment);
        } else if (code == kNoAlignment) {
            // The setter is not called here: a bad value leaves the alignment that was in force.
            Report(String("TAG ERROR: Invalid value - \"") + value, kErrorLevel);
        } else {
            (policies_.*setting.setter)(code);
        }
        return 1;
    }
    return 0;
}

int Preprocessor::HandleTextSetting() {
    for (const TextSetting& setting : kTextSettings) {
        if (Is(setting.keyword)) {
            const String value = ValueOf(line_, setting.keyword);
            (policies_.*setting.setter)(IsNone(value) ? String(setting.noneValue) : value);
            return 1;
        }
    }
    return 0;
}

int Preprocessor::HandleSwitchSetting() {
    for (const SwitchSetting& setting : kSwitchSettings) {
        if (Is(setting.keyword)) {
            // The value is read only for rows with readsValue set. "No" after TABLE_COLOUR_ROWS
            // makes off 1 and the setter gets 0; after TABLE_MAY_BE_SPARSE the same word is not
            // looked at and the setter gets 1.
            const int off =
                setting.readsValue && ValueOf(line_, setting.keyword).Equals("no", 0, 0);
            (policies_.*setting.setter)(off ? 0 : 1);
            return 1;
        }
    }
    return 0;
}

} // namespace vpg
