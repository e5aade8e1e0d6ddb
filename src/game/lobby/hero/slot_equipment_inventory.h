// One piece of equipment in a grid: its picture, grade, option stars, and whether it beats the worn one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemDataEquipment;

class SlotEquipmentInventory final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(std::shared_ptr<ItemDataEquipment> itemData);
    void SetData(std::shared_ptr<ItemDataEquipment> itemData, int64_t groupAmount, bool isAnyEquipped, bool isSelected);
    /// A piece that is not the player's, or not yet: no amount, no marks.
    void SetDataReadonly(std::shared_ptr<ItemDataEquipment> itemData);
    /// The selection mark alone.
    void SetSelected(bool isSelect);

    const std::shared_ptr<ItemDataEquipment>& Data() const { return _itemData; }

    /// The piece and the world centre of the cell.
    engine::Event<std::shared_ptr<ItemDataEquipment>, Vec2> onClick;

private:
    void UpdateView();
    bool IsBetterThanEquipped() const;
    void OnClick();

    Ref<engine::Image> imgFrame;
    Ref<engine::Image> imgIcon;
    Ref<engine::Text> txtGrade;
    Ref<engine::Text> txtAmount;
    Ref<Node> goEquipped;
    Ref<Node> goDimmed;
    Ref<Node> reddot;
    Ref<Node> goSelected;
    std::vector<Ref<Node>> _goStarRoot;
    std::vector<Ref<Node>> _goStarOn;

    std::shared_ptr<ItemDataEquipment> _itemData;
    int64_t _overrideAmount = 0;
    bool _isAnyEquipped = false;
    bool _isSelected = false;
    bool _isReadonly = false;
};

}  // namespace game
