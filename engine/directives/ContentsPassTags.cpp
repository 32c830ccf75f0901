#include "engine/context/Context.h"
#include "engine/directives/BlockTags.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// The link points and page markers must be known before the output pass.
bool IsRunInContentsPass(const Context& context, const String& tag) {
    return tag.Contains(context.inlineTags.Opening(InlineTag::LINKPOINT).GetText()) ||
           tag.Contains(context.inlineTags.Opening(InlineTag::PAGE_MARKER).GetText());
}

} // namespace

void ScanInlineTags(FC& fc, Context& context, SourceLine& line) {
    if (fc.ignoreDepth > 0) {
        return;
    }
    const String& startDelimiter = fc.startTagDelimiter.GetText();
    const String& endDelimiter = fc.endTagDelimiter.GetText();
    String copy(line.TagText);
    String tag;
    String message;
    int searchStart = 0;
    for (;;) {
        int start = -1;
        int end = -1;
        if (!copy.Find(searchStart, startDelimiter.GetText(), start, 0, 0) ||
            !copy.Find(searchStart, endDelimiter.GetText(), end, 0, 0)) {
            return;
        }
        if (end < start) {
            searchStart = end + 1;
            continue;
        }
        tag.AssignSubstring(copy.GetText(), start, end + endDelimiter.GetLength() - start);
        copy.Replace(0, tag.GetText(), "", 1, 1, nullptr, nullptr);
        if (IsRunInContentsPass(context, tag)) {
            int level = -1;
            line.ExecuteEmbeddedTag(0, nullptr, tag, fc, context.tagWorkArea, message, level);
        }
    }
}

} // namespace vpg
