#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace wendle::bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times one piece of work as the iteration's time and keeps it for the report.
template <typename Work>
void timeFrame(benchmark::State& state, std::vector<double>& frames, Work work) {
    const auto start = Clock::now();
    work();
    const double ms = msSince(start);
    state.SetIterationTime(ms / 1000);
    frames.push_back(ms);
}

// The median, the 95th percentile and the worst of the frames, as counters named after prefix.
inline void report(benchmark::State& state, std::vector<double> frames,
                   const std::string& prefix = {}) {
    std::sort(frames.begin(), frames.end());
    state.counters[prefix + "median_ms"] = frames[frames.size() / 2];
    state.counters[prefix + "p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters[prefix + "worst_ms"] = frames.back();
}

} // namespace wendle::bench
