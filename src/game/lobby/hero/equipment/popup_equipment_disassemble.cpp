/*
 * Lists the player's equipment in a grid, lets pieces be picked, shows the enchant stones the
 * picks would give and breaks them up on confirmation. InitData rebuilds the filtered list and
 * drops picks that left it; UpdateView then works out the total, the button states and the shown
 * cells, so a filter change runs them in that order. A tap goes from the inner slot through the
 * cell's own event to OnClickItem, which toggles the pick. The list and the selection share their
 * item objects with the save's inventory, and membership is tested by pointer.
 */
#include "game/lobby/hero/equipment/popup_equipment_disassemble.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/lobby/hero/slot_equipment_inventory.h"
#include "game/save/amount.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_equipment.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/ui_conditional_button.h"

namespace game {
namespace {

PlayerEquipment& Equipment() {
    return *PDManager::Data().Equipment;
}

/// A single worn piece has nothing spare to give.
bool IsPickable(const ItemDataEquipment& item) {
    return !(item.IsEquipped && item.HasOptions());
}

// Stones for the units the item displays, without the reroll refund: 3 units at a
// disassemble_count of 10 give 30. An item with no spec row gives 0.
int64_t BaseYield(const ItemDataEquipment& item) {
    const TEquipment* spec = item.SpecEquipment();
    return spec ? SaturatingMultiply(item.AmountToDisplay(), spec->disassemble_count) : 0;
}

}  // namespace

QS_COMPONENT(SlotEquipmentDisassemble);
QS_COMPONENT_AS(PopupEquipmentDisassemble::FilterButton, "EquipmentFilterButton");
QS_COMPONENT(PopupEquipmentDisassemble);

void SlotEquipmentDisassemble::Bind(engine::Binder& binder) {
    binder.Link("slotEquipment", slotEquipment);
    binder.Link("goSelect", goSelect);
}

// A cell can be given data many times, so the inner slot's listeners are cleared before this one
// is added; otherwise one tap would be dispatched several times.
void SlotEquipmentDisassemble::SetData(std::shared_ptr<ItemDataEquipment> itemData, bool isSelect) {
    _itemData = std::move(itemData);
    _isSelect = isSelect;
    slotEquipment->SetData(_itemData);
    slotEquipment->onClick.RemoveAllListeners();
    slotEquipment->onClick.AddListener(this, &SlotEquipmentDisassemble::OnClick);
    goSelect->SetActive(isSelect);
}

void SlotEquipmentDisassemble::OnClick() {
    if (_itemData) onClick.Dispatch(_itemData);
}

void PopupEquipmentDisassemble::FilterButton::Bind(engine::Binder& binder) {
    binder.Link("button", button);
    binder.Field("value", value);
}

void PopupEquipmentDisassemble::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("grid", grid);
    binder.Link("rewardCell", rewardCell);
    binder.OptionalLink("goNoReward", goNoReward);
    binder.Link("btnSelectAll", btnSelectAll);
    binder.Link("btnDisassemble", btnDisassemble);
    binder.Link("rarityFilters", rarityFilters);
    binder.Link("tierFilters", tierFilters);
    binder.Link("txtRarity", txtRarity);
    binder.Link("txtTier", txtTier);
    binder.Handler("OnClickRarity", &PopupEquipmentDisassemble::OnClickRarity);
    binder.Handler("OnClickTier", &PopupEquipmentDisassemble::OnClickTier);
    binder.Handler("OnClickSelectAll", &PopupEquipmentDisassemble::OnClickSelectAll);
    binder.Handler("OnClickDisassemble", &PopupEquipmentDisassemble::OnClickDisassemble);
}

void PopupEquipmentDisassemble::Awake() {
    // Cells are made on demand from _listData, so the item count given to the grid has to follow
    // each rebuild of that list. An index outside it gets no cell.
    grid->SetProvider([this](int index) -> Ref<Node> {
        if (index < 0 || index >= std::ssize(_listData)) return nullptr;
        const auto cell = grid->NewItem<SlotEquipmentDisassemble>("SlotEquipmentDisassemble");
        const auto& item = _listData[index];
        cell->SetData(item, std::ranges::find(_listSelectedData, item) != _listSelectedData.end());
        // With two listeners left on a cell, one tap would toggle its item twice and leave the
        // selection as it was.
        cell->onClick.RemoveAllListeners();
        cell->onClick.AddListener(this, &PopupEquipmentDisassemble::OnClickItem);
        return cell->GetNode();
    });
    for (const Ref<FilterButton>& filter : rarityFilters) {
        filter->button->ClickEvent.AddListener(this, [this, filter] { OnClickRarity(filter->value); });
    }
    for (const Ref<FilterButton>& filter : tierFilters) {
        filter->button->ClickEvent.AddListener(this, [this, filter] { OnClickTier(filter->value); });
    }
}

// Each opening starts with both filters off and nothing picked. UpdateView comes last because it
// reads what the steps before it set.
void PopupEquipmentDisassemble::Show() {
    PopupBase::Show();
    selectedTier = kAllTiers;
    selectedRarity = kAllRarities;
    UpdateLabels();
    _listSelectedData.clear();
    InitData();
    UpdateView();
}

void PopupEquipmentDisassemble::UpdateLabels() {
    if (selectedRarity == kAllRarities) {
        TextLocalize(txtRarity, "UI_ALL");
    } else {
        // The key is built from the enum's name, so each rarity that a filter button offers needs
        // a text entry called UI_ plus that name.
        TextLocalize(txtRarity, base::Format("UI_{0}", base::EnumName(static_cast<eRarity>(selectedRarity))));
    }
    if (selectedTier == kAllTiers) {
        TextLocalize(txtTier, "UI_ALL");
    } else {
        TextLocalize(txtTier, "UITierFilter", selectedTier);
    }
}

void PopupEquipmentDisassemble::OnClickRarity(int rarity) {
    selectedRarity = rarity;
    UpdateLabels();
    InitData();
    UpdateView();
}

void PopupEquipmentDisassemble::OnClickTier(int tier) {
    selectedTier = tier;
    UpdateLabels();
    InitData();
    UpdateView();
}

void PopupEquipmentDisassemble::InitData() {
    _listData.clear();
    for (const auto& item : Equipment().Items) {
        if (item->AmountToDisplay() < 1) continue;
        // The two filters combine: an item must pass both. The "all" value is tested first and
        // switches its own filter off.
        if (selectedRarity != kAllRarities && item->Rarity() != selectedRarity) continue;
        if (selectedTier != kAllTiers && item->OptionGrade() != selectedTier) continue;
        _listData.push_back(item);
    }
    // Highest rarity first, then lowest id; items equal in both keep their inventory order. Rarity
    // 3 with id 20, rarity 5 with id 12 and rarity 5 with id 11 come out as 11, 12, 20.
    std::ranges::stable_sort(_listData, [](const auto& a, const auto& b) {
        if (a->Rarity() != b->Rarity()) return a->Rarity() > b->Rarity();
        return static_cast<int>(a->Id) < static_cast<int>(b->Id);
    });
    // Picks hidden by the new filter are dropped, so the total and the disassembly never cover a
    // piece the player can't see in the list. Going back to the wider filter does not bring them
    // back.
    std::erase_if(_listSelectedData,
                  [this](const auto& item) { return std::ranges::find(_listData, item) == _listData.end(); });
    grid->SetItemCount(static_cast<int>(_listData.size()), true);
}

int64_t PopupEquipmentDisassemble::YieldOf(const ItemDataEquipment& item) {
    return SaturatingAdd(BaseYield(item), PlayerEquipment::GetRefineRefund(item));
}

// Derives everything from the current selection and filters, so it has to run after each change to
// either. The total uses saturating sums, as YieldOf does.
void PopupEquipmentDisassemble::UpdateView() {
    int64_t total = 0;
    for (const auto& item : _listSelectedData) total = SaturatingAdd(total, YieldOf(*item));
    if (_listSelectedData.empty()) {
        rewardCell->SetData(nullptr);
    } else {
        rewardCell->SetData(eItem::EQ_ENCHANT_STONE, total);
    }
    if (goNoReward) goNoReward->SetActive(_listSelectedData.empty());
    btnSelectAll->SetState(true);
    btnDisassemble->SetState(!_listSelectedData.empty());
    for (const Ref<FilterButton>& filter : rarityFilters) filter->button->SetState(filter->value == selectedRarity);
    for (const Ref<FilterButton>& filter : tierFilters) filter->button->SetState(filter->value == selectedTier);
    grid->RefreshShownItems();
}

void PopupEquipmentDisassemble::OnClickItem(std::shared_ptr<ItemDataEquipment> data) {
    if (!data || !IsPickable(*data)) return;
    if (const auto found = std::ranges::find(_listSelectedData, data); found != _listSelectedData.end()) {
        _listSelectedData.erase(found);
    } else {
        _listSelectedData.push_back(data);
    }
    UpdateView();
}

void PopupEquipmentDisassemble::OnClickSelectAll() {
    std::vector<std::shared_ptr<ItemDataEquipment>> candidates;
    for (const auto& item : _listData) {
        if (IsPickable(*item)) candidates.push_back(item);
    }
    // all_of is true for an empty range, hence the separate check for candidates below. With 5
    // pickable items and 2 picked, the first tap picks all 5 and the next one clears them.
    const bool allPicked = std::ranges::all_of(candidates, [this](const auto& item) {
        return std::ranges::find(_listSelectedData, item) != _listSelectedData.end();
    });
    if (!candidates.empty() && allPicked) {
        _listSelectedData.clear();
    } else {
        _listSelectedData = std::move(candidates);
    }
    UpdateView();
}

void PopupEquipmentDisassemble::OnClickDisassemble() {
    // A second tap while the popup is closing must not start another run.
    if (IsHiding()) return;
    RewardBundle bundle(true);
    // A copy: the grants below may rebuild lists that listen to the inventory.
    const auto picked = std::exchange(_listSelectedData, {});
    for (const auto& item : picked) {
        // Taken before DisassembleItem, because the yield depends on the item's amount, which that
        // call may change.
        const int64_t base = BaseYield(*item);
        int64_t refund = 0;
        // Stones are added only for pieces whose disassembly succeeded; a refused one adds nothing
        // and the loop goes on.
        if (Equipment().DisassembleItem(item->Uid, refund))
            bundle.Add(eItem::EQ_ENCHANT_STONE, SaturatingAdd(base, refund));
    }
    if (!bundle.Empty()) ItemSystem::ShowReward(bundle);
    PDManager::SaveImmediately().Forget();
    Hide();
}

}  // namespace game
