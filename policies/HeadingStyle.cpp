/*
 * Holds the layout of one heading level and converts it to and from the text form used in
 * policies. Format writes a quoted prefix, brackets around a number pattern, an optional trailing
 * letter and the indent; Parse takes such a text apart in stages, removing each piece before it
 * looks for the next. A numbered paragraph replaces the pattern altogether. In the indent and the
 * two level values, -1 stands for unknown.
 */
#include "policies/HeadingStyle.h"

namespace vpg {
namespace {

constexpr const char* kNumberingLetters = "NaiAI";
constexpr int kMaxPrefixWords = 9;

// The numbering type of a letter of kNumberingLetters; 0 for any other.
int NumberingTypeOf(char c) {
    for (int i = 0; kNumberingLetters[i] != '\0'; ++i) {
        if (kNumberingLetters[i] == c) {
            return i + 1;
        }
    }
    return 0;
}

// The number of blank-separated words: the highest field number up to
// kMaxPrefixWords that is not empty (1 when none is).
int CountWords(const String& words) {
    String field;
    for (int n = kMaxPrefixWords; n > 1; --n) {
        if (words.GetField(n, ' ', field) && field.GetLength() > 0) {
            return n;
        }
    }
    return 1;
}

// Splits text at its first "at indent" (any case): head before, tail from it.
void SplitAtIndent(const String& text, String& head, String& tail) {
    int at = -1;
    if (text.Find(0, "at indent", at, 0, 0)) {
        head.AssignSubstring(text.GetText(), 0, at);
        tail.AssignSubstring(text.GetText(), at, -1);
    } else {
        head = text;
        tail.Clear();
    }
}

} // namespace

HeadingStyle::HeadingStyle() {
    Clear();
}

void HeadingStyle::Clear() {
    set = 0;
    numberingType = 1;
    indent = -1;
    prefixWord.Clear();
    prefixWordCount = 1;
    numberedParagraph = 0;
    prefixFlag = 0;
    leadingBrackets.Clear();
    trailingBrackets.Clear();
    trailingLetter = 0;
    separator = '.';
    firstLevelValue = -1;
    secondLevelValue = -1;
}

// At level 1 with brackets ( and ), decimal numbering, no prefix and indent 4, the result is ""
// (N.N) at indent 4. The N is repeated once per level for decimal numbering only; the other types
// write a single letter. A numbered paragraph is written without its indent.
int HeadingStyle::Format(int level, String& out) const {
    if (numberedParagraph) {
        out = "\"\" Numbered Paragraph";
        return 1;
    }
    out = "\"";
    if (prefixFlag || prefixWordCount > 1) {
        out += prefixWord;
    }
    out.Append("\" ");
    out += leadingBrackets;
    if (numberingType >= 2 && numberingType <= 5) {
        out.AppendChar(kNumberingLetters[numberingType - 1]);
    } else {
        out.AppendChar('N');
        for (int k = 0; k < level; ++k) {
            out.AppendChar(separator);
            out.AppendChar('N');
        }
    }
    out += trailingBrackets;
    if (trailingLetter) {
        out.AppendChar('x');
    }
    out.Append(" at indent ");
    out += indent;
    return 1;
}

int HeadingStyle::Parse(int /*level*/, const String& text) {
    String work(text);
    work.Trim(0, nullptr);
    // Clearing leaves set at 0, and it becomes 1 only at the end, so a text that is refused leaves
    // a style that does not count as set.
    Clear();
    String head;
    String tail;
    SplitAtIndent(work, head, tail);

    String prefix;
    head.GetField(2, '"', prefix);
    if (prefix.GetLength() > 0) {
        // The prefix must go before the pattern is read, since its letters could pass for
        // numbering letters: the a in "Chapter" would be taken as type 2.
        head.Replace(0, prefix.GetText(), "", 1, 1, nullptr, nullptr);
    }
    head.ReplaceAll("\"", "", 0, 1);
    head.Trim(0, nullptr);
    tail.Replace(0, "at indent", "", 1, 0, nullptr, nullptr);
    tail.Trim(0, nullptr);

    if (prefix.GetLength() > 0) {
        prefixWord = prefix;
        prefixWordCount = CountWords(prefix);
        prefixFlag = 1;
    }
    int found = -1;
    if (head.Find(0, "Numbered Paragraph", found, 0, 0)) {
        numberedParagraph = 1;
    } else if (!ParseNumberPattern(head)) {
        return 0;
    }
    tail.ParseNumber('1', &indent);
    set = 1;
    return 1;
}

int HeadingStyle::ParseNumberPattern(String& pattern) {
    // The trailing letter is cut off first, as it would otherwise end up in the trailing brackets.
    if (pattern.EndsWith("x", 1)) {
        trailingLetter = 1;
        pattern.Truncate(pattern.GetLength() - 1);
    }
    int first = -1;
    int last = -1;
    // The first and last numbering letters bound the pattern. For "(N.N)" they are at 1 and 3,
    // which gives the brackets ( and ) and leaves N.N.
    for (int i = 0; i < pattern.GetLength(); ++i) {
        if (NumberingTypeOf(pattern.GetText()[i]) != 0) {
            if (first < 0) {
                first = i;
            }
            last = i;
        }
    }
    if (first >= 0) {
        leadingBrackets.AssignSubstring(pattern.GetText(), 0, first);
        trailingBrackets.AssignSubstring(pattern.GetText(), last + 1, -1);
        pattern.KeepSubstring(first, last - first + 1);
    }
    // The first letter alone decides the type. Text without any numbering letter yields 0 and is
    // refused.
    int type = pattern.GetLength() > 0 ? NumberingTypeOf(pattern.GetText()[0]) : 0;
    if (type == 0) {
        return 0;
    }
    numberingType = type;
    return 1;
}

void HeadingStyle::CopyFrom(const HeadingStyle& source) {
    CopyNumberingFields(source);
    indent = source.indent;
    firstLevelValue = source.firstLevelValue;
    secondLevelValue = source.secondLevelValue;
}

// Unlike CopyFrom, an unknown value in the source does not erase a known one: indent 4 merged with
// -1 stays 4. The numbering fields are replaced in either case.
void HeadingStyle::MergeFrom(const HeadingStyle& source) {
    CopyNumberingFields(source);
    if (source.indent != -1) {
        indent = source.indent;
    }
    if (source.firstLevelValue != -1) {
        firstLevelValue = source.firstLevelValue;
    }
    if (source.secondLevelValue != -1) {
        secondLevelValue = source.secondLevelValue;
    }
}

// Covers every field except the indent and the two level values, which the callers treat
// differently; a new numbering field has to be added here to be copied by both.
void HeadingStyle::CopyNumberingFields(const HeadingStyle& source) {
    set = source.set;
    numberingType = source.numberingType;
    prefixWord = source.prefixWord;
    prefixWordCount = source.prefixWordCount;
    numberedParagraph = source.numberedParagraph;
    prefixFlag = source.prefixFlag;
    leadingBrackets = source.leadingBrackets;
    trailingBrackets = source.trailingBrackets;
    trailingLetter = source.trailingLetter;
    separator = source.separator;
}

} // namespace vpg
