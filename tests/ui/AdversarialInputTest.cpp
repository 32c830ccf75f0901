#include "tests/foundation/CpuStopwatch.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/DocumentReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <sched.h>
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

// The processor time of the whole input beside that of its quarter,
// measured in one round.
struct Growth {
    double quarterSeconds = 0;
    double wholeSeconds = 0;
    double wholePeakMegabytes = 0;
    bool succeeded = false;

    // Four times the input may take five times the time; a hundredth of a
    // second is allowed for the start of the program.
    double Bound() const { return 5 * (quarterSeconds + 0.01); }
    bool IsLinear() const { return wholeSeconds <= Bound(); }
};

// Keeps the calling thread, and the processes it starts, on the processor it
// runs on until the end of the scope. The processors of a virtual machine
// can differ in speed by half for minutes at a time (another guest busy on a
// shared core), so a quarter converted on a fast one and the whole on a slow
// one would compare the processors rather than the sizes.
class OnOneProcessor {
public:
    OnOneProcessor() {
        const int current = sched_getcpu();
        if (current < 0 || sched_getaffinity(0, sizeof(before_), &before_) != 0) {
            return;
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(current, &one);
        pinned_ = sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    ~OnOneProcessor() {
        if (pinned_) {
            sched_setaffinity(0, sizeof(before_), &before_);
        }
    }
    OnOneProcessor(const OnOneProcessor&) = delete;
    OnOneProcessor& operator=(const OnOneProcessor&) = delete;

private:
    cpu_set_t before_{};
    bool pinned_ = false;
};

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
        usage.seconds = SecondsOf(used.ru_utime) + SecondsOf(used.ru_stime);
        usage.peakMegabytes = static_cast<double>(used.ru_maxrss) / 1024.0;
        usage.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return usage;
    }

    // One round of measuring: the whole input converted between two
    // conversions of the quarter, so that a slow spell of the machine that
    // lasts the round falls on both sizes alike.
    Growth MeasureRound(const std::string& quarterFile, const std::string& wholeFile) const {
        const Usage before = Convert(quarterFile);
        const Usage whole = Convert(wholeFile);
        const Usage after = Convert(quarterFile);
        Growth growth;
        growth.quarterSeconds = std::min(before.seconds, after.seconds);
        growth.wholeSeconds = whole.seconds;
        growth.wholePeakMegabytes = whole.peakMegabytes;
        growth.succeeded = before.succeeded && whole.succeeded && after.succeeded;
        return growth;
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
    // The processor time of one conversion can vary by a third with the load
    // of the machine, so a round whose growth is over the bound is measured
    // again, up to four more times; a true growth over it shows in every one.
    const OnOneProcessor sameProcessor;
    Growth best = MeasureRound(quarterFile, wholeFile);
    ASSERT_TRUE(best.succeeded);
    double peakMegabytes = best.wholePeakMegabytes;
    for (int again = 0; again < 4 && !best.IsLinear(); ++again) {
        const Growth round = MeasureRound(quarterFile, wholeFile);
        ASSERT_TRUE(round.succeeded);
        peakMegabytes = std::max(peakMegabytes, round.wholePeakMegabytes);
        if (round.wholeSeconds / round.Bound() < best.wholeSeconds / best.Bound()) {
            best = round;
        }
    }

    const double limit =
        2 * (Megabytes(wholeFile) + Megabytes((folder.GetPath() / "whole.pdf").string())) + 32;
    EXPECT_LE(peakMegabytes, limit) << c.kind << " at " << c.units;
    EXPECT_LE(best.wholeSeconds, best.Bound())
        << best.quarterSeconds << " s for a quarter of the input in the same round";
}

INSTANTIATE_TEST_SUITE_P(Inputs, AdversarialInputTest,
                         ::testing::Values(AdversarialCase{"long-line", 20},
                                           AdversarialCase{"inline-tags", 80000},
                                           AdversarialCase{"link-points", 80000},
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
