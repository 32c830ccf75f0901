#pragma once

#include "fuzz/ConversionHarness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vpg {

// The fuzzer's own folder, made once and kept for the whole run.
inline const std::filesystem::path& FuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vpg-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Converts the bytes as a file of the kind with the engine objects of the
// whole run; a broken promise (see ConversionOutcome) is a crash, so that
// the fuzzer keeps the input.
inline void FuzzOneInput(FuzzedFile kind, const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<FuzzConversion> conversion =
        std::make_unique<FuzzConversion>(FuzzFolder());
    const ConversionOutcome outcome = conversion->Convert(kind, data, size);
    if (!outcome.IsSound()) {
        std::fprintf(stderr, "Conversion fault: %s\n", outcome.fault.c_str());
        std::abort();
    }
}

} // namespace vpg
