#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"
#include "foundation/TextPool.h"

namespace vpg {

// One heading, contents-list line or anchor of an input file, with the texts
// and keys by which the output looks it up. A list holds many entries for
// the whole conversion: its texts are kept in exactly their length in the
// list's text pool, and live as long as the list keeps the entry.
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
    const PooledText& GetFullText() const { return fullTextIsHeadingText ? headingText : fullText; }
    const PooledText& GetTitle() const { return titleIsHeadingText ? headingText : title; }
    const PooledText& GetAnchorName() const {
        return anchorNameIsHeadingText ? headingText : anchorName;
    }
    const PooledText& GetFullTextKey() const {
        return Shared(fullTextKeyIsHeadingKey, fullTextKey);
    }
    const PooledText& GetTitleKey() const { return Shared(titleKeyIsHeadingKey, titleKey); }
    const PooledText& GetAnchorKey() const { return Shared(anchorKeyIsHeadingKey, anchorKey); }
    const PooledText& GetUntaggedKey() const {
        return Shared(untaggedKeyIsHeadingKey, untaggedKey);
    }

    int type = -3; // -3 marks an anchor
    PooledText fullText;
    PooledText headingText;
    PooledText title;      // the heading text without the section-number word
    PooledText anchorName; // the link text of the heading
    PooledText fullTextKey;
    PooledText headingKey;
    PooledText titleKey;
    PooledText anchorKey;
    PooledText untaggedKey; // of the full text without HTML tags
    // The first and the second word of the heading text as section-number
    // texts ("3.2." reads "3.2").
    PooledText sectionNumber;
    PooledText secondWord;
    PooledText fileName; // the output file of the heading, without extension
    PooledText spareText;
    PooledText callerTexts[3]; // of a mail heading: sender's name, date, address
    LinePosition position;
    int spareValue = 0;
    int index = -1; // 1-based place in the list
    int duplicateNumber = 0;
    // Set when the full-text, title, anchor and untagged keys equal the
    // heading key; the matching skips such a key.
    bool fullTextKeyIsHeadingKey = false;
    bool titleKeyIsHeadingKey = false;
    bool anchorKeyIsHeadingKey = false;
    bool untaggedKeyIsHeadingKey = false;
    // Set when the full text, the title or the anchor name is the heading text.
    bool fullTextIsHeadingText = false;
    bool titleIsHeadingText = false;
    bool anchorNameIsHeadingText = false;

private:
    const PooledText& Shared(bool isHeadingKey, const PooledText& own) const {
        return isHeadingKey && own.GetLength() == 0 ? headingKey : own;
    }
};

// Whether a word reads exactly as a text of an entry (a section number or
// second word), in length and case.
bool SameWord(const String& word, const PooledText& text);

} // namespace vpg
