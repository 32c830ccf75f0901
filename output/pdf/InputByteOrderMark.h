#pragma once

namespace vpg {

// 1 when the file begins with a UTF-8 or a UTF-16 byte-order mark (a UTF-16
// text is read as UTF-8); 0 otherwise, also when it cannot be read.
int HasUnicodeByteOrderMark(const char* fileName);

} // namespace vpg
