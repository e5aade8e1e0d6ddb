// What the four card choices share: the draw, the rerolls that the whole battle has, and sending cards to their slots.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/in_game_data.h"
#include "game/shell/popups/popup_base.h"

namespace game {

class SlotAbilityCard;

/// A popup that deals cards.
class CardChoicePopup : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;

protected:
    using Slots = std::vector<Ref<SlotAbilityCard>>;

    /// Up to `count` cards of those that the battle may offer now.
    static CardList Draw(int count, bool includeRankZero = true);
    static void HoldBattle(bool isHeld);
    /// "(1/2)", with the count in red while it falls short.
    static std::string SelectionCounter(int selected, int needed);

    /// Runs `onRewarded` if the ad is watched to its end and the popup is still open, and else `onRefused`.
    void WatchAd(std::string_view placement, std::string_view reward, Action onRewarded, Action onRefused = {});
    /// Spends one of the battle's rerolls behind an ad, the extra ones first.
    void Reroll(std::string_view placement, Action redraw);
    void ShowCardList();

    /// Deals the slots that hold a card, one after another, with the input blocked.
    engine::Routine PlayOpeningDirection(Slots slots, float interval);
    /// Gives each card its tower's slot, and each new tower an empty one of its own. The popup hides once the last of
    /// them has played "Select".
    void CloseAfterFlights(const Slots& cards);

    /// Lies over everything that can be tapped.
    Ref<Node> _blockPanel;

private:
    void OnStarAnimComplete();

    int _cardsStillLeaving = 0;
};

/// Offers the privilege that makes rerolls free of ads.
class BtnNoAdPremiumOffer final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// `isForce` hides it whatever the player has.
    void Refresh(bool isForce);
    void OnClick();
};

}  // namespace game
