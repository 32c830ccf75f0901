#include "engine/lines/LineTypeCode.h"

#include "foundation/MessageSink.h"

namespace vpg {

int IsTaggedType(MessageSink* sink, int code) {
    if (code > 1045 && sink != nullptr) {
        sink->Report("UNSUPPORTED CASE: Probably tagged type in IsTaggedType", 10);
    }
    return code == 241 || code > 1000 ? 1 : 0;
}

int IsHeadingType(int code) {
    return (code >= 101 && code <= 106) || (code >= 111 && code <= 116) || code == 120 ||
                   code == 121 || (code >= 131 && code <= 136)
               ? 1
               : 0;
}

} // namespace vpg
