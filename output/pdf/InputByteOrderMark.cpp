#include "output/pdf/InputByteOrderMark.h"

#include "foundation/TextFile.h"

namespace vpg {

int HasUnicodeByteOrderMark(const char* fileName) {
    TextFile probe;
    if (fileName == nullptr || !probe.OpenRead(fileName)) {
        return 0;
    }
    // The text file notes the byte-order mark when it reads the first line.
    probe.ReadLine(nullptr);
    int unicode = probe.IsUtf8() || probe.IsUtf16LittleEndian() || probe.IsUtf16BigEndian();
    probe.CloseAll();
    return unicode ? 1 : 0;
}

} // namespace vpg
