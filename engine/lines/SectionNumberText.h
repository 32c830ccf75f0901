#pragma once

namespace vpg {

class FC;
class SourceLine;
class String;

// The section-number text of a heading word: brackets and one closing mark
// removed, and a trailing separator ("1.2." or "1.2-") or ".0". With parse,
// the text is also read: separators and depth (separators, plus 1 after a
// trailing separator), or -1 and -1 with valid 0 for an invalid number (no
// digit, a letter, a part of more than 3 characters, no separator at all,
// more than 5 separators, or a leading separator). With checkDepth,
// withinDepth tells that a valid number lies at one of the recognised
// heading levels (its depth below their number). work lends its work strings.
void ParseSectionNumber(FC& fc, SourceLine& work, const String& text, int parse, int checkDepth,
                        String& out, int& separators, int& depth, int& valid, int& withinDepth);

// The section-number text alone.
void GetSectionNumberText(FC& fc, SourceLine& work, const String& text, String& out);

} // namespace vpg
