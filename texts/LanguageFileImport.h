#pragma once

#include "texts/TextTables.h"

namespace vpg {

// What reading a language file did.
struct LanguageFileImport {
    // False when the file could not be opened: nothing changed.
    bool opened = false;
    // Entry lines that set an entry (a later line for the same id wins).
    int entriesSet = 0;
    // Lines that are neither empty nor comments and set no entry: no number
    // before the ":", an id of no table, a line over the length limit.
    int linesNotUsed = 0;
};

// The setters of single entries by language-file id: user-interface texts 1
// to 999 (0 too), tool tips 5000 to 5544, menu texts 10000 to 10209, message
// texts 15000 to 15119. An id outside the setter's range changes nothing
// (0). A user-interface text that starts with an untranslated marker has it
// shown as "**: " at once; the other tables keep theirs until the next switch.
int ImportUiEntry(TextTableSet& tables, int id, const char* text, CodePage codePage);
int ImportToolTipEntry(TextTableSet& tables, int id, const char* text, CodePage codePage);
int ImportMenuEntry(TextTableSet& tables, int id, const char* text, CodePage codePage);
int ImportMessageEntry(TextTableSet& tables, int id, const char* text, CodePage codePage);

// Reads a language file over the tables, entry by entry (LanguageFileLine.h
// gives the form of a line); a bad line is skipped and counted, never stops
// the reading. The texts are UTF-8 when the file has a byte-order mark or is
// wholly well-formed UTF-8 with some character beyond ASCII; otherwise each
// table reads them in the code page of the language it was last filled with.
// The caller then switches the tables to -1 (SetTextLanguage), so that they
// keep the texts, and relabels the windows.
LanguageFileImport ImportLanguageFile(TextTableSet& tables, const char* path);

} // namespace vpg
