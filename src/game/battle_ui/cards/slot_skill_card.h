// An ability card to read rather than to pick: in the battle's card list, among the combinations, and on the lobby's
// tower screens. Its template is "SlotSkillCard".
#pragma once

#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class eTowerType;
struct TTowerAbility;

class SlotSkillCard final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// Also locks it if the player's tower is below the level that unlocks the card.
    void Init(const TTowerAbility* ability);
    /// Init, and without the combo and chain tags.
    void InitPlain(const TTowerAbility* ability);
    eTowerType TowerType() const;

    /// Locks it while either tower is below the rank that the card needs in this battle.
    void SetLock(eTowerType towerTypeA, eTowerType towerTypeB, const TTowerAbility& ability);
    void SetLockByUnlock(bool isLocked, int unlockLevel);
    void SetLockByTraitUnlock(bool isLocked, int unlockTraitLevel) { SetLockByUnlock(isLocked, unlockTraitLevel); }
    void DeActiveComboBtn();
    void OnClick();

    engine::Event<const TTowerAbility*> onClick;

private:
    void ApplyUnlockLockByTowerLevel(const TTowerAbility& ability);

    const TTowerAbility* _ability = nullptr;
    Ref<engine::Image> _imgIcon;
    Ref<engine::Image> _imgTowerIcon;
    Ref<engine::Text> _txtName;
    Ref<engine::Text> _txtDesc;
    Ref<engine::Text> _txtRank;
    Ref<Node> _goTagCombo;
    Ref<Node> _goTagChain;
    std::vector<Ref<Node>> _specialObjs;
    std::vector<Ref<Node>> _normalObjs;
    Ref<Node> _goLock;
    Ref<engine::Text> _txtLock;
};

/// A kind of tower in the battle, with its rank and stars, which the player can select.
class SlotHasSkill final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// Unselected and unlocked.
    void SetData(eTowerType towerType);
    eTowerType TowerType() const { return _towerType; }
    bool IsSelected() const { return _goSelected->IsActiveSelf(); }
    void SetSelectView(bool isSelected) { _goSelected->SetActive(isSelected); }
    void SetVisibilityLockFrame() { _lockFrame->SetActive(true); }

    void onClickSkillImageBtn();
    void onClickComboBtn();

    /// After the slot has toggled its selection.
    engine::Event<Ref<SlotHasSkill>> onSkillImageClicked;

private:
    eTowerType _towerType{};
    Ref<engine::Image> _slotImg;
    Ref<engine::Text> _txtRank;
    std::vector<Ref<Node>> _goStars;
    Ref<Node> _goSelected;
    Ref<Node> _lockFrame;
};

}  // namespace game
