/*
 * Keeps a queue of table policy groups and routes table directives to the right one. New groups
 * join at the back and the front one is removed first, so directives write to the newest group
 * while the outer group is the oldest. With an empty queue, directives change the default group
 * instead, and without a default group the setters do nothing. When a context exists, groups are
 * created and deleted only in the output pass; a call outside it reports a program error and
 * leaves the queue as it was.
 */
#include "engine/tables/TabPolicy.h"
#include "foundation/HtmlColours.h"
#include "foundation/MessageSink.h"
#include "foundation/OutputType.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// Its output passes make no table groups.
constexpr int kProductWithoutTableGroups = 1;
// Stands in when there is no default group to read the factor from.
constexpr int kDefaultExtendingFactor = 5;

// A directive's value: the policy takes it and counts as set.
void StoreValue(IntPolicy& policy, int value) {
    policy.SetValue(value);
    policy.SetSetFlag(1);
}

// Text counterpart of StoreValue, used for caption, layout and width. Colours go through
// SetTableColourPolicy, and the delimiter handles its flag itself.
void StoreText(TextPolicy& policy, const String& text) {
    policy.SetText(text);
    policy.SetSetFlag(1);
}

} // namespace

// A set without a context (never the case in a conversion) queues a group
// like one in the output pass.
void FC::CreateNewTabPolicy() {
    if (pGetContext() != nullptr) {
        if (IsOutputPassRunning() && GetProductCode() == kProductWithoutTableGroups) {
            return;
        }
        if (!IsOutputPassRunning()) {
            messageBuffer.Assign("PROGRAM ERROR: FC::CreateNewTabPolicy called out of sequence");
            Message(messageBuffer.GetText(), kErrorLevel);
            return;
        }
    }
    // Plain text output queues nothing, so directives that follow keep writing to the group that
    // was current before the call.
    if (GetOutputType() == kPlainTextOutput) {
        return;
    }
    tabPolicyQueue_.push_back(std::make_unique<TabPolicy>("table"));
}

// Removes the oldest group, not the newest. Erasing its unique_ptr destroys the object, so a
// pointer taken earlier from pGetOuterTabPolicy is dead afterwards. With A and B queued, A goes
// and B becomes the outer group while staying the current one.
void FC::DeleteOldTabPolicy() {
    if (pGetContext() != nullptr && !IsOutputPassRunning()) {
        messageBuffer.Assign("PROGRAM ERROR: FC::DeleteOldTabPolicy called out of sequence");
        Message(messageBuffer.GetText(), kErrorLevel);
        return;
    }
    // Erasing at begin() needs an element, so an empty queue must end here; that is also why the
    // count in the message is a fixed 0.
    if (tabPolicyQueue_.empty()) {
        messageBuffer.Assign("PROGRAM ERROR: Unexpected NumTabPolicy = ");
        messageBuffer += 0;
        Message(messageBuffer.GetText(), kErrorLevel);
        return;
    }
    tabPolicyQueue_.erase(tabPolicyQueue_.begin());
}

// The queue keeps ownership of the group. The result is null when nothing is queued: unlike
// pGetCurrentTabPolicy, this has no fallback to the default group.
TabPolicy* FC::pGetOuterTabPolicy() const {
    return tabPolicyQueue_.empty() ? nullptr : tabPolicyQueue_.front().get();
}

int FC::GetTabPolicyQueueCount() const {
    return static_cast<int>(tabPolicyQueue_.size());
}

// Falls back to the default group when the queue is empty or its last slot holds no object. The
// result can still be null if there is no default group, so callers test it before use. With A and
// B queued, this gives B.
TabPolicy* FC::pGetCurrentTabPolicy() const {
    if (!tabPolicyQueue_.empty() && tabPolicyQueue_.back()) {
        return tabPolicyQueue_.back().get();
    }
    return defaultTabPolicy_.get();
}

// Reads the default group even while another group is current, so a factor held by a queued group
// has no effect here.
int FC::GetTableExtendingFactor() const {
    return defaultTabPolicy_ ? defaultTabPolicy_->tableExtendingFactor.GetValue()
                             : kDefaultExtendingFactor;
}

// Definitions go to the default group, never to a queued one. Without a default group the result
// is 0 and the definition is not touched.
int FC::AddTableDefinition(TableDataDefinition* definition) {
    if (!defaultTabPolicy_) {
        return 0;
    }
    return defaultTabPolicy_->AddTableDataDefinition(definition);
}

void FC::AddTableDirective(const SourceLine*, const char*, const String& directiveText) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        group->directiveLines.Add(directiveText.GetText());
    }
}

void FC::HideTableColumn(int) {
    if (pGetCurrentTabPolicy() == defaultTabPolicy_.get()) {
        messageBuffer.Assign("TAG ERROR: HIDE_COLUMN only allowed inside tables");
    }
}

// The warning does not reject the colour: whatever NormaliseHtmlColour produced is stored and
// marked as set first. The message quotes the colour as the directive gave it, not the normalised
// form.
void FC::SetTableColourPolicy(ColourPolicy& policy, const String& colour) {
    String normalised;
    const int standard = NormaliseHtmlColour(colour, normalised);
    policy.SetText(normalised);
    policy.SetSetFlag(1);
    if (!standard) {
        messageBuffer.Assign("WARNING: \"");
        messageBuffer += colour;
        messageBuffer.Append("\" is not a standard HTML colour");
        Message(messageBuffer.GetText(), kWarningLevel);
    }
}

// Like the other integer setters below, this stores the number as given, with no range check, so
// zero and negative values reach the policy too.
void FC::SetTableBorder(int size) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->defaultTableBorderSize, size);
    }
}

void FC::SetTableHeaderRows(int rows) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->defaultTableHeaderRows, rows);
    }
}

void FC::SetTableHeaderCols(int cols) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->defaultTableHeaderCols, cols);
    }
}

void FC::SetTableCellSpacing(int spacing) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->defaultTableCellSpacing, spacing);
    }
}

void FC::SetTableCellPadding(int padding) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->defaultTableCellPadding, padding);
    }
}

void FC::SetTableMinColumnSeparation(int separation) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->minimumTableColumnSeparation, separation);
    }
}

void FC::SetTableConvertXrefs(int flag) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->convertTableXRefsToLinks, flag);
    }
}

void FC::SetTableMayBeSparse(int flag) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->expectSparseTables, flag);
    }
}

void FC::SetTableIgnoreHeader(int flag) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->ignoreTableHeaderDuringAnalysis, flag);
    }
}

void FC::SetTableCellAlignment(const int& alignment) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->defaultTableCellAlignment, alignment);
    }
}

void FC::SetTableAlignment(const int& alignment) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->defaultTableAlignment, alignment);
    }
}

void FC::SetTableColourRows(int flag) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->colourDataRows, flag);
    }
}

void FC::SetTableAddWidth(int flag) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->addTableWidthMarkup, flag);
    }
}

void FC::SetTableUsePercentages(int flag) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreValue(group->usePercentageWidthsInTables, flag);
    }
}

void FC::SetTableCaption(const String& text) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreText(group->defaultTableCaption, text);
    }
}

// The text is stored whatever markSet says. With markSet 0 the set flag is left alone, not
// cleared, so a flag raised earlier stays raised.
int FC::SetTableDelimiter(const String& text, int markSet) {
    TabPolicy* group = pGetCurrentTabPolicy();
    if (group == nullptr) {
        return GetTabPolicyQueueCount();
    }
    group->defaultTableDelimiterCharacter.SetText(text);
    if (markSet) {
        group->defaultTableDelimiterCharacter.SetSetFlag(1);
    }
    return markSet;
}

void FC::SetTableLayout(const String& text) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreText(group->defaultTableLayout, text);
    }
}

void FC::SetTableWidth(const String& text) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        StoreText(group->defaultTableWidth, text);
    }
}

// Colours use SetTableColourPolicy instead of StoreText so that they are normalised and a
// non-standard one is reported.
void FC::SetTableColour(const String& colour) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        SetTableColourPolicy(group->defaultTableColour, colour);
    }
}

void FC::SetTableBorderColour(const String& colour) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        SetTableColourPolicy(group->defaultTableBorderColour, colour);
    }
}

// Odd and even rows have separate colours; setting one changes neither the other nor
// colourDataRows.
void FC::SetTableOddRowColour(const String& colour) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        SetTableColourPolicy(group->defaultTableOddRowColour, colour);
    }
}

void FC::SetTableEvenRowColour(const String& colour) {
    if (TabPolicy* group = pGetCurrentTabPolicy()) {
        SetTableColourPolicy(group->defaultTableEvenRowColour, colour);
    }
}

} // namespace vpg
