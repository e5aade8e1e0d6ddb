// Reports the install and the game's few conversions (logins, purchases, ad views) to install attribution. An event
// that cannot be sent is dropped in silence: reporting must never break the game.
#pragma once

#include <string_view>

#include "base/json.h"
#include "framework/maker/velmora_singleton.h"

namespace game {

class MmpManager final : public framework::velmora::Singleton<MmpManager> {
public:
    void Initialize();

    /// Once for an installation.
    void MmpInstall() { MmpEvent("af_install", true); }
    void MmpLogin() { MmpEvent("af_login", false); }
    /// The values are texts.
    void MmpPurchase(base::Json::Object values) { MmpEventWithValues("af_purchase", std::move(values)); }
    void MmpAdView(std::string_view adUnitId, std::string_view adFormat, std::string_view networkName,
                   std::string_view placement, double revenue, std::string_view currency = "USD");

    void MmpEventWithValues(std::string_view eventName, base::Json values);
    void MmpEvent(std::string_view eventName, bool sendOnlyOnce);
};

}  // namespace game
