#include "fuzz/FuzzTarget.h"

// Arbitrary bytes as the definitions file that the policy file names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vpg::FuzzOneInput(vpg::FuzzedFile::kDefinitionsFile, data, size);
    return 0;
}
