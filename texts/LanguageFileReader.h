#pragma once

#include "foundation/TextFile.h"

#include <deque>
#include <string>
#include <string_view>

namespace vpg {

// Reads the lines of a language file. A line ends at CR LF, LF or a lone CR;
// a file is decoded as TextFile decodes it (by its byte-order mark, UTF-16
// arriving as UTF-8) and NUL bytes arrive as blanks. A line longer than the
// 10,000-byte limit is skipped whole and counted; memory stays bounded
// whatever the file holds.
class LanguageFileReader {
public:
    // 0 when the file cannot be opened for reading.
    int Open(const char* path);
    // The next line, without its line end; 0 at the end of the file.
    int ReadLine(std::string& line);
    int GetLongLineCount() const { return longLines_; }
    // The file had a byte-order mark of UTF-8 or UTF-16: its texts are UTF-8.
    bool HasUnicodeMark() const;

private:
    // Splits the next piece that the file delivers into lines.
    bool TakePiece();
    // Adds bytes to the line being gathered, up to just past the limit.
    void Gather(std::string_view bytes);
    // The line being gathered has ended.
    void EndLine();

    TextFile file_;
    String piece_;
    std::string current_;
    bool tooLong_ = false;
    std::deque<std::string> ready_;
    int longLines_ = 0;
};

} // namespace vpg
