/*
 * Shows one equipment slot with its piece, level, chips and stats, either for the player or,
 * read-only, for a leaderboard profile. SetData and SetDataReadonly set the mode and its source
 * first, then refresh the header and select the chip tab; the tab callback fills whichever tab is
 * chosen. _isReadOnly decides in each update whether values come from the save or from the copied
 * profile, and it turns the click handlers that change something into no-ops. While the popup is
 * enabled, changes in the save refresh the header and the visible tab.
 */
#include "game/lobby/hero/equipment/popup_equipment_info.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/stats/stat_id.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/helpers/item_extension.h"
#include "game/lobby/hero/equipment/popup_equipment_option_reroll.h"
#include "game/lobby/hero/equipment/slot_chip_info.h"
#include "game/lobby/hero/slot_equipment_inventory.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_content.h"
#include "game/save/player_data.h"
#include "game/save/player_equipment.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/ui_conditional_button.h"

namespace game {
namespace {

PlayerEquipment& Equipment() {
    return *PDManager::Data().Equipment;
}

// Gates both the upgrade button and the red dot, so a locked feature does not advertise a
// level-up.
bool IsUpgradeUnlocked() {
    return PDManager::Data().Content->IsUnlocked(eContent::UpgradeGear);
}

std::string ValueText(eStat stat, double value) {
    return StatHelper::GetValueForDisplay(stat, value, true, true, 1);
}

}  // namespace

QS_COMPONENT(PopupEquipmentInfo);

void PopupEquipmentInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("tabGroup", tabGroup);
    binder.Link("slotEquipment", slotEquipment);
    binder.Link("txtName", txtName);
    binder.Link("txtType", txtType);
    binder.Link("goGrade", _goGrade);
    binder.OptionalLink("goRedDot", goRedDot);
    binder.OptionalLink("goCurrencyLayout", goCurrencyLayout);
    binder.Link("goChipRoot", goChipRoot);
    binder.Link("goStatRoot", goStatRoot);
    binder.Link("chipSlots", chipSlots);
    binder.Link("goStats", goStats);
    binder.Link("txtStatNames", txtStatNames);
    binder.Link("txtStatValues", txtStatValues);
    binder.Link("txtLevel", txtLevel);
    binder.Link("imgCost1", imgCost1);
    binder.Link("imgCost2", imgCost2);
    binder.Link("txtCost1", txtCost1);
    binder.Link("txtCost2", txtCost2);
    binder.Link("btnUpgrade", btnUpgrade);
    binder.Link("goUpgradeButton", goUpgradeButton);
    binder.Link("goRerollButton", goRerollButton);
    binder.Handler("OnClickUpgrade", &PopupEquipmentInfo::OnClickUpgrade);
    binder.Handler("OnClickLevel", &PopupEquipmentInfo::OnClickLevel);
    binder.Handler("OnClickReroll", &PopupEquipmentInfo::OnClickReroll);
}

// Chip changes, level-ups and equipment changes all lead to the same refresh. OnDisable has to
// remove exactly these three; a listener added here but not removed there would be registered
// again at the next enabling.
void PopupEquipmentInfo::OnEnable() {
    PopupBase::OnEnable();
    PlayerChip& chips = *PDManager::Data().Chip;
    chips.OnEquipChanged.AddListener(this, &PopupEquipmentInfo::OnSaveChanged);
    Equipment().OnLevelUpChanged.AddListener(this, &PopupEquipmentInfo::OnSaveChanged);
    Equipment().OnEquipChanged.AddListener(this, &PopupEquipmentInfo::OnSaveChanged);
}

void PopupEquipmentInfo::OnDisable() {
    PDManager::Data().Chip->OnEquipChanged.RemoveListener(this, &PopupEquipmentInfo::OnSaveChanged);
    Equipment().OnLevelUpChanged.RemoveListener(this, &PopupEquipmentInfo::OnSaveChanged);
    Equipment().OnEquipChanged.RemoveListener(this, &PopupEquipmentInfo::OnSaveChanged);
    PopupBase::OnDisable();
}

void PopupEquipmentInfo::OnSaveChanged() {
    // The popup listens from the moment it is enabled, which can be before SetData has created the
    // tabs. A read-only view does not depend on the player's save, so it ignores these events.
    if (_isReadOnly || !_tabView) return;
    UpdateHeader();
    // Only the visible tab is refreshed; the other one is filled by OnTabSelect when the player
    // switches to it.
    if (_tabView->ViewType == eEquipmentInfoTab::CHIP) {
        UpdateChipView();
    } else {
        UpdateStatView();
        UpdateUpgradeView();
    }
}

// The controller is built on first use and kept for later calls, so its callback is set up once.
// Since that callback reads the mode and the selected type, callers set those before coming here.
void PopupEquipmentInfo::EnsureTabView() {
    if (!_tabView)
        _tabView.emplace(tabGroup, [this](eEquipmentInfoTab tab) { OnTabSelect(tab); }, eEquipmentInfoTab::CHIP);
}

void PopupEquipmentInfo::SetData(eEquipmentType select) {
    _isReadOnly = false;
    _readonlyEquip.reset();
    _readonlyItem.reset();
    _selectEquipmentType = select;
    UpdateHeader();
    EnsureTabView();
    _tabView->SelectTab(eEquipmentInfoTab::CHIP);
}

// Copies the profile entry, so the popup does not rely on the caller keeping it. UpdateHeader
// reads both the entry and the item made from it, so both must be ready before that call.
void PopupEquipmentInfo::SetDataReadonly(const LeaderboardProfile::EquipInfo& equip) {
    _isReadOnly = true;
    _readonlyEquip = equip;
    _selectEquipmentType = static_cast<eEquipmentType>(equip.Slot);
    _readonlyItem = std::make_shared<ItemDataEquipment>(static_cast<eItem>(equip.Id), 0);
    for (const LeaderboardProfile::OptionData& option : equip.Options) {
        _readonlyItem->OptionDatas.push_back({static_cast<eStat>(option.Stat), option.Value, option.IsLocked});
    }
    // Runs after the options are in place, so that whatever it works out from the item can take
    // them into account.
    _readonlyItem->UpdateMetaData();
    UpdateHeader();
    EnsureTabView();
    _tabView->SelectTab(eEquipmentInfoTab::CHIP);
}

void PopupEquipmentInfo::OnTabSelect(eEquipmentInfoTab tab) {
    goChipRoot->SetActive(tab == eEquipmentInfoTab::CHIP);
    goStatRoot->SetActive(tab == eEquipmentInfoTab::STAT);
    if (tab == eEquipmentInfoTab::CHIP) {
        UpdateChipView();
        return;
    }
    UpdateStatView();
    // The upgrade part reads the player's own levels and materials, which mean nothing for another
    // player's piece.
    if (!_isReadOnly) UpdateUpgradeView();
}

// The piece and the slot level are separate: the level belongs to the equipment type, so it is
// shown even when nothing is worn there.
void PopupEquipmentInfo::UpdateHeader() {
    const std::shared_ptr<ItemDataEquipment> item =
        _isReadOnly ? _readonlyItem : Equipment().GetEquipped(_selectEquipmentType);
    if (item) {
        if (_isReadOnly) {
            slotEquipment->SetDataReadonly(item);
        } else {
            slotEquipment->SetData(item);
        }
        txtName->SetText(item->SpecItem() ? item->SpecItem()->GetNameLocalize() : std::string());
        txtType->SetText(Localize(base::Format("UI_EQUIPMENT_TYPE_{0}", item->EquipmentType())));
        const int rarity = item->SpecItem() ? item->SpecItem()->rarity : 0;
        // Lights at most one mark, since marks count from 0 and rarities from 1: rarity 3 lights
        // index 2, and rarity 0, used when the item has no spec row, lights none.
        for (int i = 0; i < std::ssize(_goGrade); ++i) _goGrade[i]->SetActive(i + 1 == rarity);
    }
    const int level = _isReadOnly ? _readonlyEquip->Level : Equipment().GetLevel(_selectEquipmentType);
    txtLevel->SetText(base::Format("Lv.{0}", level));
    // Everything below concerns actions on the player's own gear, so the read-only view hides
    // those buttons and stops here.
    if (_isReadOnly) {
        if (goRedDot) goRedDot->SetActive(false);
        goUpgradeButton->SetActive(false);
        goRerollButton->SetActive(false);
        return;
    }
    const bool upgradeUnlocked = IsUpgradeUnlocked();
    if (goRedDot) goRedDot->SetActive(upgradeUnlocked && Equipment().CanuLevelUp(_selectEquipmentType));
    goUpgradeButton->SetActive(upgradeUnlocked);
    // Reroll is offered from rarity 3 upwards and needs a worn piece; the null test must come
    // first.
    goRerollButton->SetActive(item && item->Rarity() > 2);
}

void PopupEquipmentInfo::UpdateChipView() {
    if (_isReadOnly) {
        for (int index = 0; index < std::ssize(chipSlots); ++index) {
            const Ref<SlotChipInfo>& row = chipSlots[index];
            // The profile may list fewer chips than there are rows; the missing ones are passed as
            // id 0. With 4 ids and 6 rows, rows 4 and 5 get 0.
            const int chipId = index < std::ssize(_readonlyEquip->ChipIds) ? _readonlyEquip->ChipIds[index] : 0;
            row->SetDataReadonly(chipId, index);
            row->SetRemoveButtonVisible(false);
            // The same rows serve both modes, so handlers left by an earlier SetData are removed;
            // otherwise taps here would act on the player's own chips.
            row->onClick.RemoveAllListeners();
            row->onUnlocked.RemoveAllListeners();
            row->onRemove.RemoveAllListeners();
        }
        return;
    }
    if (!Equipment().GetEquipped(_selectEquipmentType)) return;
    const ChipSlotData* slots = PDManager::Data().Chip->GetSlots(_selectEquipmentType);
    if (!slots) return;
    for (int index = 0; index < std::ssize(chipSlots); ++index) {
        const Ref<SlotChipInfo>& row = chipSlots[index];
        const bool unlocked = slots->IsSlotUnlocked(index);
        // The bounds test comes before the array access, so a row beyond MAX_COUNT gets no chip
        // instead of reading past the end. A locked row gets null even if the save holds a chip
        // there.
        row->SetData(unlocked && index < ChipSlotData::MAX_COUNT ? slots->DicEquipped[index] : nullptr, index, false,
                     !unlocked, _selectEquipmentType);
        row->SetRemoveButtonVisible(true);
        // This method runs again after each chip change, so every event is cleared before its
        // handler is added; otherwise handlers would pile up on the row.
        row->onClick.RemoveAllListeners();
        row->onClick.AddListener(this, &PopupEquipmentInfo::OnClickSlot);
        row->onUnlocked.RemoveAllListeners();
        row->onUnlocked.AddListener(this, &PopupEquipmentInfo::UpdateChipView);
        row->onRemove.RemoveAllListeners();
        row->onRemove.AddListener(this, &PopupEquipmentInfo::OnClickUnEquipChip);
    }
}

// The three lists run in parallel and share the row index. Callers check the row against goStats
// alone, so the name and value lists must be at least as long.
void PopupEquipmentInfo::SetStatRow(size_t row, const std::string& name, const std::string& value) {
    goStats[row]->SetActive(true);
    txtStatNames[row]->SetText(name);
    txtStatValues[row]->SetText(value);
}

// Row 0 is the base attack, row 1 the bonus of the slot level, and the rest are the other stats.
// Missing spec rows count as 0 rather than stopping the update.
void PopupEquipmentInfo::UpdateStatView() {
    size_t filled = 0;
    const auto spec = Facade::Spec();
    double baseAtk = 0;
    const TEquipmentLevel* level = nullptr;
    if (_isReadOnly) {
        const TEquipment* row = SpecExtension::GetByItemId(spec->TEquipment(), static_cast<eItem>(_readonlyEquip->Id));
        baseAtk = row ? row->atk_value : 0;
        level = SpecExtension::GetByLevel(spec->TEquipmentLevel(), _readonlyEquip->Level);
    } else {
        const auto item = Equipment().GetEquipped(_selectEquipmentType);
        baseAtk = item && item->SpecEquipment() ? item->SpecEquipment()->atk_value : 0;
        level = FindShared(Equipment().DicSpecLevel, _selectEquipmentType);
    }
    if (goStats.size() > 0) SetStatRow(filled++, StatHelper::GetStatName(eStat::ATK), ValueText(eStat::ATK, baseAtk));
    if (goStats.size() > 1) {
        const double bonus = level ? level->atk_value : 0;
        goStats[1]->SetActive(bonus > 0);
        if (bonus > 0) {
            SetStatRow(1, std::string(), ValueText(eStat::ATK, bonus));
            // Has to follow SetStatRow, which writes an empty name into this row.
            TextLocalize(txtStatNames[1], "UI_ENHANCE");
        }
        // Row 1 stays reserved even when the bonus is 0. With 6 rows, no bonus and two options,
        // rows 0, 2 and 3 are shown and rows 1, 4 and 5 are hidden.
        filled = 2;
    }
    // Attack already has its rows at the top, so it is skipped here. Stats that find no free row
    // are left out.
    const auto addRow = [&](eStat stat, double value) {
        if (stat == eStat::ATK || filled >= goStats.size()) return;
        SetStatRow(filled++, StatHelper::GetStatName(stat), ValueText(stat, value));
    };
    if (_isReadOnly) {
        for (const auto& option : _readonlyEquip->Options) addRow(static_cast<eStat>(option.Stat), option.Value);
    } else if (const auto item = Equipment().GetEquipped(_selectEquipmentType)) {
        for (const auto& [stat, value] : item->DicEqStat) addRow(stat, value.ValueMain);
    }
    // Rows beyond the last one filled may still show the previous piece, so they are switched off.
    for (size_t row = filled; row < goStats.size(); ++row) goStats[row]->SetActive(false);
}

void PopupEquipmentInfo::UpdateUpgradeView() {
    const std::array<Ref<Node>, 4> costs = {imgCost1->GetNode(), imgCost2->GetNode(), txtCost1->GetNode(),
                                            txtCost2->GetNode()};
    if (Equipment().IsMaxLevel(_selectEquipmentType)) {
        for (const Ref<Node>& cost : costs) cost->SetActive(false);
        btnUpgrade->SetState(false, true);
        return;
    }
    // Undoes the hiding done above, for when the popup last showed a slot at its maximum level.
    for (const Ref<Node>& cost : costs) cost->SetActive(true);
    const TEquipmentLevel* level = FindShared(Equipment().DicSpecLevel, _selectEquipmentType);
    const TEquipmentLevelMaterial* material =
        SpecExtension::GetByEquipmentType(Facade::Spec()->TEquipmentLevelMaterial(), _selectEquipmentType);
    // The first cost is gold for every type; the second depends on the type, so its icon and
    // amount are looked up each time.
    const eItem scroll = material ? material->item_id : eItem::NONE;
    imgCost2->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(GetSpriteName(scroll)));
    // The amounts become doubles for display only; whether the level-up is affordable is decided
    // by CanuLevelUp.
    const auto haveNeed = [](eItem item, int64_t need) {
        return framework::Utils::GetHaveNeedText(static_cast<double>(ItemSystem::GetAmount(item)),
                                                 static_cast<double>(need), true);
    };
    txtCost1->SetText(haveNeed(eItem::GOLD, level ? level->gold : 0));
    txtCost2->SetText(haveNeed(scroll, level ? level->scroll : 0));
    btnUpgrade->SetState(Equipment().CanuLevelUp(_selectEquipmentType));
    // The costs are centred as a pair, so a wider amount moves both at once, not a frame later.
    if (goCurrencyLayout) goCurrencyLayout->GetComponent<engine::RectTransform>()->RebuildLayout();
}

void PopupEquipmentInfo::OnClickUpgrade() {
    // TryLevelUp performs the upgrade, so it stands last: the cheaper tests must pass before it is
    // attempted. A refused attempt leaves the tap guard unused, so the next tap is not held back
    // by it.
    if (_isReadOnly || !_upgradeGuard.IsReady() || !Equipment().TryLevelUp(_selectEquipmentType)) return;
    _upgradeGuard.Used();
    UpdateStatView();
    UpdateUpgradeView();
    UpdateHeader();
    SoundManager::PlaySFX("SFX_Upgrade");
    PDManager::SaveImmediately().Forget();
}

void PopupEquipmentInfo::OnClickLevel() {
    if (_isReadOnly) return;
    PopupManager::Show(ePopupType::EQUIPMENT_LEVEL);
}

void PopupEquipmentInfo::OnClickReroll() {
    if (_isReadOnly) return;
    // The item is fetched before Hide and handed to the reroll popup afterwards, so that popup
    // does not depend on this one's state. If it can't be shown, nothing more happens.
    const auto item = Equipment().GetEquipped(_selectEquipmentType);
    Hide();
    if (const auto reroll = PopupManager::Show<PopupEquipmentOptionReroll>()) reroll->SetData(item);
}

void PopupEquipmentInfo::OnClickUnEquipChip(int index) {
    if (_isReadOnly) return;
    const ChipSlotData* slots = PDManager::Data().Chip->GetSlots(_selectEquipmentType);
    // An index outside the array or an empty slot removes nothing; the rows are still redrawn
    // below.
    if (slots && index >= 0 && index < ChipSlotData::MAX_COUNT && slots->DicEquipped[index]) {
        PDManager::Data().Chip->UnEquipItem(slots->DicEquipped[index]->Uid);
    }
    UpdateChipView();
}

void PopupEquipmentInfo::OnClickSlot(int /*idx*/) {}

}  // namespace game
