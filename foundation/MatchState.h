#pragma once

namespace vpg {

// Where one pattern stands in a scan: how far it has matched and the span of
// text it covers. A reset state has no span and stands at the pattern start.
struct MatchState {
    int matched = 0;  // 1 when the pattern has just matched completely
    int start = -1;   // text index of the first character of the match
    int end = -1;     // text index of the last character of the match
    int position = 0; // index of the current element in the pattern text
    int count = 0;    // characters taken by the current wildcard element

    void Reset() { *this = MatchState(); }
};

} // namespace vpg
