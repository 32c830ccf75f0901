#include "ui/platform/CommandWords.h"

namespace vpg {

std::string QuoteCommandWord(std::string_view word) {
    std::string quoted;
    quoted.reserve(word.size());
    for (char c : word) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\'' || c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted;
}

} // namespace vpg
