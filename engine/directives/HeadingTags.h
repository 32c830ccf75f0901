#pragma once

namespace vpg {

class CharBuffer;
class Context;
class FC;
class MatchPattern;
class PatternMatcher;
class String;
struct MatchState;

// The highest level of a heading tag; levels 1 to 6 give the heading types
// 111 to 116, level 0 a heading that is collected but entered nowhere.
inline constexpr int kHighestTagLevel = 6;

// The text of a heading as the heading lists keep it: escaped for the output
// type (unless noEscape), its in-line tags replaced (SUPER and SUB by their
// text, CAD and CAAD left as they are, every other tag by a blank), trimmed.
void ExpandTagsInText(FC& fc, Context& context, int noEscape, const String& text, String& out);

// The pattern callback of ExpandTagsInText for one in-line tag (the policy
// set is the user data).
int TagInTextCallback(PatternMatcher* matcher, MatchPattern* pattern, MatchState* state,
                      CharBuffer* workText, int* position, void* userData);

} // namespace vpg
