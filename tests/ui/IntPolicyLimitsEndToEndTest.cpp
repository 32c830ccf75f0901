#include "fuzz/ConversionHarness.h"
#include "policies/IntPolicyRangeData.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Every integer policy at the ends of its range and at "(none)" converts a
// document of every structure to a complete PDF; the sanitizer build checks
// that no arithmetic on the values leaves the int range.
TEST(IntPolicyLimitsEndToEndTest, EveryIntegerPolicyConvertsAtTheEndsOfItsRange) {
    TemporaryFolder folder;
    for (int i = 0; i < kIntPolicyRangeCount; ++i) {
        const IntPolicyRange& range = kIntPolicyRanges[i];
        for (const std::string& value : {std::to_string(range.minimum),
                                         std::to_string(range.maximum), std::string("(none)")}) {
            std::string line = range.name;
            line.resize(42, ' ');
            line += ": " + value + "\n";
            SCOPED_TRACE(line);
            const ConversionOutcome outcome = ConvertFuzzedBytes(
                FuzzedFile::kPolicyFile, reinterpret_cast<const std::uint8_t*>(line.data()),
                line.size(), folder.GetPath());
            EXPECT_TRUE(outcome.converted);
            EXPECT_TRUE(outcome.IsSound()) << outcome.fault;
        }
    }
}

} // namespace
} // namespace vpg
