// What the bench verbs measure with.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace playtest {

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Percentile(std::vector<double> values, size_t percent) {
    std::sort(values.begin(), values.end());
    return values[values.size() * percent / 100];
}

inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 50);
}

/// How many times the heap has been asked for memory since the program began; none under a sanitizer.
std::optional<int64_t> HeapAllocations();

/// The swarm bench's bare loop: a yardstick that makes times from different machines comparable. A bench that
/// steps it between its own frames measures both at the same speed of the machine, which changes from run to run.
class SwarmFloor {
public:
    explicit SwarmFloor(uint64_t seed);
    ~SwarmFloor();

    /// Times one frame of the bare loop.
    double StepMilliseconds();

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace playtest
