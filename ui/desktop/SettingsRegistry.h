#pragma once

#include "foundation/String.h"

namespace vpg {

class SettingsStore;

// The six operations that read and write every setting, over the settings
// file. A key is the setting's path, "/Dialogs/Status/Left"; a history
// keeps its entries under "MRU00" to "MRU09" below its own key.

// The stored text up to its first NUL, of any length; true when the key
// exists. A failed read leaves the text as it was.
bool RegReadString(const SettingsStore& store, const char* key, String& text);
// Always true: the file is written by the next save.
bool RegWriteString(SettingsStore& store, const char* key, const String& text);
// The stored text as a signed decimal number (characters other than
// letters around it are skipped, a letter fails, and so does a number
// beyond int); the value is written only when both the read and the number
// succeed.
bool RegReadInt(const SettingsStore& store, const char* key, int& value);
// The value as decimal text followed by one blank ("-1 ").
bool RegWriteInt(SettingsStore& store, const char* key, int value);
// Entries 0 to count - 1; one that cannot be read is empty. Returns 1.
int RegReadMruList(const SettingsStore& store, const char* listKey, int count, String* texts);
// Every entry 0 to count - 1, empty ones as empty texts. Returns 1.
int RegWriteMruList(SettingsStore& store, const char* listKey, int count, const String* texts);

} // namespace vpg
