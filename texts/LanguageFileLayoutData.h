#pragma once

#include "texts/TextTableKind.h"

namespace vpg {

// The layout of a language file: four sections (user-interface texts, tool
// tips, menu texts, message texts), each a sequence of groups. A group is
// opened by a line "!", its heading (one or more comment lines, separated by
// '\n' here), and another "!"; then one entry line per entry, in order.

struct EntryRange {
    int first;
    int last;
};

struct LanguageFileGroup {
    const char* heading;
    const EntryRange* entries;
    int rangeCount;
};

// A section: its table and its groups.
struct LanguageFileSection {
    TextTableKind kind;
    const LanguageFileGroup* groups;
    int groupCount;
};

extern const LanguageFileSection kLanguageFileSections[kTextTableKinds];

} // namespace vpg
