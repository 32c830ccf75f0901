#include "fuzz/ConversionHarness.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/DocumentReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Every input that once broke a conversion (fuzz/regressions/<kind>/) and
// every seed of the fuzz targets (fuzz/corpus/<kind>/) goes through the
// fuzz targets' own harness: each must end in a complete PDF or a clear
// refusal, with its input intact.
struct FuzzInput {
    std::string kindName;
    std::string path;
};

std::vector<FuzzInput> FuzzInputs() {
    std::vector<FuzzInput> inputs;
    for (const char* set : {"regressions", "corpus"}) {
        const std::filesystem::path root = std::filesystem::path(VPG_SOURCE_DIR) / "fuzz" / set;
        std::error_code error;
        for (const auto& kind : std::filesystem::directory_iterator(root, error)) {
            for (const auto& file : std::filesystem::directory_iterator(kind.path(), error)) {
                inputs.push_back({kind.path().filename().string(), file.path().string()});
            }
        }
    }
    return inputs;
}

TEST(FuzzRegressionTest, EveryKeptInputConvertsSoundly) {
    const std::vector<FuzzInput> inputs = FuzzInputs();
    ASSERT_FALSE(inputs.empty());
    for (const FuzzInput& input : inputs) {
        SCOPED_TRACE(input.path);
        FuzzedFile kind;
        ASSERT_TRUE(FuzzedFileFromName(input.kindName, kind));
        TemporaryFolder folder;
        const std::string bytes = ReadFile(input.path);
        const ConversionOutcome outcome =
            ConvertFuzzedBytes(kind, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                               bytes.size(), folder.GetPath());
        EXPECT_TRUE(outcome.IsSound()) << outcome.fault;
    }
}

} // namespace
} // namespace vpg
