// A chip of the inventory: what it gives, which towers it helps, and the six places of its equipment slot, into one of
// which it is equipped. The popup stays open while the player taps other chips behind it.
#pragma once

#include <memory>
#include <vector>

#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemDataChip;
class ChipSlotData;
class LobbyHeroChipInventoryView;
class SlotChipInfo;
class SlotChipInventory;

class PopupChipInfo final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;
    void Hide() override;
    void OnDisable() override;

    /// `inventorySlotWorldPos` is where the equip flight starts; the view's selection is cleared on close.
    void SetData(std::shared_ptr<ItemDataChip> data, Vec2 inventorySlotWorldPos,
                 Ref<LobbyHeroChipInventoryView> inventoryView);
    void OnRefined(std::shared_ptr<ItemDataChip> result);

    const std::shared_ptr<ItemDataChip>& Data() const { return _data; }
    bool IsSelectMode() const { return _isSelectMode; }

private:
    void UpdateView();
    void UpdateSkillIcons();
    void OnClickEquip();
    void OnClickSlot(int idx);
    void OnClickCancelSelectMode();
    void OnClickRefine();
    void PlayEquipFlight(int idx) const;
    void ClearInventorySelection();

    Ref<SlotChipInventory> _slotChipInfo;
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtStat;
    std::vector<Ref<SlotChipInfo>> slots;
    Ref<Node> goSelectMode;
    Ref<Node> goEquipButton;
    Ref<Node> goRefineButton;
    std::vector<Ref<Node>> _goGrade;
    std::vector<Ref<Node>> _goSkillIcons;
    std::vector<Ref<engine::Image>> _imgSkillIcons;
    Ref<Node> goBoosts;

    std::shared_ptr<ItemDataChip> _data;
    bool _isSelectMode = false;
    Vec2 _inventorySlotWorldPos{};
    Ref<LobbyHeroChipInventoryView> _inventoryView;
    bool isNew = true;
    bool _isShowing = false;
};

}  // namespace game
