#pragma once

#include <algorithm>
#include <functional>
#include <sys/resource.h>

namespace vpg {

// The processor time used so far by this process and by the children it has
// waited for, in seconds: unlike the clock on the wall, it does not grow
// while other programs have the processor.
inline double ProcessorSeconds() {
    auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    rusage self{};
    rusage children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime) +
           seconds(children.ru_stime);
}

// How much longer work takes for a size of 4n than for n: about 4 when the
// work grows linearly, 16 when it is quadratic. Each size is timed in
// processor time as the best of five runs, so that a busy machine does not
// pass for a slow algorithm; the sizes are the caller's, so the figure holds
// in any build.
inline double GrowthRatio(const std::function<void(int)>& work, int n) {
    auto best = [&](int size) {
        double fastest = 0;
        for (int run = 0; run < 5; ++run) {
            const double begin = ProcessorSeconds();
            work(size);
            const double seconds = ProcessorSeconds() - begin;
            fastest = run == 0 ? seconds : std::min(fastest, seconds);
        }
        return fastest;
    };
    const double small = best(n);
    return best(4 * n) / std::max(small, 1e-6);
}

} // namespace vpg
