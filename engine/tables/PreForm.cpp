/*
 * Gathers the lines of a laid-out region and keeps the counts and extremes that its classification
 * starts from. AddLine stores a trimmed record of each line and updates the length, indent and tab
 * limits at once; ClassifyLines then runs over the stored records, with ignoredHeaderLines already
 * set, and fills the counts that GetDataLines subtracts. AddColumn keeps the column list, its
 * count and the cells of the row in step. Messages from all steps collect in one text together
 * with their highest level.
 */
#include "engine/tables/PreForm.h"

#include "engine/context/Context.h"
#include "engine/lines/LooksLikeCode.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/TrailingBlanks.h"
#include "foundation/Ascii.h"
#include "foundation/LineStatistics.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// Removes a FOLIO tag written with the default delimiters from the line's
// text as read, with every other copy of the same text; a line without one
// keeps its texts shared.
void RemoveFolioTag(SourceLine& line) {
    const String& raw = line.RawText;
    const char* start = raw.FindNoCase("[[fo");
    if (start == nullptr) {
        return;
    }
    int from = static_cast<int>(start - raw.GetText());
    int end = -1;
    if (!raw.Find(from, "]]", end, 1, 0)) {
        return;
    }
    String tag;
    // The end is where the closing brackets begin, so 2 is added to take them in: a tag at 5 with
    // its brackets at 12 is cut as 12 + 2 - 5 = 9 characters.
    tag.AssignSubstring(raw.GetText(), from, end + 2 - from);
    line.EditRawText().ReplaceAll(tag.GetText(), "", 0, 1);
}

int CountTabs(const String& text) {
    return text.CountChar('\t');
}

// True when the text holds something besides blanks and tabs.
bool HasText(const String& text) {
    int begin = 0;
    int end = text.GetLength();
    TrimBlanksAndTabs(text.GetText(), begin, end);
    return end > begin;
}

} // namespace

PreForm::PreForm(OutputConverter* outputConverter, FC& policies, TagWorkArea& tagWorkArea)
    : converter(outputConverter), fc(&policies), context(policies.pGetContext()),
      workArea(&tagWorkArea) {
    // Without a context the type is -1 and all three output flags stay 0.
    int outputType = GetOutputType();
    htmlMarkup = outputType == 0 || outputType == 2;
    rtfMarkup = outputType == 1;
    pdfOutput = outputType == 3;
    workCell.Clear();
    // AddMessage drops everything in these two passes as well, so a tag error is not even put
    // together for them.
    if (context != nullptr &&
        (context->fileState.analysisState || context->fileState.contentsPass)) {
        tagErrorReporting = 0;
    }
}

PreForm::~PreForm() = default;

int PreForm::GetOutputType() const {
    return context != nullptr ? context->outputType : -1;
}

int PreForm::IsRuleSetOn() const {
    return fc->ruleSet == 1 || fc->ruleSet == 2;
}

RegionLine* PreForm::pGetLine(int index) const {
    if (index < 0 || index >= lineCount) {
        return nullptr;
    }
    return lines[index].get();
}

RegionColumn* PreForm::pGetColumn(int index) const {
    if (index < 0 || index >= columnCount) {
        return nullptr;
    }
    return columns[index].get();
}

// Relies on ClassifyLines for the policy and blank counts; before it has run, both are 0.
int PreForm::GetDataLines() const {
    return lineCount - ignoredHeaderLines - policyLines - blankLines;
}

void PreForm::AddLine(SourceLine& line) {
    // Has to come first, because it edits the raw text that is copied into the record and searched
    // for tabs below.
    RemoveFolioTag(line);
    auto trimmed = [](const String& text) {
        String kept(text);
        TrimTrailingBlanks(kept);
        return CompactText(kept);
    };
    auto record = std::make_unique<RegionLine>();
    record->outputText = trimmed(line.OutputText);
    record->analysisText = trimmed(line.AnalysisText);
    record->rawText = trimmed(line.RawText);
    record->length = record->analysisText.GetLength();
    record->indent = line.Indent;
    record->type = line.Type;
    record->start = line.StartPosition;
    record->end = line.EndPosition;
    // Both values are taken out now because the record pointer is empty once it has been moved
    // into the list.
    int length = record->length;
    int indent = record->indent;
    lines.push_back(std::move(record));
    ++lineCount;

    const bool hasText = HasText(line.AnalysisText);
    // A line with nothing beyond its indent leaves the limits alone. A length limit of -1 means
    // that no line has set it yet.
    if (length - indent > 0) {
        if (maximumLength == -1 || length > maximumLength) {
            maximumLength = length;
        }
        if (minimumLength == -1 || length < minimumLength) {
            minimumLength = length;
        }
        // Underlines are left out, so that one drawn from the margin does not pull the minimum
        // down. Starting at 80, text lines with indents 4, 2 and 6 leave 2.
        if (indent < minimumIndent && hasText && length > 0 && !IsUnderlineLine(line.GetText())) {
            minimumIndent = indent;
        }
    }
    if (line.HasFlag(MailHeader)) {
        ++mailHeaderLines;
    }
    // Lines without text are skipped, or one empty line would bring the minimum number of tabs to
    // 0.
    if (hasText) {
        int tabs = CountTabs(line.RawText);
        if (tabs < minimumTabs) {
            minimumTabs = tabs;
        }
        if (tabs > maximumTabs) {
            maximumTabs = tabs;
        }
    }
}

void PreForm::SetSpecialFormat(int code) {
    // Worked out before the flags below are cleared, since it reads them. A pre-formatted code
    // after a user code sample gives 2, after a user diagram 3; a second pre-formatted code in a
    // row finds neither flag set and keeps the value. Every other code sets it to 0.
    replacedUserFormat = code != kUserPreformattedFormat ? 0
                         : userCodeSample                ? kUserCodeFormat
                         : userDiagram                   ? kUserDiagramFormat
                                                         : replacedUserFormat;
    userTable = userDiagram = userCodeSample = userPreformatted = 0;
    userTaggedTable = delimitedTable = underwriterSection = invertedPyramid = 0;
    columnsFixed = 0;
    delimiter = '\t';
    switch (code) {
    case kAutomaticFormat:
        break;
    case kUserTableFormat:
        userTable = 1;
        break;
    case kUserCodeFormat:
        userCodeSample = 1;
        break;
    case kUserDiagramFormat:
        userDiagram = 1;
        break;
    case kUserPreformattedFormat:
        userPreformatted = 1;
        break;
    case kUserTaggedFormat:
    case kUserTaggedFormatToo:
        userTaggedTable = 1;
        break;
    case kTabDelimitedFormat:
        delimitedTable = 1;
        delimiter = '\t';
        break;
    case kCommaDelimitedFormat:
        delimitedTable = 1;
        delimiter = ',';
        break;
    case kUnderwriterFormat:
        underwriterSection = 1;
        break;
    case kInvertedPyramidFormat:
        invertedPyramid = 1;
        break;
    // All flags are already cleared here, so an unknown code leaves the region in the automatic
    // format, with a message.
    default: {
        String text("UNSUPPORTED CASE: Special Format Code ");
        text += code;
        AddMessage(text.GetText(), 10);
        break;
    }
    }
}

void PreForm::AddColumn(int end, int separator, int weight) {
    auto column = std::make_unique<RegionColumn>();
    column->end = end;
    column->separator = separator;
    column->weight = weight;
    columns.push_back(std::move(column));
    // A column may be added before the first line; its cell then gets a default position.
    LinePosition where = lineCount > 0 ? lines[0]->start : LinePosition();
    row.AddCell(*fc, this, where);
    ++columnCount;
}

void PreForm::RebuildRow() {
    LinePosition where = lineCount > 0 ? lines[0]->end : LinePosition();
    row.Build(*fc, this, where, columnCount);
}

namespace {

// Counts the blanks, rule characters and separators of a line's analysis
// text; a rule line is made almost wholly of them, with enough rule characters.
int IsRuleText(const String& text) {
    int blanks = 0;
    int rules = 0;
    int separators = 0;
    for (const char* p = text.GetText(); *p != '\0'; ++p) {
        switch (*p) {
        case ' ':
            ++blanks;
            break;
        case '+':
        case '-':
        case '=':
        case '_':
        case '~':
            ++rules;
            break;
        case ':':
        case '|':
            ++separators;
            break;
        default:
            break;
        }
    }
    long long length = text.GetLength();
    // The percentages are compared as scaled integers, and strictly. A line of 20 characters needs
    // all 20 from the three groups, as 19 give 1900 < 1900, and at least 7 rule characters, as 6
    // give 600 < 600. Lines of 15 characters or fewer never pass.
    return length * 95 < (blanks + rules + separators) * 100LL && length * 30 < rules * 100LL &&
           length > 15;
}

} // namespace

void PreForm::ClassifyLines() {
    blankLines = codeLikeLines = ruleLines = 0;
    leadingBlankLines = trailingBlankLines = policyLines = 0;
    SourceLine scratch;
    for (int i = 0; i < lineCount; ++i) {
        RegionLine& line = *lines[i];
        // Used as 0 or 1: ignored header lines add nothing to the blank, rule and code-like
        // counts, but still get their blank and rule flags.
        int counted = i >= ignoredHeaderLines;
        const String analysis(line.analysisText.GetText());
        // Tested ahead of the other kinds and without leaving the loop, so one line can count both
        // as code-like and as a rule.
        if (counted && LooksLikeCode(scratch, analysis, 1)) {
            ++codeLikeLines;
        }
        String trimmed(analysis);
        TrimTrailingBlanks(trimmed);
        if (trimmed.GetLength() == 0) {
            blankLines += counted;
            line.blankFlag = 1;
            continue;
        }
        // Policy lines stop here, so a directive made up of rule characters is not taken for a
        // rule.
        if (line.type == kPolicyLineType) {
            ++policyLines;
            continue;
        }
        if (IsRuleText(analysis)) {
            ruleLines += counted;
            line.ruleFlag = 1;
            if (firstRuleLine < 0) {
                firstRuleLine = i;
            } else if (secondRuleLine < 0) {
                secondRuleLine = i;
            }
            lastRuleLine = i;
        }
    }
    for (int i = 0; i < lineCount; ++i) {
        if (i < ignoredHeaderLines || !lines[i]->blankFlag) {
            break;
        }
        ++leadingBlankLines;
    }
    // Stops at the ignored header lines, whose blanks were not counted in blankLines either.
    for (int i = lineCount - 1; i >= ignoredHeaderLines; --i) {
        if (!lines[i]->blankFlag) {
            break;
        }
        ++trailingBlankLines;
    }
    // The outer runs have counts of their own. Blank, text, blank, text, blank, with no ignored
    // header lines, counts 3 and keeps 3 - (1 + 1) = 1, the inner one.
    blankLines -= leadingBlankLines + trailingBlankLines;
}

void PreForm::AddMessage(const char* text, int level) {
    if (context != nullptr &&
        (context->fileState.analysisState || context->fileState.contentsPass)) {
        return;
    }
    // A higher reporting level lets less serious messages through: at 3, levels from 7 up are
    // kept; at 0, only those from 10 up.
    if (level < 10 - fc->errorReportingLevel.GetValue()) {
        return;
    }
    if (level > messageLevel) {
        messageLevel = level;
    }
    if (messages.GetLength() > 0) {
        messages += "\n           ";
    }
    messages += text;
}

} // namespace vpg
