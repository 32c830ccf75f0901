#pragma once

#include "foundation/String.h"

namespace vpg {

class BaseDialog;
class View;

// Reads a language file over the text tables and then switches the owner to
// the texts of the file (SetLanguage(-1)), which relabels its windows. False
// when the file could not be read: the tables keep their texts, but the
// switch to -1 is still made. When told to, a file that could not be read,
// or whose lines were not all used, is reported with its name.
bool ImportLanguageFile(BaseDialog& owner, const String& fileName, View* parent, bool report);

// Reads a language file as the language-file dialog does: a file that
// cannot be read is reported and changes nothing (false); otherwise as
// ImportLanguageFile.
bool ImportChosenLanguageFile(BaseDialog& owner, const String& fileName, View* parent);

// The open dialog for ".lng" files, starting in the folder of the language
// file last used, else in the program's data folder. True when the user chose
// a file (its path in fileName); false and an empty name otherwise.
bool BrowseLanguageFile(BaseDialog& owner, View* parent, String& fileName);

// Asks for a file name (".lng" appended to a name without a '.', an existing
// file replaced only when the user agrees) and writes the texts of the
// current language there; a file that cannot be written is reported.
void ExportLanguageFile(BaseDialog& owner, View* parent);

} // namespace vpg
