#pragma once

#include "foundation/CharBuffer.h"
#include "foundation/MatchPattern.h"
#include "foundation/MatchState.h"

#include <memory>
#include <vector>

namespace vpg {

// The options of one scan.
struct ScanOptions {
    int singleAction = 0;           // after an action at a position, no other pattern acts there
    int resetStates = 0;            // after a replacement, every pattern's state is reset
    int restart = 0;                // after a replacement, the scan goes back to the text start
    int stop = 0;                   // the scan ends after the first position with an action
    int leadingWildcardInMatch = 0; // a leading wildcard's characters belong to the match
};

// Runs many wildcard patterns over a text in one left-to-right pass; every
// pattern keeps its own match state and all advance together, one character at
// a time. Where a pattern matches, its action edits the work text in place
// (replace, insert after or before, delete) or its callback is called.
class PatternMatcher {
public:
    // A scan examines at most this many positions per character of the text
    // (and of 256 more), so that actions which keep recreating their own
    // matches cannot make it run forever.
    static constexpr int kStepsPerCharacter = 256;

    PatternMatcher() = default;
    PatternMatcher(const PatternMatcher&) = delete;
    PatternMatcher& operator=(const PatternMatcher&) = delete;
    virtual ~PatternMatcher();

    virtual MatchPattern* AddPattern(int type, const char* pattern, const char* replacement,
                                     int caseSensitive);
    // Null while locked or when the pattern is malformed.
    virtual MatchPattern* AddCallbackPattern(int type, const char* pattern, const char* replacement,
                                             int caseSensitive, MatchCallback callback,
                                             void* userData);
    // The work text becomes the result text; the work text is emptied.
    virtual void Finish();
    virtual int ApplyAction(MatchPattern* pattern, MatchState* state, CharBuffer* workText,
                            int* position);
    virtual int Replace(MatchPattern* pattern, MatchState* state, CharBuffer* workText,
                        int* position);
    virtual int Insert(MatchPattern* pattern, MatchState* state, CharBuffer* workText,
                       int* position);
    // Replaces count characters of the work text at the position by the text;
    // gives the index just after the inserted text.
    virtual int ReplaceRange(int position, int count, const char* text);

    // Scans a text (a negative length: up to its NUL) and applies the actions
    // of the patterns that match; the number of actions attempted.
    int Scan(const char* text, const ScanOptions* options, int length);
    void RemoveAllPatterns();
    void ResetMatchStates();
    // Replaces the state's span by the text (null = empty); the position
    // becomes the last character of the inserted text.
    void ReplaceSpan(MatchState* state, int* position, const char* text);

    void SetLocked(int locked) { locked_ = locked; }
    int IsLocked() const { return locked_; }
    int GetPatternCount() const { return static_cast<int>(patterns_.size()); }
    MatchPattern* pGetPattern(int index) const { return patterns_[index].get(); }
    const char* pGetResult() const { return result_.pGetText(); }
    int GetResultLength() const { return result_.GetLength(); }
    const CharBuffer& GetWorkText() const { return work_; }
    int GetScanPosition() const { return scanPosition_; }

protected:
    // True when the state has matched a span that lies within the work text.
    int HasValidSpan(const MatchState* state) const;
    void AfterAction(int index, int result, int lengthBefore, int matchStart, int matchEnd);
    void ShiftOrResetOtherStates(int index, int matchStart, int change);

    CharBuffer work_;
    int scanEnd_ = 0;
    int scanPosition_ = 0;
    std::vector<std::unique_ptr<MatchPattern>> patterns_;
    std::vector<std::unique_ptr<MatchState>> states_;
    CharBuffer result_;
    int locked_ = 0;

private:
    int StepAllPatterns(int leadingWildcardInMatch);
    int ApplyMatches(const ScanOptions* options, int* stop, int* replaced);
};

} // namespace vpg
