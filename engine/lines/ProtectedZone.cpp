/*
 * Follows the protected stretches of a line in step with a scan that moves forward. Set stores the
 * delimiters, FindFrom locates a first zone, and AdvancePast must have reached a position before
 * Contains can answer for it. Positions must not fall between calls, because a zone left behind is
 * found again only by a new FindFrom.
 */
#include "engine/lines/ProtectedZone.h"

#include "engine/context/Context.h"
#include "foundation/String.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {

void ProtectedZone::Set(const char* startText, const char* endText, int endSteps) {
    // Only the pointers are kept, so both texts must outlive the zone and stay unchanged.
    startText_ = startText;
    endText_ = endText;
    endSteps_ = endSteps;
    active_ = startText != nullptr && *startText != '\0' && endText != nullptr && *endText != '\0';
    start_ = end_ = -1;
}

void ProtectedZone::FindFrom(const String& text, int from) {
    start_ = end_ = -1;
    if (!active_ || !text.Find(from, startText_, start_, 1, 0)) {
        active_ = false;
        return;
    }
    int end = start_;
    for (int step = 0; step < endSteps_; ++step) {
        // The first search begins at the zone's start. If start and end texts are equal, one step
        // therefore closes the zone on its own start, and two steps reach the next occurrence.
        const int after = step == 0 ? end : end + static_cast<int>(std::strlen(endText_));
        if (!text.Find(after, endText_, end, 1, 0)) {
            start_ = end_ = -1;
            active_ = false; // an open zone protects nothing, nor can a later one
            return;
        }
    }
    end_ = end;
}

void ProtectedZone::AdvancePast(const String& text, int position) {
    while (active_ && end_ < position) {
        FindFrom(text, end_ + 1);
    }
}

bool ProtectedZone::Contains(int position) const {
    // end_ is where the end text begins, so the rest of a longer end text lies outside the zone.
    return active_ && start_ <= position && end_ >= position;
}

void ProtectedZones::FindFrom(const String& text, int from) {
    tags.FindFrom(text, from);
    markup.FindFrom(text, from);
    links.FindFrom(text, from);
}

bool ProtectedZones::Contain(const String& text, int position) {
    // All three zones move on before any is tested; otherwise a hit in the first would leave the
    // others behind.
    tags.AdvancePast(text, position);
    markup.AdvancePast(text, position);
    links.AdvancePast(text, position);
    return tags.Contains(position) || markup.Contains(position) || links.Contains(position);
}

void SetUpInlineTagZone(FC& fc, const Context& context, ProtectedZone& zone) {
    if (context.fileState.inlineTagsUsed) {
        zone.Set(fc.startTagDelimiter.GetText().GetText(), fc.endTagDelimiter.GetText().GetText());
    }
}

} // namespace vpg
