// One chip in a grid: its picture, how many there are, and whether one is worn and where.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemDataChip;
class PlayerChip;

class SlotChipInventory final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// The instance's own amount.
    void SetData(std::shared_ptr<ItemDataChip> itemData);
    /// Shows `forceDisplayAmount` in place of the instance's amount when it is above 0.
    void SetData(std::shared_ptr<ItemDataChip> itemData, int64_t forceDisplayAmount);
    void SetData(std::shared_ptr<ItemDataChip> itemData, int64_t groupAmount, bool isAnyEquipped, bool isSelected);
    /// A chip that is not the player's, or not yet: no amount, no marks.
    void SetDataReadonly(std::shared_ptr<ItemDataChip> itemData);

    const std::shared_ptr<ItemDataChip>& Data() const { return _itemData; }

    /// The chip and the world centre of the cell.
    engine::Event<std::shared_ptr<ItemDataChip>, Vec2> onClick;

private:
    void UpdateView();
    void ShowEquippedSlot(const PlayerChip& chips);
    void OnClick();

    Ref<engine::Image> imgFrame;
    Ref<engine::Image> imgIcon;
    Ref<engine::Image> imgEqType;
    Ref<engine::Image> imgFrameEqType;
    Ref<engine::Text> txtAmount;
    Ref<engine::Text> txtEquippedSlot;
    Ref<Node> goEquipped;
    Ref<Node> goDimmed;
    Ref<Node> redDotEquippable;
    Ref<Node> goNewTag;
    Ref<Node> goSelected;
    Ref<Node> goEquippedSlot;

    std::shared_ptr<ItemDataChip> _itemData;
    int64_t _forceDisplayAmount = 0;
    bool _isAnyEquipped = false;
    bool _isSelected = false;
    bool _isReadonly = false;
};

}  // namespace game
