/*
 * Feeds a text one position at a time to all patterns and edits a work copy where they match.
 * patterns_ and states_ run in parallel, so index i in one belongs to index i in the other. For
 * each position Scan steps the patterns, ApplyMatches runs the actions of the matched ones, and
 * AfterAction repairs the states and the scan position for the changed text. Finish then turns the
 * work text into the result. Replace, Insert, ReplaceRange and Finish are virtual, so a derived
 * class can send the edits elsewhere while the scan stays the same.
 */
#include "foundation/PatternMatcher.h"

#include <cstring>

namespace vpg {

namespace {

int TextLength(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

// True when the pattern's third- and second-last characters are "**".
bool EndsInAnyRunAndOneMore(const char* pattern) {
    // "a**b" qualifies and "a**" does not, because its third-last character is 'a'. The length
    // test keeps the index from going below 0.
    int length = TextLength(pattern);
    return length >= 3 && pattern[length - 3] == '*' && pattern[length - 2] == '*';
}

} // namespace

PatternMatcher::~PatternMatcher() {
    // RemoveAllPatterns does nothing while the matcher is locked, so the lock has to go first.
    locked_ = 0;
    RemoveAllPatterns();
    work_.Free();
    result_.Free();
}

MatchPattern* PatternMatcher::AddPattern(int type, const char* pattern, const char* replacement,
                                         int caseSensitive) {
    return AddCallbackPattern(type, pattern, replacement, caseSensitive, nullptr, nullptr);
}

MatchPattern* PatternMatcher::AddCallbackPattern(int type, const char* pattern,
                                                 const char* replacement, int caseSensitive,
                                                 MatchCallback callback, void* userData) {
    if (locked_ || ValidatePattern(pattern) != 0) {
        return nullptr;
    }
    auto added = std::make_unique<MatchPattern>();
    added->Set(type, pattern, replacement, caseSensitive, callback, userData);
    patterns_.push_back(std::move(added));
    // The state must be added together with its pattern to keep the two vectors aligned. The
    // returned pattern remains owned by the matcher and is destroyed by RemoveAllPatterns.
    states_.push_back(std::make_unique<MatchState>());
    return patterns_.back().get();
}

void PatternMatcher::Finish() {
    result_.Assign(work_.pGetText(), work_.GetLength());
    work_.Clear();
}

int PatternMatcher::ApplyAction(MatchPattern* pattern, MatchState* state, CharBuffer* workText,
                                int* position) {
    if (!state->matched) {
        return MatchNothingDone;
    }
    switch (pattern->GetType()) {
    case MatchReplace:
    case MatchDelete:
        return Replace(pattern, state, workText, position);
    case MatchInsertAfter:
    case MatchInsertBefore:
        return Insert(pattern, state, workText, position);
    case MatchCallMatcher:
    case MatchCallReplacer:
        if (pattern->GetCallback() == nullptr) {
            return MatchNothingDone;
        }
        // The callback's result steers the scan: AfterAction updates the states according to it,
        // and MatchStopScan ends the scan after this position.
        return pattern->GetCallback()(this, pattern, state, workText, position,
                                      pattern->pGetUserData());
    default:
        return MatchNothingDone;
    }
}

int PatternMatcher::HasValidSpan(const MatchState* state) const {
    // The end is inclusive, so the last permitted value is the length minus 1. The check matters
    // because an earlier action at the same position may have changed the text since the span was
    // recorded.
    return state->matched && state->start >= 0 && state->start <= state->end &&
           state->end <= work_.GetLength() - 1;
}

int PatternMatcher::Replace(MatchPattern* pattern, MatchState* state, CharBuffer*, int* position) {
    if (!HasValidSpan(state)) {
        return MatchNothingDone;
    }
    ReplaceSpan(state, position, pattern->pGetReplacement());
    return MatchReplaced;
}

int PatternMatcher::Insert(MatchPattern* pattern, MatchState* state, CharBuffer* workText,
                           int* position) {
    const char* replacement = pattern->pGetReplacement();
    if (replacement == nullptr || !HasValidSpan(state)) {
        return MatchNothingDone;
    }
    int at = pattern->GetType() == MatchInsertAfter ? state->end + 1 : state->start;
    // For a match at 3..5 and the text "xy", inserting after fills 6..7, and inserting before
    // moves the match to 5..7. The position becomes 5 + 2 = 7 either way, and the scan goes on at
    // 8, past both the match and the insertion.
    workText->Insert(at, replacement);
    *position = state->end + TextLength(replacement);
    return MatchReplaced;
}

int PatternMatcher::ReplaceRange(int position, int count, const char* text) {
    work_.ReplaceRange(position, count, text);
    return position + TextLength(text);
}

void PatternMatcher::ReplaceSpan(MatchState* state, int* position, const char* text) {
    // The loop in Scan adds 1 to the position, so it must end on the last inserted character.
    // Replacing 4..6 by "ab" leaves it at 5 and the scan resumes at 6. An empty text at start 0
    // leaves it at -1, from which the loop goes to 0.
    ReplaceRange(state->start, state->end - state->start + 1, text);
    *position = state->start + TextLength(text) - 1;
}

void PatternMatcher::RemoveAllPatterns() {
    if (locked_) {
        return;
    }
    patterns_.clear();
    states_.clear();
    work_.Clear();
    result_.Clear();
}

void PatternMatcher::ResetMatchStates() {
    for (auto& state : states_) {
        state->Reset();
    }
}

int PatternMatcher::Scan(const char* text, const ScanOptions* options, int length) {
    if (patterns_.empty() || text == nullptr) {
        // This return comes before result_ is cleared, so the result of an earlier scan stays
        // readable.
        return 0;
    }
    ResetMatchStates();
    result_.Clear();
    // Undoes any switching off of patterns left from an earlier scan.
    for (auto& pattern : patterns_) {
        pattern->SetActive(1);
    }
    work_.Assign(text, length);
    scanEnd_ = work_.GetLength();
    int leading = options ? options->leadingWildcardInMatch : 0;
    int actions = 0;
    int stop = 0;
    // Actions that keep recreating their own matches would scan forever.
    long long budget = static_cast<long long>(kStepsPerCharacter) * (scanEnd_ + 256);
    // The length test keeps the scan inside a text that an action shortened.
    for (scanPosition_ = 0;
         scanPosition_ < scanEnd_ && scanPosition_ < work_.GetLength() && !stop && budget-- > 0;
         scanPosition_ = (scanPosition_ < 0 ? -1 : scanPosition_) + 1) {
        if (!StepAllPatterns(leading)) {
            continue;
        }
        int replaced = 0;
        actions += ApplyMatches(options, &stop, &replaced);
        if (!replaced) {
            continue;
        }
        // Without options the states are reset too. Only a MatchReplaced result gets this far; for
        // other results AfterAction alone adjusts the states.
        if (options == nullptr || options->resetStates) {
            ResetMatchStates();
        }
        if (options != nullptr && options->restart) {
            scanPosition_ = 0;
        }
    }
    // When nothing matched, the result stays empty and the caller should go on using its own text.
    // The count includes attempts that changed nothing, so it can be above 0 for an unchanged
    // text.
    if (actions > 0) {
        Finish();
    }
    return actions;
}

// Every active pattern takes the character at the scan position; true when at
// least one has matched.
int PatternMatcher::StepAllPatterns(int leadingWildcardInMatch) {
    int anyMatched = 0;
    for (size_t i = 0; i < patterns_.size(); ++i) {
        // No early exit after a match: a pattern that missed this character would carry a wrong
        // partial match into the next position.
        if (patterns_[i]->MatchStep(scanPosition_, work_.pGetText(), leadingWildcardInMatch,
                                    states_[i].get())) {
            anyMatched = 1;
        }
    }
    return anyMatched;
}

// Applies the actions of the matched states in pattern order; the number of
// actions attempted.
int PatternMatcher::ApplyMatches(const ScanOptions* options, int* stop, int* replaced) {
    int attempted = 0;
    for (size_t i = 0; i < patterns_.size(); ++i) {
        MatchState* state = states_[i].get();
        if (!state->matched) {
            continue;
        }
        // Taken before the action, since the change in length tells AfterAction how far to move
        // the other states.
        int lengthBefore = work_.GetLength();
        int result = ApplyAction(patterns_[i].get(), state, &work_, &scanPosition_);
        ++attempted;
        if (result == MatchReplaced) {
            *replaced = 1;
        }
        // The span is passed by value because AfterAction may reset this state before it uses the
        // two numbers.
        AfterAction(static_cast<int>(i), result, lengthBefore, state->start, state->end);
        // With singleAction off, the remaining matched patterns still act at this position; the
        // stop takes effect in Scan's loop.
        if (result == MatchStopScan || (options != nullptr && options->stop)) {
            *stop = 1;
        }
        // Missing options mean one action per position, so the first added of the matching
        // patterns wins.
        if (options == nullptr || options->singleAction) {
            break;
        }
    }
    return attempted;
}

// Brings the states and the scan position up to date after the action of
// pattern index, whose match spanned matchStart..matchEnd.
void PatternMatcher::AfterAction(int index, int result, int lengthBefore, int matchStart,
                                 int matchEnd) {
    MatchState* state = states_[index].get();
    if (result != MatchKeepState) {
        state->Reset();
    }
    if (result == MatchDeleted) {
        int d = matchEnd - matchStart;
        if (d > 0) {
            for (auto& other : states_) {
                if (other->position != 0) {
                    other->position = other->position > d ? other->position - d : 0;
                }
            }
            scanPosition_ -= d;
        }
    } else if (result == MatchKeepState) {
        if (EndsInAnyRunAndOneMore(patterns_[index]->pGetPattern())) {
            // Three is the length of the pattern's tail, "**" and one more character. Stepping
            // back over it, instead of resetting, lets the same state carry on with the run.
            state->position -= 3;
            state->count += 1;
        } else {
            state->Reset();
        }
    } else if (result == MatchReplaced) {
        scanEnd_ = work_.GetLength();
        // The change is 0 when PatternReplacer::Replace did the work, because it leaves the work
        // text alone.
        ShiftOrResetOtherStates(index, matchStart, work_.GetLength() - lengthBefore);
    }
}

// After a replacement that started at matchStart and changed the text length
// by change: states that began later move with the text, states that began
// earlier lose their partial match.
void PatternMatcher::ShiftOrResetOtherStates(int index, int matchStart, int change) {
    for (size_t j = 0; j < states_.size(); ++j) {
        MatchState* other = states_[j].get();
        // The acting pattern's own state was dealt with in AfterAction, and position 0 marks a
        // state with no partial match to keep.
        if (static_cast<int>(j) == index || other->position == 0) {
            continue;
        }
        // If "xy" is inserted before a match that starts at 5, a state that began at 6 now begins
        // at 8. A state that began at 5 as well fits neither branch and is left unchanged.
        if (matchStart < other->start) {
            if (other->start > 0) {
                other->start += change;
            }
            if (other->end > 0) {
                other->end += change;
            }
        } else if (matchStart > other->start) {
            other->Reset();
        }
    }
}

} // namespace vpg
