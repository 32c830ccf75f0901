#pragma once

#include <ctime>

namespace vpg {

// Processor time the calling thread has used since the stopwatch started.
// The bounds of the tests that prove work stays linear hold on a busy
// machine too, where the wall clock runs on while the test waits its turn.
class CpuStopwatch {
public:
    CpuStopwatch() : start_(Now()) {}
    double Seconds() const { return Now() - start_; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    double start_;
};

} // namespace vpg
