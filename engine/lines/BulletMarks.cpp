#include "engine/lines/BulletMarks.h"

#include "engine/context/AnalysisStatistics.h"
#include "engine/context/Tracker.h"
#include "engine/context/TrackerSet.h"
#include "engine/directives/TagScanning.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "policies/FC.h"

#include <cstring>
#include <initializer_list>

namespace vpg {

namespace {

constexpr int kMostNumberDigits = 2;
// What the analysis pass strips from the front of a word, besides "&lt;".
constexpr const char* kCountedLeading = "<([{*";

bool InSet(const char* set, char c) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

void AddCharacter(ValueDistribution* distribution, char c) {
    if (distribution != nullptr) {
        distribution->Add(static_cast<unsigned char>(c), nullptr);
    }
}

// The part [begin, end) of a word that the stripping keeps.
struct KeptPart {
    const char* text;
    int begin;
    int end;

    int Length() const { return end - begin; }
    char Last() const { return text[end - 1]; }
    bool EndsWithGreaterThan() const {
        return Length() >= 4 && std::memcmp(text + end - 4, "&gt;", 4) == 0;
    }
};

// Strips in the analysis pass, counting what goes when statistics are given.
void StripCounted(KeptPart& part, AnalysisStatistics* statistics) {
    const char* p = part.text;
    for (;;) {
        if (InSet(kCountedLeading, p[part.begin])) {
            AddCharacter(statistics ? &statistics->preHeaderCharacters : nullptr, p[part.begin]);
            ++part.begin;
        } else if (CompareTextN(p + part.begin, "&lt;", 4, 1) == 0) {
            AddCharacter(statistics ? &statistics->preHeaderCharacters : nullptr, '<');
            part.begin += 4;
        } else {
            break;
        }
    }
    while (part.Length() > 0) {
        const char last = part.Last();
        if (InSet(">)]}*", last)) {
            AddCharacter(statistics ? &statistics->postHeaderCharacters : nullptr, last);
            --part.end;
        } else if (part.EndsWithGreaterThan()) {
            AddCharacter(statistics ? &statistics->postHeaderCharacters : nullptr, '>');
            part.end -= 4;
        } else if (IsAsciiLetter(last)) {
            if (statistics != nullptr) {
                ++statistics->lettersAfterHeadings;
            }
            --part.end;
        } else {
            break;
        }
    }
}

// Strips what the level-1 heading style names, keeping one character.
void StripByStyle(KeptPart& part, const HeadingStyle& style) {
    const char* leading = style.leadingBrackets.GetText();
    const char* trailing = style.trailingBrackets.GetText();
    for (;;) {
        const char* p = part.text + part.begin;
        if (part.Length() > 1 && InSet(leading, p[0])) {
            ++part.begin;
        } else if (part.Length() > 4 && CompareTextN(p, "&lt;", 4, 1) == 0) {
            part.begin += 4;
        } else {
            break;
        }
    }
    for (;;) {
        const int n = part.Length();
        const char last = n > 0 ? part.Last() : '\0';
        if (n > 1 && (InSet(trailing, last) || (style.trailingLetter && IsAsciiLetter(last)))) {
            --part.end;
        } else if (n > 4 && part.EndsWithGreaterThan()) {
            part.end -= 4;
        } else {
            break;
        }
    }
}

// Where the text's first word ends when "&nbsp;" reads as a blank: at the
// first blank, tab or NUL after the first character that is neither a blank
// nor part of an "&nbsp;". No replacement below reaches across that blank,
// so nothing after it changes the mark.
int MarkPartEnd(const String& text) {
    const char* p = text.GetText();
    int i = 0;
    for (;;) {
        if (IsBlankOrTab(p[i])) {
            ++i;
        } else if (p[i] == '&' && CompareTextN(p + i, "&nbsp;", 6, 1) == 0) {
            i += 6;
        } else {
            break;
        }
    }
    return i + static_cast<int>(std::strcspn(p + i, " \t"));
}

// Where the first word of text ends: at its first blank, tab or NUL.
const char* FirstWordEnd(const char* text) {
    return text + std::strcspn(text, " \t");
}

// The line without its in-line tags, of which only the part that holds the
// mark is kept. A line without a start delimiter holds no tag: only its
// mark part is copied.
void CopyMarkPart(FC& fc, Context* context, const SourceLine& line, String& copy) {
    const char* start = fc.startTagDelimiter.GetText().GetText();
    if (*start == '\0' || *fc.endTagDelimiter.GetText().GetText() == '\0' ||
        !line.ContainsChar(start[0])) {
        copy.AssignBytes(line.GetText(), MarkPartEnd(line));
        return;
    }
    ScanLineForInlineTags(fc, context, nullptr, nullptr, line, copy);
    copy.Truncate(MarkPartEnd(copy));
}

// The mark is the first word of the copy once the closing mark of its first
// word is followed by a blank and "&nbsp;" reads as a blank.
void SeparateMark(SourceLine& line, String& copy, String& mark) {
    const char* text = copy.GetText();
    // The first word holds a tag start: the scan stops at the first '<' or
    // at the end of the word.
    const bool tagged = text[std::strcspn(text, "< \t")] == '<';
    if (tagged) {
        copy.GetField(1, ' ', line.workFirstWord);
    }
    if (tagged && line.workFirstWord.Contains("</SUP>")) {
        copy.Replace(0, "</SUP>", "</SUP> ", 1, 0, nullptr, nullptr);
    } else if (tagged && line.workFirstWord.Contains("</SUB>")) {
        copy.Replace(0, "</SUB>", "</SUB> ", 1, 0, nullptr, nullptr);
    } else if (std::strpbrk(copy.GetText(), ")]}") != nullptr) {
        copy.ReplaceAll(")", ") ", 0, 1);
        copy.ReplaceAll("]", "] ", 0, 1);
        copy.ReplaceAll("}", "} ", 0, 1);
    }
    if (copy.ContainsChar('&')) {
        copy.ReplaceAll("&nbsp;", " ", 0, 0);
    }
    text = SkipBlanksAndTabs(copy.GetText());
    mark.AssignBytes(text, static_cast<int>(FirstWordEnd(text) - text));
}

bool IsRomanLetter(char c) {
    return InSet("IVXivx", c);
}

int ClassifyMark(const String& mark, int numbered, int roman, int alphabetic) {
    const char* p = mark.GetText();
    int first = 0;
    while (InSet("([{", p[first])) {
        ++first;
    }
    int last = mark.GetLength();
    while (last > first && InSet(").]}/", p[last - 1])) {
        --last;
    }
    if (last == mark.GetLength() || last == first) {
        return 0;
    }
    bool digits = true;
    bool romanLetters = true;
    bool capitals = true;
    for (int i = first; i < last; ++i) {
        if (!IsAsciiLetter(p[i]) && !IsDecimalDigit(p[i])) {
            return 0;
        }
        digits = digits && IsDecimalDigit(p[i]);
        romanLetters = romanLetters && IsRomanLetter(p[i]);
        capitals = capitals && IsAsciiUpper(p[i]);
    }
    const int length = last - first;
    if (digits && length <= kMostNumberDigits && numbered) {
        return kNumberedBulletType;
    }
    if (!digits && romanLetters && roman) {
        return capitals ? kUpperRomanBulletType : kLowerRomanBulletType;
    }
    if (length == 1 && IsAsciiLetter(p[first]) && alphabetic) {
        return IsAsciiUpper(p[first]) ? kUpperAlphaBulletType : kLowerAlphaBulletType;
    }
    return 0;
}

// An entity used as a bullet: '&' up to its first ';', no ordinary entity.
bool IsEntityBullet(const String& mark) {
    int semicolon = -1;
    if (mark.GetText()[0] != '&' || !mark.FindChar(0, ';', semicolon, 1) ||
        semicolon != mark.GetLength() - 1) {
        return false;
    }
    for (const char* entity : {"&lt;", "&gt;", "&amp;", "&sup3;", "&copy;", "dash;", "sect;",
                               "acute;", "grave;", "uml;", "tilde;"}) {
        if (mark.Contains(entity)) {
            return false;
        }
    }
    return true;
}

// In the output pass a mark that stands later in the line moves to its front.
void MoveMarkToFront(FC& fc, SourceLine& line, const String& mark) {
    line.workTrimmed = line;
    line.workTrimmed.Trim(0, nullptr);
    int position = -1;
    if (mark.GetLength() == 0 || !line.workTrimmed.Find(1, mark.GetText(), position, 1, 0) ||
        fc.listMarkupCode.GetValue() != 0) {
        return;
    }
    fc.Message("INFO: Re-ordering tags on bullet line", 1);
    line.Replace(0, mark.GetText(), "", 1, 1, nullptr, nullptr);
    line.Insert(0, " ");
    line.Insert(0, mark.GetText());
    line.CollapseBlanks();
}

// The text trimmed of blanks and tabs at both ends begins with the mark c
// and a blank: the blank is followed by more than blanks and tabs.
bool TrimmedStartsWithMark(const String& text, char c) {
    const char* p = SkipBlanksAndTabs(text.GetText());
    if (p[0] != c || p[1] != ' ') {
        return false;
    }
    for (p += 2; *p != '\0'; ++p) {
        if (!IsBlankOrTab(*p)) {
            return true;
        }
    }
    return false;
}

// A bullet of a kind that the tracker allows is counted in every pass.
bool CountBullet(AnalysisStatistics* statistics, int kind, int allowed) {
    if (!allowed) {
        return false;
    }
    if (statistics != nullptr) {
        ++statistics->bullets[kind];
    }
    return true;
}

} // namespace

void StripBulletDecoration(FC& fc, String& word, char& separator, int count) {
    separator = word.ContainsChar('-') ? '-' : '.';
    // The word is stripped up to its first NUL, in place.
    KeptPart part{word.GetText(), 0, static_cast<int>(std::strlen(word.GetText()))};
    if (IsAnalysisPass(fc)) {
        StripCounted(part, count ? pGetStatistics(fc) : nullptr);
    } else {
        StripByStyle(part, fc.headingStyles[0]);
    }
    if (part.Length() > 0 && part.Length() < word.GetLength()) {
        word.AssignBytes(part.text + part.begin, part.Length());
    }
}

bool MayStripToDigit(FC& fc, const String& word) {
    const char first = word.GetText()[0];
    if (IsDecimalDigit(first) || first == '&') {
        return true;
    }
    return InSet(IsAnalysisPass(fc) ? kCountedLeading
                                    : fc.headingStyles[0].leadingBrackets.GetText(),
                 first);
}

int TidyBulletLine(FC& fc, Context* context, SourceLine* line, int numbered, int roman,
                   int alphabetic, String& mark) {
    mark.Clear();
    const Tracker* tracker = pGetCurrentTracker(fc);
    if (tracker != nullptr) {
        numbered = numbered && tracker->allow[AllowNumberedBullets];
        roman = roman && tracker->allow[AllowRomanBullets];
        alphabetic = alphabetic && tracker->allow[AllowAlphabeticBullets];
    }
    if (line == nullptr || (!numbered && !roman && !alphabetic)) {
        return 0;
    }
    CopyMarkPart(fc, context, *line, line->workLeading);
    SeparateMark(*line, line->workLeading, mark);
    if (GetCodeLocation(fc) == OutputLocation) {
        MoveMarkToFront(fc, *line, mark);
    }
    if (mark.ContainsChar('<')) {
        for (const char* tag : {"<SUP>", "</SUP>", "<SUB>", "</SUB>"}) {
            mark.ReplaceAll(tag, "", 0, 0);
        }
    }
    int type = ClassifyMark(mark, numbered, roman, alphabetic);
    const int rules = fc.ruleSet == 1 || fc.ruleSet == 2;
    if (type == 0 && rules && mark.GetLength() == 1) {
        type = kCharacterBulletType;
    }
    if (type == 0 && mark.GetLength() == 3 && mark.Equals("(*)", 0, 0)) {
        type = kCharacterBulletType;
    }
    if (type == 0 && IsEntityBullet(mark)) {
        type = kCharacterBulletType;
        if (!mark.Contains("&#149;")) {
            fc.messageBuffer = "INFO: Treating entity \"";
            fc.messageBuffer += mark;
            fc.messageBuffer.Append("\" as unordered bullet");
            fc.Message(fc.messageBuffer.GetText(), 10);
        }
    }
    if (type == 0 && rules && GetCodeLocation(fc) == OutputLocation) {
        fc.messageBuffer = "WARNING: Unable to determine bullet type from : \"";
        fc.messageBuffer += mark;
        fc.messageBuffer.Append("\"");
        fc.Message(fc.messageBuffer.GetText(), 7);
    }
    return type;
}

int SourceLine::GetBulletType(FC& fc) {
    workFirstWord.Clear();
    workBulletMark.Clear();
    if (!fc.lookForBullets.GetValue() || !fc.bulletsExpected) {
        return 0;
    }
    const int analysis = IsAnalysisPass(fc);
    if (!analysis && fc.indentPositionCount > 0 &&
        Indent > fc.indentPositions[fc.indentPositionCount - 1] + 6) {
        return 0;
    }
    Tracker* tracker = pGetCurrentTracker(fc);
    const int characterSwitch = tracker == nullptr || tracker->allow[AllowCharacterBullets];
    AnalysisStatistics* statistics = analysis ? pGetStatistics(fc) : nullptr;
    ValueDistribution* characters = statistics ? &statistics->bulletCharacters : nullptr;
    if (characterSwitch) {
        char c = 0;
        int position = -1;
        // Each mark is a character and a blank: only the one the line starts
        // with can match.
        const char first = GetText()[0];
        if (first == '-' && StartsWith("- ", 1) && !Find(0, "- -", position, 1, 40)) {
            c = '-';
        } else if (first == 'o' && StartsWith("o ", 1)) {
            c = 'o';
        } else if (TrimmedStartsWithMark(AnalysisText, '\xB7')) {
            c = '\xB7';
        } else {
            for (int i = 0; i < fc.bulletCharCount && c == 0; ++i) {
                const char mark[3] = {fc.bulletChars[i], ' ', '\0'};
                if (first == mark[0] && StartsWith(mark, 1)) {
                    c = fc.bulletChars[i];
                }
            }
        }
        if (c != 0) {
            AddCharacter(characters, c);
            return kCharacterBulletType;
        }
    }
    const char* text = GetText();
    if (analysis && FirstWordEnd(text) - text == 1 && characterSwitch) {
        const char c = text[0];
        bool letterOrDigit = false;
        for (const char* p = GetText(); *p != '\0' && !letterOrDigit; ++p) {
            letterOrDigit = IsAsciiLetter(*p) || IsDecimalDigit(*p);
        }
        if (fc.IsBulletChar(c) && (c == '-' || CountChar(c) <= 1) && letterOrDigit) {
            AddCharacter(characters, c);
            return kCharacterBulletType;
        }
    }
    const int numberedSwitch = tracker == nullptr || tracker->allow[AllowNumberedBullets];
    const int alphabeticSwitch = tracker == nullptr || tracker->allow[AllowAlphabeticBullets];
    const int romanSwitch = tracker == nullptr || tracker->allow[AllowRomanBullets];
    const int result = TidyBulletLine(
        fc, fc.pGetContext(), this, fc.expectNumberedBullets.GetValue() && numberedSwitch,
        fc.expectRomanNumeralBullets.GetValue() && romanSwitch,
        fc.expectAlphabeticBullets.GetValue() && alphabeticSwitch, workBulletMark);
    AnalysisStatistics* counts = pGetStatistics(fc);
    switch (result) {
    case kCharacterBulletType:
        return characterSwitch ? result : 0;
    case kNumberedBulletType:
        return CountBullet(counts, NumberBullet, numberedSwitch) ? result : 0;
    case kLowerAlphaBulletType:
    case kUpperAlphaBulletType:
        return CountBullet(counts, LetterBullet, alphabeticSwitch) ? result : 0;
    case kLowerRomanBulletType:
    case kUpperRomanBulletType:
        return CountBullet(counts, RomanBullet, romanSwitch) ? result : 0;
    default:
        return result;
    }
}

} // namespace vpg
