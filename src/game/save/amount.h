// Arithmetic for amounts of items. They stop at the ends of the 64-bit range instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

namespace game {

/// A price that can never be paid, or a time that never comes.
inline constexpr int64_t kUnlimited = std::numeric_limits<int64_t>::max();

constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? kUnlimited : std::numeric_limits<int64_t>::min();
}

constexpr int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? kUnlimited : std::numeric_limits<int64_t>::min();
}

constexpr void Accumulate(int64_t& total, int64_t amount) {
    total = SaturatingAdd(total, amount);
}

}  // namespace game
