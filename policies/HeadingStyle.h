#pragma once

#include "foundation/String.h"

namespace vpg {

// How the headings of one level are numbered: the numbering kind (N, a, i,
// A, I), an optional word before the number ("Chapter"), the brackets around
// it, the separator between the numbers of the levels, a trailing letter,
// the column at which such headings stand, or that the level is made of
// numbered paragraphs.
//
// Its text form, as policy files and the heading dialogs show it:
// «"Chapter" N.N at indent 4», «"" (I) at indent -1», «"" Numbered Paragraph».
class HeadingStyle {
public:
    HeadingStyle();
    virtual ~HeadingStyle() = default;
    HeadingStyle(const HeadingStyle&) = delete;
    HeadingStyle& operator=(const HeadingStyle&) = delete;

    void Clear();
    // The text form for the 0-based level (the level decides how many
    // numbers an N pattern has). Returns 1.
    int Format(int level, String& out) const;
    // Fills the style from a text form; 0 when no numbering letter is found
    // (the style then stays not set). The level plays no part.
    int Parse(int level, const String& text);
    void CopyFrom(const HeadingStyle& source);
    // As CopyFrom, but the indent and the two level values only where the
    // source has one (not -1).
    void MergeFrom(const HeadingStyle& source);

    // The style was given (parsed or calculated) and must not be replaced by
    // a calculation.
    int set;
    // 1 N (decimal), 2 a (lower-case letters), 3 i (lower-case roman),
    // 4 A (upper-case letters), 5 I (upper-case roman).
    int numberingType;
    // Column of the headings of this level, -1 for any.
    int indent;
    // The word or words before the number, and how many words they are.
    String prefixWord;
    int prefixWordCount;
    // The level is made of numbered paragraphs rather than headings.
    int numberedParagraph;
    // The prefix word belongs to the style.
    int prefixFlag;
    // Characters before and after the number, such as "(" and ")".
    String leadingBrackets;
    String trailingBrackets;
    // A letter follows the number (shown as x).
    int trailingLetter;
    // Between the numbers of successive levels.
    char separator;
    // Numbering values taken from the heading statistics; -1 for none.
    int firstLevelValue;
    int secondLevelValue;

private:
    // The number part of a text form ("(N.N)x"): trailing letter, brackets
    // and numbering type; 0 when it holds no numbering letter.
    int ParseNumberPattern(String& pattern);
    // Every field but the indent and the two level values.
    void CopyNumberingFields(const HeadingStyle& source);
};

} // namespace vpg
