#include "fuzz/FuzzTarget.h"

// Arbitrary bytes as the policy file of a conversion.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vpg::FuzzOneInput(vpg::FuzzedFile::kPolicyFile, data, size);
    return 0;
}
