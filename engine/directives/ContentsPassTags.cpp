#include "engine/context/Context.h"
#include "engine/directives/BlockTags.h"
#include "engine/directives/TagSearch.h"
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
    String copy(line.TagText);
    String tag;
    String message;
    int start = -1;
    int end = -1;
    while (FindNextTag(copy, 0, fc.startTagDelimiter.GetText().GetText(),
                       fc.endTagDelimiter.GetText().GetText(), start, end)) {
        tag.AssignSubstring(copy.GetText(), start, end - start);
        copy.Replace(0, tag.GetText(), "", 1, 1, nullptr, nullptr);
        if (IsRunInContentsPass(context, tag)) {
            int level = -1;
            line.ExecuteEmbeddedTag(0, nullptr, tag, fc, context.tagWorkArea, message, level);
        }
    }
}

} // namespace vpg
