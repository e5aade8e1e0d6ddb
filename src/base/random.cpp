#include "base/random.h"

namespace base {

// SplitMix64.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int Random::Range(int low, int high) {
    return static_cast<int>(Range(int64_t{low}, int64_t{high}));
}

int64_t Random::Range(int64_t low, int64_t high) {
    if (high <= low) return low;
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    const auto offset = static_cast<uint64_t>(static_cast<__uint128_t>(NextBits()) * span >> 64);
    return static_cast<int64_t>(static_cast<uint64_t>(low) + offset);
}

float Random::Range(float low, float high) {
    constexpr float kLargestDraw = 0xFFFFFF;
    return low + (high - low) * (static_cast<float>(NextBits() >> 40) / kLargestDraw);
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = OnUnitCircle();
    return direction * std::sqrt(Value());
}

Vec2 Random::OnUnitCircle() {
    return DirectionOf(Value() * 360.f);
}

}  // namespace base
