#pragma once

namespace vpg {

class FC;
class String;

// The reference in a word of running text: every '(', '{' and '[' in front
// removed, and at the end every ')', ']', '}', ';', ':', ',', '.', '*' and a
// final "<BR>".
void TrimReferenceWord(FC& fc, const String& word, String& out);

} // namespace vpg
