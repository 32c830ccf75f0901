/*
 * Reads and writes texts, numbers and recent-file lists as text values of the settings store.
 * Numbers and lists are built on the two text functions.
 */
#include "ui/desktop/SettingsRegistry.h"

#include "ui/platform/SettingsStore.h"

#include <cstdio>
#include <string>

namespace vpg {

namespace {

std::string EntryKey(const char* listKey, int index) {
    char entry[16];
    // The index takes at least two digits: "/Policy" with index 3 gives "/Policy/MRU03".
    std::snprintf(entry, sizeof entry, "/MRU%2.2u", static_cast<unsigned>(index));
    return std::string(listKey) + entry;
}

} // namespace

bool RegReadString(const SettingsStore& store, const char* key, String& text) {
    std::string value;
    if (!store.Read(key, value)) {
        // The text is left untouched, which lets callers set a default beforehand.
        return false;
    }
    text.Assign(value.c_str()); // up to the first NUL
    return true;
}

bool RegWriteString(SettingsStore& store, const char* key, const String& text) {
    store.Write(key, std::string_view(text.GetText(), static_cast<std::size_t>(text.GetLength())));
    return true;
}

bool RegReadInt(const SettingsStore& store, const char* key, int& value) {
    String text;
    int number = -1;
    if (!RegReadString(store, key, text) || !text.ParseNumber('1', &number)) {
        // Parsing into a local number keeps the caller's value intact on failure.
        return false;
    }
    value = number;
    return true;
}

bool RegWriteInt(SettingsStore& store, const char* key, int value) {
    String text;
    text.AppendNumber('1', value, 1);
    return RegWriteString(store, key, text);
}

int RegReadMruList(const SettingsStore& store, const char* listKey, int count, String* texts) {
    for (int i = 0; i < count; ++i) {
        if (!RegReadString(store, EntryKey(listKey, i).c_str(), texts[i])) {
            // Unlike a single text, a missing entry is cleared; the entries after it are still
            // read at their own positions.
            texts[i].Clear();
        }
    }
    return 1;
}

int RegWriteMruList(SettingsStore& store, const char* listKey, int count, const String* texts) {
    for (int i = 0; i < count; ++i) {
        // Empty entries are written too, so a shortened list leaves no old names behind.
        RegWriteString(store, EntryKey(listKey, i).c_str(), texts[i]);
    }
    return 1;
}

} // namespace vpg
