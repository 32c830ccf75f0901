#pragma once

#include "texts/TextTables.h"

#include <string>

namespace vpg {

// The name a chosen file is saved under: ".lng" appended when the file's
// own name (not its folder) has no ".". An empty name (a cancelled dialog)
// stays empty.
std::string LanguageFileName(std::string path);

// Writes the texts the tables hold to a language file: the user-interface,
// tool-tip, menu and message sections, each as groups under their comment
// headings, every line ended by CR LF, the bytes of each text as the table
// holds them. The file is written under a temporary name and put in place
// only when every line and the close succeeded: 0 otherwise, and a file of
// that name is left as it was.
int ExportLanguageFile(const TextTableSet& tables, const char* path);

} // namespace vpg
