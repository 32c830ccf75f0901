/*
 * Searches the tag text of a line from left to right and executes the link points and page markers
 * it finds. Other tags are passed over and left in place.
 */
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
    // Lines read while ignoreDepth is above 0 must not register any link point or marker.
    if (fc.ignoreDepth > 0) {
        return;
    }
    const String& text = line.TagText;
    String tag;
    String message;
    int start = -1;
    int end = -1;
    // Each search starts where the last tag ended. The end is exclusive: a tag from 3 to 12 has 9
    // bytes.
    for (int from = 0; FindNextTag(text, from, fc.startTagDelimiter.GetText().GetText(),
                                   fc.endTagDelimiter.GetText().GetText(), start, end);
         from = end) {
        tag.AssignBytes(text.GetText() + start, end - start);
        if (IsRunInContentsPass(context, tag)) {
            int level = -1;
            line.ExecuteEmbeddedTag(0, nullptr, tag, fc, context.tagWorkArea, message, level);
        }
    }
}

} // namespace vpg
