#pragma once

#include "foundation/String.h"

namespace vpg {

// A text built line by line, each line ended with CR LF, that keeps count of
// its lines and of its bytes. The rendered PDF objects and the content
// streams are built in these, so that a stream's /Length and the file
// offsets come from counting, never from measuring afterwards.
class CountedText {
public:
    // Appends the text and CR LF.
    int AppendLine(const char* text);
    int Clear();
    // Empties the text and gives its storage back (Clear keeps it).
    int Release();

    const String& GetText() const { return text_; }
    int GetLineCount() const { return lineCount_; }
    int GetByteCount() const { return byteCount_; }

private:
    String text_;
    int lineCount_ = 0;
    int byteCount_ = 0;
};

} // namespace vpg
