/*
 * Keeps settings in two maps, one playing the disk and one the working copy, and counts loads and
 * saves.
 */
#include "ui/platform/fake/FakeSettingsStore.h"

#include "foundation/Ascii.h"

#include <algorithm>

namespace vpg {

// Two keys are the same when neither sorts before the other, so "Left" and "LEFT" share one entry.
bool KeyLessIgnoringCase::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return AsciiToLower(x) < AsciiToLower(y);
    });
}

SettingsLoadReport FakeSettingsStore::Load() {
    ++loads;
    // Replaces the whole map, so writes not yet saved are lost.
    values = file;
    return loadReport;
}

bool FakeSettingsStore::Save(int& errorNumber) {
    ++saves;
    // Set on success too, where it becomes 0; a failed save leaves the file map as it was.
    errorNumber = saveError;
    if (saveError != 0) {
        return false;
    }
    file = values;
    return true;
}

bool FakeSettingsStore::Read(std::string_view key, std::string& value) const {
    const auto found = values.find(std::string(key));
    if (found == values.end()) {
        return false;
    }
    value = found->second;
    return true;
}

void FakeSettingsStore::Write(std::string_view key, std::string_view value) {
    const auto found = values.find(std::string(key));
    if (found != values.end()) {
        found->second = value; // the key keeps the spelling it was first written with
    } else {
        values.emplace(key, value);
    }
}

} // namespace vpg
