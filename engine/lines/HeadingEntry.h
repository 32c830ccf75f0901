#pragma once

#include "foundation/CompactText.h"
#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

// One heading, contents-list line or anchor of an input file, with the texts
// and keys by which the output looks it up. A list holds many entries for
// the whole conversion: each text is kept in exactly its length.
class HeadingEntry {
public:
    // 1 when the key (already made by HeadingList::MakeKey) names this entry:
    // it equals the heading key, the full-text key or the untagged key, or,
    // with keyLevel 1, the anchor key (same length, case ignored). With
    // strictness 1 a key that differs from one of them only in blanks (same
    // length still) matches too. A key flagged as equal to the heading key is
    // not compared again; an empty key never matches.
    int Matches(int strictness, int keyLevel, const String& key) const;

    // The texts and keys as made. A text that is the heading text itself,
    // or a key that is the heading key itself, is not kept twice: its own
    // field stays empty.
    const CompactText& GetFullText() const {
        return fullTextIsHeadingText ? headingText : fullText;
    }
    const CompactText& GetTitle() const { return titleIsHeadingText ? headingText : title; }
    const CompactText& GetAnchorName() const {
        return anchorNameIsHeadingText ? headingText : anchorName;
    }
    const CompactText& GetFullTextKey() const {
        return Shared(fullTextKeyIsHeadingKey, fullTextKey);
    }
    const CompactText& GetTitleKey() const { return Shared(titleKeyIsHeadingKey, titleKey); }
    const CompactText& GetAnchorKey() const { return Shared(anchorKeyIsHeadingKey, anchorKey); }
    const CompactText& GetUntaggedKey() const {
        return Shared(untaggedKeyIsHeadingKey, untaggedKey);
    }

    int type = -3; // -3 marks an anchor
    CompactText fullText;
    CompactText headingText;
    CompactText title;      // the heading text without the section-number word
    CompactText anchorName; // the link text of the heading
    CompactText fullTextKey;
    CompactText headingKey;
    CompactText titleKey;
    CompactText anchorKey;
    CompactText untaggedKey; // of the full text without HTML tags
    // The first and the second word of the heading text as section-number
    // texts ("3.2." reads "3.2").
    CompactText sectionNumber;
    CompactText secondWord;
    // Set when the full-text, title, anchor and untagged keys equal the
    // heading key; the matching skips such a key.
    int fullTextKeyIsHeadingKey = 0;
    int titleKeyIsHeadingKey = 0;
    int anchorKeyIsHeadingKey = 0;
    int untaggedKeyIsHeadingKey = 0;
    CompactText fileName; // the output file of the heading, without extension
    CompactText spareText;
    CompactText callerTexts[3]; // of a mail heading: sender's name, date, address
    LinePosition position;
    int spareValue = 0;
    int index = -1; // 1-based place in the list
    int duplicateNumber = 0;
    // Set when the full text, the title or the anchor name is the heading text.
    int fullTextIsHeadingText = 0;
    int titleIsHeadingText = 0;
    int anchorNameIsHeadingText = 0;

private:
    const CompactText& Shared(int isHeadingKey, const CompactText& own) const {
        return isHeadingKey && own.GetLength() == 0 ? headingKey : own;
    }
};

} // namespace vpg
