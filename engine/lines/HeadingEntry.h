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

    // The texts and keys as made. A text that is the heading text itself,
    // or a key that is the heading key itself, is not kept twice: its own
    // field stays empty (a list holds many headings, and every text costs a
    // buffer).
    const String& GetFullText() const { return fullTextIsHeadingText ? headingText : fullText; }
    const String& GetTitle() const { return titleIsHeadingText ? headingText : title; }
    const String& GetAnchorName() const {
        return anchorNameIsHeadingText ? headingText : anchorName;
    }
    const String& GetFullTextKey() const { return Shared(fullTextKeyIsHeadingKey, fullTextKey); }
    const String& GetTitleKey() const { return Shared(titleKeyIsHeadingKey, titleKey); }
    const String& GetAnchorKey() const { return Shared(anchorKeyIsHeadingKey, anchorKey); }
    const String& GetUntaggedKey() const { return Shared(untaggedKeyIsHeadingKey, untaggedKey); }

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
    // Set when the full text, the title or the anchor name is the heading text.
    int fullTextIsHeadingText = 0;
    int titleIsHeadingText = 0;
    int anchorNameIsHeadingText = 0;

private:
    const String& Shared(int isHeadingKey, const String& own) const {
        return isHeadingKey && own.GetLength() == 0 ? headingKey : own;
    }
};

} // namespace vpg
