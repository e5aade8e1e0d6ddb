// What the in-house reporter's records say about the device, its store and its language.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/enum.h"

namespace game {

QS_ENUM(EnumStoreMarket, Undefined, Google, Apple, OneStore, Galaxy, Amazon, MyCard);

namespace StoreMarketInfo {
/// The store that the build is published in, in lower case.
std::string StoreName();
}  // namespace StoreMarketInfo

namespace StoreInfo {
/// No store tells.
inline std::string GetStoreCountryCode() {
    return {};
}
}  // namespace StoreInfo

namespace CarrierInfo {
/// A desktop has no mobile network, for which the code is 0.
inline int GetNetworkOperator() {
    return 0;
}
}  // namespace CarrierInfo

namespace LanguageHelper {
std::string_view LanguageTo2LetterISOCode();
}

/// A country of ISO 3166-1.
struct Country {
    static std::span<const Country> List();
    /// Ignores case. Empty for a code that is no country's.
    static std::string_view Convert3To2(std::string_view threeLetterCode);

    std::string_view TwoLetterCode;
    std::string_view ThreeLetterCode;
};

}  // namespace game
