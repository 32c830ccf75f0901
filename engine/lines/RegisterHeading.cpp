/*
 * Cleans a heading's texts, settles its position and enters it in the anchor and heading lists
 * unless it was entered nearby already. The order matters: the final anchor and position must be
 * known before the repeat check, since the check and the entries both use them.
 */
#include "engine/lines/RegisterHeading.h"

#include "engine/context/Context.h"
#include "engine/directives/TagScanning.h"
#include "engine/lines/HeadingNames.h"
#include "policies/FC.h"

#include <cstdlib>

namespace vpg {

namespace {

constexpr int kLongestAnchor = 60;
constexpr int kNearestRepeat = 6;

void TakeText(FC& fc, Context& context, const String& text, int stripTags, String& out) {
    if (stripTags) {
        ScanLineForTags(fc, &context, "<", ">", nullptr, nullptr, text, out);
    } else {
        out = text;
    }
    // Blanks are collapsed with or without tag stripping, so spacing does not tell two equal
    // headings apart.
    out.CollapseBlanks();
}

// The same heading was entered just before, in the main text.
bool IsRepeatedNearby(FC& fc, Context& context, const String& heading, const String& anchor,
                      const LinePosition& position) {
    int index = -1;
    int count = 0;
    const HeadingEntry* found =
        context.fileState.headingList.FindBest(fc, heading, anchor, 1, position, index, count);
    return found != nullptr && position.block == 0 && found->position.block == 0 &&
           std::abs(found->position.line - position.line) < kNearestRepeat;
}

} // namespace

void RegisterHeading(FC& fc, Context& context, int type, const LinePosition& position,
                     const String& anchorText, const String& headingText, const String& fullText,
                     const String& a, const String& b, const String& c, int stripTags) {
    String anchor;
    String heading;
    String full;
    TakeText(fc, context, anchorText, 1, anchor);
    TakeText(fc, context, headingText, stripTags, heading);
    TakeText(fc, context, fullText, stripTags, full);
    LinePosition at = position;
    if (!at.IsSet()) {
        const LinePosition& current = context.pGetTracker()->position;
        at = LinePosition(current.block, current.line + 1);
    }
    if (anchor.GetLength() > kLongestAnchor) {
        // The copy keeps the input intact while anchor receives the shorter link name.
        const String longAnchor(anchor);
        GetHeadingLinkName(longAnchor, type, fc, context, 0, anchor);
    }
    if (IsRepeatedNearby(fc, context, heading, anchor, at)) {
        return;
    }
    context.AddHeadingAnchor(fc, anchor, at);
    context.AddContentsLine(fc, type, full, heading, anchor, at, a, b, c);
    // The second anchor has the same position, so a link made from the heading text reaches the
    // same place as one made from the anchor text.
    if (!heading.Equals(anchor, 1, 0)) {
        String linkName;
        GetHeadingLinkName(heading, type, fc, context, 1, linkName);
        context.AddHeadingAnchor(fc, linkName, at);
    }
}

} // namespace vpg
