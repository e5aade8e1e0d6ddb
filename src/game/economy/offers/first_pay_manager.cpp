/*
 * Advertises the gift, grants it and keeps its popup in step with purchases. The shop part of the
 * save knows whether the gift is due or has been given, and the checks read it afresh on each
 * call. A successful purchase comes in through the `IAPManager` event, which is listened to from
 * `OnInitialize` until `OnDispose`.
 */
#include "game/economy/offers/first_pay_manager.h"

#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/offers/presentation.h"
#include "game/economy/shop/iap_manager.h"
#include "game/economy/shop/player_shop.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/lobby_enums.h"
#include "game/lobby/shop/popup_first_pay_gift.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

Ref<PopupFirstPayGift> OpenGiftPopup() {
    const auto popup = PopupManager::Show(ePopupType::FIRST_PAY_GIFT).As<PopupFirstPayGift>();
    if (popup) popup->SetData(FirstPayManager::GIFT_SHOP_ID);
    return popup;
}

}  // namespace

void FirstPayManager::OnInitialize() {
    IAPManager::Inst()->OnPurchaseSucceeded.AddListener(this, &FirstPayManager::OnPurchaseSucceeded);
}

void FirstPayManager::OnDispose() {
    if (IAPManager::IsCreated()) IAPManager::Inst()->OnPurchaseSucceeded.RemoveListeners(this);
}

bool FirstPayManager::CanShowGift() {
    const PlayerData& data = PDManager::Data();
    return !data.Shop->FirstPayRewarded && data.Content->IsUnlocked(eContent::FirstPurchase);
}

bool FirstPayManager::CanClaim() {
    return PDManager::Data().Shop->HasUnclaimedFirstPayGift();
}

void FirstPayManager::ClaimReward() {
    if (!CanClaim()) return;
    const RewardBundle granted = ItemSystem::AddAll(ShopManager::GetReward(GIFT_SHOP_ID), "first_pay", GIFT_SHOP_ID);
    // Marked before the badge request, so that the check finds the gift given. The popup comes
    // last and shows what `AddAll` returned.
    PDManager::Data().Shop->SetFirstPayRewarded();
    RequestBadgeCheck(eRedDotFlag::FIRST_PAY);
    ItemSystem::ShowReward(granted);
}

bool FirstPayManager::TryShowGiftPopup() {
    if (!CanShowGift()) return false;
    OpenGiftPopup();
    return true;
}

engine::Task<> FirstPayManager::ShowGiftPopupAsync() {
    if (!CanClaim() && (ShowedGift || !CanShowGift())) co_return;

    co_await WaitForFreeScreen();
    const auto popup = OpenGiftPopup();
    if (!popup) co_return;
    co_await popup->WaitForClose();
    // Set only after the popup has closed, so a popup that didn't open leaves the offer for the
    // next call.
    ShowedGift = true;
}

void FirstPayManager::OnPurchaseSucceeded() {
    RequestBadgeCheck(eRedDotFlag::FIRST_PAY);
    // With the gift popup already open, its claim button is refreshed instead of a second popup
    // being opened.
    if (!PopupManager::IsOpened(ePopupType::FIRST_PAY_GIFT)) {
        TryShowGiftPopup();
    } else if (const auto popup = PopupManager::GetPopup<PopupFirstPayGift>()) {
        popup->RefreshClaimButton();
    }
}

}  // namespace game
