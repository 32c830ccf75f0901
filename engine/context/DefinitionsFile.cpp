/*
 * Turns the lines of a definitions file into registry entries and context definitions.
 * LoadDefinitionsFile opens the file and runs one DefinitionsFileReader over it; HandleLine offers
 * a line in turn to the section, type, table policy and definition handlers until one takes it. A
 * section line makes one table format, type or structure current, and the lines after it fill that
 * entry. A line that no handler takes turns the final result to 0 but does not stop the pass.
 */
#include "engine/context/DefinitionsFile.h"

#include "engine/context/AlarmDefinition.h"
#include "engine/context/ColumnFormatDefinition.h"
#include "engine/context/Context.h"
#include "engine/context/DefinitionRegistry.h"
#include "engine/context/GraphDefinition.h"
#include "engine/context/TableDataDefinition.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/TableType.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"
#include "policies/PolicySectionHeaders.h"

#include <memory>

namespace vpg {
namespace {

// One pass over the lines of a definitions file with the sections that are
// current.
class DefinitionsFileReader {
public:
    DefinitionsFileReader(DefinitionRegistry& registry, FC& policies, Context& context,
                          String* errorText)
        : registry_(registry), policies_(policies), context_(context), errorText_(errorText),
          line_(&context.logSink) {
        privatePolicies_.AttachContext(&context);
    }

    // Reads every line; 1 when each was understood.
    int ReadAll(TextFile& file);

private:
    void HandleLine(String& text);
    void ReportMissingColon(const String& text);
    int TakeSectionLine(const String& key);
    int TakeTypeLine(const String& key);
    int TakeTablePolicyLine();
    int TakeDefinitionLine(const String& key);
    void AddToList(DefinitionList& list, TaggedDefinition* definition);
    void AddTableData(TableDataDefinition* definition);
    void Fail(const String& message);

    DefinitionRegistry& registry_;
    FC& policies_;
    Context& context_;
    String* errorText_;
    // Passed to the table format and structure readers as their policy set, while messages and
    // additions go through policies_.
    FC privatePolicies_;
    PolicyLine line_;
    // At most one of format_, type_ and structure_ is non-null: a section line sets its own and
    // clears the other two.
    TableDefinition* format_ = nullptr;
    TableType* type_ = nullptr;
    TableLayout* structure_ = nullptr;
    int result_ = 1;
};

int DefinitionsFileReader::ReadAll(TextFile& file) {
    String text;
    while (file.ReadLineInto(text, nullptr)) {
        HandleLine(text);
    }
    return result_;
}

void DefinitionsFileReader::HandleLine(String& text) {
    // Blanks are trimmed before the test below, so that an indented '!' still marks a comment.
    text.CollapseBlanks();
    text.Trim(0, nullptr);
    // Comments and the section lines of the policy-file form ("-----" rules,
    // "[Table generation]") carry no definition.
    if (text.StartsWith("!", 1) || IsPolicySectionHeader(text)) {
        return;
    }
    line_.Reset();
    line_.SetText(text);
    // Blank lines and lines with a bracket are exempt from the report. The report alone does not
    // change the result, and the line still goes on to the handlers below.
    if (!text.ContainsChar(':') && text.GetLength() > 0 && !text.ContainsChar('[') &&
        !text.ContainsChar(']')) {
        ReportMissingColon(text);
    }
    String key;
    line_.GetNamePart(key);
    // The order matters: a section line must win over the current section, and a current format or
    // structure sees a line before it is tried as an alarm or chart. An empty key is tested last
    // and dropped without a message.
    if (TakeSectionLine(key) || TakeTypeLine(key) || TakeTablePolicyLine() ||
        TakeDefinitionLine(key) || key.GetLength() == 0) {
        return;
    }
    String message("POLICY: Definition Ignored - \\");
    message += key;
    message.AppendChar('\\');
    Fail(message);
}

void DefinitionsFileReader::ReportMissingColon(const String& text) {
    policies_.messageBuffer = "POLICY: Ignored - Missing colon in \"";
    policies_.messageBuffer += text;
    policies_.messageBuffer.AppendChar('"');
    policies_.Message(policies_.messageBuffer.GetText(), 10);
}

int DefinitionsFileReader::TakeSectionLine(const String& key) {
    const char* name = line_.valueText.GetText();
    if (key.Equals("table format", 0, 0)) {
        format_ = registry_.pFindTableDefinition(name);
        // A name that is already registered is continued, as adding it again would give null.
        format_ = format_ != nullptr ? format_ : registry_.AddTableDefinition(name);
        type_ = nullptr;
        structure_ = nullptr;
    } else if (key.Equals("table type", 0, 0)) {
        type_ = registry_.pFindTableType(name);
        type_ = type_ != nullptr ? type_ : registry_.AddTableType(name);
        format_ = nullptr;
        structure_ = nullptr;
    } else if (key.Equals("table structure", 0, 0)) {
        structure_ = registry_.pFindTableLayout(name);
        structure_ = structure_ != nullptr ? structure_ : registry_.AddTableLayout(name);
        format_ = nullptr;
        type_ = nullptr;
    } else {
        return 0;
    }
    return 1;
}

// Lines not known here are handed back with 0, so an Alarm line inside a table type section still
// reaches TakeDefinitionLine and leaves type_ current.
int DefinitionsFileReader::TakeTypeLine(const String& key) {
    if (type_ == nullptr) {
        return 0;
    }
    if (key.Equals("must contain", 0, 0) || key.Equals("may contain", 0, 0)) {
        type_->contents = line_.valueText;
    } else if (key.Equals("use format", 0, 0)) {
        type_->formatName = line_.valueText;
    } else if (key.Equals("use structure", 0, 0)) {
        type_->structureName = line_.valueText;
    } else {
        return 0;
    }
    return 1;
}

int DefinitionsFileReader::TakeTablePolicyLine() {
    if (format_ != nullptr) {
        format_->ReadPolicyLine(privatePolicies_, line_);
    }
    // The structure is tried only if the format has not matched the line; matched is the shared
    // answer.
    if (structure_ != nullptr && !line_.matched) {
        structure_->ReadPolicyLine(privatePolicies_, line_);
    }
    return line_.matched;
}

int DefinitionsFileReader::TakeDefinitionLine(const String& key) {
    const LinePosition position = context_.pGetTracker()->position;
    const char* attributes = line_.valueText.GetText();
    if (key.Equals("Alarm", 0, 0)) {
        AddToList(context_.alarmDefinitions,
                  new AlarmDefinition(context_, context_.logSink, position, attributes));
    } else if (key.Equals("Column format", 0, 0)) {
        AddToList(context_.columnFormatDefinitions,
                  new ColumnFormatDefinition(context_, context_.logSink, position, attributes));
    } else if (key.Equals("Barchart", 0, 0)) {
        AddToList(context_.graphDefinitions,
                  new GraphDefinition(context_, context_.logSink, position, attributes));
    } else if (key.Equals("Table Data", 0, 0)) {
        AddTableData(new TableDataDefinition(context_, context_.logSink, position, attributes));
    } else {
        return 0;
    }
    return 1;
}

void DefinitionsFileReader::AddToList(DefinitionList& list, TaggedDefinition* definition) {
    std::unique_ptr<TaggedDefinition> owned(definition);
    // Ownership passes to the list only when Add succeeds; otherwise the definition is deleted
    // here. The line counts as taken either way, so the result does not change. The 1 forces the
    // addition whatever the pass state.
    if (owned->valid && list.Add(policies_, owned.get(), 1)) {
        owned.release();
    }
}

void DefinitionsFileReader::AddTableData(TableDataDefinition* definition) {
    std::unique_ptr<TableDataDefinition> owned(definition);
    if (owned->valid && policies_.AddTableDefinition(owned.get())) {
        owned.release();
    }
}

void DefinitionsFileReader::Fail(const String& message) {
    policies_.Message(message.GetText(), 10);
    // Each failure overwrites the text, so the caller ends up with the last message.
    if (errorText_ != nullptr) {
        *errorText_ = message;
    }
    result_ = 0;
}

} // namespace

int LoadDefinitionsFile(DefinitionRegistry& registry, FC& policies, const String& fileName, int,
                        String* errorText) {
    Context* context = policies.pGetContext();
    TextFile file;
    // The reader holds a reference to the context, so policies without one are turned away with
    // the same message as a file that does not open.
    if (context == nullptr || !file.OpenRead(fileName.GetText())) {
        String message("ERROR: Failed to open definitions file ");
        message += fileName;
        policies.Message(message.GetText(), 10);
        if (errorText != nullptr) {
            *errorText = message;
        }
        return 0;
    }
    // The registry is not cleared first, so entries from an earlier load stay and can be
    // continued.
    DefinitionsFileReader reader(registry, policies, *context, errorText);
    int result = reader.ReadAll(file);
    file.CloseAll();
    return result;
}

} // namespace vpg
