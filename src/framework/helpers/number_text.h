// Numbers as the player reads them: on currency bars, on costs and over the heads of enemies.
#pragma once

#include <string>
#include <string_view>

namespace framework {

namespace Utils {

/// The nearest whole number, halves away from zero. Despite the name there is no separator.
std::string GetThousandCommaText(double data);
/// Plain below 10,000, then cut (never rounded up) to two decimals of a unit: 12.34K, 987.65M, 25a.
std::string GetKmbtText(double data);
/// K, M, B, T, then a to z, then aa, bb and so on.
std::string GetUnitSuffix(int unitIndex);
/// "have/need", with `have` in red when it falls short.
std::string GetHaveNeedText(double have, double need, bool colorizeEnough = true);

/// True for a player who never chose a name.
bool IsDefaultNickName(std::string_view nickname, int64_t uid);
std::string DisplayNickName(std::string_view nickname, int64_t uid);

}  // namespace Utils

namespace CommonExtension {

std::string ToOrdinalNumbers(int source);
/// Halves go to the even neighbour.
double Round(double value);

}  // namespace CommonExtension

}  // namespace framework
