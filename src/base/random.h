#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "base/math.h"

namespace base {

/// A seeded random source that gives the same numbers on every machine. Even the first draws of neighbouring seeds are
/// unrelated.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    // The draws are inline, as effects take several for each particle they emit.

    /// SplitMix64.
    uint64_t NextBits() {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }
    /// In [0, 1).
    double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }
    /// In [0, 1).
    float Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }
    /// In [low, high). An empty range gives `low`.
    int Range(int low, int high);
    int64_t Range(int64_t low, int64_t high);
    /// In [low, high].
    float Range(float low, float high) {
        constexpr float kLargestDraw = 0xFFFFFF;
        return low + (high - low) * (static_cast<float>(NextBits() >> 40) / kLargestDraw);
    }
    Vec2 InsideUnitCircle();
    Vec2 OnUnitCircle();

    template <class Sequence>
    void Shuffle(Sequence& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[Range(0, last + 1)]);
        }
    }

private:
    uint64_t _state;
};

}  // namespace base
