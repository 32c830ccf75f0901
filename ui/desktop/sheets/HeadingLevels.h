#pragma once

#include "engine/lines/HeadingLevel.h"
#include "foundation/String.h"
#include "policies/HeadingStyle.h"

namespace vpg {

// The numbering of the heading levels and of the contents-list levels as
// the headings page keeps it and the heading-levels dialog edits it: the
// level count, the text form of the first four levels of each, the page's
// own copies of the styles (the level edits start from them, so the page
// never reaches into a policy set that may be gone), and what the user
// changed.
struct HeadingLevels {
    static constexpr int kEditedLevels = 4;

    HeadingLevels() = default;
    HeadingLevels(const HeadingLevels&) = delete;
    HeadingLevels& operator=(const HeadingLevels&) = delete;
    void CopyFrom(const HeadingLevels& other);

    int numbered = 0; // "Numbered headings"
    int levelCount = 0;
    String headingTexts[kEditedLevels];
    String contentsTexts[kEditedLevels];
    String contentsCount;
    HeadingStyle headingStyles[kHeadingLevels];
    HeadingStyle contentsStyles[kHeadingLevels];
    bool stylesEdited = false;
    bool levelCountChanged = false;
    bool numberedChanged = false;
};

} // namespace vpg
