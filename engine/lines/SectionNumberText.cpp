/*
 * Strips the surroundings from a heading word and, on request, judges whether what remains is a
 * section number and how deep it lies. ParseSectionNumber cleans a copy in the line's
 * workSectionText, hands it to out and then lets CountSeparators check it; a trailing separator
 * removed by the cleaning counts as one more level. Each call overwrites that work string.
 */
#include "engine/lines/SectionNumberText.h"

#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr int kMostSeparators = 5;
constexpr int kLongestPart = 3;

bool IsSeparator(char c) {
    return c == '.' || c == '-';
}

void CutBefore(String& text, char c) {
    int position = -1;
    if (text.FindChar(0, c, position, 1)) {
        text.Truncate(position);
    }
}

// Brackets, a closing mark and a trailing separator removed; true when the
// number ended in a separator (or ".0").
bool CleanSectionText(String& text) {
    if (text.GetLength() > 0 &&
        (text.GetText()[0] == '(' || text.GetText()[0] == '[' || text.GetText()[0] == '{')) {
        text.KeepFrom(1);
    }
    CutBefore(text, ')');
    CutBefore(text, ']');
    CutBefore(text, '}');
    int n = text.GetLength();
    if (n > 0 && (text.EndsWith(")", 1) || text.EndsWith(".", 1) || text.EndsWith(":", 1) ||
                  text.EndsWith("]", 1) || text.EndsWith("}", 1))) {
        text.Truncate(--n);
    }
    // This runs after the closing mark is gone, so "1.2.:" loses the colon, then the point, and
    // gives "1.2" with true.
    if (n >= 2 && IsSeparator(text.GetText()[n - 1])) {
        text.Truncate(n - 1);
        return true;
    }
    // "2.0" becomes "2" with true, which lets it pass as a number although no separator is left in
    // it.
    if (n > 2 && text.EndsWith(".0", 1)) {
        text.Truncate(n - 2);
        return true;
    }
    return false;
}

// The separators of a valid number, or -1.
int CountSeparators(const String& text, bool trailingSeparator) {
    const char* p = text.GetText();
    if (IsSeparator(p[0])) {
        return -1;
    }
    int separators = 0;
    int part = 0;
    bool digit = false;
    for (; *p != '\0'; ++p) {
        if (IsSeparator(*p)) {
            ++separators;
            part = 0;
        } else if (IsDecimalDigit(*p) && ++part <= kLongestPart) {
            digit = true;
        } else {
            return -1; // a letter, another character or a part too long
        }
    }
    // A bare "7" is refused for want of a separator, but "7-", cleaned to "7", is valid with a
    // count of 0.
    const bool valid =
        digit && (separators > 0 || trailingSeparator) && separators <= kMostSeparators;
    return valid ? separators : -1;
}

} // namespace

void ParseSectionNumber(FC& fc, SourceLine& work, const String& text, int parse, int checkDepth,
                        String& out, int& separators, int& depth, int& valid, int& withinDepth) {
    String& clean = work.workSectionText;
    // text is read only here, before out is written, so the two may be the same string.
    clean = text;
    const bool trailingSeparator = CleanSectionText(clean);
    out = clean;
    // Without parse, the number results keep the values the caller gave them.
    if (!parse) {
        return;
    }
    separators = CountSeparators(clean, trailingSeparator);
    valid = separators >= 0 ? 1 : 0;
    // "2.0" has 0 separators left and depth 1, the same depth as "2.1".
    depth = valid ? separators + (trailingSeparator ? 1 : 0) : -1;
    if (checkDepth) {
        // The number's depth, not its length, decides: "1.10" is as deep as "1.1".
        withinDepth = valid && depth < fc.recognisedHeadingLevels ? 1 : 0;
    }
}

void GetSectionNumberText(FC& fc, SourceLine& work, const String& text, String& out) {
    int separators = -1;
    int depth = -1;
    int valid = 0;
    int withinDepth = 0;
    ParseSectionNumber(fc, work, text, 0, 0, out, separators, depth, valid, withinDepth);
}

} // namespace vpg
