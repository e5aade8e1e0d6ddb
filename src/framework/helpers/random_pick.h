// Random picks: uniform, weighted, and seeded so that restarting the game does not roll a reward again. A pick that
// finds nothing gives the element type's default value.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace framework::Utils {

/// As a weighted pick's total, stands for the sum of the weights.
inline constexpr int kSumOfProbs = -1;

std::optional<std::size_t> RandomIndex(std::size_t count);
std::optional<std::size_t> RandomIndex(std::size_t count, std::span<const int> probs, int totalProb);
std::optional<std::size_t> RandomIndexSeed(std::size_t count, int seed);

template <class T>
T ElementOrDefault(const std::vector<T>& list, std::optional<std::size_t> index) {
    return index ? list[*index] : T{};
}

template <class T>
T RandomPick(const std::vector<T>& list) {
    return ElementOrDefault(list, RandomIndex(list.size()));
}

/// A `totalProb` above the sum of the weights leaves the excess as the chance of picking nothing.
template <class T>
T RandomPick(const std::vector<T>& list, const std::vector<int>& probs, int totalProb = kSumOfProbs) {
    return ElementOrDefault(list, RandomIndex(list.size(), probs, totalProb));
}

template <class T>
T RandomPickSeed(const std::vector<T>& list, int seed) {
    return ElementOrDefault(list, RandomIndexSeed(list.size(), seed));
}

/// The same for one device and key on every run, and different between devices.
int GenerateStableSeed(std::string_view key);
/// 32 lower-case hexadecimal digits.
std::string GenerateGUID();
/// A point of a spherical shell, seen from above.
base::Vec2 RandomSpherePos(float inRadius, float outRadius);

}  // namespace framework::Utils
