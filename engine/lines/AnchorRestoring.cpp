/*
 * Puts learned link anchors back into an output line. RestoreAnchors copies the line to
 * restoreText_, MatchAnchors marks the table entries that belong at the given position and notes
 * their offsets in that text, and InsertMatchedAnchors then replaces the keys found there. The
 * steps must run in this order, because they pass their results through restoreText_ and the
 * matched and matchOffset fields of the entries.
 */
#include "engine/lines/LinkDictionary.h"
#include "foundation/LinePosition.h"

#include <algorithm>
#include <vector>

namespace vpg {

namespace {

// The offset of the n-th (1-based) occurrence of key in text, without
// regard to case, or -1.
int FindOccurrence(const String& text, const String& key, int n) {
    // Occurrences do not overlap, as each search resumes behind the key just found: "aa" is found
    // in "aaaa" at 0 and 2. An n below 1 gives -1 without a search.
    int position = -1;
    int from = 0;
    for (int found = 0; found < n; ++found) {
        if (!text.Find(from, key.GetText(), position, 0, 0)) {
            return -1;
        }
        from = position + key.GetLength();
    }
    return position;
}

// How many of the first `most` occurrences of key in text (without regard to
// case) begin in the columns first..last.
int CountOccurrencesInColumns(const String& text, const String& key, int most, int first,
                              int last) {
    int count = 0;
    int position = -1;
    int from = 0;
    for (int seen = 0; seen < most && text.Find(from, key.GetText(), position, 0, 0); ++seen) {
        if (position >= first && position <= last) {
            ++count;
        }
        from = position + key.GetLength();
    }
    return count;
}

} // namespace

int LinkDictionary::RestoreAnchors(FC&, const LinePosition& position, const String* cellText,
                                   int startOccurrence, int firstColumn, int lastColumn,
                                   const String& line, String& out) {
    // Working on a copy means that a line with no learned anchors still reaches out unchanged.
    restoreText_ = line;
    if (table_->learnedAnchorCount > 0 && restoreText_.GetLength() > 0) {
        // The anchors' work fields change.
        GetOwnTable();
        MatchAnchors(position, cellText, startOccurrence, firstColumn, lastColumn);
        InsertMatchedAnchors();
    }
    out = restoreText_;
    return 1;
}

void LinkDictionary::MatchAnchors(const LinePosition& position, const String* cellText,
                                  int startOccurrence, int firstColumn, int lastColumn) {
    // Clears every entry, including those the next loop skips, since InsertMatchedAnchors goes by
    // the flag alone and would act on old offsets.
    for (const auto& entry : table_->entries) {
        entry->matched = 0;
        entry->matchOffset = -1;
    }
    for (const auto& entry : table_->entries) {
        if (entry->userDefinition || !(entry->position == position)) {
            continue;
        }
        // A negative firstColumn means that there is no column limit.
        if (firstColumn >= 0 && (entry->column < firstColumn || entry->column > lastColumn)) {
            continue;
        }
        const int n =
            GetAnchorOccurrence(*entry, cellText, startOccurrence, firstColumn, lastColumn);
        const int offset = n > 0 ? FindOccurrence(restoreText_, entry->keyAsOutput, n) : -1;
        if (offset >= 0) {
            entry->matched = 1;
            entry->matchOffset = offset;
        }
    }
}

int LinkDictionary::GetAnchorOccurrence(const LinkEntry& entry, const String* cellText,
                                        int startOccurrence, int firstColumn,
                                        int lastColumn) const {
    // Turns the entry's rank in the whole text into its rank within the columns. If the key stands
    // at 3, 30 and 45 and the entry is the third occurrence, columns 25 to 60 give 2, so the
    // second occurrence in the output line gets the anchor. A result of 0 leaves the entry
    // unmatched.
    if (firstColumn >= 0 && cellText != nullptr) {
        return CountOccurrencesInColumns(*cellText, entry.key, entry.occurrence, firstColumn,
                                         lastColumn);
    }
    return startOccurrence > 0 ? startOccurrence : entry.occurrence;
}

void LinkDictionary::InsertMatchedAnchors() {
    std::vector<LinkEntry*> matched;
    for (const auto& entry : table_->entries) {
        if (entry->matched) {
            matched.push_back(entry.get());
        }
    }
    // Works from the right end of the line to the left, so that a replacement does not shift
    // offsets still to be used: with matches at 4 and 20, the one at 20 goes first and 4 stays
    // valid. Entries with equal offsets keep their table order, so the earlier entry is tried
    // first.
    std::stable_sort(matched.begin(), matched.end(), [](const LinkEntry* a, const LinkEntry* b) {
        return a->matchOffset > b->matchOffset;
    });
    for (LinkEntry* entry : matched) {
        entry->matched = 0;
        const int length = entry->keyAsOutput.GetLength();
        // An anchor put in after it may have covered this place already.
        if (CompareTextN(restoreText_.GetText() + entry->matchOffset, entry->keyAsOutput.GetText(),
                         length, 1) != 0) {
            continue;
        }
        replacement_ = entry->anchorTag;
        replacement_ += entry->text;
        replacement_.Append("</a>");
        restoreText_.ReplaceRange(entry->matchOffset, length, replacement_.GetText());
    }
}

} // namespace vpg
