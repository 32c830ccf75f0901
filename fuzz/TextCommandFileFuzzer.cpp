#include "fuzz/FuzzTarget.h"

// Arbitrary bytes as the text-command file that the policy file names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vpg::FuzzOneInput(vpg::FuzzedFile::kTextCommandFile, data, size);
    return 0;
}
