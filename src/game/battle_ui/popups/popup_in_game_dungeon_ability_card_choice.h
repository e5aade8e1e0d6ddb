// The dungeons' card choice: four are dealt, and the player marks two and takes them together.
#pragma once

#include "game/battle_ui/cards/card_offers.h"

namespace engine {
class Text;
}

namespace game {

class PopupInGameDunGeonAbilityCardChoice final : public CardChoicePopup {
public:
    static constexpr int MaxSelectCount = 2;

    void Bind(engine::Binder& binder) override;
    void Show() override;
    void Hide() override;

    void OnClickRerollBtn();
    void OnClickGetBtn();

private:
    void InitData();
    void DoReroll();
    void OnClickSlotToggle(Ref<SlotAbilityCard> slot);
    void RefreshSelectUI();
    void RefreshRerollCountText();

    Slots _slotAbilityCard;
    Ref<Node> _rerollBtn;
    Ref<Node> _getBtn;
    Ref<engine::Text> _txtSelectSlotCount;
    Ref<engine::Text> _txtRerollCount;
    Ref<BtnNoAdPremiumOffer> _btnNoAd;

    /// Fewer than two only when there are no more to be had.
    int _neededCount = 0;
    Slots _selectedSlots;
};

}  // namespace game
