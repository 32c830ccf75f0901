#pragma once

#include "engine/context/AnalysisStatistics.h"
#include "foundation/String.h"

namespace vpg {

// A code page that the character-set detection may choose, with the counter
// of the byte pairs that speak for it. Windows-1254 is judged by the share
// of characters in the counted text instead of the size of its counter.
struct CharacterSetCandidate {
    const char* name;
    CharacterPair counter;
    int judgedByCharacterShare;
};

// The code pages judged by their byte pairs, in the order they compete.
extern const CharacterSetCandidate kCharacterSetCandidates[];
extern const int kCharacterSetCandidateCount;

// The message that announces a character set found, by name; null for a name
// without one.
const char* CharacterSetMessage(const String& name);

} // namespace vpg
