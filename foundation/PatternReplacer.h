#pragma once

#include "foundation/PatternMatcher.h"

namespace vpg {

// A pattern matcher that leaves the scanned text untouched and builds the
// result in a separate output from the unmatched parts and the replacements.
class PatternReplacer : public PatternMatcher {
public:
    PatternReplacer() = default;

    // Types 1-4 only, else null.
    MatchPattern* AddPattern(int type, const char* pattern, const char* replacement,
                             int caseSensitive) override;
    // Type 6 only, else null.
    MatchPattern* AddCallbackPattern(int type, const char* pattern, const char* replacement,
                                     int caseSensitive, MatchCallback callback,
                                     void* userData) override;
    // Copies the rest of the work text to the output, which becomes the result.
    void Finish() override;
    int Replace(MatchPattern* pattern, MatchState* state, CharBuffer* workText,
                int* position) override;
    int Insert(MatchPattern* pattern, MatchState* state, CharBuffer* workText,
               int* position) override;
    // Copies the work text up to the position to the output and appends the
    // text, which also replaces count characters of the work text there; the
    // copy and scan positions move past it, and that index is returned.
    int ReplaceRange(int position, int count, const char* text) override;
    // Removes every exact occurrence of the text from the part of the work text
    // not yet copied; the number removed.
    virtual int RemoveAllFromInput(const char* text);

    // Scans with one action per position and states reset after each
    // replacement; restart, stop and the leading-wildcard option come from the
    // caller's options (0, 0 and 1 without any).
    int Run(const char* text, const ScanOptions* options, int length);
    // Copies the work text up to just before the match start to the output,
    // appends the text, and moves the copy position past the match and the scan
    // position to its end.
    void CopyAndAppend(MatchState* state, int* position, const char* text);

    int GetCopyPosition() const { return copyPosition_; }

private:
    void CopyUpTo(int end);

    CharBuffer output_;
    int copyPosition_ = 0;
};

} // namespace vpg
