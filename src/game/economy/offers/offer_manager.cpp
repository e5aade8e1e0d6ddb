/*
 * Feeds three events into the player's offers and shows the running ones as popups. Entering the
 * lobby, a successful purchase and a lost battle each go through Trigger, which marks matching
 * offers and then activates the marked ones. The purchase listener lasts from initialization to
 * disposal; the battle listener is added by the first HookInGame and stays until disposal.
 */
#include "game/economy/offers/offer_manager.h"

#include "game/battle/in_game_manager.h"
#include "game/economy/offers/player_offer.h"
#include "game/economy/offers/presentation.h"
#include "game/economy/shop/iap_manager.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/save/pd_manager.h"
#include "game/save/scoped_flag.h"
#include "game/screens/offers/popup_offer.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

void OfferManager::OnInitialize() {
    IAPManager::Inst()->OnPurchaseSucceeded.AddListener(this, &OfferManager::OnPurchaseSucceeded);
}

void OfferManager::OnDispose() {
    if (IAPManager::IsCreated()) IAPManager::Inst()->OnPurchaseSucceeded.RemoveListeners(this);
    if (std::exchange(_isInGameHooked, false)) InGameManager::Inst()->OnEndGame.RemoveListeners(this);
}

void OfferManager::HookInGame() {
    // HookInGame runs before every battle; without the flag a second battle would report its end
    // twice.
    if (!std::exchange(_isInGameHooked, true))
        InGameManager::Inst()->OnEndGame.AddListener(this, &OfferManager::OnEndGame);
}

void OfferManager::OnEnterLobby() {
    Trigger(eTriggerType::Lobby);
}

void OfferManager::OnPurchaseSucceeded() {
    Trigger(eTriggerType::Purchase);
}

void OfferManager::OnEndGame(bool isWin) {
    if (!isWin) Trigger(eTriggerType::FailGame);
}

void OfferManager::Trigger(eTriggerType trigger) {
    PlayerOffer& offers = *PDManager::Data().Offer;
    offers.TriggerOffers(trigger);
    offers.ActivateTriggeredOffers();
}

SharedList<ItemOffer> OfferManager::GetActiveOffers() const {
    return PDManager::Data().Offer->GetActiveOffers();
}

engine::Task<> OfferManager::ShowActiveOffersAsync() {
    if (_isShowingOffers) co_return;
    const ScopedFlag showing(_isShowingOffers);

    // The list is fetched once, before the first popup. An offer that ends while an earlier popup
    // is open gets null from GetMetProduct and is skipped.
    for (const auto& offer : GetActiveOffers()) {
        const auto product = offer->GetMetProduct();
        if (!product || product->Spec()->popupName.empty()) continue;

        co_await WaitForFreeScreen();
        const auto popup = PopupManager::ShowByName(product->Spec()->popupName).As<PopupOffer>();
        if (!popup) continue;
        popup->SetData(offer);
        co_await popup->WaitForClose();
    }
}

}  // namespace game
