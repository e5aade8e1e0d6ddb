// Turns entering the lobby, a store purchase and a lost battle into offer triggers, and presents the active offers.
#pragma once

#include "engine/async/task.h"
#include "game/economy/offers/player_offer.h"
#include "game/save/registered_manager.h"

namespace game {

class OfferManager final : public RegisteredManager<OfferManager> {
public:
    void OnEnterLobby();
    /// Called before every battle, to hear of its end.
    void HookInGame();
    void OnEndGame(bool isWin);
    void Trigger(eTriggerType trigger);
    SharedList<ItemOffer> GetActiveOffers() const;
    /// One popup after another, each once the screen is free. A call during a run does nothing.
    engine::Task<> ShowActiveOffersAsync();

private:
    void OnInitialize() override;
    void OnDispose() override;
    void OnPurchaseSucceeded();

    bool _isInGameHooked = false;
    bool _isShowingOffers = false;
};

}  // namespace game
