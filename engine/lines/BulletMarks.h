#pragma once

namespace vpg {

class Context;
class FC;
class SourceLine;
class String;

// Strips the decoration around a list or section number in word ("(3a)"
// gives "3"); separator is '-' when the word holds a hyphen, else '.'. In
// the analysis pass the stripped characters are counted when count is on;
// the other passes strip what the level-1 heading style names and keep at
// least one character.
void StripBulletDecoration(FC& fc, String& word, char& separator, int count);

// False when the word that StripBulletDecoration leaves certainly begins
// with no digit: the word begins with neither a digit nor a character that
// the stripping may remove.
bool MayStripToDigit(FC& fc, const String& word);

// The bullet type 210-215 of the mark that begins the line, or 0; the mark
// is given back in mark. In the output pass a mark found later in the line
// is moved to its front.
int TidyBulletLine(FC& fc, Context* context, SourceLine* line, int numbered, int roman,
                   int alphabetic, String& mark);

} // namespace vpg
