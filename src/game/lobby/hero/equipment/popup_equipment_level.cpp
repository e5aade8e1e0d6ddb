/*
 * Levels up the hero's equipment slots, one chosen type at a time or all types as far as they will
 * go. _selectedEqType drives the view: tapping a slot changes it, and UpdateView then redraws the
 * slots, the before and after values, the costs and the buttons from the save. Both upgrade
 * handlers call TryLevelUp, and after a success they request an effect on the hero screen, refresh
 * and save. The tutorial is told of openings, slot taps and upgrade taps.
 */
#include "game/lobby/hero/equipment/popup_equipment_level.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/stats/stat_id.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/helpers/item_extension.h"
#include "game/lobby/hero/ui_lobby_hero.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_equipment.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/ui_conditional_button.h"

namespace game {
namespace {

PlayerEquipment& Equipment() {
    return *PDManager::Data().Equipment;
}

// A missing row reads as an attack of 0, so the text stays well formed when the table has no such
// level.
std::string AtkText(const TEquipmentLevel* level) {
    return StatHelper::GetStatName(eStat::ATK) + " +" +
           StatHelper::GetValueForDisplay(eStat::ATK, level ? level->atk_value : 0, false, false, -1);
}

std::string HaveNeed(eItem item, int64_t need) {
    return framework::Utils::GetHaveNeedText(static_cast<double>(ItemSystem::GetAmount(item)),
                                             static_cast<double>(need), true);
}

}  // namespace

QS_COMPONENT(SlotEquipmentLevel);
QS_COMPONENT(PopupEquipmentLevel);

void SlotEquipmentLevel::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", imgIcon);
    binder.Link("txtLevel", txtLevel);
    binder.OptionalLink("goSelected", goSelected);
    binder.Handler("OnClick", &SlotEquipmentLevel::OnClick);
}

// Reads the level from the save at this moment, so the slot must be given its data again after a
// level-up.
void SlotEquipmentLevel::SetData(eEquipmentType eqType, bool isSelected) {
    _eqType = eqType;
    imgIcon->SetSprite(ResourceManager::Get(eSpriteBundle::EQUIPMENT_TYPE)->GetSprite(static_cast<int>(eqType)));
    txtLevel->SetText(Localize("UI_LEVEL_VALUE", Equipment().GetLevel(eqType)));
    if (goSelected) goSelected->SetActive(isSelected);
}

void SlotEquipmentLevel::OnClick() {
    onClick.Dispatch(_eqType);
}

void PopupEquipmentLevel::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("selectedSlot", selectedSlot);
    binder.Link("slots", slots);
    binder.Link("txtLevelBefore", txtLevelBefore);
    binder.Link("txtLevelAfter", txtLevelAfter);
    binder.Link("txtAtkBefore", txtAtkBefore);
    binder.Link("txtAtkAfter", txtAtkAfter);
    binder.OptionalLink("goArrow", goArrow);
    binder.Link("imgCost1", imgCost1);
    binder.Link("imgCost2", imgCost2);
    binder.Link("txtCost1", txtCost1);
    binder.Link("txtCost2", txtCost2);
    binder.Link("btnUpgrade", btnUpgrade);
    binder.Link("btnUpgradeAll", btnUpgradeAll);
    binder.Handler("OnclickUpgrade", &PopupEquipmentLevel::OnclickUpgrade);
    binder.Handler("OnClickUpgradeAll", &PopupEquipmentLevel::OnClickUpgradeAll);
}

void PopupEquipmentLevel::Show() {
    PopupBase::Show();
    // Each opening starts on the shield, whatever was selected last time; UpdateView must come
    // after this to show it.
    _selectedEqType = eEquipmentType::SHIELD;
    UpdateView();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::HERO_EQUIP_UPGRADE_ON);
}

void PopupEquipmentLevel::OnClickSlot(eEquipmentType eqType) {
    _selectedEqType = eqType;
    UpdateView();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::HERO_EQUIP_UPGRADE_TAB);
}

void PopupEquipmentLevel::UpdateView() {
    const eEquipmentType selected = _selectedEqType;
    const int level = Equipment().GetLevel(selected);
    const bool isMax = Equipment().IsMaxLevel(selected);
    selectedSlot->SetData(selected);
    for (int i = 0; i < std::ssize(slots); ++i) {
        // Slot 0 shows the type with value 1, slot 1 the type with value 2, and so on, so the
        // order of the linked slots must match the order of the enum.
        const auto type = static_cast<eEquipmentType>(i + 1);
        slots[i]->SetData(type, type == selected);
        // UpdateView runs after every tap and upgrade; without clearing, each run would add one
        // more OnClickSlot to the slot.
        slots[i]->onClick.RemoveAllListeners();
        slots[i]->onClick.AddListener(this, &PopupEquipmentLevel::OnClickSlot);
    }

    const TEquipmentLevel* row = FindShared(Equipment().DicSpecLevel, selected);
    txtLevelBefore->SetText(Localize("UI_LEVEL_VALUE", level));
    txtAtkBefore->SetText(AtkText(row));
    const std::array<Ref<Node>, 6> next = {txtLevelAfter->GetNode(), txtAtkAfter->GetNode(), imgCost1->GetNode(),
                                           imgCost2->GetNode(),      txtCost1->GetNode(),    txtCost2->GetNode()};
    // At the maximum level there is no next level to show, so its values, both costs and the arrow
    // disappear together. They come back when a slot below the maximum is selected.
    for (const Ref<Node>& node : next) node->SetActive(!isMax);
    if (goArrow) goArrow->SetActive(!isMax);
    if (isMax) {
        btnUpgrade->SetState(false);
    } else {
        btnUpgrade->SetState(Equipment().CanuLevelUp(selected));
        txtLevelAfter->SetText(Localize("UI_LEVEL_VALUE", level + 1));
        // The attack shown after the upgrade comes from the next level's row, while the costs
        // below come from the row held for the current state: at level 4, the attack is read from
        // row 5.
        txtAtkAfter->SetText(AtkText(SpecExtension::GetByLevel(Facade::Spec()->TEquipmentLevel(), level + 1)));
        const eItem scroll = PlayerEquipment::LevelUpScroll(selected);
        imgCost1->SetSprite(ResourceManager::ItemIcon(eItem::GOLD));
        imgCost2->SetSprite(ResourceManager::ItemIcon(scroll));
        txtCost1->SetColor(Color(1, 1, 1, 1));
        txtCost2->SetColor(Color(1, 1, 1, 1));
        txtCost1->SetText(HaveNeed(eItem::GOLD, row ? row->gold : 0));
        txtCost2->SetText(HaveNeed(scroll, row ? row->scroll : 0));
    }
    // One type that can be levelled is enough to enable the button, so the search stops at the
    // first.
    bool anyAffordable = false;
    for (const auto type : base::EnumValues<eEquipmentType>()) {
        if (Equipment().CanuLevelUp(type)) {
            anyAffordable = true;
            break;
        }
    }
    btnUpgradeAll->SetState(anyAffordable);
}

void PopupEquipmentLevel::OnclickUpgrade() {
    // The guard is tested first so that a tap it holds back never reaches TryLevelUp, which would
    // perform the upgrade.
    if (_upgradeGuard.IsReady() && Equipment().TryLevelUp(_selectedEqType)) {
        _upgradeGuard.Used();
        UILobbyHero::OnRequestEnhanceFx().Dispatch(_selectedEqType);
        SoundManager::PlaySFX("SFX_Upgrade");
        UpdateView();
        PDManager::SaveImmediately().Forget();
    }
    // Sent for every tap, even when no level was gained, so the tutorial can't take it as proof of
    // an upgrade.
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::HERO_EQUIP_UPGRADE);
}

void PopupEquipmentLevel::OnClickUpgradeAll() {
    bool gained = false;
    for (const auto type : base::EnumValues<eEquipmentType>()) {
        // Repeats until TryLevelUp refuses, then moves on to the next type. Types go in enum
        // order, so an earlier one can use up the gold a later one needs. Three levels gained by
        // one type still request a single effect.
        int levels = 0;
        while (Equipment().TryLevelUp(type)) ++levels;
        if (levels > 0) {
            UILobbyHero::OnRequestEnhanceFx().Dispatch(type);
            gained = true;
        }
    }
    // Sound, redraw and save happen once for the whole run, not per level or type, and not at all
    // when nothing was gained.
    if (gained) {
        SoundManager::PlaySFX("SFX_Upgrade");
        UpdateView();
        PDManager::SaveImmediately().Forget();
    }
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::HERO_EQUIP_UPGRADE);
}

}  // namespace game
