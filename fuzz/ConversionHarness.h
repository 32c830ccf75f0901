#pragma once

#include "engine/context/Context.h"
#include "foundation/StringList.h"
#include "output/pdf/PdfConverter.h"
#include "policies/FC.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vpg {

// What the bytes under test stand for in a conversion.
enum class FuzzedFile { kInputText, kPolicyFile, kTextCommandFile, kDefinitionsFile };

// How a conversion ended, and whether it kept its promise: success with a
// complete PDF, or a failure; no PDF file written beside the input, and the
// input text unchanged either way.
struct ConversionOutcome {
    bool converted = false;
    bool pdfComplete = false;
    bool inputIntact = false;
    std::string pdf;   // what the converter wrote
    std::string fault; // empty when the promise was kept

    bool IsSound() const { return fault.empty(); }
};

// Converts fuzzed bytes in this process, from memory to memory, as the
// console program converts a file of a batch: the bytes become the file of
// their kind in the folder (the input text is read from there by the real
// reader), the rest comes from a fixed document and a fixed policy file that
// names that file, and the PDF is written into memory. The engine objects
// are built once and serve every conversion, as they serve every file of a
// batch; the folder (which must exist, and should be the caller's own) is
// reused from run to run.
class FuzzConversion {
public:
    explicit FuzzConversion(const std::filesystem::path& folder);
    ~FuzzConversion();
    FuzzConversion(const FuzzConversion&) = delete;
    FuzzConversion& operator=(const FuzzConversion&) = delete;

    ConversionOutcome Convert(FuzzedFile kind, const std::uint8_t* data, std::size_t size);

private:
    // Loads the run's policy file and the support files it names into the
    // batch set; the fixed policy file of the input texts is loaded once.
    void LoadPolicies(FuzzedFile kind);
    // Converts the input file as the one file of a batch; 1 when converted.
    int ConvertInput(std::string& pdf);
    // Releases what the run built: the PDF, the file's state, the document,
    // the data the policy sets own and, unless the policies serve every run,
    // the support files' contents. The next run would release them only when
    // it starts, but memory that a run leaves allocated makes the fuzzer run
    // the input again to look for a leak; released now, no run depends on
    // the input before it either.
    void ReleaseRun(FuzzedFile kind);

    std::filesystem::path folder_;
    // Declared first: every policy set points to it.
    Context context_{3, 3};
    FC batchPolicies_;
    FC filePolicies_;
    FC overridePolicies_;
    FC analysisPassPolicies_;
    FC contentsPassPolicies_;
    FC outputPassPolicies_;
    PdfConverter converter_{outputPassPolicies_};
    // What the converter writes, one entry per block of bytes.
    StringList pdfLines_;
    bool textPoliciesLoaded_ = false;
};

// One conversion with engine objects of its own (each replayed input in the
// test suite starts afresh).
ConversionOutcome ConvertFuzzedBytes(FuzzedFile kind, const std::uint8_t* data, std::size_t size,
                                     const std::filesystem::path& folder);

// The file kind that a fuzz target or corpus folder is named after
// ("text", "policy", "commands", "definitions"); false when none is.
bool FuzzedFileFromName(const std::string& name, FuzzedFile& kind);

} // namespace vpg
