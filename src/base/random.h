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

    uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    /// In [0, 1).
    float Value();
    /// In [low, high). An empty range gives `low`.
    int Range(int low, int high);
    int64_t Range(int64_t low, int64_t high);
    /// In [low, high].
    float Range(float low, float high);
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
