#include "fuzz/FuzzTarget.h"

// Arbitrary bytes as the text that is converted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vpg::FuzzOneInput(vpg::FuzzedFile::kInputText, data, size);
    return 0;
}
