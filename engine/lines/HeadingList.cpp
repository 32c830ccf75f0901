/*
 * Collects headings with their keys and finds the entry that best fits a text. Unless the
 * duplicate check is off, Add refuses a heading whose match stands at the same position and
 * numbers other duplicates; it then fills the entry's texts and keys. A search makes its key the
 * same way, picks candidates by the key's hash and lets each entry decide by Matches. The index is
 * brought up to date by the searches, not by Add, and counts are kept between searches, so even
 * const methods change the list's state.
 */
#include "engine/lines/HeadingList.h"

#include "engine/context/Context.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SectionNumberText.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/TaggedFileDetails.h"
#include "foundation/Ascii.h"
#include "foundation/MessageSink.h"
#include "foundation/TagRemoval.h"
#include "foundation/Utf8Text.h"
#include "policies/FC.h"
#include "policies/TextOutputOptions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vpg {

namespace {

constexpr int kListStep = 256;
// Distances in lines: a match farther than 100 is ignored, and one farther than 6 is a far match,
// used only when nothing near is found.
constexpr int kFarthestSearched = 100;
constexpr int kFarthestNear = 6;
// A heading longer than 20 characters is shown as its first 17 and three dots, again 20 in all.
constexpr int kLongestShownHeading = 20;
constexpr int kShownHeadingPart = 17;

void TakeTidied(const String& text, String& out) {
    out = text;
    out.CollapseBlanks();
    out.Trim(0, nullptr);
}

// Whether key is the heading key byte for byte; the key is kept in own
// unless it equals the heading key (case ignored, as the matching does).
bool TakeKey(TextPool& pool, const String& key, const String& headingKey, PooledText& own) {
    if (!key.Equals(headingKey, 1, 0)) {
        own = pool.Keep(key);
    }
    // Stricter than the test above: a key that differs only in case is neither kept nor flagged,
    // and the heading key, which is compared anyway, stands in for it.
    return key == headingKey;
}

// TakeKey with the key of text, made in work; a text that is the heading
// text byte for byte has the heading key.
bool TakeKeyOf(FC& policies, TextPool& pool, const String& text, const String& headingText,
               const String& headingKey, PooledText& own, String& work) {
    if (text.Equals(headingText, 1, 0)) {
        return true;
    }
    HeadingList::MakeKey(policies, text, work);
    return TakeKey(pool, work, headingKey, own);
}

// Whether text is the heading text itself, which then stands for it; else
// the text is kept in own.
bool TakeText(TextPool& pool, const String& text, const String& headingText, PooledText& own) {
    if (text.GetLength() == headingText.GetLength() && text.Equals(headingText, 1, 0)) {
        return true;
    }
    own = pool.Keep(text);
    return false;
}

// Whether text, up to its first NUL as the pool keeps it, reads as kept.
bool ReadsAsKept(const String& text, const PooledText& kept) {
    const int length = text.GetLengthBeforeNul();
    return length == kept.GetLength() &&
           std::memcmp(text.GetText(), kept.GetText(), static_cast<std::size_t>(length)) == 0;
}

// FNV-1a over the length and the case-folded characters other than blanks.
std::uint64_t KeyHash(const char* key, int length) {
    // Two keys that Matches can take as equal must hash alike, or the index would miss them; hence
    // case is folded and blanks are skipped. The length goes in because Matches asks for equal
    // length in any case. So "a bc" and "ab c" share a hash, and Matches settles whether the
    // difference counts.
    std::uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    for (int shift = 0; shift < 32; shift += 8) {
        mix(static_cast<unsigned char>(length >> shift));
    }
    for (const char* p = key; *p != '\0'; ++p) {
        if (!IsBlankOrTab(*p)) {
            mix(static_cast<unsigned char>(AsciiToLower(*p)));
        }
    }
    return hash;
}

// The full text without HTML tags (e-mail addresses in angle brackets kept).
void RemoveHtmlTags(FC& policies, const String& text, String& out) {
    Context* context = policies.pGetContext();
    // Without a context there are no markup tables to work with, and without '<' there is no tag
    // to remove.
    if (context == nullptr || !text.ContainsChar('<')) {
        out = text;
        return;
    }
    // The removal gets a sink of its own with all filters at 0, so that its messages do not go to
    // the policies.
    MessageSink quiet;
    quiet.SetFilters(0, 0, 0, 0, 0, 0);
    TextOutputOptions options;
    RemoveTags(context->tagWorkArea, context->markupTables, quiet, options, 0, 0, text, out);
}

// The output file of a heading at the output position: the file named by the
// nearest FILENAME or NEWFILE tag, else by the tag before it, else the input
// file's.
void TakeFileName(FC& policies, String& fileName) {
    Context* context = policies.pGetContext();
    // Without a context the name is left as it came, which is empty when Add calls.
    if (context == nullptr) {
        return;
    }
    TaggedFileDetails details;
    GetTaggedFileDetails(policies, context->tagWorkArea, details);
    if (details.nearestName.GetLength() > 0) {
        fileName = details.nearestFolder;
        fileName += details.nearestName;
    } else if (details.precedingName.GetLength() > 0) {
        fileName = details.precedingFolder;
        fileName += details.precedingName;
    } else {
        fileName = context->fileState.inputNamePart;
    }
}

void ReportDuplicate(FC& policies, int count, const String& headingText, const LinePosition& found,
                     const LinePosition& position) {
    String shown(headingText);
    shown.Trim(0, nullptr);
    if (shown.GetLength() > kLongestShownHeading) {
        shown.Truncate(kShownHeadingPart);
        shown.Append("...");
    }
    String& message = policies.messageBuffer;
    message = "WARNING: ";
    message += count;
    message.Append(" duplicate heading(s) \"");
    message += shown;
    message.Append("\" found at ");
    message += found.block;
    message.Append("/");
    message += found.line;
    message.Append(" and ");
    message += position.block;
    message.Append("/");
    message += position.line;
    ReportPassMessage(policies, message.GetText(), 5);
}

bool IsBeyond(const LinePosition& entry, const LinePosition& position, int lines) {
    // Line numbers are compared only within one block, so an entry in another block is never
    // beyond and counts as near.
    return entry.block == position.block && std::abs(entry.line - position.line) > lines;
}

} // namespace

HeadingList::HeadingList() = default;
HeadingList::~HeadingList() = default;

// The steps build on each other: typographic quotes become ASCII first so that the loop drops them
// too, and blanks are trimmed and collapsed after the loop because dropped characters can leave
// some behind. So "Intro * (Part)" loses three characters, becomes "Intro  Part" and ends as
// "intro part". Entries and searches must both use this method, or their keys would not meet.
void HeadingList::MakeKey(FC& policies, const String& text, String& key) {
    key = text;
    if (key.GetLength() == 0) {
        return;
    }
    const int keepDashes = policies.GetOutputType() == 0 ? 1 : 0;
    const Context* context = policies.pGetContext();
    if (context != nullptr && context->fileState.utf8Input) {
        FoldUtf8Punctuation(key, keepDashes);
    } else {
        key.SmartQuotesToAscii(keepDashes);
    }
    // The characters kept move down inside the same buffer; kept never passes i, so nothing unread
    // is overwritten.
    char* bytes = key.pGetBuffer();
    int kept = 0;
    for (int i = 0; i < key.GetLength(); ++i) {
        switch (bytes[i]) {
        case '<':
        case '>':
        case '&':
        case '`':
        case '\'':
        case '"':
        case '*':
        case '_':
        case '(':
        case ')':
        case '[':
        case ']':
            break;
        default:
            bytes[kept++] = bytes[i];
        }
    }
    key.Truncate(kept);
    key.Trim(0, nullptr);
    key.CollapseBlanks();
    key.ToLower();
}

// The order matters: the duplicate search runs before the entry joins the list, so it does not
// count itself, and the duplicate number is set before FillEntry, which adds it to the anchor
// name. A third "Notes" finds two earlier entries, gets the number 2 and, if its anchor name is
// "Notes" as well, ends up with "Notes_2".
void HeadingList::Add(FC& policies, const int& lineType, const String& fullText,
                      const String& headingText, const String& anchorName,
                      const LinePosition& position, String& a, String& b, String& c) {
    auto entry = std::make_unique<HeadingEntry>();
    String fileName;
    TakeFileName(policies, fileName);
    String anchor(anchorName);
    // Under these rule sets the file name goes before the anchor name, so the same anchor name in
    // two output files gives two different texts.
    if (policies.ruleSet == kQuistelRuleSet || policies.ruleSet == kZuzRuleSet) {
        anchor = fileName;
        anchor.Append("_");
        anchor += anchorName;
    }
    if (!noDuplicateCheck) {
        int index = -1;
        int count = 0;
        const HeadingEntry* found =
            FindBest(policies, headingText, anchor, 0, LinePosition(), index, count);
        // The same position means the same heading met again, not a duplicate, and nothing is
        // added. Only the match that FindBest chose is compared.
        if (found != nullptr && found->position == position) {
            return;
        }
        if (found != nullptr) {
            ReportDuplicate(policies, count, headingText, found->position, position);
            entry->duplicateNumber = count;
        }
    }
    // An entry with the same file name as the one before it takes over that one's pooled text
    // instead of keeping another copy.
    entry->fileName =
        KeepText(fileName, count_ > 0 ? entries_[count_ - 1]->fileName : PooledText());
    FillEntry(policies, *entry, lineType, fullText, headingText, anchor, a, b, c);
    entry->position = position;
    // The slot at count_ must exist before the entry is moved into it.
    Reserve(count_ + 1);
    // Counted from 1, while pGetEntry and the searches count from 0.
    entry->index = count_ + 1;
    entries_[count_++] = std::move(entry);
}

// Works on tidied copies of the texts. Each further text or key is compared with the heading text
// or heading key, and one that equals it is flagged rather than stored twice.
void HeadingList::FillEntry(FC& policies, HeadingEntry& entry, const int& lineType,
                            const String& fullText, const String& headingText,
                            const String& anchorName, String& a, String& b, String& c) {
    // One line serves as working space for the section numbers of all headings; it is made on
    // first need.
    if (!workLine_) {
        workLine_ = std::make_unique<SourceLine>();
    }
    entry.type = lineType;
    String text;
    TakeTidied(headingText, text);
    entry.headingText = texts_.Keep(text);
    String full;
    TakeTidied(fullText, full);
    String word;
    String number;
    text.GetField(1, ' ', word);
    GetSectionNumberText(policies, *workLine_, word, number);
    entry.sectionNumber = KeepText(number, entry.headingText);
    String title(text);
    // A numbered heading "3.2 Plan" gets the title "Plan". The variable word is used again below
    // for the second word, so this has to come first.
    if (IsNumberedHeadingType(lineType) && word.GetLength() > 0) {
        title.Replace(0, word.GetText(), "", 1, 1, nullptr, nullptr);
        title.Trim(0, nullptr);
    }
    text.GetField(2, ' ', word);
    GetSectionNumberText(policies, *workLine_, word, number);
    entry.secondWord = KeepText(number, entry.headingText);
    String anchor;
    TakeTidied(anchorName, anchor);
    entry.callerTexts[0] = texts_.Keep(a);
    entry.callerTexts[1] = texts_.Keep(b);
    entry.callerTexts[2] = texts_.Keep(c);
    // The heading key is made first, because each of the other keys is compared with it.
    String key;
    MakeKey(policies, text, key);
    entry.headingKey = KeepText(key, entry.headingText);
    String work;
    entry.fullTextKeyIsHeadingKey =
        TakeKeyOf(policies, texts_, full, text, key, entry.fullTextKey, work);
    String untagged;
    RemoveHtmlTags(policies, full, untagged);
    entry.untaggedKeyIsHeadingKey =
        TakeKeyOf(policies, texts_, untagged, text, key, entry.untaggedKey, work);
    entry.anchorKeyIsHeadingKey =
        TakeKeyOf(policies, texts_, anchor, text, key, entry.anchorKey, work);
    entry.titleKeyIsHeadingKey =
        TakeKeyOf(policies, texts_, title, text, key, entry.titleKey, work);
    // Added after the anchor key was made, so the key stays without the number and later
    // duplicates still match it.
    if (entry.duplicateNumber > 0) {
        anchor.Append("_");
        anchor += entry.duplicateNumber;
    }
    entry.fullTextIsHeadingText = TakeText(texts_, full, text, entry.fullText);
    entry.titleIsHeadingText = TakeText(texts_, title, text, entry.title);
    entry.anchorNameIsHeadingText = TakeText(texts_, anchor, text, entry.anchorName);
}

PooledText HeadingList::KeepText(const String& text, const PooledText& same) {
    return ReadsAsKept(text, same) ? same : texts_.Keep(text);
}

// Each entry is indexed once, at the first search after it was added. A key or position changed
// later does not reach the index.
void HeadingList::IndexNewEntries() const {
    for (; indexed_ < count_; ++indexed_) {
        IndexEntry(indexed_);
    }
}

void HeadingList::IndexEntry(int index) const {
    const HeadingEntry& entry = *entries_[index];
    const PooledText* keys[] = {&entry.headingKey, &entry.GetFullTextKey(), &entry.GetUntaggedKey(),
                                &entry.GetAnchorKey()};
    std::uint64_t hashes[4];
    int count = 0;
    for (const PooledText* key : keys) {
        // An empty key never matches.
        if (key->GetLength() == 0) {
            continue;
        }
        const std::uint64_t hash = KeyHash(key->GetText(), key->GetLength());
        // Keys with the same hash list the entry only once; otherwise one entry would be counted
        // as several matches.
        if (std::find(hashes, hashes + count, hash) != hashes + count) {
            continue;
        }
        hashes[count++] = hash;
        std::vector<int>& candidates = index_[hash];
        // The nearby search needs candidates in block 0 whose lines never go down. One entry that
        // breaks this marks the hash until Clear, and its candidates are then read in full.
        if (entry.position.block != 0 ||
            (!candidates.empty() &&
             entries_[candidates.back()]->position.line > entry.position.line)) {
            outOfLineOrder_.insert(hash);
        }
        candidates.push_back(index);
    }
}

std::span<const int> HeadingList::NearbyCandidates(std::uint64_t hash,
                                                   const std::vector<int>& candidates,
                                                   const LinePosition& position) const {
    if (position.block != 0 || outOfLineOrder_.count(hash) != 0) {
        return candidates;
    }
    const auto nearest = std::partition_point(candidates.begin(), candidates.end(), [&](int i) {
        return entries_[i]->position.line < position.line - kFarthestSearched;
    });
    const auto beyond = std::partition_point(nearest, candidates.end(), [&](int i) {
        return entries_[i]->position.line <= position.line + kFarthestSearched;
    });
    return {nearest, beyond};
}

// Counts over the whole list without starting anew: a tally for each key, strictness and level
// remembers how many candidates it has seen, and a later call reads only those added since. This
// works because candidates are only appended until Clear empties index and tallies together.
// Different keys may share a hash, hence the comparison of the key itself. The reference should
// not be held beyond the next search or Clear.
const HeadingList::Tally& HeadingList::CountMatches(std::uint64_t hash,
                                                    const std::vector<int>& candidates,
                                                    int strictness, int keyLevel,
                                                    const String& key) const {
    std::vector<Tally>& tallies = tallies_[hash];
    auto tally = std::find_if(tallies.begin(), tallies.end(), [&](const Tally& t) {
        return t.strictness == strictness && t.keyLevel == keyLevel &&
               t.key.GetLength() == key.GetLength() &&
               std::memcmp(t.key.GetText(), key.GetText(),
                           static_cast<std::size_t>(key.GetLength())) == 0;
    });
    if (tally == tallies.end()) {
        tallies.push_back(Tally{CompactText(key), strictness, keyLevel});
        tally = tallies.end() - 1;
    }
    for (; tally->seen < candidates.size(); ++tally->seen) {
        const int i = candidates[tally->seen];
        if (entries_[i]->Matches(strictness, keyLevel, key)) {
            ++tally->count;
            if (tally->first < 0) {
                tally->first = i;
            }
        }
    }
    return *tally;
}

void HeadingList::Reserve(int n) {
    // Strictly less, so that one slot stays free: with a capacity of 256, n = 255 changes nothing
    // and n = 256 gives (257 / 256 + 1) * 256 = 512.
    if (n < GetCapacity()) {
        return;
    }
    entries_.resize(((n + 1) / kListStep + 1) * kListStep);
}

// The index, the tallies and indexed_ refer to places in the list and must go together with it.
// The pool is emptied last, when no entry refers to its texts any more.
void HeadingList::Clear() {
    entries_.clear();
    index_.clear();
    outOfLineOrder_.clear();
    tallies_.clear();
    count_ = 0;
    indexed_ = 0;
    texts_.Clear();
}

// Null for an index outside the list, which includes slots reserved but not yet filled.
HeadingEntry* HeadingList::pGetEntry(int index) const {
    if (index < 0 || index >= count_) {
        return nullptr;
    }
    return entries_[index].get();
}

void HeadingList::FindInRange(FC& policies, int strictness, int keyLevel, int useDistance,
                              const String& text, const LinePosition& position, int& nearMatch,
                              int& farMatch, int& count) const {
    String key;
    MakeKey(policies, text, key);
    FindKeyInRange(strictness, keyLevel, useDistance, key, position, nearMatch, farMatch, count);
}

// Without a distance, or without a positive line, the whole list counts: nearMatch is the first
// match and farMatch stays -1. Otherwise nearMatch is the first match up to 6 lines away, farMatch
// the last one from 7 to 100 lines away, and count takes in both.
void HeadingList::FindKeyInRange(int strictness, int keyLevel, int useDistance, const String& key,
                                 const LinePosition& position, int& nearMatch, int& farMatch,
                                 int& count) const {
    nearMatch = -1;
    farMatch = -1;
    count = 0;
    // An empty key never matches.
    if (key.GetLength() == 0) {
        return;
    }
    IndexNewEntries();
    const std::uint64_t hash = KeyHash(key.GetText(), key.GetLength());
    const auto found = index_.find(hash);
    if (found == index_.end()) {
        return;
    }
    const std::vector<int>& candidates = found->second;
    if (!useDistance || position.line <= 0) {
        const Tally& tally = CountMatches(hash, candidates, strictness, keyLevel, key);
        nearMatch = tally.first;
        count = tally.count;
        return;
    }
    for (int i : NearbyCandidates(hash, candidates, position)) {
        const HeadingEntry& entry = *entries_[i];
        // Both tests are needed, as NearbyCandidates may return the whole list and a shared hash
        // is no proof of a match.
        if (IsBeyond(entry.position, position, kFarthestSearched) ||
            !entry.Matches(strictness, keyLevel, key)) {
            continue;
        }
        ++count;
        if (IsBeyond(entry.position, position, kFarthestNear)) {
            farMatch = i;
        } else if (nearMatch < 0) {
            nearMatch = i;
        }
    }
}

// Searches for the text, then for the second text if nothing near was found, and prefers near
// matches to far ones: text near, second near, text far, second far. The index counts from 0, or
// is -1 with a null result, and count belongs to the search whose match was chosen.
HeadingEntry* HeadingList::FindBest(FC& policies, const String& text, const String& secondText,
                                    int useDistance, const LinePosition& position, int& index,
                                    int& count) const {
    index = -1;
    count = 0;
    if (count_ == 0) {
        return nullptr;
    }
    String key;
    String secondKey;
    MakeKey(policies, text, key);
    MakeKey(policies, secondText, secondKey);
    // A key with at least two blanks, such as one of three words, may differ in where its blanks
    // stand; a shorter one must match blank for blank.
    const int strictness = key.CountChar(' ') > 1 ? 1 : 0;
    // Anchor keys are left to the second text when there is one; the first text is compared with
    // them only when it comes alone.
    const int keyLevel = secondText.GetLength() == 0 ? 1 : 0;
    int nearMatch = -1;
    int farMatch = -1;
    FindKeyInRange(strictness, keyLevel, useDistance, key, position, nearMatch, farMatch, count);
    int secondNear = -1;
    int secondFar = -1;
    int secondCount = 0;
    if (nearMatch < 0 && !key.Equals(secondKey, 1, 0)) {
        FindKeyInRange(strictness, 1, useDistance, secondKey, position, secondNear, secondFar,
                       secondCount);
    }
    if (nearMatch >= 0) {
        index = nearMatch;
    } else if (secondNear >= 0) {
        index = secondNear;
        count = secondCount;
    } else if (farMatch >= 0) {
        index = farMatch;
    } else if (secondFar >= 0) {
        index = secondFar;
        count = secondCount;
    }
    return index >= 0 ? entries_[index].get() : nullptr;
}

} // namespace vpg
