#include "output/pdf/CountedText.h"

#include <cstring>
#include <new>

namespace vpg {

int CountedText::AppendLine(const char* text) {
    const int length = text == nullptr ? 0 : static_cast<int>(std::strlen(text));
    text_.AppendBytes(text, length);
    text_.AppendBytes("\r\n", 2);
    ++lineCount_;
    byteCount_ += length + 2;
    return 1;
}

int CountedText::Clear() {
    text_.Clear();
    lineCount_ = 0;
    byteCount_ = 0;
    return 1;
}

int CountedText::Release() {
    // A string keeps its buffer however it is emptied: a new one owns none.
    text_.~String();
    new (&text_) String();
    lineCount_ = 0;
    byteCount_ = 0;
    return 1;
}

} // namespace vpg
