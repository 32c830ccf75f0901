/*
 * Helpers that keep text, messages and table state in step with the directives met in the input.
 * They share no state of their own: the pass state comes from FC and its Context, and a missing
 * Context silences reports without stopping the change itself.
 */
#include "engine/context/ConverterServices.h"

#include "engine/context/Context.h"
#include "engine/context/LineFile.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

void RemoveDirective(FC& fc, String& text, const char* directive) {
    int removed = 0;
    text.Replace(0, directive, "", 1, 0, nullptr, &removed);
    Context* context = fc.pGetContext();
    // Without a context the kind of pass cannot be told, so a miss stays silent.
    if (removed > 0 || context == nullptr) {
        return;
    }
    if (context->fileState.htmlLike || context->fileState.rtfLike) {
        fc.messageBuffer.Assign("TAG ERROR: Failed to remove directive \"");
        fc.messageBuffer.Append(directive);
        fc.messageBuffer.Append("\" from input line (may be case sensitive)");
        fc.Message(fc.messageBuffer.GetText(), 10);
    }
}

void ReportMissingEndTable(FC& fc, SourceLine& line, const char* tagName) {
    if (!fc.tableOpen) {
        return;
    }
    Context* context = fc.pGetContext();
    if (context != nullptr) {
        String text("TAG ERROR: Missing \"End Table\" tag detected at ");
        text.Append(tagName);
        text.Append(" tag");
        line.ReportMessage(*context, text.GetText(), 10);
    }
    // Closed even when nothing could be reported, so one open table gives at most one message.
    fc.tableOpen = 0;
    fc.tableKind = 0;
}

void AppendEndPreDirective(FC& fc, LineFile& reader) {
    if (fc.preserveFileStructureUsingPre.GetValue()) {
        reader.pendingLines.Add("$_$_END_PRE");
    }
}

} // namespace vpg
