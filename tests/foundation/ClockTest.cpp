/*
 * Checks that CurrentTime and CurrentCalendarTime follow SOURCE_DATE_EPOCH when it holds a plain
 * number of seconds, and that CurrentTime reads the system clock when the value is malformed. The
 * fixture saves the variable before each test and restores it afterwards.
 */
#include "foundation/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vpg {
namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("SOURCE_DATE_EPOCH");
        hadEpoch_ = old != nullptr;
        // The text is copied because a later setenv may overwrite what getenv points to.
        if (hadEpoch_) {
            oldEpoch_ = old;
        }
    }
    void TearDown() override {
        if (hadEpoch_) {
            setenv("SOURCE_DATE_EPOCH", oldEpoch_.c_str(), 1);
        } else {
            unsetenv("SOURCE_DATE_EPOCH");
        }
    }

private:
    bool hadEpoch_ = false;
    std::string oldEpoch_;
};

TEST_F(ClockTest, SourceDateEpochFixesTheTimeInUtc) {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    EXPECT_EQ(CurrentTime(), 1700000000);
    std::tm broken = CurrentCalendarTime();
    EXPECT_EQ(broken.tm_year + 1900, 2023);
    EXPECT_EQ(broken.tm_mon + 1, 11);
    EXPECT_EQ(broken.tm_mday, 14);
    EXPECT_EQ(broken.tm_hour, 22);
}

TEST_F(ClockTest, MalformedEpochFallsBackToTheRealClock) {
    for (const char* bad : {"", "abc", "-5", "12x"}) {
        setenv("SOURCE_DATE_EPOCH", bad, 1);
        // Read before the call, so that the real clock can only give the same second or a later
        // one.
        std::time_t before = std::time(nullptr);
        EXPECT_GE(CurrentTime(), before) << bad;
    }
}

} // namespace
} // namespace vpg
