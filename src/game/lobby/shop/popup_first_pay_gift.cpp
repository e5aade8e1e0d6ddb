/*
 * Presents the first reward of a gift row and lets a tap either claim it or move on to another
 * offer. SetData draws the reward and then calls RefreshClaimButton, which sets the marker and the
 * text from FirstPayManager. The popup keeps no claim state of its own.
 */
#include "game/lobby/shop/popup_first_pay_gift.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utils/kiv.h"
#include "game/economy/offers/first_pay_manager.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/shop/shop_manager.h"
#include "game/shell/items/slot_reward_item.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"

namespace game {

QS_COMPONENT(PopupFirstPayGift);

void PopupFirstPayGift::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("cannotClaim", _cannotClaim);
    binder.Link("txtDesc", _txtDesc);
    binder.Link("slotRewardItem", _slotRewardItem);
    binder.Link("imgMainImage", _imgMainImage);
    binder.Handler("OnClickClaim", &PopupFirstPayGift::OnClickClaim);
}

Ref<PopupFirstPayGift> PopupFirstPayGift::SetData(std::string_view giftShopId) {
    // A row without rewards is logged and leaves the item and picture as they were, but the claim
    // state is still refreshed.
    if (const std::vector<ItemAmount> rewards = ShopManager::GetReward(giftShopId); rewards.empty()) {
        framework::kiv::LogError(base::Format("The gift {0} has no reward.", giftShopId));
    } else {
        _slotRewardItem->SetData(RewardData(rewards.front().type, rewards.front().amount));
        _imgMainImage->SetSprite(ResourceManager::ItemIcon(rewards.front().type));
    }
    RefreshClaimButton();
    SoundManager::PlaySFX("SFX_Popup_Deal");
    return this;
}

void PopupFirstPayGift::RefreshClaimButton() {
    const bool canClaim = FirstPayManager::CanClaim();
    _cannotClaim->SetActive(!canClaim);
    _txtDesc->SetKey(canClaim ? "UI_FIRST_PAY_DESC_READY" : "UI_FIRST_PAY_DESC");
}

void PopupFirstPayGift::OnClickClaim() {
    // Asked again at the tap, because the answer may have changed since the button was drawn.
    if (FirstPayManager::CanClaim()) {
        FirstPayManager::ClaimReward();
        Hide();
    } else {
        // This popup is hidden first, then the package manager is asked to show its own.
        Hide();
        NewbiePackageManager::Inst()->TryShowPopup();
    }
}

}  // namespace game
