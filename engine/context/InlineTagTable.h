#pragma once

#include "engine/context/TagKeywords.h"
#include "foundation/String.h"

namespace vpg {

// The search texts of the in-line tags: for every keyword its opening form
// ("[[FONT"), its complete form ("[[FONT]]") and its closing form ("FONT]]").
class InlineTagTable {
public:
    InlineTagTable() = default;

    // Stores both delimiters with their lengths and fills the three forms of
    // every slot. Slots without a keyword keep empty forms, except that the
    // closing form of slot 15 is "FO" followed by the closing delimiter.
    void Build(const char* openingDelimiter, const char* closingDelimiter);

    const String& OpeningDelimiter() const { return openingDelimiter_; }
    const String& ClosingDelimiter() const { return closingDelimiter_; }
    int OpeningLength() const { return openingLength_; }
    int ClosingLength() const { return closingLength_; }

    const String& Opening(InlineTag tag) const { return opening_[static_cast<int>(tag)]; }
    const String& Complete(InlineTag tag) const { return complete_[static_cast<int>(tag)]; }
    const String& Closing(InlineTag tag) const { return closing_[static_cast<int>(tag)]; }
    // The forms by slot number; an empty text for a slot outside the table.
    const String& GetOpening(int slot) const;
    const String& GetComplete(int slot) const;
    const String& GetClosing(int slot) const;

private:
    String openingDelimiter_;
    String closingDelimiter_;
    int openingLength_ = 0;
    int closingLength_ = 0;
    String opening_[kInlineSlotCount];
    String complete_[kInlineSlotCount];
    String closing_[kInlineSlotCount];
};

} // namespace vpg
