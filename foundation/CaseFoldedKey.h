#pragma once

#include <string>

namespace vpg {

class String;

// The text's bytes with its ASCII letters in lower case: texts that differ
// only in the case of ASCII letters have the same key.
std::string CaseFoldedKey(const String& text);

} // namespace vpg
