// Turns spare equipment into enchant stones: the pieces that are not worn, filtered by rarity and tier, picked one by
// one or all at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/event.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
class Text;
}  // namespace engine

namespace game {

class CellItemViewBase;
class ItemDataEquipment;
class SlotEquipmentInventory;
class UIConditionalButton;

class SlotEquipmentDisassemble final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(std::shared_ptr<ItemDataEquipment> itemData, bool isSelect);
    void OnClick();

    engine::Event<std::shared_ptr<ItemDataEquipment>> onClick;

private:
    Ref<SlotEquipmentInventory> slotEquipment;
    Ref<Node> goSelect;
    std::shared_ptr<ItemDataEquipment> _itemData;
    bool _isSelect = false;
};

class PopupEquipmentDisassemble final : public PopupBase {
public:
    /// A filter button and the rarity or tier that it stands for.
    class FilterButton final : public engine::Component {
    public:
        void Bind(engine::Binder& binder) override;
        Ref<UIConditionalButton> button;
        int value = 0;
    };

    static constexpr int kAllRarities = 0;
    static constexpr int kAllTiers = -1;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;

    /// What one item gives: its spare units' stones and the refund of its rerolls.
    static int64_t YieldOf(const ItemDataEquipment& item);

    const std::vector<std::shared_ptr<ItemDataEquipment>>& ListData() const { return _listData; }
    const std::vector<std::shared_ptr<ItemDataEquipment>>& Selected() const { return _listSelectedData; }

private:
    void InitData();
    void UpdateView();
    void UpdateLabels();
    void OnClickRarity(int rarity);
    void OnClickTier(int tier);
    void OnClickItem(std::shared_ptr<ItemDataEquipment> data);
    void OnClickSelectAll();
    void OnClickDisassemble();

    Ref<engine::GridView> grid;
    Ref<CellItemViewBase> rewardCell;
    Ref<Node> goNoReward;
    Ref<UIConditionalButton> btnSelectAll;
    Ref<UIConditionalButton> btnDisassemble;
    std::vector<Ref<FilterButton>> rarityFilters;
    std::vector<Ref<FilterButton>> tierFilters;
    Ref<engine::Text> txtRarity;
    Ref<engine::Text> txtTier;

    std::vector<std::shared_ptr<ItemDataEquipment>> _listData;
    std::vector<std::shared_ptr<ItemDataEquipment>> _listSelectedData;
    int selectedRarity = kAllRarities;
    int selectedTier = kAllTiers;
};

}  // namespace game
