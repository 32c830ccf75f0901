#pragma once

#include "engine/lines/HeadingEntry.h"
#include "foundation/CompactText.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vpg {

class FC;
class SourceLine;

// The headings, contents-list lines or anchors of an input file in the order
// they were added, looked up by normalised keys of their texts: exactly, or
// ignoring blanks, preferring an entry near the line that asks.
class HeadingList {
public:
    HeadingList();
    ~HeadingList();
    HeadingList(const HeadingList&) = delete;
    HeadingList& operator=(const HeadingList&) = delete;

    // Adds an entry for a heading: its output file from the FILENAME and
    // NEWFILE tags near it, its texts tidied, its section number and second
    // word as section-number texts, its keys. Unless the duplicate check is
    // off, a heading whose text is known already is not added again at the
    // same position and is reported and added as a numbered duplicate ("_n"
    // after its anchor name) elsewhere.
    void Add(FC& policies, const int& lineType, const String& fullText, const String& headingText,
             const String& anchorName, const LinePosition& position, String& a, String& b,
             String& c);
    // Room for n entries: the capacity grows in steps of 256.
    void Reserve(int n);
    // Deletes every entry; the duplicate-check switch stays.
    void Clear();

    // The key of a text: Windows punctuation made ASCII, the characters
    // < > & ` ' " * _ ( ) [ ] deleted, trimmed, blank runs collapsed,
    // lower-cased.
    static void MakeKey(FC& policies, const String& text, String& key);

    // Visits every entry that matches the key of the text. With useDistance
    // and a position whose line is above 0, entries of the same block more
    // than 100 lines away are passed over and those more than 6 lines away
    // are far: farMatch is the last far one, nearMatch the first other one
    // (0-based indices, -1 for none); count counts the matches.
    void FindInRange(FC& policies, int strictness, int keyLevel, int useDistance,
                     const String& text, const LinePosition& position, int& nearMatch,
                     int& farMatch, int& count) const;
    // The best entry for a text and a second text (an anchor name, or
    // empty), or null; index is its 0-based index or -1, count the matches
    // of the search that found it.
    HeadingEntry* FindBest(FC& policies, const String& text, const String& secondText,
                           int useDistance, const LinePosition& position, int& index,
                           int& count) const;

    int GetCount() const { return count_; }
    int GetCapacity() const { return static_cast<int>(entries_.size()); }
    // The entry at a 0-based index; null outside the count.
    HeadingEntry* pGetEntry(int index) const;

    int noDuplicateCheck = 0; // 1: duplicates are kept without a check

private:
    void FillEntry(FC& policies, HeadingEntry& entry, const int& lineType, const String& fullText,
                   const String& headingText, const String& anchorName, String& a, String& b,
                   String& c);
    // The entries added since the last search join the index: a list that
    // is only filled (the anchors) never builds one.
    void IndexNewEntries() const;
    // The text kept in the pool, or same when it reads the same: an anchor's
    // key and section number are often its text itself, and an entry's
    // output file is most often that of the entry before it.
    PooledText KeepText(const String& text, const PooledText& same);
    void IndexEntry(int index) const;
    // What the searches without a distance have found among the entries of
    // one key hash, for one key and way of matching: the first match and the
    // number of matches among the first `seen` of those entries. An entry's
    // keys never change once it is indexed, so the next such search looks
    // only at the entries added since: a heading repeated many times is not
    // compared again with every earlier repeat at each new one.
    struct Tally {
        CompactText key;
        int strictness = 0;
        int keyLevel = 0;
        std::size_t seen = 0;
        int first = -1;
        int count = 0;
    };

    // FindInRange with the key of the text made already.
    void FindKeyInRange(int strictness, int keyLevel, int useDistance, const String& key,
                        const LinePosition& position, int& nearMatch, int& farMatch,
                        int& count) const;
    // The candidates of a key's hash that a search near the position may
    // find, in order: those within the farthest distance searched when the
    // candidates are in line order of the main text, else all of them.
    std::span<const int> NearbyCandidates(std::uint64_t hash, const std::vector<int>& candidates,
                                          const LinePosition& position) const;
    // The tally of the candidates of the key's hash for the key and way of
    // matching, brought up to date with the candidates added since it was
    // last read.
    const Tally& CountMatches(std::uint64_t hash, const std::vector<int>& candidates,
                              int strictness, int keyLevel, const String& key) const;

    std::vector<std::unique_ptr<HeadingEntry>> entries_;
    int count_ = 0;
    // The texts of the entries.
    TextPool texts_;
    // Entries by a hash of the length and blank-free text of each non-empty
    // key, ascending: only entries with a key of the same hash can match.
    mutable std::unordered_map<std::uint64_t, std::vector<int>> index_;
    mutable int indexed_ = 0; // the entries in the index, from the first
    // The hashes whose entries are not all of the main text in line order
    // (an entry was added at a line before the one added before it, or in
    // another block): a search near a line looks at all their entries.
    mutable std::unordered_set<std::uint64_t> outOfLineOrder_;
    // The tallies of the searches without a distance, by the hash searched.
    mutable std::unordered_map<std::uint64_t, std::vector<Tally>> tallies_;
    // Lends its work strings to the section-number texts.
    std::unique_ptr<SourceLine> workLine_;
};

} // namespace vpg
