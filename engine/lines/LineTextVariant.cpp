#include "engine/lines/LineTextVariant.h"

namespace vpg {
namespace {

// A reused buffer is given up when it is larger than this (and, when a text
// is copied into it, than four times that text).
constexpr int kKeptBufferSize = 64 * 1024;

} // namespace

void CopyFitting(String& to, const String& text) {
    if (to.GetCapacity() > kKeptBufferSize && to.GetCapacity() / 4 > text.GetLength()) {
        String fitted(text);
        to.Swap(fitted);
        return;
    }
    to = text;
}

void ReleaseLongBuffer(String& work) {
    if (work.GetCapacity() > kKeptBufferSize) {
        String empty;
        work.Swap(empty);
    }
}

} // namespace vpg
