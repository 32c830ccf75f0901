/*
 * Copies the text in one pass, turning each line break sequence into a single line feed.
 */
#include "ui/platform/LineBreaks.h"

namespace vpg {

std::string NormaliseLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r') {
            // Without this test "\r\r\n" would count as a lone "\r" plus "\r\n", two breaks.
            if (text.substr(i, 3) == "\r\r\n") {
                i += 3;
            } else if (text.substr(i, 2) == "\r\n") {
                i += 2;
            } else {
                i += 1;
            }
            result += '\n';
        } else if (c == '\n') {
            i += text.substr(i, 2) == "\n\r" ? 2 : 1;
            result += '\n';
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

} // namespace vpg
