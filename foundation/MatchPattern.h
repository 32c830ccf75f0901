#pragma once

#include <string>

namespace vpg {

class CharBuffer;
class MatchPattern;
class PatternMatcher;
struct MatchState;

// Called for a matched pattern of type 5 or 6: reads the state's span and the
// work text, may edit the text through the matcher, sets the position to the
// last character it has dealt with and returns a match result code.
using MatchCallback = int (*)(PatternMatcher* matcher, MatchPattern* pattern, MatchState* state,
                              CharBuffer* workText, int* position, void* userData);

// What a pattern does where it matches.
enum MatchActionType : int {
    MatchReplace = 1,      // replace the match by the replacement text
    MatchInsertAfter = 2,  // insert the replacement after the match
    MatchInsertBefore = 3, // insert the replacement before the match
    MatchDelete = 4,       // delete the match
    MatchCallMatcher = 5,  // call the callback (with a PatternMatcher)
    MatchCallReplacer = 6, // call the callback (with a PatternReplacer)
};

// Results of actions and callbacks.
enum MatchResult : int {
    MatchReplaced = 1001,    // the text was changed; the position was set by the action
    MatchNothingDone = 1002, // nothing done
    MatchStopScan = 1003,    // stop the scan after this position
    MatchDeleted = 1004,     // the matched span was deleted from the work text
    MatchKeepState = 1005,   // keep the state: the match may still grow to a later end
};

// One wildcard pattern with its action. Elements of the pattern text:
//   a literal character (letters fold case unless the pattern is case-sensitive),
//   "%X" one character of class X, "*X" zero or more, "?X" one or more,
//   "|c" the character c itself ("|n" newline, "|t" tab).
// Class letters: "(" opening brackets, ")" closing brackets, "." punctuation,
// "1" digits, "A" capitals, "a" small letters, "Z" letters, "S" the blank,
// "W" blank, tab and newline, "*" any character.
class MatchPattern {
public:
    // Copies both texts; unless case-sensitive, the literal letters of the
    // pattern are upper-cased (class letters and escaped characters keep their
    // case). Marks the pattern active.
    void Set(int type, const char* pattern, const char* replacement, int caseSensitive,
             MatchCallback callback, void* userData);

    // Advances the state by the text character at the index; 1 when the pattern
    // has now matched completely.
    int MatchStep(int index, const char* text, int leadingWildcardInMatch, MatchState* state) const;

    static int IsInClass(char classLetter, char c);
    static int MatchesEscape(char escaped, char c);

    int IsActive() const { return active_; }
    void SetActive(int active) { active_ = active; }
    int GetType() const { return type_; }
    const char* pGetPattern() const { return pattern_.c_str(); }
    // The replacement text, or null when the pattern has none.
    const char* pGetReplacement() const { return hasReplacement_ ? replacement_.c_str() : nullptr; }
    int IsCaseSensitive() const { return caseSensitive_; }
    MatchCallback GetCallback() const { return callback_; }
    void* pGetUserData() const { return userData_; }

private:
    int StepWildcard(int k, int index, const char* text, int leadingWildcardInMatch,
                     MatchState* state) const;
    int StepLiteral(int k, char c, MatchState* state) const;
    int WildcardEndsAt(int k, int index, const char* text, const MatchState* state) const;
    int LiteralRunMatches(const char* run, const char* text) const;
    int IsRunOfOneLiteral(int k) const;
    int FindEarlierAnyRun(int k) const;
    char Fold(char c) const;

    int active_ = 0;
    int type_ = 0;
    std::string pattern_;
    std::string replacement_;
    int hasReplacement_ = 0;
    int caseSensitive_ = 0;
    MatchCallback callback_ = nullptr;
    void* userData_ = nullptr;
};

// 0 for a well-formed pattern; -1 for a null or empty one; otherwise the
// 1-based position of the first character that may not follow "|", "%", "*"
// or "?", or, for a pattern that ends in "**" after a character other than
// "*" or "?", the pattern length minus 2.
int ValidatePattern(const char* pattern);

} // namespace vpg
