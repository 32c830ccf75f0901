#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

namespace vpg {

// How much longer work takes for a size of 4n than for n: about 4 when the
// work grows linearly, 16 when it is quadratic. Each size is timed as the
// best of five runs, so that a busy machine does not pass for a slow
// algorithm; the sizes are the caller's, so the figure holds in any build.
inline double GrowthRatio(const std::function<void(int)>& work, int n) {
    auto best = [&](int size) {
        double fastest = 0;
        for (int run = 0; run < 5; ++run) {
            const auto begin = std::chrono::steady_clock::now();
            work(size);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            fastest = run == 0 ? seconds : std::min(fastest, seconds);
        }
        return fastest;
    };
    const double small = best(n);
    return best(4 * n) / std::max(small, 1e-6);
}

} // namespace vpg
