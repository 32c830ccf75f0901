#include "fuzz/ConversionHarness.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/DocumentReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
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

// The PDF without the lines that hold the time of the conversion.
std::string WithoutDates(const std::string& pdf) {
    std::string kept;
    std::size_t start = 0;
    while (start < pdf.size()) {
        std::size_t end = pdf.find('\n', start);
        end = end == std::string::npos ? pdf.size() : end + 1;
        const std::string line = pdf.substr(start, end - start);
        if (line.find("Date (") == std::string::npos &&
            line.find("Converted from") == std::string::npos) {
            kept += line;
        }
        start = end;
    }
    return kept;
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

// The fuzz targets convert every input with the same engine objects, as a
// batch converts its files; each input must come out as it does from fresh
// objects, or a fault found by the fuzzer would not show again on its own.
TEST(FuzzRegressionTest, ReusedObjectsConvertEachInputAsFreshOnesDo) {
    TemporaryFolder reusedFolder;
    auto reused = std::make_unique<FuzzConversion>(reusedFolder.GetPath());
    for (const FuzzInput& input : FuzzInputs()) {
        FuzzedFile kind;
        if (!FuzzedFileFromName(input.kindName, kind)) {
            continue;
        }
        SCOPED_TRACE(input.path);
        const std::string bytes = ReadFile(input.path);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        TemporaryFolder freshFolder;
        const ConversionOutcome fresh =
            ConvertFuzzedBytes(kind, data, bytes.size(), freshFolder.GetPath());
        const ConversionOutcome again = reused->Convert(kind, data, bytes.size());
        EXPECT_EQ(again.converted, fresh.converted);
        EXPECT_TRUE(WithoutDates(again.pdf) == WithoutDates(fresh.pdf)) << "PDFs differ";
    }
}

} // namespace
} // namespace vpg
