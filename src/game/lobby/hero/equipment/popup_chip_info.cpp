/*
 * Shows one chip and lets the player equip or refine it. SetData supplies the chip and where it
 * sits in the inventory, and UpdateView redraws everything from that and the select mode flag.
 * Equipping first looks for a place by itself; failing that, it either refuses with a toast or
 * enters select mode, where a tap on a slot finishes the job. Both ways of equipping end with a
 * save and a close. Closing by Hide or by being disabled drops the inventory's selection.
 */
#include "game/lobby/hero/equipment/popup_chip_info.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/helpers/item_extension.h"
#include "game/lobby/hero/equipment/chip_texts.h"
#include "game/lobby/hero/equipment/popup_refine.h"
#include "game/lobby/hero/equipment/slot_chip_info.h"
#include "game/lobby/hero/lobby_hero_chip_inventory_view.h"
#include "game/lobby/hero/slot_chip_inventory.h"
#include "game/lobby/hero/ui_lobby_hero.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_data.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

constexpr std::string_view kRarityToastKey = "PopupToast_Chip_Replace_Min_Rarity";

PlayerChip& Chips() {
    return *PDManager::Data().Chip;
}

/// The first place, in order, of a chip that shares a stat with this one and is rarer or as rare.
bool IsBlockedByHigherSameStat(const ItemDataChip& chip, const ChipSlotData& slots) {
    // Equal rarity blocks here, while the automatic replacement below wants a strictly weaker
    // chip. A chip of the same stat and rarity is therefore never replaced automatically.
    for (const auto& [stat, value] : chip.DicEqStat) {
        for (int k = 0; k < slots.UnlockedSlotCount; ++k) {
            const auto& other = slots.DicEquipped[k];
            if (other && other->DicEqStat.contains(stat) && other->Rarity() >= chip.Rarity()) return true;
        }
    }
    return false;
}

/// The place of a weaker chip that shares a stat, which the chip takes even when a place is empty.
int FindAutoReplaceSlotIdx(const ItemDataChip& chip, const ChipSlotData& slots) {
    // The chip's stats form the outer loop, so a match on an earlier stat wins over a lower place
    // matched by a later one.
    for (const auto& [stat, value] : chip.DicEqStat) {
        for (int k = 0; k < slots.UnlockedSlotCount; ++k) {
            const auto& other = slots.DicEquipped[k];
            if (other && other->DicEqStat.contains(stat) && other->Rarity() < chip.Rarity()) return k;
        }
    }
    return ChipSlotData::kNoSlot;
}

// Zero marks an empty place. The second bound keeps the search inside the list even if more places
// are unlocked than it holds.
int FindEmptySlotIdx(const ChipSlotData& slots) {
    for (int i = 0; i < slots.UnlockedSlotCount && i < std::ssize(slots.Equipped); ++i) {
        if (slots.Equipped[i] == 0) return i;
    }
    return ChipSlotData::kNoSlot;
}

/// The active towers that the chip's stats raise, each once, in the table's order.
std::vector<const TTower*> AffectedTowers(const TChip& chip) {
    std::vector<const TTower*> towers;
    for (const eStat stat : chip.stat) {
        // The default stat stands for an unused entry in the chip's row.
        if (stat == eStat{}) continue;
        const eTowerType towerType = StatHelper::GetTowerTypeByStatPrefix(stat);
        // A tower type takes precedence, and the element is only looked up when there is none. A
        // stat that yields neither adds no towers.
        const eElement element = towerType == eTowerType::NONE ? StatHelper::GetElementByStat(stat) : eElement::NONE;
        if (towerType == eTowerType::NONE && element == eElement::NONE) continue;
        for (const TTower& tower : Facade::Spec()->TTower().All()) {
            if (!tower.isActive || tower.tower_type == eTowerType::NONE || tower.tower_type == eTowerType::DOME)
                continue;
            const bool matches =
                towerType != eTowerType::NONE ? tower.tower_type == towerType : tower.attribute == element;
            // Two stats may raise the same tower. Comparing addresses is enough to spot it, as the
            // pointers refer to rows of one table.
            if (matches && std::ranges::find(towers, &tower) == towers.end()) towers.push_back(&tower);
        }
    }
    return towers;
}

}  // namespace

QS_COMPONENT(PopupChipInfo);

void PopupChipInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("slotChipInfo", _slotChipInfo);
    binder.Link("txtName", txtName);
    binder.Link("txtStat", txtStat);
    binder.Link("slots", slots);
    binder.Link("goSelectMode", goSelectMode);
    binder.OptionalLink("goEquipButton", goEquipButton);
    binder.Link("goRefineButton", goRefineButton);
    binder.Link("goGrade", _goGrade);
    binder.Link("goSkillIcons", _goSkillIcons);
    binder.Link("imgSkillIcons", _imgSkillIcons);
    binder.OptionalLink("goBoosts", goBoosts);
    binder.Handler("OnClickEquip", &PopupChipInfo::OnClickEquip);
    binder.Handler("OnClickCancelSelectMode", &PopupChipInfo::OnClickCancelSelectMode);
    binder.Handler("OnClickRefine", &PopupChipInfo::OnClickRefine);
}

void PopupChipInfo::Show() {
    // Select mode never carries over from an earlier showing.
    _isSelectMode = false;
    // The manager has switched it on already, so whether it was showing is remembered here.
    if (!_isShowing || IsHiding() || isNew) {
        PopupBase::Show();
        isNew = false;
        _isShowing = true;
    }
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::CHIPINFO_ON);
}

void PopupChipInfo::Hide() {
    _isShowing = false;
    ClearInventorySelection();
    PopupBase::Hide();
}

void PopupChipInfo::OnDisable() {
    // Closed by a change of tab or by HideAll, which skip Hide.
    ClearInventorySelection();
    _isSelectMode = false;
    _isShowing = false;
    PopupBase::OnDisable();
}

// The view is forgotten once cleared, so when OnDisable follows Hide the second call does nothing.
void PopupChipInfo::ClearInventorySelection() {
    if (_inventoryView) _inventoryView->ClearSelectedChipId();
    _inventoryView = nullptr;
}

// The chip must not be null, because its id is read at once to mark it as seen. The position is
// kept as the starting point of the equip flight.
void PopupChipInfo::SetData(std::shared_ptr<ItemDataChip> data, Vec2 inventorySlotWorldPos,
                            Ref<LobbyHeroChipInventoryView> inventoryView) {
    _data = std::move(data);
    _inventorySlotWorldPos = inventorySlotWorldPos;
    _inventoryView = inventoryView;
    Chips().MarkItemSeen(_data->Id);
    _slotChipInfo->SetData(_data);
    UpdateView();
}

// Only the chip is swapped; the inventory view and the position from SetData stay in use.
void PopupChipInfo::OnRefined(std::shared_ptr<ItemDataChip> result) {
    _data = std::move(result);
    _slotChipInfo->SetData(_data);
    UpdateView();
}

void PopupChipInfo::UpdateView() {
    if (!_data) return;
    const TItem* item = _data->SpecItem();
    txtName->SetText(item ? item->GetNameLocalize() : std::string());
    ChipTexts::SetStatText(txtStat, _data->SpecChip());

    // Without slot data for this equipment type, the rows keep what they showed before.
    if (const ChipSlotData* chipSlots = Chips().GetSlots(_data->EquipmentType())) {
        for (int i = 0; i < std::ssize(slots); ++i) {
            const bool unlocked = chipSlots->IsSlotUnlocked(i);
            const Ref<SlotChipInfo>& row = slots[i];
            // A locked row gets no chip. The index is also checked against the maximum, so that a
            // surplus row in the layout does not read beyond the equipped places.
            row->SetData(unlocked && i < ChipSlotData::MAX_COUNT ? chipSlots->DicEquipped[i] : nullptr, i,
                         _isSelectMode, !unlocked, _data->EquipmentType());
            row->SetRemoveButtonVisible(false);
            // UpdateView runs many times on the same rows. Without removing the old listeners, one
            // tap would call OnClickSlot once for each redraw.
            row->onClick.RemoveAllListeners();
            row->onClick.AddListener(this, &PopupChipInfo::OnClickSlot);
            row->onUnlocked.RemoveAllListeners();
            // Unlocking a slot redraws the whole popup, which brings the other rows up to date as
            // well.
            row->onUnlocked.AddListener(this, &PopupChipInfo::UpdateView);
        }
    }

    const int rarity = _data->Rarity();
    // Grades count from 1 and the markers from 0, so rarity 3 lights the marker at index 2 and
    // turns the others off.
    for (int i = 0; i < std::ssize(_goGrade); ++i) _goGrade[i]->SetActive(i + 1 == rarity);
    UpdateSkillIcons();
    goSelectMode->SetActive(_isSelectMode);
    if (goEquipButton) goEquipButton->SetActive(!_isSelectMode);
    // The button appears from rarity 5 upward; the click itself asks PlayerChip::IsRefinable
    // again.
    goRefineButton->SetActive(rarity > 4);
}

void PopupChipInfo::UpdateSkillIcons() {
    const TChip* chip = _data->SpecChip();
    const std::vector<const TTower*> towers = chip ? AffectedTowers(*chip) : std::vector<const TTower*>{};
    // Icons beyond the number of towers are hidden, and towers beyond the number of icons are left
    // out.
    for (int i = 0; i < std::ssize(_imgSkillIcons); ++i) {
        const bool shown = i < std::ssize(towers);
        if (i < std::ssize(_goSkillIcons)) _goSkillIcons[i]->SetActive(shown);
        if (shown)
            _imgSkillIcons[i]->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(towers[i]->icon));
    }
    if (goBoosts) goBoosts->SetActive(!towers.empty());
}

// Reads the chip's type, rarity and stored inventory position, so the chip must be set. The index
// names the place where the flight ends.
void PopupChipInfo::PlayEquipFlight(int idx) const {
    UILobbyHero::BeginEquipAnim();
    UILobbyHero::OnRequestEquipAnim().Dispatch(_data->EquipmentType(), _inventorySlotWorldPos,
                                               CustomExtension::GetColor(_data->Rarity()), idx);
    SoundManager::PlaySFX("SFX_Equip");
}

void PopupChipInfo::OnClickEquip() {
    if (!_data || IsHiding()) return;
    const ChipSlotData* chipSlots = Chips().GetSlots(_data->EquipmentType());
    if (!chipSlots) return;
    const int empty = FindEmptySlotIdx(*chipSlots);
    const int replace = FindAutoReplaceSlotIdx(*_data, *chipSlots);
    // Replacing wins over an empty place: with a weaker chip of the same stat at 2 and a free
    // place at 0, the chip goes to 2. The test relies on the no-slot value being negative.
    const int target = replace >= 0 ? replace : empty;
    if (target >= 0) {
        // The flight plays only if the chip was really equipped, but saving and closing follow in
        // either case.
        if (Chips().EquipItem(_data->Uid, target)) PlayEquipFlight(target);
        PDManager::SaveImmediately().Forget();
        Hide();
        TutorialManager::Inst()->GenerateEvent(eTutorialEvent::CHIP_EQUIP);
        return;
    }
    // The toast needs both conditions: no empty place would accept the chip, and one at least as
    // rare already holds a shared stat.
    if (!Chips().IsEquippableToEmptySlot(*_data) && IsBlockedByHigherSameStat(*_data, *chipSlots)) {
        ShowPlainToast(Localize(kRarityToastKey));
        return;
    }
    // No place could be chosen automatically, so the player picks the slot. Nothing is equipped or
    // saved yet.
    _isSelectMode = true;
    UpdateView();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::CHIP_EQUIP);
}

void PopupChipInfo::OnClickSlot(int idx) {
    if (!_isSelectMode || !_data || IsHiding()) return;
    // Leaving select mode before equipping makes any further tap on a slot return at the check
    // above.
    _isSelectMode = false;
    if (Chips().EquipItem(_data->Uid, idx)) {
        // The chip record may have moved it to the place of a weaker chip of a shared stat.
        const ChipSlotData* chipSlots = Chips().GetSlots(_data->EquipmentType());
        PlayEquipFlight(chipSlots ? chipSlots->IndexOf(*_data) : idx);
    }
    PDManager::SaveImmediately().Forget();
    Hide();
}

// Cancelling only redraws; the popup stays open with the same chip, and nothing is saved.
void PopupChipInfo::OnClickCancelSelectMode() {
    _isSelectMode = false;
    UpdateView();
}

void PopupChipInfo::OnClickRefine() {
    if (!_data) return;
    if (!PlayerChip::IsRefinable(*_data)) {
        ShowPlainToast(Localize(kRarityToastKey));
        return;
    }
    // The result arrives through a callback, possibly after this popup is gone, so the reference
    // is tested before use.
    PopupManager::Show<PopupRefine>()->SetData(_data,
                                               [self = Ref<PopupChipInfo>(this)](std::shared_ptr<ItemDataChip> result) {
                                                   if (self) self->OnRefined(std::move(result));
                                               });
}

}  // namespace game
