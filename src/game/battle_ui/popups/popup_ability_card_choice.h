// The choice of one card, at the start of a stage and at every level. The pick is in force before any animation plays.
#pragma once

#include "framework/pattern/static.h"
#include "game/battle_ui/cards/card_offers.h"

namespace engine {
class Text;
}

namespace game {

class PopupAbilityCardChoice final : public CardChoicePopup {
public:
    static constexpr int MaxStageStartChoiceCount = 4;
    /// The number of cards at the next opening, which uses it up. 0 for a level-up's three.
    static inline framework::Static<int> StageStartChoiceCount;

    void Bind(engine::Binder& binder) override;
    void Show() override;
    void Hide() override;

    void OnClickRerollBtn();

private:
    void InitData();
    void DoReroll();
    void RefreshRerollCountText();
    static void BeginFirstChoiceTutorial();
    void OnClickAbilityCard(Ref<SlotAbilityCard> slot);
    void RecordIngameChoice(const TTowerAbility& chosen) const;
    std::string BuildChoiceListString() const;

    Slots _slotAbilityCard;
    Ref<engine::Text> _txtTitle;
    Ref<Node> _rerollBtn;
    Ref<engine::Text> _txtRerollCount;
    Ref<Node> _cardListBtn;
    Ref<BtnNoAdPremiumOffer> _btnNoAd;

    CardList _currentChoiceList;
    int _drawCount = 0;
};

}  // namespace game
