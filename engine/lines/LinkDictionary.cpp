/*
 * Stores link definitions and learned anchors, and reads and writes the definitions as text lines.
 * LoadFile passes each line to ParseDefinition, which hands its fields to Add, where entries are
 * created or updated. Copied dictionaries may share one table, so a change has to go through
 * GetOwnTable first, while lookups and writing use the table as it is. Adding leaves an existing
 * matcher untouched; ParseDefinition rebuilds it on request, and Clear drops it. Reports are
 * composed in the policy set's messageBuffer, which the next report overwrites.
 */
#include "engine/lines/LinkDictionary.h"

#include "engine/context/Context.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/OutputEscapes.h"
#include "foundation/CaseFoldedKey.h"
#include "foundation/MessageSink.h"
#include "foundation/OutputType.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"
#include "policies/PolicySectionHeaders.h"

namespace vpg {
namespace {

constexpr int kUpdateMessageLevel = 4;

// Sends the message buffer's text.
void Send(FC& policies, int level) {
    policies.Message(policies.messageBuffer.GetText(), level);
}

} // namespace

int LinkDictionary::Add(FC& policies, const String& key, const String& text, const String& url,
                        const String& anchorTag, int occurrence, int column) {
    String trimmedKey(key);
    trimmedKey.Trim(0, nullptr);
    if (trimmedKey.GetLength() == 0 || text.GetLength() == 0 || url.GetLength() == 0) {
        return 0;
    }
    // Has to precede the lookup: a pointer found in a shared table would let the update below
    // change the other dictionaries as well.
    EntryTable& table = GetOwnTable();
    // An anchor with a tag is never merged, so one key may have several entries. A definition
    // without a tag updates the first entry of its key, even if that is a learned anchor.
    LinkEntry* existing = anchorTag.GetLength() == 0 ? pFindEntry(trimmedKey) : nullptr;
    if (existing != nullptr) {
        policies.messageBuffer.Assign("INFO: Link definition being updated for \"");
        policies.messageBuffer += text;
        policies.messageBuffer.Append("\"");
        policies.Message(policies.messageBuffer.GetText(), kUpdateMessageLevel);
        existing->text = text;
        Context* context = policies.pGetContext();
        if (context != nullptr && context->outputType == kHtmlLikeOutput) {
            EncodeEntities(policies, *context, existing->text);
        }
        existing->url = url;
        existing->anchorTag = anchorTag;
        existing->occurrence = occurrence;
        existing->column = column;
        // A learned anchor turns into a user definition here, so it moves from one count to the
        // other and their sum stays equal to the number of entries.
        if (!existing->userDefinition) {
            existing->userDefinition = 1;
            --table.learnedAnchorCount;
            ++table.userDefinitionCount;
        }
        return 1;
    }
    auto entry = std::make_unique<LinkEntry>();
    entry->key = trimmedKey;
    entry->keyAsOutput = trimmedKey;
    entry->text = text;
    entry->url = url;
    entry->anchorTag = anchorTag;
    entry->occurrence = occurrence;
    entry->column = column;
    entry->userDefinition = anchorTag.GetLength() == 0 ? 1 : 0;
    ConvertForOutput(policies, *entry);
    if (entry->userDefinition) {
        ++table.userDefinitionCount;
    } else {
        ++table.learnedAnchorCount;
    }
    // emplace keeps an entry already indexed under the key, so the index stays on the first one.
    // The pointer is taken before the move empties entry, and it stays valid as the vector grows
    // because the vector holds only owning pointers.
    table.firstEntryOfKey.emplace(CaseFoldedKey(trimmedKey), entry.get());
    table.entries.push_back(std::move(entry));
    return 1;
}

// Copies on the first change: with more than one owner, each entry is duplicated and the index
// rebuilt, since the old index points at the shared entries. Entry pointers fetched before this
// call may belong to the other dictionaries' table.
LinkDictionary::EntryTable& LinkDictionary::GetOwnTable() {
    if (table_.use_count() > 1) {
        auto own = std::make_shared<EntryTable>();
        for (const auto& entry : table_->entries) {
            own->entries.push_back(std::make_unique<LinkEntry>(*entry));
            own->firstEntryOfKey.emplace(CaseFoldedKey(entry->key), own->entries.back().get());
        }
        own->userDefinitionCount = table_->userDefinitionCount;
        own->learnedAnchorCount = table_->learnedAnchorCount;
        table_ = std::move(own);
    }
    return *table_;
}

// Converts keyAsOutput and text but leaves key as given, because the index, copying and writing
// all work from key. Without a context nothing is converted and a learned anchor gets no position.
void LinkDictionary::ConvertForOutput(FC& policies, LinkEntry& entry) const {
    Context* context = policies.pGetContext();
    if (context == nullptr) {
        return;
    }
    if (!entry.userDefinition) {
        const Tracker& reader = context->trackers.trackers[ReaderLocation - 1];
        entry.position = LinePosition(reader.position.block, reader.position.line + 1);
    }
    if (context->outputType == kRtfLikeOutput) {
        EscapeRtfText(policies, entry.keyAsOutput);
        EscapeRtfText(policies, entry.text);
        return;
    }
    EncodeEntities(policies, *context, entry.keyAsOutput);
    EncodeEntities(policies, *context, entry.text);
    if (context->outputType == kHtmlLikeOutput) {
        for (String* text : {&entry.keyAsOutput, &entry.text}) {
            text->ReplaceAll("<", "&lt;", 0, 1);
            text->ReplaceAll(">", "&gt;", 0, 1);
        }
    }
}

// The result points into a table that may be shared, so write through it only after GetOwnTable.
LinkEntry* LinkDictionary::pFindEntry(const String& key) {
    const auto found = table_->firstEntryOfKey.find(CaseFoldedKey(key));
    return found != table_->firstEntryOfKey.end() ? found->second : nullptr;
}

// Shares the other table when this dictionary is empty and copying would change nothing; otherwise
// it adds entry by entry, dropping occurrence and column. The result is the other's entry count,
// not the growth: adding 3 definitions, one with a known key, to 2 gives 4 entries and returns 3.
int LinkDictionary::CopyFrom(FC& policies, const LinkDictionary& other) {
    const int count = other.GetCount();
    if (GetCount() == 0 && CopiesUnchanged(policies, other)) {
        table_ = other.table_;
        matcher_.reset();
        matcherBuilt_ = 0;
        return count;
    }
    for (int i = 0; i < count; ++i) {
        const LinkEntry& entry = *other.pGetEntry(i);
        Add(policies, entry.key, entry.text, entry.url, entry.anchorTag, -1, -1);
    }
    return count;
}

int LinkDictionary::CopiesUnchanged(FC& policies, const LinkDictionary& other) const {
    const Context* context = policies.pGetContext();
    if (context != nullptr &&
        (context->outputType == kHtmlLikeOutput || context->outputType == kRtfLikeOutput)) {
        return 0;
    }
    for (const auto& entry : other.table_->entries) {
        // Entry-by-entry copying passes -1 for both numbers, so sharing entries with other values
        // would keep what a copy loses.
        if (!entry->userDefinition || entry->occurrence != -1 || entry->column != -1) {
            return 0;
        }
    }
    return 1;
}

void LinkDictionary::Clear() {
    // Takes a fresh table instead of emptying the old one, which other dictionaries may still use.
    table_ = std::make_shared<EntryTable>();
    matcher_.reset();
    matcherBuilt_ = 0;
}

int LinkDictionary::ParseDefinition(FC& policies, const String& line, int rebuild) {
    String key;
    String text;
    String url;
    // Splitting at the quotes puts the words and signs between them in the odd fields: in «Link
    // definition: "FAQ" = "the FAQ" + "faq.html"», field 2 is FAQ, 4 the FAQ and 6 faq.html. The
    // wording before the first quote is not checked, and an empty field makes Add refuse the line.
    line.GetField(2, '"', key);
    line.GetField(4, '"', text);
    line.GetField(6, '"', url);
    const int result = Add(policies, key, text, url, String(""), -1, -1);
    if (rebuild && matcherBuilt_ && IsOutputPass(policies)) {
        BuildMatcher(policies);
    }
    return result;
}

int LinkDictionary::LoadFile(FC& policies, const String& fileName, String* errorText) {
    TextFile reader;
    if (!reader.OpenRead(fileName.GetText())) {
        policies.messageBuffer.Assign("** Failed to open Link Dictionary file ");
        policies.messageBuffer += fileName;
        policies.messageBuffer.Append(" ***");
        Send(policies, kErrorLevel);
        if (errorText != nullptr) {
            *errorText = policies.messageBuffer;
        }
        return 0;
    }
    int result = 1;
    String line;
    while (reader.ReadLineInto(line, nullptr)) {
        if (line.StartsWith("!", 1) || IsPolicySectionHeader(line)) {
            continue;
        }
        // Only reports; the line is still parsed and the result depends on the parsing alone, so
        // one bad line can produce two messages.
        CheckForColon(policies, line);
        // Passing 0 avoids rebuilding the matcher for every line. A blank line is refused by Add
        // too, but its length of 0 keeps it from being reported or failing the load. Reading goes
        // on after a bad line.
        if (!ParseDefinition(policies, line, 0) && line.GetLength() > 0) {
            policies.messageBuffer.Assign("POLICY: Ignored - \\");
            policies.messageBuffer += line;
            policies.messageBuffer.Append("\\");
            Send(policies, kErrorLevel);
            if (errorText != nullptr) {
                *errorText = policies.messageBuffer;
            }
            result = 0;
        }
    }
    reader.CloseAll();
    return result;
}

void LinkDictionary::CheckForColon(FC& policies, const String& line) const {
    // Lines with square brackets or one of these phrases may lack a colon without a report.
    if (line.ContainsChar(':') || line.ContainsChar('[') || line.ContainsChar(']') ||
        line.GetLength() == 0 || line.FindNoCase(" recognised headings") != nullptr ||
        line.FindNoCase("Contents level") != nullptr ||
        line.FindNoCase("Heading level") != nullptr) {
        return;
    }
    policies.messageBuffer.Assign("POLICY: Ignored - Missing colon in \"");
    policies.messageBuffer += line;
    policies.messageBuffer.Append("\"");
    Send(policies, kErrorLevel);
}

int LinkDictionary::WriteDefinitions(const String& fileName, TextFile& writer) const {
    // A writer that arrives open stays open, so the caller can write more to the same file; only
    // one opened here is closed here.
    const int openedHere = !writer.IsOpen();
    if (openedHere && (fileName.GetLength() == 0 || !writer.OpenWrite(fileName.GetText(), 0, 0))) {
        return 0;
    }
    for (const auto& entry : table_->entries) {
        if (!entry->userDefinition) {
            continue;
        }
        // The quotes are placed so that ParseDefinition finds the key, the text and the URL in
        // fields 2, 4 and 6.
        String line("Link definition: \"");
        line += entry->key;
        line.Append("\" = \"");
        line += entry->text;
        line.Append("\" + \"");
        line += entry->url;
        line.Append("\"");
        writer.WriteString(line);
    }
    if (openedHere) {
        writer.CloseAll();
    }
    return 1;
}

} // namespace vpg
