/*
 * Chooses a table's type from its text, then gives the region its own TableDefinition and
 * TableLayout and applies column formats and policy lines to them. The type set by MatchTableType
 * names the registry entries that CopyTableDefinition and CopyTableLayout copy, so it has to run
 * before both. ApplyColumnFormats and ApplyPolicyLine work on those copies without checking the
 * pointers, so both copies must exist by then. Changes made for one table land in its own copies,
 * not in the registry's entries.
 */
#include "engine/context/AlarmDefinition.h"
#include "engine/context/ColumnFormatDefinition.h"
#include "engine/context/Context.h"
#include "engine/context/GraphDefinition.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/RegionTextConversion.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/TableType.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"

namespace vpg {

// The first type in registry order whose contents text occurs in a line wins, even if a later type
// would match an earlier line. A null context leaves typeMatched unset, so a later call can still
// do the work.
void PreForm::MatchTableType() {
    if (typeMatched || context == nullptr) {
        return;
    }
    typeMatched = 1;
    DefinitionRegistry& registry = context->definitionRegistry;
    int types = registry.GetTableTypeCount();
    for (int t = 0; t < types && tableType == nullptr; ++t) {
        TableType* candidate = registry.pGetTableType(t);
        if (candidate->contents.GetLength() == 0) {
            continue;
        }
        for (int i = 0; i < lineCount; ++i) {
            // The search runs on a tidied copy, so contents of "Total Sales" are found in a line
            // holding "Total    Sales", and the line itself stays as it was.
            String text(lines[i]->analysisText.GetText());
            text.CollapseBlanks();
            text.Trim(0, " \t");
            if (text.FindNoCase(candidate->contents.GetText()) != nullptr) {
                String message("INFO: Table is of type \"");
                message += candidate->name;
                message += "\"";
                AddMessage(message.GetText(), 7);
                tableType = candidate;
                break;
            }
        }
    }
    // A registry that lists no types gives no warning; the default type is then taken silently.
    if (tableType == nullptr && types > 0) {
        AddMessage("WARNING: Table fails to match any known type", 4);
    }
    if (tableType == nullptr) {
        tableType = &registry.GetDefaultTableType();
    }
}

namespace {

// A name that selects the registry's "Default" entry.
int IsDefaultName(const String& name) {
    return name.GetLength() == 0 || name.Equals("Default", 0, 0);
}

} // namespace

void PreForm::CopyTableDefinition() {
    if (definitionCopied) {
        return;
    }
    // Set before the context check: without a context the region keeps this empty definition, and
    // later calls don't try again.
    definitionCopied = 1;
    definition = std::make_unique<TableDefinition>("");
    if (context == nullptr) {
        return;
    }
    DefinitionRegistry& registry = context->definitionRegistry;
    TableDefinition* source = nullptr;
    if (tableType != nullptr && !IsDefaultName(tableType->formatName)) {
        source = registry.pFindTableDefinition(tableType->formatName.GetText());
    }
    // An empty name, "Default" and a name the registry can't find all end here, so source is set
    // before it is dereferenced.
    if (source == nullptr) {
        source = &registry.GetDefaultTableDefinition();
    }
    definition->CopyValues(*fc, *source);
}

// Unlike CopyTableDefinition this has no run-once flag: each call builds a new layout, and changes
// made to the previous one are lost.
void PreForm::CopyTableLayout() {
    layout = std::make_unique<TableLayout>("");
    if (context == nullptr) {
        return;
    }
    DefinitionRegistry& registry = context->definitionRegistry;
    TableLayout* source = nullptr;
    if (tableType != nullptr && !IsDefaultName(tableType->structureName)) {
        source = registry.pFindTableLayout(tableType->structureName.GetText());
    }
    if (source == nullptr) {
        source = &registry.GetDefaultTableLayout();
    }
    layout->CopyValues(*source);
}

namespace {

// A column-definition text of the definition handed on when it is given.
int IsGiven(const TextPolicy& policy) {
    return policy.IsSet() && policy.GetText().GetLength() > 0;
}

void CopyBarChart(const GraphDefinition& chart, ColumnDefinition& column) {
    column.barWidth = chart.width;
    column.valueLocation = chart.valueLocation;
    column.barColour = chart.colour;
    column.backgroundColour = chart.backgroundColour;
    column.minimum = chart.minimum;
    column.maximum = chart.maximum;
    column.origin = chart.origin;
    column.minimumKnown = chart.minimumGiven;
    column.originGiven = chart.originGiven;
    column.maximumKnown = chart.maximumGiven;
    column.nullValue = chart.nullValue;
    column.nullDisplay = chart.nullDisplay;
    column.barChartOn = 1;
}

} // namespace

void PreForm::ApplyColumnFormats() {
    if (columnFormatsApplied) {
        return;
    }
    columnFormatsApplied = 1;
    if (layout->layout.GetText().GetLength() > 0) {
        layout->SetLayout(*fc, layout->layout.GetText());
        // A count of zero or less leaves the region's own headerRows alone.
        if (layout->headerRows.GetValue() > 0) {
            headerRows = layout->headerRows.GetValue();
        }
    }
    if (IsGiven(definition->showColumns)) {
        layout->ShowColumns(*fc, definition->showColumns.GetText());
    }
    if (IsGiven(definition->columnAlignments)) {
        definition->SetColumnAlignments(*fc, definition->columnAlignments.GetText());
    }
    if (IsGiven(definition->columnNames)) {
        definition->SetColumnFormats(*fc, definition->columnNames.GetText());
    }
    if (IsGiven(definition->columnHeaders)) {
        definition->SetColumnHeaders(*fc, definition->columnHeaders.GetText());
    }
    if (IsGiven(definition->columnWidths)) {
        definition->SetColumnWidths(*fc, definition->columnWidths.GetText());
    }
    // The column texts above are applied even without a context; the formats below are looked up
    // in it.
    if (context == nullptr) {
        return;
    }
    for (auto& column : definition->columns) {
        if (column->formatName.GetLength() > 0) {
            ApplyColumnFormat(*column);
        }
    }
}

// The context must not be null here, as only the caller tests it. An unknown format is reported
// and leaves the column unchanged.
void PreForm::ApplyColumnFormat(ColumnDefinition& column) {
    auto* format = static_cast<ColumnFormatDefinition*>(
        context->columnFormatDefinitions.pFind(column.formatName.GetText()));
    if (format == nullptr) {
        ReportMissingDefinition("column format", column.formatName);
        return;
    }
    column.formatId = format->cssId;
    // Cleared first so that a format without a chart, or with one that can't be found, leaves the
    // bar chart off; CopyBarChart turns it on again.
    column.barChartOn = 0;
    if (format->barChartName.GetLength() > 0) {
        auto* chart = static_cast<GraphDefinition*>(
            context->graphDefinitions.pFind(format->barChartName.GetText()));
        if (chart != nullptr) {
            CopyBarChart(*chart, column);
        } else {
            ReportMissingDefinition("barchart", format->barChartName);
        }
    }
    String name;
    // Fields count from 1 and blank ones are skipped: "high, ,low" looks up "high" and "low".
    for (int n = 1; format->alarms.GetField(n, ',', name); ++n) {
        name.Trim(0, " \t");
        if (name.GetLength() == 0) {
            continue;
        }
        auto* alarm =
            static_cast<AlarmDefinition*>(context->alarmDefinitions.pFind(name.GetText()));
        if (alarm != nullptr) {
            // The column keeps a pointer to the context's alarm, not a copy, so the alarm has to
            // outlive the column's use of it.
            column.alarms.push_back(alarm);
        } else {
            ReportMissingDefinition("alarm", name);
        }
    }
}

void PreForm::ReportMissingDefinition(const char* kind, const String& name) {
    String text("TAG ERROR: Failed to locate ");
    text += kind;
    text += " definition \"";
    text += name;
    text += "\"";
    AddMessage(text.GetText(), 10);
}

void PreForm::ApplyPolicyLine(int lineIndex) {
    RegionLine* line = pGetLine(lineIndex);
    if (line == nullptr || context == nullptr) {
        return;
    }
    String text(line->analysisText.GetText());
    RemoveChangePolicyDirective(*this, text);
    text.Trim(0, " \t");
    String report("POLICY: Changed - ");
    report += text;
    fc->Message(report.GetText(), 7);
    PolicyLine policyLine(&context->logSink);
    policyLine.SetText(text);
    // The definition gets the line first; the layout sees it only when the definition has not
    // marked it as matched.
    if (!policyLine.matched) {
        definition->ReadPolicyLine(*fc, policyLine);
    }
    if (!policyLine.matched) {
        layout->ReadPolicyLine(*fc, policyLine);
    }
}

} // namespace vpg
