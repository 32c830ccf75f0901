#pragma once

#include "engine/lines/LinkEntry.h"
#include "foundation/PatternMatcher.h"
#include "foundation/String.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vpg {

class FC;
class TextFile;
class LinePosition;

// Phrases that become links wherever they occur in the text (user
// definitions: key, link text and URL, from policy files and link-dictionary
// files), and anchors learned from the text. Every policy set owns one.
class LinkDictionary {
public:
    LinkDictionary() = default;
    LinkDictionary(const LinkDictionary&) = delete;
    LinkDictionary& operator=(const LinkDictionary&) = delete;

    // Adds an entry, or updates the user definition with the same key (any
    // case). An empty key, text or URL is refused (0); otherwise 1.
    int Add(FC& policies, const String& key, const String& text, const String& url,
            const String& anchorTag, int occurrence, int column);
    // Adds every entry of the other dictionary; returns its entry count.
    int CopyFrom(FC& policies, const LinkDictionary& other);
    // Deletes every entry and the matcher.
    void Clear();
    // A definition line «Link definition: "key" = "text" + "url"»: the 2nd,
    // 4th and 6th fields between double quotes are added as a user
    // definition; the result of the add. With rebuild, a matcher already
    // built is built again when an output pass is running.
    int ParseDefinition(FC& policies, const String& line, int rebuild);
    // Reads a link-dictionary file (policy-file line syntax); 1 when every
    // line was taken, 0 when one was not or the file cannot be opened.
    // errorText (may be null) receives the last error.
    int LoadFile(FC& policies, const String& fileName, String* errorText);
    // Writes one definition line per user definition; opens (and closes)
    // fileName itself when the writer is not open. 0 when it cannot.
    int WriteDefinitions(const String& fileName, TextFile& writer) const;

    // One pattern per user definition: its key, matched literally and without
    // regard to case, replaced by the link the output type writes.
    void BuildMatcher(FC& policies);
    // Every key in text replaced (the matcher built on first use); out
    // receives the result. 1 when something was replaced, and also when there
    // are no user definitions or the text is empty; else 0.
    int ApplyLinks(FC& policies, const String& text, String& out);
    // The line with the learned anchors of the position put back around
    // their texts. With firstColumn 0 or more only anchors whose column lies
    // in firstColumn..lastColumn count, and their occurrence is recounted in
    // cellText (may be null); a startOccurrence above 0 replaces the
    // entries' own. Always 1.
    int RestoreAnchors(FC& policies, const LinePosition& position, const String* cellText,
                       int startOccurrence, int firstColumn, int lastColumn, const String& line,
                       String& out);

    int GetCount() const { return static_cast<int>(table_->entries.size()); }
    int GetUserDefinitionCount() const { return table_->userDefinitionCount; }
    int GetLearnedAnchorCount() const { return table_->learnedAnchorCount; }
    const LinkEntry* pGetEntry(int index) const { return table_->entries[index].get(); }

private:
    // The entries with the index of their keys and their counts. Dictionaries
    // that copied one another share one table until one of them changes, so
    // that the policy sets of every pass and file hold a large dictionary
    // once.
    struct EntryTable {
        std::vector<std::unique_ptr<LinkEntry>> entries;
        // The first entry of each folded key, so that an addition costs the
        // same whatever the size of the dictionary.
        std::unordered_map<std::string, LinkEntry*> firstEntryOfKey;
        int userDefinitionCount = 0;
        int learnedAnchorCount = 0;
    };

    // The table, made this dictionary's own first when it is shared.
    EntryTable& GetOwnTable();
    // A copy of the other's entries would equal them: its entries are user
    // definitions without occurrence or column, and this dictionary converts
    // no text for its output type.
    int CopiesUnchanged(FC& policies, const LinkDictionary& other) const;
    // The first entry with the key (same length, any case), or null.
    LinkEntry* pFindEntry(const String& key);
    // The key and the text as the output type writes them; a learned anchor
    // takes the position of the line being read.
    void ConvertForOutput(FC& policies, LinkEntry& entry) const;
    // Reports a line of a link-dictionary file that has no colon.
    void CheckForColon(FC& policies, const String& line) const;
    // The text that replaces the key of an entry in the output type's form.
    void MakeReplacement(FC& policies, const LinkEntry& entry, String& out) const;
    // Marks the learned entries of the position whose occurrence can be
    // found in the restore text, with the offset of that occurrence.
    void MatchAnchors(const LinePosition& position, const String* cellText, int startOccurrence,
                      int firstColumn, int lastColumn);
    // The occurrence of the entry's key that the anchor enclosed: its own,
    // the start occurrence, or the one counted in the cell's columns.
    int GetAnchorOccurrence(const LinkEntry& entry, const String* cellText, int startOccurrence,
                            int firstColumn, int lastColumn) const;
    // Puts the matched anchors into the restore text, the last in the text
    // first, so that no insertion moves a place still to be filled.
    void InsertMatchedAnchors();

    std::shared_ptr<EntryTable> table_ = std::make_shared<EntryTable>();
    std::unique_ptr<PatternMatcher> matcher_;
    int matcherBuilt_ = 0;
    String workText_;
    String restoreText_;
    String replacement_;
    String pattern_;
};

} // namespace vpg
