/*
 * Runs one tag found inside a line and puts its result in the tag's place. The tag is parsed,
 * passed to ExecuteTag, and then replaced either in the texts held for the line or in the line
 * itself. Messages and the highest level are gathered in the caller's variables, so several tags
 * of one line can share a single report.
 */
#include "engine/context/Context.h"
#include "engine/directives/TagExecution.h"
#include "engine/directives/TagParser.h"
#include "engine/lines/InlineTagTexts.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kTagErrorLevel = 10;
constexpr int kUnimplementedLevel = 4;

// Messages of one line are set below each other.
void AppendMessage(String& message, const char* indent, const String& text) {
    if (message.GetLength() > 0) {
        message.Append("\n");
        message.Append(indent);
    }
    message += text;
}

// The level only rises, so a later warning of level 4 does not lower an earlier tag error of level
// 10.
void RaiseLevel(int& level, int to) {
    if (level < to) {
        level = to;
    }
}

bool IsDelimiterTag(const String& name) {
    return name.Equals("CT", 0, 0) || name.Equals("OT", 0, 0);
}

} // namespace

void SourceLine::ExecuteEmbeddedTag(int placement, OutputConverter* converter,
                                    const String& tagText, FC& fc, TagWorkArea& workArea,
                                    String& message, int& level) {
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return;
    }
    String name;
    String arguments;
    String parseMessage;
    int parseLevel = -1;
    if (!ParseTag(fc, *context, tagText, name, arguments, parseMessage, parseLevel)) {
        AppendMessage(message, "           ", String("TAG ERROR: ") + parseMessage);
        RaiseLevel(level, kTagErrorLevel);
        return;
    }
    // Starts as one blank, which is what a handled tag leaves behind if its action sets no text.
    String replacement(" ");
    int handled = 0;
    InlineTagTexts* texts = workArea.lineTagTexts;
    // Texts held for another line are ignored, and the replacement is then made directly in this
    // line.
    if (texts != nullptr && !texts->Holds(*this)) {
        texts = nullptr;
    }
    // The line's texts stay held apart while an action that leaves them
    // alone runs: a line of many tags is not copied for each.
    const bool storeTexts = texts != nullptr && TagActionUsesLine(name);
    if (storeTexts) {
        texts->Store();
        // While the action works on the line itself, the work area offers no held texts. They are
        // put back and loaded before the replacement below, which has to see what the action
        // changed.
        workArea.lineTagTexts = nullptr;
    }
    const int executed = ExecuteTag(placement, this, tagText, name, arguments, converter, fc,
                                    *context, handled, replacement);
    if (storeTexts) {
        workArea.lineTagTexts = texts;
        texts->Load();
    }
    if (!executed) {
        ExpandInlineTags(tagText, fc, workArea);
        // The warning is kept to the passes outside analysis and contents, and the delimiter tags
        // never cause it.
        if (!IsDelimiterTag(name) && !context->fileState.analysisState &&
            !context->fileState.contentsPass) {
            AppendMessage(message, "          ",
                          String("WARNING: Unimplemented tag \"") + name + "\" - " + tagText);
            RaiseLevel(level, kUnimplementedLevel);
        }
    } else if (Type == kBlankType) {
        Type = kTextType;
    }
    if (handled && texts != nullptr) {
        texts->ReplaceInText(tagText, replacement);
    } else if (handled) {
        Replace(0, tagText.GetText(), replacement.GetText(), 1, 1, nullptr, nullptr);
    }
}

} // namespace vpg
