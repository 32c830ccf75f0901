#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

// One heading, contents-list line or anchor of an input file, with the texts
// and keys by which the output looks it up.
class HeadingEntry {
public:
    // 1 when the key (already made by HeadingList::MakeKey) names this entry:
    // it equals the heading key, the full-text key or the untagged key, or,
    // with keyLevel 1, the anchor key (same length, case ignored). With
    // strictness 1 a key that differs from one of them only in blanks (same
    // length still) matches too. A key flagged as equal to the heading key is
    // not compared again; an empty key never matches.
    int Matches(int strictness, int keyLevel, const String& key) const;

    int type = -3; // -3 marks an anchor
    String fullText;
    String headingText;
    String title;      // the heading text without the section-number word
    String anchorName; // the link text of the heading
    String fullTextKey;
    String headingKey;
    String titleKey;
    String anchorKey;
    String untaggedKey; // of the full text without HTML tags
    // The first and the second word of the heading text as section-number
    // texts ("3.2." reads "3.2").
    String sectionNumber;
    String secondWord;
    // Set when the full-text, title, anchor and untagged keys equal the
    // heading key; the matching skips such a key.
    int fullTextKeyIsHeadingKey = 0;
    int titleKeyIsHeadingKey = 0;
    int anchorKeyIsHeadingKey = 0;
    int untaggedKeyIsHeadingKey = 0;
    String fileName; // the output file of the heading, without extension
    String spareText;
    String callerTexts[3]; // of a mail heading: sender's name, date, address
    LinePosition position;
    int spareValue = 0;
    int index = -1; // 1-based place in the list
    int duplicateNumber = 0;
};

} // namespace vpg
