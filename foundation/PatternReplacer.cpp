/*
 * Builds the result in output_ while the scan reads the work text. copyPosition_ is the border
 * between them: work text before it has been copied, replaced or dropped, and text from it on is
 * still to be copied. Run clears both and starts the inherited Scan, whose actions arrive at the
 * overrides here; each first copies the text up to its match and then adds its own. Finish adds
 * the tail. Start with Run, not Scan, because Finish does not set copyPosition_ back.
 */
#include "foundation/PatternReplacer.h"

#include <cstring>

namespace vpg {

namespace {

int TextLength(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

} // namespace

MatchPattern* PatternReplacer::AddPattern(int type, const char* pattern, const char* replacement,
                                          int caseSensitive) {
    if (type < MatchReplace || type > MatchDelete) {
        return nullptr;
    }
    // The qualified call bypasses this class's own AddCallbackPattern, which would refuse these
    // types.
    return PatternMatcher::AddCallbackPattern(type, pattern, replacement, caseSensitive, nullptr,
                                              nullptr);
}

MatchPattern* PatternReplacer::AddCallbackPattern(int type, const char* pattern,
                                                  const char* replacement, int caseSensitive,
                                                  MatchCallback callback, void* userData) {
    if (type != MatchCallReplacer) {
        return nullptr;
    }
    return PatternMatcher::AddCallbackPattern(type, pattern, replacement, caseSensitive, callback,
                                              userData);
}

int PatternReplacer::Run(const char* text, const ScanOptions* options, int length) {
    output_.Clear();
    copyPosition_ = 0;
    ScanOptions runOptions;
    runOptions.singleAction = 1;
    runOptions.resetStates = 1;
    runOptions.restart = options ? options->restart : 0;
    runOptions.stop = options ? options->stop : 0;
    // Passing null differs from passing a default ScanOptions: null counts a leading wildcard's
    // characters as part of the match, the default does not.
    runOptions.leadingWildcardInMatch = options ? options->leadingWildcardInMatch : 1;
    return Scan(text, &runOptions, length);
}

void PatternReplacer::CopyUpTo(int end) {
    if (end > work_.GetLength()) {
        end = work_.GetLength();
    }
    // An end at or before the border copies nothing, so no character reaches the output twice.
    if (end > copyPosition_) {
        output_.Append(work_.pGetText() + copyPosition_, end - copyPosition_);
        copyPosition_ = end;
    }
}

void PatternReplacer::CopyAndAppend(MatchState* state, int* position, const char* text) {
    // In "one two" with a match at 4..6 and the text "2", this copies "one ", then "2" is appended
    // and the copy position becomes 7. The scan position stays on 6, and the loop in Scan moves it
    // on.
    CopyUpTo(state->start);
    output_.Append(text, TextLength(text));
    if (copyPosition_ < state->end + 1) {
        copyPosition_ = state->end + 1;
    }
    *position = state->end;
}

int PatternReplacer::Replace(MatchPattern* pattern, MatchState* state, CharBuffer*, int* position) {
    if (!HasValidSpan(state)) {
        return MatchNothingDone;
    }
    // A delete ignores the pattern's replacement. TextLength gives 0 for the null text, so the
    // match is just passed over.
    const char* text = pattern->GetType() == MatchReplace ? pattern->pGetReplacement() : nullptr;
    CopyAndAppend(state, position, text);
    return MatchReplaced;
}

int PatternReplacer::Insert(MatchPattern* pattern, MatchState* state, CharBuffer*, int* position) {
    const char* replacement = pattern->pGetReplacement();
    if (replacement == nullptr || !HasValidSpan(state)) {
        return MatchNothingDone;
    }
    if (pattern->GetType() == MatchInsertAfter) {
        CopyUpTo(state->end + 1);
        output_.Append(replacement, TextLength(replacement));
    } else {
        // The copy position stops at the match start, so the match is copied by the next action or
        // by Finish. Unlike in the base class, the scan position ignores the inserted length,
        // because the work text does not grow.
        CopyUpTo(state->start);
        output_.Append(replacement, TextLength(replacement)); // the match itself follows
    }
    *position = state->end;
    return MatchReplaced;
}

int PatternReplacer::ReplaceRange(int position, int count, const char* text) {
    CopyUpTo(position);
    output_.Append(text, TextLength(text));
    // The work text is changed as well, so the copy position must skip the new text, which is
    // already in the output. Replacing 3 characters at 4 by "ab" moves it to 6. The position
    // should not lie before the copy position, as text already in the output stays there.
    work_.ReplaceRange(position, count, text);
    copyPosition_ = position + TextLength(text);
    scanPosition_ = copyPosition_;
    return copyPosition_;
}

int PatternReplacer::RemoveAllFromInput(const char* text) {
    int length = TextLength(text);
    if (length == 0) {
        return 0;
    }
    int removed = 0;
    int matched = 0;
    // Text before the copy position is already in the output and is out of reach here.
    int i = copyPosition_ < 0 ? 0 : copyPosition_;
    while (i < work_.GetLength()) {
        if (work_.pGetText()[i] == text[matched]) {
            ++matched;
            ++i;
            if (matched == length) {
                // Goes back to where the occurrence began, since the text behind it moves there.
                // Text joined by a removal is not searched again from further back: taking "ab"
                // out of "aabb" leaves "ab" and counts 1.
                i -= length;
                work_.ReplaceRange(i, length, "");
                matched = 0;
                ++removed;
            }
        } else if (matched > 0) {
            matched = 0; // only the failing character is tried again
        } else {
            ++i;
        }
    }
    return removed;
}

void PatternReplacer::Finish() {
    // The tail has to be copied before the work text is cleared.
    CopyUpTo(work_.GetLength());
    result_.Assign(output_.pGetText(), output_.GetLength());
    work_.Clear();
    output_.Clear();
}

} // namespace vpg
