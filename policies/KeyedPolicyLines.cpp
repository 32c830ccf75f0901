/*
 * Recognises policy file lines by a key phrase in their name part and stores their values straight
 * into the policy set. The readers work on one shared PolicyLine: they use its text, value and
 * none flag, and write back matched, category and changed. Because each leaves a matched line
 * alone, the order of the calls decides who gets a line that two readers could claim. A line left
 * unmatched stays open to later readers, while one marked matched but not changed is used up
 * without having set anything.
 */
#include "policies/KeyedPolicyLines.h"

#include "engine/lines/LinkDictionary.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"

namespace vpg {
namespace {

// Serves both as the cap on the number of recognised levels and as the bound for indexing the
// style arrays.
constexpr int kMaxHeadingLevels = kHeadingLevels;

// 1 when nothing took the line yet and its name part contains the key.
int IsKeyedLine(const PolicyLine& line, const char* key) {
    return !line.matched && line.NamePartContains(key);
}

// The caller passes the set flag of the value group it has filled, so one helper serves all
// groups. Call it only after the value is stored, since it reports the line as changed.
void Take(PolicyLine& line, int category, int& groupSetFlag) {
    line.matched = 1;
    line.changed = 1;
    line.category = category;
    groupSetFlag = 1;
}

// The blank-separated columns of the value, up to six, until one is missing,
// not a number or negative; the unused entries -1.
void ReadPositions(const String& value, int* positions, int& count) {
    // Count and entries are cleared first, so a shorter list keeps no columns from an earlier
    // line. For example "4 8 x 12" gives 4 and 8 with count 2; the 12 after the bad field is not
    // read.
    count = 0;
    for (int i = 0; i < kMaxIndentPositions; ++i) {
        positions[i] = -1;
    }
    String field;
    for (int n = 1; n <= kMaxIndentPositions; ++n) {
        int column = -1;
        if (!value.GetField(n, ' ', field) || field.GetLength() == 0 ||
            !field.ParseNumber('1', &column) || column < 0) {
            break;
        }
        positions[count++] = column;
    }
}

// Lines add up: two lines with words leave the words of both in the list. A "none" line between
// them drops the first line's words, and the second line then starts from an empty list.
void ReadWordList(PolicyLine& line, StringList& list) {
    if (line.noneFlag) {
        list.RemoveAll();
    } else {
        list.AddFields(line.valueText, " ");
    }
}

// The number in the third blank-separated field of the trimmed line: 1 and
// the number; 0 and -1 when the field is missing; -1 and -1 when it is not a
// number.
int ReadThirdField(const String& text, int& number) {
    number = -1;
    // Works on a trimmed copy, because a leading blank would count as an empty first field and
    // push the number out of third place. In "We have 3  recognised headings" the third field is
    // 3, in "Heading level 2 = ..." it is 2.
    String trimmed(text);
    trimmed.Trim(0, nullptr);
    String field;
    if (!trimmed.GetField(3, ' ', field) || field.GetLength() == 0) {
        return 0;
    }
    return field.ParseNumber('1', &number) ? 1 : -1;
}

void ReadRecognisedHeadings(FC& policies, PolicyLine& line) {
    int levels = -1;
    ReadThirdField(line.lineText, levels);
    // A missing or unreadable number arrives as -1 and counts as no levels; one above the limit is
    // cut to it, so 9 becomes 6. The line is taken in each of these cases.
    policies.recognisedHeadingLevels =
        levels < 0 ? 0 : (levels > kMaxHeadingLevels ? kMaxHeadingLevels : levels);
    Take(line, 1, policies.headingStylesSet);
}

// A "Heading level" or "Contents level" line into the style of its level.
void ReadLevelStyle(FC& policies, PolicyLine& line, HeadingStyle* styles) {
    int level = -1;
    const int found = ReadThirdField(line.lineText, level);
    // With no third field the line is taken and no style changes; with a third field that is not a
    // number it is left for others.
    int outcome = found >= 0;
    if (found > 0) {
        // From here only a successful Parse may take the line, so a level out of range leaves it
        // untaken.
        outcome = 0;
        if (level >= 0 && level < kMaxHeadingLevels) {
            int equals = -1;
            String style;
            // Everything after the first "=" is the style: the line «Heading level 1 = "Chapter"
            // N.N at indent 4» leaves «"Chapter" N.N at indent 4». Without an "=" the style is
            // empty.
            if (line.lineText.FindChar(0, '=', equals, 1)) {
                style.AssignSubstring(line.lineText.GetText(), equals + 1, -1);
                style.Trim(0, nullptr);
            }
            // The cut text replaces the line even when Parse then fails, so later code can't get
            // the full line back from here.
            line.lineText = style;
            outcome = styles[level].Parse(level, style);
            // With a word such as "Chapter" in front, the number is the second word of the
            // heading, so the policy that expects such headings is switched on and marked as set.
            if (outcome && styles[level].prefixWord.GetLength() > 0) {
                policies.expectSecondWordHeadings.SetValue(1);
                policies.expectSecondWordHeadings.SetSetFlag(1);
            }
        }
    }
    if (outcome) {
        Take(line, 1, policies.headingStylesSet);
    }
}

} // namespace

void ReadLinkDefinitionLine(FC& policies, PolicyLine& line) {
    LinkDictionary* dictionary = policies.pGetLinkDictionary();
    if (!IsKeyedLine(line, "Link definition") || dictionary == nullptr) {
        return;
    }
    // The dictionary gets the whole line rather than the value part, and its answer decides
    // whether the line is taken.
    if (dictionary->ParseDefinition(policies, line.lineText, 1)) {
        Take(line, 4, policies.linkDictionaryLoaded);
    }
}

void ReadRuleSetPolicyLine(FC& policies, PolicyLine& line) {
    if (line.matched) {
        return;
    }
    int category = 0;
    // There are three outcomes: not taken leaves the line open, kLineTaken marks it matched and
    // changed, and any other result marks it matched but unchanged. The category comes from the
    // callee, which is why Take is not used.
    const int result = policies.ReadRuleSetLine(line.lineText, category);
    if (result == kLineNotTaken) {
        return;
    }
    line.matched = 1;
    line.category = category;
    line.changed = result == kLineTaken;
}

void ReadIndentPositionsLine(FC& policies, PolicyLine& line) {
    if (!IsKeyedLine(line, "Indent position(s)")) {
        return;
    }
    if (line.noneFlag) {
        // An empty text stops ReadPositions at the first field, which leaves six entries of -1 and
        // a count of 0.
        ReadPositions(String(), policies.indentPositions, policies.indentPositionCount);
    } else {
        ReadPositions(line.valueText, policies.indentPositions, policies.indentPositionCount);
    }
    // Set and valid differ: after a "none" line the positions are set, but not valid.
    policies.indentPositionsValid = policies.indentPositionCount > 0;
    Take(line, 1, policies.indentPositionsSet);
}

void ReadHangingPositionsLine(FC& policies, PolicyLine& line) {
    if (!IsKeyedLine(line, "Hanging paragraph position(s)")) {
        return;
    }
    // A named constant lets the conditional below choose between two existing strings by
    // reference, without copying the value.
    const String none;
    ReadPositions(line.noneFlag ? none : line.valueText, policies.hangingPositions,
                  policies.hangingPositionCount);
    Take(line, 1, policies.hangingPositionsSet);
}

void ReadIncludedSectionsLine(FC& policies, PolicyLine& line) {
    if (!IsKeyedLine(line, "Include document section(s)")) {
        return;
    }
    ReadWordList(line, policies.includedSections);
    Take(line, 3, policies.includedSectionsSet);
}

void ReadUsenetGroupsLine(FC& policies, PolicyLine& line) {
    if (!IsKeyedLine(line, "Recognised USENET groups")) {
        return;
    }
    ReadWordList(line, policies.recognisedUsenetGroups);
    Take(line, 4, policies.usenetGroupsSet);
}

void ReadDefinitionCharsLine(FC& policies, PolicyLine& line) {
    if (!IsKeyedLine(line, "Definition Char")) {
        return;
    }
    const String& value = line.valueText;
    // One "strong" anywhere in the value applies to each character the line names. A line that
    // names only one character leaves the other as it was.
    const int strong = value.FindNoCase("strong") != nullptr;
    int found = 0;
    if (value.FindNoCase("':'") != nullptr) {
        policies.colonIsDefinitionChar = 1;
        policies.colonDefinitionIsStrong = strong;
        found = 1;
    }
    // The none flag stands for the whole value, so this branch doesn't meet a quoted character in
    // the same line.
    if (line.noneFlag) {
        policies.hyphenIsDefinitionChar = 0;
        policies.hyphenDefinitionIsStrong = 0;
        policies.colonIsDefinitionChar = 0;
        policies.colonDefinitionIsStrong = 0;
        found = 1;
    }
    if (value.FindNoCase("'-'") != nullptr) {
        policies.hyphenIsDefinitionChar = 1;
        policies.hyphenDefinitionIsStrong = strong;
        found = 1;
    }
    // A value that names neither character and isn't "none" leaves the line untaken.
    if (found) {
        Take(line, 1, policies.definitionCharsSet);
    }
}

void ReadHeadingStatisticsLine(FC& policies, PolicyLine& line) {
    // The keys are tried in this order and only one branch runs, so a line refused by its style
    // reader is not offered to the next key.
    if (IsKeyedLine(line, "recognised headings")) {
        ReadRecognisedHeadings(policies, line);
    } else if (IsKeyedLine(line, "Heading level")) {
        ReadLevelStyle(policies, line, policies.headingStyles);
    } else if (IsKeyedLine(line, "Contents level")) {
        ReadLevelStyle(policies, line, policies.contentsStyles);
    }
}

void ReadBulletCharLine(FC& policies, PolicyLine& line) {
    if (!IsKeyedLine(line, "bullet char")) {
        return;
    }
    if (line.noneFlag) {
        // The count -1 records an explicit "none", as distinct from 0 entries; the next bullet
        // line starts again from 0.
        policies.bulletCharCount = -1;
        Take(line, 1, policies.bulletCharsSet);
        return;
    }
    if (policies.bulletCharCount >= kMaxBulletChars) {
        policies.bulletCharsSet = 0;
        return;
    }
    const String& value = line.valueText;
    int first = -1;
    int second = -1;
    // The value «'*'» has its apostrophes at 0 and 2, so the character is at 1. With fewer than
    // two apostrophes, or nothing between them, the line is used up but marked unchanged.
    if (!value.FindChar(0, '\'', first, 1) || !value.FindChar(first + 1, '\'', second, 1) ||
        second == first + 1) {
        line.matched = 1;
        line.category = 1;
        line.changed = 0;
        return;
    }
    // Just the first character after the apostrophe counts: «'ab'» gives a.
    const char bullet = value.GetText()[first + 1];
    // A count of -1 from an earlier "none" must become 0 before it serves as an index. The check
    // against kMaxBulletChars above keeps it below the upper end.
    if (policies.bulletCharCount < 0) {
        policies.bulletCharCount = 0;
    }
    policies.bulletChars[policies.bulletCharCount++] = bullet;
    // These two characters have recognition policies of their own, which must be on and marked as
    // set to agree with the list. The test is exact, so a capital O does not count.
    BoolPolicy* recognise = bullet == 'o'   ? &policies.recogniseOAsABullet
                            : bullet == '-' ? &policies.recogniseAsABullet
                                            : nullptr;
    if (recognise != nullptr) {
        recognise->SetValue(1);
        recognise->SetSetFlag(1);
    }
    Take(line, 1, policies.bulletCharsSet);
}

} // namespace vpg
