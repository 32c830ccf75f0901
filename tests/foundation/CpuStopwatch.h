#pragma once

#include <ctime>
#include <sys/resource.h>

namespace vpg {

// A time of the processor as the system reports it, in seconds.
inline double SecondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Processor time the calling thread, and the child processes it has waited
// for (a console program that a test runs), have used since the stopwatch
// started. The bounds of the tests that prove work stays linear hold on a
// busy machine too, where the wall clock runs on while the test waits its
// turn.
class CpuStopwatch {
public:
    CpuStopwatch() : start_(Now()) {}
    double Seconds() const { return Now() - start_; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 +
               SecondsOf(children.ru_utime) + SecondsOf(children.ru_stime);
    }

    double start_;
};

// The least processor time of runs calls of work: the figure that load on
// the machine disturbs least, for comparing the time of two sizes of work.
template <class Work> double LeastSeconds(int runs, Work work) {
    double least = 0;
    for (int run = 0; run < runs; ++run) {
        const CpuStopwatch stopwatch;
        work();
        const double seconds = stopwatch.Seconds();
        least = run == 0 || seconds < least ? seconds : least;
    }
    return least;
}

} // namespace vpg
