#include "output/pdf/InputEncoding.h"

#include "foundation/TextFile.h"
#include "output/pdf/Windows1252.h"

namespace vpg {

int FindUtf8Evidence(const char* fileName) {
    TextFile file;
    if (fileName == nullptr || !file.OpenRead(fileName)) {
        return kNoUtf8Evidence;
    }
    String line;
    int truncated = 0;
    int read = file.ReadLineInto(line, &truncated);
    // The text file notes the byte-order mark when it reads the first line.
    if (file.IsUtf8() || file.IsUtf16LittleEndian() || file.IsUtf16BigEndian()) {
        file.CloseAll();
        return kUtf8ByteOrderMark;
    }
    int sequences = 0;
    int valid = 1;
    while (read && valid) {
        // A line cut at the length limit may end inside a sequence: no
        // judgement then.
        valid = !truncated && IsUtf8Text(line, sequences);
        read = file.ReadLineInto(line, &truncated);
    }
    file.CloseAll();
    return valid && sequences > 0 ? kValidUtf8Text : kNoUtf8Evidence;
}

} // namespace vpg
