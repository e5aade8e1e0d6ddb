/*
 * Turns the generator's raw bits into bounded integers and into points on and in the unit circle.
 */
#include "base/random.h"

namespace base {

int Random::Range(int low, int high) {
    return static_cast<int>(Range(int64_t{low}, int64_t{high}));
}

int64_t Random::Range(int64_t low, int64_t high) {
    if (high <= low) return low;
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    // The high half of the product lies in [0, span): a draw of 2^63 with a span of 10 gives 5.
    const auto offset = static_cast<uint64_t>(static_cast<__uint128_t>(NextBits()) * span >> 64);
    return static_cast<int64_t>(static_cast<uint64_t>(low) + offset);
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = OnUnitCircle();
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    return direction * std::sqrt(Value());
}

Vec2 Random::OnUnitCircle() {
    return DirectionOf(Value() * 360.f);
}

}  // namespace base
