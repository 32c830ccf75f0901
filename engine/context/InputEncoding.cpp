/*
 * Asks the policy first, so the input is searched for evidence only when the policy does not name
 * UTF-8.
 */
#include "engine/context/InputEncoding.h"

#include "foundation/Utf8Text.h"
#include "policies/FC.h"

namespace vpg {

int IsUtf8Input(const FC& fc, const char* fileName, const StringList* lines) {
    const String& encoding = fc.characterEncoding.GetText();
    if (encoding.Equals("UTF-8", 0, 0)) {
        return 1;
    }
    const int evidence =
        lines != nullptr ? FindUtf8EvidenceInLines(*lines) : FindUtf8Evidence(fileName);
    // Tested without regard to the policy, so a byte-order mark outweighs another named character
    // set.
    if (evidence == kUtf8ByteOrderMark) {
        return 1;
    }
    return evidence == kValidUtf8Text && encoding.GetLength() == 0;
}

} // namespace vpg
