#include "engine/lines/LineTypeCode.h"

namespace vpg {

int IsTaggedType(MessageSink*, int code) {
    return code == 241 || code > 1000 ? 1 : 0;
}

int IsHeadingType(int code) {
    return (code >= 101 && code <= 106) || (code >= 111 && code <= 116) || code == 120 ||
                   code == 121 || (code >= 131 && code <= 136)
               ? 1
               : 0;
}

} // namespace vpg
