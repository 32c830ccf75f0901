/*
 * Turns texts and numbers into pieces of PDF syntax. A text goes through EscapePdfString before
 * ShowTextLine, which adds the enclosing parentheses but escapes nothing itself.
 */
#include "output/pdf/PdfString.h"

#include <cstring>

namespace vpg {

namespace {

int EscapeEightBitAsOctal(String& text) {
    String escaped;
    for (int i = 0; i < text.GetLength(); ++i) {
        // Unsigned, so that bytes from 128 up do not turn negative and pass as 7-bit.
        unsigned char c = static_cast<unsigned char>(text.GetText()[i]);
        if (c < 128) {
            escaped.AppendChar(static_cast<char>(c));
            continue;
        }
        // Byte 233 gives 3, 5 and 1, so \351; three digits keep a digit that follows in the text
        // separate.
        escaped.AppendChar('\\');
        escaped.AppendChar(static_cast<char>('0' + (c >> 6)));
        escaped.AppendChar(static_cast<char>('0' + ((c >> 3) & 7)));
        escaped.AppendChar(static_cast<char>('0' + (c & 7)));
    }
    text = escaped;
    return 1;
}

} // namespace

int EscapePdfString(String& text, int eightBitAsOctal) {
    // Most texts hold none of the three, which memchr tells quicker than the
    // replacements.
    const char* bytes = text.GetText();
    const std::size_t length = static_cast<std::size_t>(text.GetLength());
    if (std::memchr(bytes, '\\', length) != nullptr || std::memchr(bytes, '(', length) != nullptr ||
        std::memchr(bytes, ')', length) != nullptr) {
        // Backslashes go first, or those added before parentheses would be doubled too.
        text.ReplaceAll("\\", "\\\\", 0, 1);
        text.ReplaceAll("(", "\\(", 0, 1);
        text.ReplaceAll(")", "\\)", 0, 1);
    }
    if (eightBitAsOctal) {
        // Runs last, since the replacements above would double its backslashes.
        EscapeEightBitAsOctal(text);
    }
    return 1;
}

String OperatorLine(std::initializer_list<int> numbers, const char* op) {
    String line;
    for (int number : numbers) {
        line.AppendNumber('1', number, 1);
    }
    line.Append(op);
    return line;
}

String FontLine(const char* fontName, int size) {
    String line(fontName);
    line.AppendChar(' ');
    line.AppendNumber('1', size, 1);
    line.Append("Tf");
    return line;
}

String ShowTextLine(const String& escapedText) {
    String line("(");
    line.Append(escapedText.GetText());
    line.Append(") Tj");
    return line;
}

} // namespace vpg
