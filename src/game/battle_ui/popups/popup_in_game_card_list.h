// Two popups for reading up in the middle of a battle: the cards taken so far, and the cards that two towers unlock
// together.
#pragma once

#include <optional>
#include <vector>

#include "game/battle/in_game_data.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class RecyclingView;
class Text;
}  // namespace engine

namespace game {

class SlotHasSkill;
class SlotSkillCard;

/// Holds the battle while it is open. Over a card choice it leaves that choice's hold in place.
class PopupInGameCardList final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;
    void HideAnim() override;

private:
    void InitHasSkills();
    void OnSkillSlotClicked(Ref<SlotHasSkill> slot);
    /// NONE shows those of every tower.
    void FilterSkillCards(eTowerType towerType);

    std::vector<Ref<SlotHasSkill>> _hasSkills;
    Ref<engine::RecyclingView> _cardGrid;

    CardList _shownCards;
    /// None while it is closed.
    std::optional<float> _prevAbilityChoiceTimeScale;
};

class PopupInGameSkillCombination final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;

    void Init(eTowerType towerType);

private:
    /// In the order of the tower list.
    std::vector<eTowerType> FindPartners() const;
    void OnSlotClicked(Ref<SlotHasSkill> slot);
    void InitComboCards(eTowerType towerTypeB);

    Ref<Node> _content;
    Ref<Node> _emptyContent;
    Ref<engine::Image> _imgTowerA;
    Ref<engine::Text> _txtRankA;
    Ref<engine::Image> _imgTowerB;
    Ref<engine::Text> _txtRankB;
    std::vector<Ref<SlotHasSkill>> _slotHasSkills;
    std::vector<Ref<SlotSkillCard>> _skillCardSlots;
    eTowerType _towerTypeA = eTowerType::NONE;
};

}  // namespace game
