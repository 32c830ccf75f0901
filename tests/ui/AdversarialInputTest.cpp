#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/DocumentReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace vpg {
namespace {

// The inputs of the benchmark that are built to make work or memory grow
// faster than the input (bench/make_adversarial.py), at the sizes the
// benchmark checks: each converts within 2 x (input + output) + 32 MB, and
// four times the input takes at most five times the processor time. A
// sanitizer build neither keeps the memory nor the time of the released
// program, so it skips them (g++ and clang say so differently).

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VPG_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VPG_TEST_SANITIZED)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr double kMegabyte = 1024.0 * 1024.0;

// One kind of input and the units of its whole size.
struct AdversarialCase {
    std::string kind;
    int units;
};

void PrintTo(const AdversarialCase& c, std::ostream* out) {
    *out << c.kind << " " << c.units;
}

// The resources of one conversion.
struct Usage {
    double seconds = 0; // of the processor
    double peakMegabytes = 0;
    bool succeeded = false;
};

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

class AdversarialInputTest : public ::testing::TestWithParam<AdversarialCase> {
protected:
    // Writes the input of the kind at the units given as name.txt.
    std::string Make(const std::string& name, int units) const {
        const std::string file = (folder.GetPath() / (name + ".txt")).string();
        const std::string command = "python3 '" VPG_SOURCE_DIR "/bench/make_adversarial.py' " +
                                    GetParam().kind + " " + std::to_string(units) + " '" + file +
                                    "'";
        EXPECT_EQ(0, std::system(command.c_str()));
        return file;
    }

    // Converts the file in a process of its own, whose peak memory and
    // processor time the wait reports.
    Usage Convert(const std::string& file) const {
        std::string program = VPG_BINARY_DIR "/vpgcons";
        std::string output = "/OUTPUT=" + folder.GetPath().string() + "/";
        std::string silent = "/SILENT";
        std::string overwrite = "/OVERWRITE";
        std::string input = file;
        char* arguments[] = {program.data(), silent.data(), overwrite.data(),
                             output.data(),  input.data(),  nullptr};
        Usage usage;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, program.c_str(), &quiet, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            return usage;
        }
        int status = 0;
        rusage used{};
        if (wait4(child, &status, 0, &used) != child) {
            return usage;
        }
        usage.seconds = Seconds(used.ru_utime) + Seconds(used.ru_stime);
        usage.peakMegabytes = static_cast<double>(used.ru_maxrss) / 1024.0;
        usage.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return usage;
    }

    // The least processor time of two conversions, and the larger peak.
    Usage ConvertTwice(const std::string& file) const {
        const Usage first = Convert(file);
        const Usage second = Convert(file);
        Usage usage;
        usage.seconds = std::min(first.seconds, second.seconds);
        usage.peakMegabytes = std::max(first.peakMegabytes, second.peakMegabytes);
        usage.succeeded = first.succeeded && second.succeeded;
        return usage;
    }

    double Megabytes(const std::string& file) const {
        std::error_code missing;
        const auto size = std::filesystem::file_size(file, missing);
        return missing ? 0 : static_cast<double>(size) / kMegabyte;
    }

    TemporaryFolder folder;
};

TEST_P(AdversarialInputTest, StaysWithinTheMemoryLimitAndGrowsLinearly) {
    if (kSanitized) {
        GTEST_SKIP() << "a sanitizer build keeps neither the memory nor the time";
    }
    const AdversarialCase& c = GetParam();
    const std::string quarterFile = Make("quarter", c.units / 4);
    const std::string wholeFile = Make("whole", c.units);
    Usage quarter = ConvertTwice(quarterFile);
    Usage whole = ConvertTwice(wholeFile);
    ASSERT_TRUE(quarter.succeeded && whole.succeeded);
    // A moment of load on the machine during the whole conversions is not
    // growth (the processor time of one conversion can vary by a third), so
    // a time over the bound is measured again, up to twice. A hundredth of
    // a second is allowed for the start of the program.
    const auto bound = [&quarter] { return 5 * (quarter.seconds + 0.01); };
    for (int again = 0; again < 2 && whole.seconds > bound(); ++again) {
        quarter.seconds = std::min(quarter.seconds, ConvertTwice(quarterFile).seconds);
        whole.seconds = std::min(whole.seconds, ConvertTwice(wholeFile).seconds);
    }

    const double limit =
        2 * (Megabytes(wholeFile) + Megabytes((folder.GetPath() / "whole.pdf").string())) + 32;
    EXPECT_LE(whole.peakMegabytes, limit) << c.kind << " at " << c.units;
    EXPECT_LE(whole.seconds, bound())
        << quarter.seconds << " s for a quarter of the input";
}

INSTANTIATE_TEST_SUITE_P(Inputs, AdversarialInputTest,
                         ::testing::Values(AdversarialCase{"long-line", 20},
                                           AdversarialCase{"inline-tags", 80000},
                                           AdversarialCase{"headings", 100000},
                                           AdversarialCase{"repeated-headings", 40000},
                                           AdversarialCase{"page-markers", 20000},
                                           AdversarialCase{"preformatted", 80000},
                                           AdversarialCase{"cr-only", 200000},
                                           AdversarialCase{"tagged-table", 6000},
                                           AdversarialCase{"variables", 80000},
                                           AdversarialCase{"redefined-variable", 40000},
                                           AdversarialCase{"keywords", 160000},
                                           AdversarialCase{"blocks", 160000}),
                         [](const ::testing::TestParamInfo<AdversarialCase>& info) {
                             return AsTestName(info.param.kind);
                         });

} // namespace
} // namespace vpg
