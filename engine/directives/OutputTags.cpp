/*
 * Replaces the tags that depend on the finished output, such as page links, rule sizes, document
 * data and text header lines. RestoreEscapedBrackets walks through a line and passes what it finds
 * to ExpandOutputTagFrom, which splits the tag into words, picks an expander by the first word and
 * puts the result where the tag stood. ExpandOutputTag does the same for one tag that the caller
 * already has. Brackets escaped as [-[- and -]-] stay out of the tag search and are turned back
 * only after it.
 */
#include "engine/directives/OutputTags.h"

#include "engine/context/Context.h"
#include "engine/context/ProductConstants.h"
#include "engine/directives/TagAttribute.h"
#include "engine/directives/TagExecution.h"
#include "engine/directives/TagParser.h"
#include "engine/directives/TagSearch.h"
#include "engine/directives/TextHeaderFrame.h"
#include "engine/lines/SourceLine.h"
#include "foundation/FormatHelpers.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

#include <initializer_list>

namespace vpg {
namespace {

constexpr int kTargetPageWidthId = 106;
constexpr int kBoxMiddleWidth = 40;

// Where a value of the document comes from.
enum DocumentValue {
    // Yields an empty text. The URL entry of the text header uses it, so that its line shows the
    // label alone.
    kNoValue,
    kTitleValue,
    kAuthorValue,
    kDescriptionValue,
    kKeywordsValue,
    kFirstEmailValue,
    kLastEmailValue,
    kFirstUrlValue,
    kLastUrlValue,
    kInputNameValue,
    kOutputNameValue,
    kInputFolderValue,
    kInputSizeValue,
    kOutputSizeValue,
    kInputDateValue,
    kTodayValue,
    kCommentValue,
    kVersionValue,
    kBoxMiddleValue,
};

// One row ties the type word of a tag to a label and a value. FindField returns the first row that
// fits, so a type should stand only once in a table.
struct DocumentField {
    const char* type;
    const char* label;
    DocumentValue value;
};

// The types that a DATA tag accepts. The labels are empty because ExpandData writes the bare value
// and does not read them.
const DocumentField kDataFields[] = {
    {"VERSION", "", kVersionValue},         {"TITLE", "", kTitleValue},
    {"AUTHOR", "", kAuthorValue},           {"DESCRIPTION", "", kDescriptionValue},
    {"KEYWORDS", "", kKeywordsValue},       {"IN_FILENAME", "", kInputNameValue},
    {"OUT_FILENAME", "", kOutputNameValue}, {"IN_FILESIZE", "", kInputSizeValue},
    {"OUT_FILESIZE", "", kOutputSizeValue}, {"IN_FILEDATE", "", kInputDateValue},
    {"IN_PATH", "", kInputFolderValue},     {"TIMESTAMP", "", kTodayValue},
    {"COMMENT", "", kCommentValue},
};

// The types that a TEXT_HEADER tag accepts. The labels are padded to 15 characters so that the
// colons line up; a new label needs the same width. COMMENT and BOX_MIDDLE have none, as their
// text fills the line by itself.
const DocumentField kTextHeaderFields[] = {
    {"TITLE", "Title        : ", kTitleValue},
    {"AUTHOR", "Author       : ", kAuthorValue},
    {"DESCRIPTION", "Description  : ", kDescriptionValue},
    {"KEYWORDS", "Keywords     : ", kKeywordsValue},
    {"TOP_EMAIL", "Email        : ", kFirstEmailValue},
    {"LAST_EMAIL", "Email        : ", kLastEmailValue},
    {"TOP_URL", "URL          : ", kFirstUrlValue},
    {"LAST_URL", "URL          : ", kLastUrlValue},
    {"URL", "URL          : ", kNoValue},
    {"IN_FILENAME", "File name    : ", kInputNameValue},
    {"OUT_FILENAME", "File name    : ", kOutputNameValue},
    {"IN_PATH", "File path    : ", kInputFolderValue},
    {"IN_FILESIZE", "File size    : ", kInputSizeValue},
    {"OUT_FILESIZE", "File size    : ", kOutputSizeValue},
    {"IN_FILEDATE", "Create date  : ", kInputDateValue},
    {"TIMESTAMP", "Create date  : ", kTodayValue},
    {"COMMENT", "", kCommentValue},
    {"BOX_MIDDLE", "", kBoxMiddleValue},
};

// The parts of an output tag: its name, type word and the words after them.
struct OutputTag {
    // Only a reference to the caller's string, which must therefore outlive this object.
    const String& text;
    String name;
    String type;
    String comment;
};

// Takes the delimiters off and cuts the rest at blanks. With [[ and ]] as delimiters, [[DATA
// COMMENT Made by hand]] gives the name DATA, the type COMMENT and the comment "Made by hand".
void SplitOutputTag(FC& fc, OutputTag& tag) {
    String words(tag.text);
    words.Replace(0, fc.startTagDelimiter.GetText().GetText(), "", 1, 1, nullptr, nullptr);
    words.Replace(0, fc.endTagDelimiter.GetText().GetText(), "", 1, 1, nullptr, nullptr);
    words.Trim(0, nullptr);
    words.GetField(1, ' ', tag.name);
    words.GetField(2, ' ', tag.type);
    // The comment is made by removing the first two words from the whole, not by joining fields,
    // so the blanks between its own words stay as written.
    tag.comment = words;
    tag.comment.Replace(0, tag.name.GetText(), "", 1, 1, nullptr, nullptr);
    tag.comment.Replace(0, tag.type.GetText(), "", 1, 1, nullptr, nullptr);
    tag.comment.Trim(0, nullptr);
}

bool IsAmong(const String& word, std::initializer_list<const char*> words) {
    for (const char* candidate : words) {
        if (word.Equals(candidate, 0, 0)) {
            return true;
        }
    }
    return false;
}

// The message has to end with an opening quote, since the closing one is added here after the
// detail.
void ReportTagError(FC& fc, const char* message, const String& detail) {
    fc.Message((String(message) + detail + "\"").GetText(), kErrorLevel);
}

// A title on one line: line ends as blanks, runs of blanks as one.
void OneLine(const String& text, String& out) {
    out = text;
    out.ReplaceChar(0, '\n', ' ', 0);
    out.CollapseBlanks();
}

void DocumentValueText(const Context& context, const OutputTag& tag, DocumentValue value,
                       String& out) {
    const FileState& state = context.fileState;
    out.Clear();
    switch (value) {
    case kTitleValue:
        OneLine(state.documentTexts[DocumentTitle], out);
        break;
    case kAuthorValue: {
        // An author that is empty or holds the unknown mark counts as not given, and the fallback
        // text is used instead.
        const String& author = state.documentTexts[DocumentAuthor];
        const bool unknown = author.GetLength() == 0 || author.Equals("** UNKNOWN **", 1, 0);
        out = unknown ? state.documentTexts[DocumentAuthorFallback] : author;
        break;
    }
    case kDescriptionValue:
        out = state.documentTexts[DocumentDescription];
        break;
    case kKeywordsValue:
        out = state.documentTexts[DocumentKeywords];
        break;
    case kFirstEmailValue:
        out = state.documentTexts[DocumentFirstEmail];
        break;
    case kLastEmailValue:
        out = state.documentTexts[DocumentLastEmail];
        break;
    case kFirstUrlValue:
        out = state.documentTexts[DocumentFirstUrl];
        break;
    case kLastUrlValue:
        out = state.documentTexts[DocumentLastUrl];
        break;
    case kInputNameValue:
        out = state.documentTexts[DocumentInputFileName];
        break;
    case kOutputNameValue:
        out = state.documentTexts[DocumentOutputFileName];
        break;
    case kInputFolderValue:
        out = state.inputFolder;
        break;
    case kInputSizeValue:
        out = state.documentTexts[DocumentInputFileSize];
        break;
    case kOutputSizeValue:
        out = state.documentTexts[DocumentOutputFileSize];
        break;
    case kInputDateValue:
        out = state.documentTexts[DocumentInputFileDate];
        break;
    case kTodayValue:
        TodayString(out);
        break;
    case kCommentValue:
        out = tag.comment;
        break;
    case kVersionValue: {
        String name;
        String shortVersion;
        String fullVersion;
        // The full version is fetched with the other two but not shown; the text is the name, a
        // blank and the short version.
        GetProductDetails(name, shortVersion, fullVersion);
        out = name + " " + shortVersion;
        break;
    }
    // Gives a row of 40 blanks, which ExpandTextHeader frames like any other value and so makes an
    // empty line of the box.
    case kBoxMiddleValue:
        for (int i = 0; i < kBoxMiddleWidth; ++i) {
            out.AppendChar(' ');
        }
        break;
    case kNoValue:
        break;
    }
}

// The array is taken by reference so that its size is deduced and a table can grow without a
// count. Returns null for an unknown type, which both callers must test before they use the field.
template <int N>
const DocumentField* FindField(const DocumentField (&fields)[N], const String& type) {
    for (const DocumentField& field : fields) {
        if (type.Equals(field.type, 0, 0)) {
            return &field;
        }
    }
    return nullptr;
}

void ExpandData(FC& fc, const Context& context, const OutputTag& tag, String& result) {
    const DocumentField* field = FindField(kDataFields, tag.type);
    // An unknown type is reported with the whole tag and leaves an empty result, so the tag
    // disappears from the line instead of showing up in the output.
    if (field == nullptr) {
        ReportTagError(fc, "TAG ERROR: Unsupported DATA tag type \"", tag.text);
        result.Clear();
        return;
    }
    DocumentValueText(context, tag, field->value, result);
}

void ExpandTextHeader(FC& fc, const Context& context, const OutputTag& tag, String& result) {
    const int width = fc.familyPolicies.Section(kTextFormattingSection).GetInt(kTargetPageWidthId);
    // The top and bottom edges hold no value, so they are drawn as rules before the table is
    // searched; they are not in it, and would be reported as unknown there. The flag tells the top
    // from the bottom.
    if (IsAmong(tag.type, {"BOX_TOP", "BOX_BOTTOM"})) {
        MakeTextHeaderRule(tag.type.Equals("BOX_TOP", 0, 0), width, result);
        return;
    }
    const DocumentField* field = FindField(kTextHeaderFields, tag.type);
    if (field == nullptr) {
        ReportTagError(fc, "TAG ERROR: Unknown TEXT_HEADER tag type \"", tag.text);
        result.Clear();
        return;
    }
    String value;
    DocumentValueText(context, tag, field->value, value);
    // The label and the value are framed as one text, to the same width as the rules, so that the
    // sides of the box meet its edges.
    FrameTextHeader(String(field->label) + value, width, result);
}

void ExpandOutput(FC& fc, Context& context, TagWorkArea& workArea, const OutputTag& tag,
                  int tableFlag, String& result) {
    result.Clear();
    // Outside a table the tag has no value yet. It is kept with its brackets escaped, so [[OUTPUT
    // TABLE_NO]] becomes [-[-OUTPUT TABLE_NO-]-] and is not taken for a tag again until the
    // escapes are turned back.
    if (!tableFlag) {
        result = tag.text;
        result.Replace(0, "[[", "[-[-", 1, 1, nullptr, nullptr);
        result.Replace(0, "]]", "-]-]", 1, 1, nullptr, nullptr);
    } else if (tag.type.Equals("TABLE_NO", 0, 0)) {
        GetTagAttribute(context, "table", workArea.tableTag, result, 0);
    } else if (tag.type.Equals("TABLE_DEPTH", 0, 0)) {
        GetTagAttribute(context, "depth", workArea.tableTag, result, 0);
    } else if (tag.type.Equals("TABLE_ID", 0, 0)) {
        result = workArea.tableId;
    } else if (tag.type.Equals("TABLE_CLASS", 0, 0)) {
        result = workArea.tableClass;
    } else {
        // The result is still empty from the start of the method, so an unsupported type is
        // reported and then removed from the line.
        ReportTagError(fc, "TAG ERROR: Unsupported OUTPUT tag type \"", tag.type);
    }
}

void ExpandNavigation(FC& fc, Context& context, const OutputTag& tag, String& result) {
    String next;
    String current;
    String previous;
    String contents;
    String contentsLink;
    // A value below -1 makes GetNavigationFiles look up the current output name; with -1 it would
    // skip the search and give no neighbours.
    int index = -99;
    GetNavigationFiles(fc, context.fileState.currentOutputName,
                       context.trackers.trackers[OutputLocation - 1].currentLine, index, next,
                       current, previous, contents, contentsLink);
    if (tag.name.Equals("PREV_PAGE", 0, 0)) {
        result = previous;
    } else if (tag.name.Equals("CURRENT_PAGE", 0, 0)) {
        result = current;
    } else if (tag.name.Equals("NEXT_PAGE", 0, 0)) {
        result = next;
    } else if (tag.name.Equals("CONTENTS_TOP", 0, 0)) {
        result = contents;
    } else {
        // The caller lets only five names through, so what is left here is CONTENTS_NEXT_SECTION,
        // the contents link with the anchor of the current heading.
        result = contentsLink;
    }
}

void ExpandRule(const Context& context, const OutputTag& tag, String& result) {
    const TrackerSet& trackers = context.trackers;
    if (tag.name.Equals("RULEWIDTH", 0, 0)) {
        result = trackers.ruleWidth;
    } else if (tag.name.Equals("RULEWIDTHPC", 0, 0)) {
        result = trackers.ruleWidthPercent;
    } else if (tag.name.Equals("RULEHEIGHT", 0, 0)) {
        result = trackers.ruleHeight;
    } else {
        // By the same selection in the caller, this last case is RULEALIGN.
        result = trackers.ruleAlign;
    }
}

// One of the ordinary tags that a replacement text may hold; 0 (result
// untouched) when its action did not run.
int ExpandExecutedTag(FC& fc, Context& context, SourceLine& text, const OutputTag& tag,
                      String& result) {
    String name;
    String arguments;
    String message;
    int level = -1;
    // The action needs the name and the arguments as the tag parser splits them, so the tag is
    // parsed afresh from its full text; the words of SplitOutputTag are not used for it.
    ParseTag(fc, context, tag.text, name, arguments, message, level);
    int handled = 0;
    result.Clear();
    return ExecuteTag(kTagInLine, &text, tag.text, name, arguments, nullptr, fc, context, handled,
                      result);
}

// Expands the tag at its first occurrence at or after start; 1 when the tag
// is an output tag. inserted receives the length of the text put in its
// place, -1 when the tag stays.
int ExpandOutputTagFrom(FC& fc, TagWorkArea& workArea, SourceLine& text, int tableFlag,
                        const String& tagText, int start, int& inserted) {
    inserted = -1;
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return 0;
    }
    // The tag refers to tagText, which the replacement below needs unchanged, so SplitOutputTag
    // works on a copy.
    OutputTag tag{tagText, String(), String(), String()};
    SplitOutputTag(fc, tag);
    String result;
    const String& name = tag.name;
    if (IsAmong(name, {"NEXT_PAGE", "CURRENT_PAGE", "PREV_PAGE", "CONTENTS_TOP",
                       "CONTENTS_NEXT_SECTION"})) {
        ExpandNavigation(fc, *context, tag, result);
    } else if (IsAmong(name, {"RULEWIDTH", "RULEWIDTHPC", "RULEHEIGHT", "RULEALIGN"})) {
        ExpandRule(*context, tag, result);
    } else if (name.Equals("NOFRAMES_URL", 0, 0)) {
        // The policy comes first; when it is empty, the text kept in the file state is used.
        const String& url = fc.noframesLinkUrl.GetText();
        result = url.GetLength() > 0 ? url : context->fileState.noFramesText;
    } else if (IsAmong(name, {"LINERULE", "TIMESTAMP", "VERSION", "VARIABLE", "SOURCE_FILE"})) {
        // The tag is one of ours, but its action gave no result. It stays in the line, and
        // inserted is still -1 to say so.
        if (!ExpandExecutedTag(fc, *context, text, tag, result)) {
            return 1;
        }
    } else if (name.Equals("OUTPUT", 0, 0)) {
        ExpandOutput(fc, *context, workArea, tag, tableFlag, result);
    } else if (name.Equals("DATA", 0, 0)) {
        ExpandData(fc, *context, tag, result);
    } else if (name.Equals("TEXT_HEADER", 0, 0)) {
        ExpandTextHeader(fc, *context, tag, result);
    } else {
        // Not an output tag: the line is untouched and the caller may treat the tag in another
        // way.
        return 0;
    }
    // The search begins at start, so an equal tag earlier in the line, one that was left standing,
    // is not replaced by mistake. An empty result is a valid one and sets inserted to 0.
    if (text.Replace(start, tagText.GetText(), result.GetText(), 1, 1, nullptr, nullptr)) {
        inserted = result.GetLength();
    }
    return 1;
}

} // namespace

int ExpandOutputTag(FC& fc, TagWorkArea& workArea, SourceLine& text, int tableFlag,
                    const String& tagText) {
    int inserted = -1;
    // Begins at the start of the line, so the first occurrence of the tag is replaced; the
    // inserted length is of no use here.
    return ExpandOutputTagFrom(fc, workArea, text, tableFlag, tagText, 0, inserted);
}

void RestoreEscapedBrackets(FC& fc, TagWorkArea& workArea, SourceLine& text, int keepEscapes) {
    Context* context = fc.pGetContext();
    if (context != nullptr) {
        const String& startDelimiter = context->inlineTags.OpeningDelimiter();
        const String& endDelimiter = context->inlineTags.ClosingDelimiter();
        String tag;
        int start = -1;
        int end = -1;
        // The length is read again in every round because replacements change it. The end that
        // FindNextTag returns lies one past the tag, so the copy below takes end - start
        // characters.
        for (int p = 0; p < text.GetLength() && FindNextTag(text, p, startDelimiter.GetText(),
                                                            endDelimiter.GetText(), start, end);) {
            tag.AssignBytes(text.GetText() + start, end - start);
            int inserted = -1;
            // The table flag is 0, so an OUTPUT tag met here only gets its brackets escaped. For
            // the step below, a tag at 10 that is replaced by 4 characters continues the search at
            // 14. One that stays continues it at 11, which moves the loop on and still finds a tag
            // nested inside it.
            ExpandOutputTagFrom(fc, workArea, text, 0, tag, start, inserted);
            // What a tag inserted is not examined again.
            p = inserted >= 0 ? start + inserted : start + 1;
        }
    }
    // This must follow the loop: brackets restored earlier would be found as tags and expanded.
    // Afterwards [-[-BR-]-] reads [[BR]] in the line. A caller that still has a pass to come can
    // keep the escapes.
    if (!keepEscapes) {
        text.ReplaceAll("[-[-", "[[", 0, 1);
        text.ReplaceAll("-]-]", "]]", 0, 1);
    }
    // A note attached to the line is given out here, whether or not there was a context or a tag
    // to expand.
    if (text.Annotation) {
        fc.Message(text.Annotation->GetText(), kErrorLevel);
    }
}

} // namespace vpg
