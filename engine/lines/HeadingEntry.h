#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

// One heading, contents-list line or anchor of an input file, with the texts
// and keys by which the output looks it up.
class HeadingEntry {
public:
    int type = -3; // -3 marks an anchor
    String fullText;
    String headingText;
    String title;
    String anchorName; // the link text of the heading
    String fullTextKey;
    String headingKey;
    String titleKey;
    String anchorKey;
    String untaggedKey;
    String sectionNumber; // the first word of the heading text
    String secondWord;
    // Set when the full-text, title, anchor and untagged keys equal the
    // heading key; the matching skips such a key.
    int fullTextKeyIsHeadingKey = 0;
    int titleKeyIsHeadingKey = 0;
    int anchorKeyIsHeadingKey = 0;
    int untaggedKeyIsHeadingKey = 0;
    String fileName;
    String spareText;
    String callerTexts[3];
    LinePosition position;
    int spareValue = 0;
    int index = -1; // 1-based place in the list
    int duplicateNumber = 0;
};

} // namespace vpg
