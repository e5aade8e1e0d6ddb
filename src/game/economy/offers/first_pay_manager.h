// The gift for the first store purchase: advertised until the player has paid, then claimable once.
#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "game/save/registered_manager.h"

namespace game {

class FirstPayManager final : public RegisteredManager<FirstPayManager> {
public:
    /// The shop row whose contents are the gift.
    static constexpr std::string_view GIFT_SHOP_ID = "first_pay_gift";

    static bool CanShowGift();
    static bool CanClaim();
    static void ClaimReward();
    static bool TryShowGiftPopup();
    /// A claimable gift is offered every time, an advertised one once per launch.
    engine::Task<> ShowGiftPopupAsync();

    bool ShowedGift = false;

private:
    void OnInitialize() override;
    void OnDispose() override;
    void OnPurchaseSucceeded();
};

}  // namespace game
