#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vpg {

// What the bytes under test stand for in a conversion.
enum class FuzzedFile { kInputText, kPolicyFile, kTextCommandFile, kDefinitionsFile };

// How a conversion ended, and whether it kept its promise: a zero exit
// status with a complete PDF, or a non-zero one that leaves no PDF behind,
// and the input text unchanged either way.
struct ConversionOutcome {
    int exitStatus = -1;
    bool pdfWritten = false;
    bool pdfComplete = false;
    bool inputIntact = false;
    std::string fault; // empty when the promise was kept

    bool IsSound() const { return fault.empty(); }
};

// Runs the console program's whole conversion in this process, in the
// folder (which must exist and should be the fuzzer's own): the bytes are
// written as the file of their kind, the rest comes from a fixed document
// and a fixed policy file that name that file.
ConversionOutcome ConvertFuzzedBytes(FuzzedFile kind, const std::uint8_t* data, std::size_t size,
                                     const std::filesystem::path& folder);

// The file kind that a fuzz target or corpus folder is named after
// ("text", "policy", "commands", "definitions"); false when none is.
bool FuzzedFileFromName(const std::string& name, FuzzedFile& kind);

} // namespace vpg
