/*
 * Reads a language file into the text tables in two passes. The first parses each line and notes
 * its text in a pending list by table and index; the second stores the noted texts with one code
 * page decision for the whole file. The wait is needed because a single text late in the file can
 * settle whether it is UTF-8. The four single-entry functions skip the pending stage and store
 * directly in the code page they are given.
 */
#include "texts/LanguageFileImport.h"

#include "texts/LanguageFileLine.h"
#include "texts/LanguageFileReader.h"
#include "texts/UntranslatedMarkers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vpg {
namespace {

// The language-file ids routed to each table: from first to before end.
struct IdRange {
    TextTableKind kind;
    int first;
    int end;
};
// The ranges adjoin without overlapping, so an id has at most one table: 4999 is a Ui id and 5000
// a ToolTips id. Ids below 1 have none.
constexpr IdRange kIdRanges[] = {{TextTableKind::Ui, 1, 5000},
                                 {TextTableKind::ToolTips, 5000, 10000},
                                 {TextTableKind::Menus, 10000, 15000},
                                 {TextTableKind::Messages, 15000, std::numeric_limits<int>::max()}};

int ImportEntry(TextTableSet& tables, TextTableKind kind, int id, const char* text,
                CodePage codePage) {
    String shown(text);
    // Only user-interface texts have a leading marker replaced; the other kinds are stored as they
    // come.
    if (kind == TextTableKind::Ui) {
        ReplaceLeadingMarker(shown, kind);
    }
    return tables.Get(kind).SetEntry(id - LanguageFileIdBase(kind), shown.GetText(), codePage);
}

// The texts a file sets, by table and index, before they go into the tables.
using PendingTexts = std::array<std::vector<std::optional<std::string>>, kTextTableKinds>;

bool IsEmptyOrComment(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '!';
}

// Notes the entry of the line; false when it belongs to no table.
bool NoteEntry(const EntryLine& entry, PendingTexts& pending) {
    for (const IdRange& range : kIdRanges) {
        if (entry.id < range.first || entry.id >= range.end) {
            continue;
        }
        std::vector<std::optional<std::string>>& texts = pending[static_cast<int>(range.kind)];
        const int index = entry.id - LanguageFileIdBase(range.kind);
        // The id ranges are wider than the tables, so an id can lie in a range and still have no
        // entry.
        if (index >= static_cast<int>(texts.size())) {
            return false;
        }
        // A later line with the same id overwrites the earlier one, so the last text in the file
        // wins.
        texts[static_cast<std::size_t>(index)] = entry.text;
        return true;
    }
    return false;
}

// Every text is well-formed UTF-8 and one holds a character beyond ASCII.
bool IsUnicodeText(const PendingTexts& pending) {
    bool beyondAscii = false;
    for (const auto& texts : pending) {
        for (const std::optional<std::string>& text : texts) {
            if (!text) {
                continue;
            }
            // The conversion leaves well-formed UTF-8 unchanged and replaces every other byte, so
            // any difference proves the text is not UTF-8. One such text, say with a lone 0xE9,
            // decides against the whole file.
            if (ToUtf8(*text, CodePage::Utf8) != *text) {
                return false;
            }
            beyondAscii = beyondAscii || std::any_of(text->begin(), text->end(), [](char c) {
                              return static_cast<unsigned char>(c) >= 0x80;
                          });
        }
    }
    // Plain ASCII reads the same either way, so a file of nothing else is left to the 8-bit code
    // page of each table.
    return beyondAscii;
}

} // namespace

int ImportUiEntry(TextTableSet& tables, int id, const char* text, CodePage codePage) {
    return ImportEntry(tables, TextTableKind::Ui, id, text, codePage);
}

int ImportToolTipEntry(TextTableSet& tables, int id, const char* text, CodePage codePage) {
    return ImportEntry(tables, TextTableKind::ToolTips, id, text, codePage);
}

int ImportMenuEntry(TextTableSet& tables, int id, const char* text, CodePage codePage) {
    return ImportEntry(tables, TextTableKind::Menus, id, text, codePage);
}

int ImportMessageEntry(TextTableSet& tables, int id, const char* text, CodePage codePage) {
    return ImportEntry(tables, TextTableKind::Messages, id, text, codePage);
}

LanguageFileImport ImportLanguageFile(TextTableSet& tables, const char* path) {
    LanguageFileImport result;
    LanguageFileReader reader;
    if (!reader.Open(path)) {
        return result;
    }
    result.opened = true;
    PendingTexts pending;
    for (int t = 0; t < kTextTableKinds; ++t) {
        // Sized to the tables first, since NoteEntry takes these sizes as the limit for an index.
        // An empty optional marks an entry the file does not mention, which keeps its present
        // text.
        pending[t].resize(
            static_cast<std::size_t>(tables.Get(static_cast<TextTableKind>(t)).GetSize()));
    }
    std::string line;
    while (reader.ReadLine(line)) {
        EntryLine entry;
        if (ParseEntryLine(line, entry) && NoteEntry(entry, pending)) {
            // Counts lines, not distinct entries: an id given twice adds 2.
            ++result.entriesSet;
        } else if (!IsEmptyOrComment(line)) {
            ++result.linesNotUsed;
        }
    }
    // Lines the reader counted as too long are added here, after the last ReadLine, when its count
    // is complete.
    result.linesNotUsed += reader.GetLongLineCount();
    // A Unicode mark settles the matter alone; the texts are examined only when there is none.
    const bool unicode = reader.HasUnicodeMark() || IsUnicodeText(pending);
    for (int t = 0; t < kTextTableKinds; ++t) {
        const auto kind = static_cast<TextTableKind>(t);
        const CodePage codePage = unicode ? CodePage::Utf8 : tables.Get(kind).GetEightBitCodePage();
        for (std::size_t index = 0; index < pending[t].size(); ++index) {
            if (pending[t][index]) {
                ImportEntry(tables, kind, static_cast<int>(index) + LanguageFileIdBase(kind),
                            pending[t][index]->c_str(), codePage);
            }
        }
    }
    return result;
}

} // namespace vpg
