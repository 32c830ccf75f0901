/*
 * Sorts the codes of the shared line type space into families by fixed ranges and single values,
 * and looks up their legend names. A new code has to be checked against these ranges, since
 * falling inside one makes it a member.
 */
#include "engine/lines/LineTypeCode.h"

#include "foundation/MessageSink.h"

namespace vpg {

int IsTaggedType(MessageSink* sink, int code) {
    if (code > 1045 && sink != nullptr) {
        sink->Report("UNSUPPORTED CASE: Probably tagged type in IsTaggedType", 10);
    }
    // A code such as 1046 is reported above and still counts as tagged.
    return code == kContentsListType || code > 1000 ? 1 : 0;
}

int IsHeadingType(int code) {
    return IsNumberedHeadingType(code) || (code >= 111 && code <= 116) ||
                   code == kCapitalisedHeadingType || code == kEmbeddedHeadingType ||
                   (code >= 131 && code <= 136)
               ? 1
               : 0;
}

int IsNumberedHeadingType(int code) {
    return code >= 101 && code <= 106 ? 1 : 0;
}

int IsContentsEntryType(int code) {
    return code >= 151 && code <= 156 ? 1 : 0;
}

int IsBulletFamilyType(int code) {
    // Codes 217 and 218 are left out, so no code is both in this family and a bullet blank.
    return (code >= kCharacterBulletType && code <= kBulletContinuationType) ||
                   code == kBulletBlankWithCommentType
               ? 1
               : 0;
}

int IsBulletBlankType(int code) {
    return code == kBulletBlankType || code == kBulletBlankWithTagsType ? 1 : 0;
}

int IsNullLineType(int code) {
    return code == kIgnoredType || code == kHeaderNullType || code == kAppendedNullType ? 1 : 0;
}

const char* LineTypeLegendName(int code) {
    for (int i = 0; i < kLineTypeLegendCount; ++i) {
        if (kLineTypeLegend[i].code == code) {
            return kLineTypeLegend[i].name;
        }
    }
    return nullptr;
}

} // namespace vpg
