#pragma once

namespace vpg {

// The named character entities that EntityTable holds: the 252 of HTML 4.01
// (Latin-1, symbols and special characters) in byte order of their names,
// followed by four upper-case spellings that documents use.
struct EntityData {
    const char* name; // with its delimiters, as "&eacute;"
    int code;         // Unicode
};

inline constexpr int kHtmlEntityCount = 256;

extern const EntityData kHtmlEntities[kHtmlEntityCount];

} // namespace vpg
