#include "engine/context/AlarmDefinition.h"
#include "engine/context/ColumnFormatDefinition.h"
#include "engine/context/Context.h"
#include "engine/context/GraphDefinition.h"
#include "engine/context/TableDataDefinition.h"
#include "engine/directives/Preprocess.h"
#include "engine/directives/Preprocessor.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// What a document text reads until the input sets it.
constexpr const char* kUnknownText = "** UNKNOWN **";

const Directive kDocumentTextDirectives[] = {
    Directive::TITLE,         Directive::DESCRIPTION,   Directive::KEYWORDS,
    Directive::BASEHREF,      Directive::AUTHOR_URL,    Directive::BOOKMARK_URL,
    Directive::COPYRIGHT_URL, Directive::SHORTCUT_ICON, Directive::STYLE_SHEET,
};

// Recorded in the tag list by the analysis pass, consumed in every pass.
const Directive kRecordedTags[] = {
    Directive::HELP_CHAPTER,        Directive::HELP_SUBJECT, Directive::HELP_TOPIC_ID,
    Directive::HELP_TOPIC_KEYWORDS, Directive::FILENAME,
};

struct DataDefinitionDirective {
    Directive keyword;
    int tagType;
};

const DataDefinitionDirective kDataDefinitions[] = {
    {Directive::ALARM_DEFINITION, kTaggedAlarmDefinition},
    {Directive::FORMAT_DEFINITION, kTaggedFormatDefinition},
    {Directive::GRAPH_DEFINITION, kTaggedDataDefinition},
    {Directive::TABLE_DATA_DEFINITION, kTaggedDataDefinition},
};

// The value appended to the text, after the separator when the text holds
// something already; trimmed.
void AppendToText(String& text, const String& value, const char* separator) {
    if (text.GetLength() > 0) {
        text.Append(separator);
    }
    text += value;
    text.Trim(0, nullptr);
}

// The document text that mirrors a collected text, after text was added to
// the collected one at the given length. Only the end of the collected text
// can change when text is added to what it held, so a mirror that held it
// takes only what was added: a text of many lines costs what its text does.
void MirrorCollectedText(String& shown, const String& collected, int before) {
    if (before > 0 && shown.GetLength() == before) {
        shown.Append(collected.GetText() + before);
    } else {
        shown = collected;
    }
}

// The value joined to the title after a blank, the title trimmed and each run
// of blanks and tabs reduced to its first character. The title holds such a
// text already, so only the added text is collapsed.
void AppendToTitle(FileState& state, const String& value) {
    String& title = state.collectedTitle;
    const int before = title.GetLength();
    String added(before > 0 ? " " : "");
    added += value;
    added.CollapseBlanks();
    title += added;
    title.Trim(0, nullptr);
    MirrorCollectedText(state.documentTexts[DocumentTitle], title, before);
}

// The directive's value into the file's document texts.
void SetDocumentText(FileState& state, Directive keyword, const String& value) {
    switch (keyword) {
    case Directive::TITLE:
        AppendToTitle(state, value);
        break;
    case Directive::DESCRIPTION: {
        String& description = state.documentTexts[DocumentDescription];
        if (description.Equals(kUnknownText, 1, 0)) {
            description.Clear();
        }
        AppendToText(description, value, " ");
        break;
    }
    case Directive::KEYWORDS: {
        const int before = state.collectedKeywords.GetLength();
        AppendToText(state.collectedKeywords, value, ",");
        MirrorCollectedText(state.documentTexts[DocumentKeywords], state.collectedKeywords,
                            before);
        break;
    }
    case Directive::BASEHREF:
        state.baseReference = value;
        break;
    case Directive::AUTHOR_URL:
        state.authorUrl = value;
        break;
    case Directive::BOOKMARK_URL:
        state.bookmarkUrl = value;
        break;
    case Directive::COPYRIGHT_URL:
        state.copyrightUrl = value;
        break;
    case Directive::SHORTCUT_ICON:
        state.shortcutIcon = value;
        break;
    default:
        state.styleSheet = value;
        break;
    }
}

std::unique_ptr<TaggedDefinition> MakeDataDefinition(Context& context, Directive keyword,
                                                     const LinePosition& position,
                                                     const String& value) {
    switch (keyword) {
    case Directive::ALARM_DEFINITION:
        return std::make_unique<AlarmDefinition>(context, context.logSink, position,
                                                 value.GetText());
    case Directive::FORMAT_DEFINITION:
        return std::make_unique<ColumnFormatDefinition>(context, context.logSink, position,
                                                        value.GetText());
    case Directive::GRAPH_DEFINITION:
        return std::make_unique<GraphDefinition>(context, context.logSink, position,
                                                 value.GetText());
    default:
        return std::make_unique<TableDataDefinition>(context, context.logSink, position,
                                                     value.GetText());
    }
}

DefinitionList& DefinitionListOf(Context& context, Directive keyword) {
    switch (keyword) {
    case Directive::ALARM_DEFINITION:
        return context.alarmDefinitions;
    case Directive::FORMAT_DEFINITION:
        return context.columnFormatDefinitions;
    default:
        return context.graphDefinitions;
    }
}

} // namespace

int Preprocessor::HandleDocumentText() {
    for (Directive keyword : kDocumentTextDirectives) {
        if (!Is(keyword)) {
            continue;
        }
        // The title and the description keep their in-line tags.
        const int fromTagText = keyword == Directive::TITLE || keyword == Directive::DESCRIPTION;
        if (IsAnalysisPass() || keyword == Directive::STYLE_SHEET) {
            SetDocumentText(context_.fileState, keyword,
                            ValueOf(fromTagText ? line_.TagText.Get() : line_, keyword));
        }
        return 1;
    }
    return 0;
}

int Preprocessor::HandleHtmlLine() {
    if (!Is(Directive::HTML_LINE)) {
        return 0;
    }
    const String value = ValueOf(line_.AnalysisText, Directive::HTML_LINE);
    line_.Assign(value.GetText());
    line_.OutputText = value;
    line_.AnalysisText = value;
    htmlLine_ = 1;
    result_ = 0;
    return 1;
}

int Preprocessor::HandleRecordedTag() {
    for (Directive keyword : kRecordedTags) {
        if (Is(keyword)) {
            if (IsAnalysisPass()) {
                RecordDirectiveTag(policies_, DirectiveKeyword(static_cast<int>(keyword)), text_);
            }
            return 1;
        }
    }
    if (!Is(Directive::NEWFILE)) {
        return 0;
    }
    context_.fileState.newFileSeen = 1;
    if (IsAnalysisPass()) {
        RecordDirectiveTag(policies_, "NEWFILE", text_);
    }
    Deliver(kTaggedNewFile);
    return 1;
}

int Preprocessor::HandleMetaTag() {
    if (!Is(Directive::META_TAG)) {
        return 0;
    }
    line_.TagType = kTaggedMetaTag;
    if (IsAnalysisPass()) {
        AddMetaTag();
    }
    return 1;
}

// The META name is the first word of the value, or the text between its first
// two double quotes; the content is the rest.
void Preprocessor::AddMetaTag() {
    String rest(text_);
    rest.Trim(0, nullptr);
    String part;
    rest.GetField(1, ' ', part);
    rest.Replace(0, part.GetText(), "", 1, 1, nullptr, nullptr);
    rest.Trim(0, nullptr);
    String name;
    if (rest.ContainsChar('"')) {
        rest.GetField(2, '"', name);
        rest.Replace(0, name.GetText(), "", 1, 1, nullptr, nullptr);
        rest.Replace(0, "\"\"", "", 1, 1, nullptr, nullptr);
    } else {
        rest.GetField(1, ' ', name);
        rest.Replace(0, name.GetText(), "", 1, 1, nullptr, nullptr);
    }
    rest.Trim(0, nullptr);
    policies_.InfoMessage((String("Meta Tag line - ") + name + "=" + rest).GetText());
    context_.fileState.AddMetaTag(context_, name.GetText(), rest.GetText());
}

int Preprocessor::HandleDataDefinition() {
    for (const DataDefinitionDirective& definition : kDataDefinitions) {
        if (Is(definition.keyword)) {
            line_.TagType = definition.tagType;
            if (IsAnalysisPass()) {
                AddDataDefinition(definition.keyword, ValueOf(line_, definition.keyword));
            }
            return 1;
        }
    }
    return 0;
}

void Preprocessor::AddDataDefinition(Directive keyword, const String& value) {
    std::unique_ptr<TaggedDefinition> definition =
        MakeDataDefinition(context_, keyword, context_.pGetTracker()->position, value);
    if (!definition->valid) {
        return;
    }
    const int taken =
        keyword == Directive::TABLE_DATA_DEFINITION
            ? policies_.AddTableDefinition(static_cast<TableDataDefinition*>(definition.get()))
            : DefinitionListOf(context_, keyword).Add(policies_, definition.get(), 0);
    if (taken) {
        definition.release();
    }
}

} // namespace vpg
