/*
 * Formats amounts, costs, names and ordinals as display text. Amounts from 10,000 up are cut from
 * their scientific notation, whose exponent picks both the place of the point and the unit;
 * smaller ones are printed whole. The have/need text is built from the same amounts.
 */
#include "framework/helpers/number_text.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "base/format.h"
#include "base/math.h"

namespace framework {
namespace {

constexpr std::array<std::string_view, 4> KmbtUnits = {"K", "M", "B", "T"};
constexpr double kSmallestShortForm = 10'000;
constexpr int kDigitsPerUnit = 3;
constexpr int kShownDecimals = 2;
constexpr int kLetterCount = 26;

/// Cuts the number's decimal digits, because arithmetic is not exact: 10,200 / 1,000 * 100 comes out under 1,020.
std::string ShortForm(double data) {
    // Fifteen significant digits: one before the point and fourteen after it.
    const std::string scientific = fmt::format("{:.14e}", std::floor(data));
    const std::size_t exponentMark = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(exponentMark + 1));
    const std::string digits = scientific.front() + scientific.substr(2, exponentMark - 2);

    // For 12,345 the exponent is 4, so 4 % 3 + 1 = 2 digits stand before the point, giving
    // "12.34". The unit index is 4 / 3 - 1 = 0, which is K.
    const int wholeDigits = exponent % kDigitsPerUnit + 1;
    std::string text = digits.substr(0, wholeDigits) + '.' + digits.substr(wholeDigits, kShownDecimals);
    while (text.back() == '0') text.pop_back();
    // Once its zeros are gone, 25.00 is left as "25." and loses the point as well.
    if (text.back() == '.') text.pop_back();
    return text + Utils::GetUnitSuffix(exponent / kDigitsPerUnit - 1);
}

}  // namespace

std::string Utils::GetThousandCommaText(double data) {
    // Negative zero equals 0 and so takes this branch too, without a sign.
    return data == 0 ? "0" : base::Format("{0:0}", data);
}

std::string Utils::GetKmbtText(double data) {
    // The magnitude is formatted alone, so the threshold and the cutting work alike on both sides
    // of zero: -12,345 gives -12.34K.
    if (data < 0) return '-' + GetKmbtText(-data);
    // Infinity and NaN have no exponent for ShortForm to read, so they must not reach it.
    return data < kSmallestShortForm || !std::isfinite(data) ? GetThousandCommaText(data) : ShortForm(data);
}

std::string Utils::GetUnitSuffix(int unitIndex) {
    if (unitIndex < 0) return {};
    const int letterIndex = unitIndex - static_cast<int>(KmbtUnits.size());
    if (letterIndex < 0) return std::string(KmbtUnits[unitIndex]);
    // The letter is repeated, not counted on: index 4 gives "a", 29 gives "z", and 30 has letter
    // index 26, which gives 26 / 26 + 1 = 2 times "a".
    return std::string(letterIndex / kLetterCount + 1, static_cast<char>('a' + letterIndex % kLetterCount));
}

std::string Utils::GetHaveNeedText(double have, double need, bool colorizeEnough) {
    std::string haveText = GetKmbtText(have);
    if (have < need) {
        haveText = fmt::format("<color=#FF3B3B>{0}</color>", haveText);
    } else if (colorizeEnough) {
        haveText = fmt::format("<color=#53FF51>{0}</color>", haveText);
    }
    return haveText + '/' + GetKmbtText(need);
}

bool Utils::IsDefaultNickName(std::string_view nickname, int64_t uid) {
    // A nickname that is just the player's own uid counts as not chosen.
    return nickname.empty() || nickname == std::to_string(uid);
}

std::string Utils::DisplayNickName(std::string_view nickname, int64_t uid) {
    return IsDefaultNickName(nickname, uid) ? fmt::format("GUEST_{0}", uid) : std::string(nickname);
}

std::string CommonExtension::ToOrdinalNumbers(int source) {
    if (source == 0) return "0";
    // 11 to 19 take "th" in every hundred: 111 % 100 / 10 is 1, so it becomes 111th, while 121
    // becomes 121st.
    const bool isTeen = source % 100 / 10 == 1;
    switch (isTeen ? 0 : source % 10) {
        case 1: return fmt::format("{0}st", source);
        case 2: return fmt::format("{0}nd", source);
        case 3: return fmt::format("{0}rd", source);
        default: return fmt::format("{0}th", source);
    }
}

double CommonExtension::Round(double value) {
    return base::RoundToEven(value);
}

}  // namespace framework
