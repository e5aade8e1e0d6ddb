// Raises the levels of the six equipment slots: one level of the chosen slot, or all that the player can pay for.
#pragma once

#include <vector>

#include "engine/async/event.h"
#include "game/lobby/tap_guard.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Declared without its enumerators. A scoped enum with no stated base has int underneath, so it
// can be held by value here, and the full definition must keep that base.
enum class eEquipmentType;
class UIConditionalButton;

class SlotEquipmentLevel final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(eEquipmentType eqType, bool isSelected = false);
    void OnClick();

    eEquipmentType Type() const { return _eqType; }

    // Carries the slot's type, so one listener can serve all the slots and still tell which was
    // clicked.
    engine::Event<eEquipmentType> onClick;

private:
    Ref<engine::Image> imgIcon;
    Ref<engine::Text> txtLevel;
    Ref<Node> goSelected;
    // The braces start it at value 0, so Type() has a defined result even before any data is set.
    eEquipmentType _eqType{};
};

class PopupEquipmentLevel final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;

    eEquipmentType Selected() const { return _selectedEqType; }

private:
    void UpdateView();
    void OnClickSlot(eEquipmentType eqType);
    void OnclickUpgrade();
    void OnClickUpgradeAll();

    Ref<SlotEquipmentLevel> selectedSlot;
    std::vector<Ref<SlotEquipmentLevel>> slots;
    Ref<engine::Text> txtLevelBefore;
    Ref<engine::Text> txtLevelAfter;
    Ref<engine::Text> txtAtkBefore;
    Ref<engine::Text> txtAtkAfter;
    Ref<Node> goArrow;
    Ref<engine::Image> imgCost1;
    Ref<engine::Image> imgCost2;
    Ref<engine::Text> txtCost1;
    Ref<engine::Text> txtCost2;
    Ref<UIConditionalButton> btnUpgrade;
    Ref<UIConditionalButton> btnUpgradeAll;

    // Also starts at 0, whether or not an enumerator has that value, and Selected() returns it as
    // it stands.
    eEquipmentType _selectedEqType{};
    TapGuard _upgradeGuard;
};

}  // namespace game
