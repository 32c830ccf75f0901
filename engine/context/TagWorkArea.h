#pragma once

#include "engine/lines/EmphasisWorkArea.h"
#include "engine/lines/TextLine.h"
#include "foundation/EntityConversion.h"
#include "foundation/PatternReplacer.h"
#include "foundation/String.h"
#include "foundation/TagRemoval.h"

namespace vpg {

class InlineTagTexts;
class SourceLine;

inline constexpr int kTagWorkTexts = 84;

// Scratch storage of the code that parses directives, tags and attributes,
// owned by the context for the whole run, so that the work on each line
// creates no new strings.
class TagWorkArea {
public:
    TagWorkArea() = default;
    TagWorkArea(const TagWorkArea&) = delete;
    TagWorkArea& operator=(const TagWorkArea&) = delete;

    TagRemovalWorkArea tagRemoval; // lent to the tag remover
    EntityWorkArea entities;       // lent to the entity decoder
    EmphasisWorkArea emphasis;     // lent to the emphasis conversion
    // The names the tag parser knows, each between '!', built on first use.
    String knownTags;
    // The tag, id and class texts of the table being written.
    String tableTag;
    String tableId;
    String tableClass;
    String texts[kTagWorkTexts];
    TextLine workLines[3];
    // The second serves the search for a text between two patterns.
    PatternReplacer replacers[2];
    // The line of the word conversions, made on first use; the context
    // deletes it.
    SourceLine* pScratchLine = nullptr;
    // The texts of the line whose many in-line tags are being expanded, or
    // null; the tag scan owns them.
    InlineTagTexts* lineTagTexts = nullptr;
};

} // namespace vpg
