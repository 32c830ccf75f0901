/*
 * Copies one set of level settings over another by hand, since the struct's copy operations are
 * deleted; a member added there must be added here too, or the levels dialog drops its edits.
 */
#include "ui/desktop/sheets/HeadingLevels.h"

namespace vpg {

void HeadingLevels::CopyFrom(const HeadingLevels& other) {
    numbered = other.numbered;
    levelCount = other.levelCount;
    for (int level = 0; level < kEditedLevels; ++level) {
        headingTexts[level] = other.headingTexts[level];
        contentsTexts[level] = other.contentsTexts[level];
    }
    contentsCount = other.contentsCount;
    for (int level = 0; level < kHeadingLevels; ++level) {
        headingStyles[level].CopyFrom(other.headingStyles[level]);
        contentsStyles[level].CopyFrom(other.contentsStyles[level]);
    }
    stylesEdited = other.stylesEdited;
    levelCountChanged = other.levelCountChanged;
    numberedChanged = other.numberedChanged;
}

} // namespace vpg
