#pragma once

#include "texts/CodePage.h"
#include "texts/TextTableKind.h"

namespace vpg {

// The built-in language data, generated at build time from texts/data.

// One text of a fill list: the entry index and its 8-bit bytes.
struct TextPair {
    int index;
    const char* text;
};

// What one language assigns to one table, in order; empty (null, 0) when the
// language has no file for the table.
struct FillList {
    const TextPair* pairs;
    int count;
};

struct BuiltInLanguage {
    int code;
    CodePage codePage;
    FillList fills[kTextTableKinds]; // by TextTableKind
};

extern const BuiltInLanguage kBuiltInLanguages[];
extern const int kBuiltInLanguageCount;

// The built-in data of a language code; null when the data has none.
const BuiltInLanguage* FindBuiltInLanguage(int code);

} // namespace vpg
