/*
 * Shows one tower and lets the player raise its level. SetData stores the shared tower, filters
 * its level rows for the list and redraws the view; a later upgrade changes that same tower and
 * redraws without filtering again. The list provider reads the tower, the filtered rows and the
 * just-unlocked level whenever a row is built, so these must be set before the list is refreshed.
 * After an upgrade the stat texts from before and after are compared to choose which rows play an
 * effect, unless the new level brings a card, which gets a popup instead.
 */
#include "game/lobby/tower/popup_tower_info.h"

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "framework/utils/kiv.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle_ui/popups/popup_skill_info.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/helpers/item_extension.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/tower/popup_tower_ability_info.h"
#include "game/lobby/tower/popup_unlock_trait.h"
#include "game/lobby/tower/tower_texts.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/lobby/ui_lobby_bottom.h"
#include "game/save/player_tower.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

std::string HaveNeed(int64_t have, int64_t need) {
    return framework::Utils::GetHaveNeedText(static_cast<double>(have), static_cast<double>(need));
}

}  // namespace

QS_COMPONENT(SlotAttribute);
QS_COMPONENT(SlotTowerInfoUnlock);
QS_COMPONENT(PopupTowerInfo);

void SlotAttribute::Bind(engine::Binder& binder) {
    binder.Link("txtName", txtName);
    binder.Link("txtValue", txtValue);
    binder.Link("txtUpgradeValue", txtUpgradeValue);
    binder.Link("particleSystemSlotEnhance", particleSystemSlotEnhance);
}

void SlotAttribute::SetDataValue(std::string name, std::string value, std::string upgrade) {
    txtName->SetText(std::move(name));
    txtValue->SetText(std::move(value));
    // The empty test has to come before the text is moved on the next line, as a moved-from string
    // no longer has a dependable value.
    txtUpgradeValue->SetActive(!upgrade.empty());
    txtUpgradeValue->SetText(std::move(upgrade));
}

void SlotAttribute::PlayFxSlotEnhance() {
    particleSystemSlotEnhance->Play();
}

void SlotTowerInfoUnlock::Bind(engine::Binder& binder) {
    binder.Link("txtName", txtName);
    binder.Link("txtLevel", txtLevel);
    binder.Link("goLock", goLock);
    binder.OptionalLink("animator", animator);
    binder.Handler("OnClickDetail", &SlotTowerInfoUnlock::OnClickDetail);
}

void SlotTowerInfoUnlock::SetData(const TowerData& tower, const TTowerLevelUp* level, bool isJustUnlocked) {
    // Only the pointer is kept, for OnClickDetail to read later, so the table row must stay alive
    // as long as the slot can be tapped.
    spec = level;
    txtName->SetText(TowerTexts::DescribeLevel(*level));
    txtLevel->SetText(Localize("UI_LEVEL_VALUE", level->level));
    // The lock goes away on the level itself: a row for level 10 is locked at 9 and open at 10.
    goLock->SetActive(tower.Level < level->level);
    // The animator is an optional link, so a template without one skips the animation.
    if (isJustUnlocked && animator) animator->Play("UI_TowerInfoUnlock_Active", 0);
}

void SlotTowerInfoUnlock::OnClickDetail() {
    // Card id 0 marks a level that brings no card, so there is nothing to open; any other id that
    // the table lacks is logged as an error.
    if (spec->card_id == 0) return;
    if (const TTowerAbility* card = Facade::Spec()->TTowerAbility().Get(spec->card_id)) {
        PopupManager::Show<PopupSkillInfo>()->SetData(card);
    } else {
        framework::kiv::LogError(base::Format("[Error] Not Define Ability. {0}", spec->card_id));
    }
}

void PopupTowerInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("loopGridView", loopGridView);
    binder.Link("txtName", txtName);
    binder.Link("txtDesc", txtDesc);
    binder.Link("imgIcon", imgIcon);
    binder.Link("slotAttributes", slotAttributes);
    binder.Link("goCosts", goCosts);
    binder.Link("txtGoldCost", txtGoldCost);
    binder.Link("txtTowerCost", txtTowerCost);
    binder.Link("txtCriDmgRate", txtCriDmgRate);
    binder.Link("imgIconCurrency1", imgIconCurrency1);
    binder.Link("imgIconCurrency2", imgIconCurrency2);
    binder.Link("goEnableUpgrade", goEnableUpgrade);
    binder.Link("goDisableUpgrade", goDisableUpgrade);
    binder.Link("txtDisableUpgrade", txtDisableUpgrade);
    binder.Handler("OnClickUpgrade", &PopupTowerInfo::OnClickUpgrade);
    binder.Handler("OnClickTowerAbilityInfo", &PopupTowerInfo::OnClickTowerAbilityInfo);
}

void PopupTowerInfo::Awake() {
    // The provider captures the popup, not a copy of its data, so one registration serves
    // whichever tower is set later. The index counts filtered rows and is not a tower level.
    loopGridView->SetProvider([this](int index) {
        const auto row = loopGridView->NewItem<SlotTowerInfoUnlock>("SlotTowerInfoUnlock");
        row->SetData(*data, listData[index], listData[index]->level == justUnlockedLevel);
        return row->GetNode();
    });
}

void PopupTowerInfo::Show() {
    PopupBase::Show();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::TOWER_INFO_ON);
}

void PopupTowerInfo::HideComplete() {
    PopupBase::HideComplete();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::TOWER_INFO_OFF);
}

void PopupTowerInfo::SetData(std::shared_ptr<TowerData> tower) {
    data = std::move(tower);
    // The rows have to be rebuilt before UpdateView, which refreshes the list from them.
    InitData();
    UpdateView();
}

void PopupTowerInfo::InitData() {
    listData = SpecExtension::GetByTowerType(Facade::Spec()->TTowerLevelUp(), data->TowerType());
    // Level 1 is dropped, and so are levels with neither a card nor a notice. If levels 3 and 5
    // are the only ones kept, level 5 sits at index 1, which is why ShowLevelUp searches for a
    // level instead of computing its index.
    std::erase_if(listData, [](const auto* row) { return row->level == 1 || (row->card_id == 0 && !row->uiNotice); });
    loopGridView->SetItemCount(static_cast<int>(listData.size()));
}

void PopupTowerInfo::UpdateView() {
    const TTower& spec = *data->SpecTower();
    txtName->SetText(base::Format("{0} (Lv.{1})", Localize(spec.name), data->Level));
    txtDesc->SetText(Localize(spec.desc));
    imgIcon->SetSprite(engine::Sprite::Find(spec.icon));

    // A tower without a level row shows a critical damage bonus of 0.
    const double critDamage = data->SpecTowerLevel ? data->SpecTowerLevel->acc_cri_dmg : 0;
    txtCriDmgRate->SetText(StatHelper::GetStatName(eStat::CRI_DMG_RATE) + " " +
                           StatHelper::GetValueForDisplay(eStat::CRI_DMG_RATE, critDamage, true, true));
    UpdateStats();
    UpdateUpgrade();
    loopGridView->RefreshShownItems();
}

void PopupTowerInfo::UpdateStats() {
    const std::vector<eStatType> kinds = GetStatTypes();
    // GetStatTypes returns exactly one kind per linked row, so the same index is valid in both
    // vectors.
    for (size_t i = 0; i < kinds.size(); ++i) {
        slotAttributes[i]->SetActive(kinds[i] != eStatType::None);
        if (kinds[i] == eStatType::None) continue;
        slotAttributes[i]->SetDataValue(StatHelper::GetStatName(kinds[i]), TowerTexts::GetStatValue(*data, kinds[i]),
                                        TowerTexts::GetUpgradeDiff(*data, kinds[i]));
    }
}

void PopupTowerInfo::UpdateUpgrade() {
    goCosts->SetActive(!data->IsMaxLevel());
    imgIconCurrency1->SetSprite(ResourceManager::ItemIcon(eItem::GOLD));
    imgIconCurrency2->SetSprite(ResourceManager::ItemIcon(ToEnhanceItem(data->TowerType())));
    txtGoldCost->SetText(HaveNeed(ItemSystem::GetAmount(eItem::GOLD), data->NeedLevelUpGoldCost));
    // The tower's own upgrade currency is counted on the tower data, whereas gold comes from the
    // item system.
    txtTowerCost->SetText(HaveNeed(data->Amount, data->NeedLevelUpCost));

    const bool canUpgrade = data->IsUnlocked() && data->CanLevelUp();
    goEnableUpgrade->SetActive(canUpgrade);
    goDisableUpgrade->SetActive(!canUpgrade);
    // The label covers three cases: the maximum level, an unlocked tower that can still grow, and
    // a locked tower, which names the level that unlocks it. It is set even when the upgrade is
    // possible and the disabled node is hidden.
    if (data->IsUnlocked()) {
        TextLocalize(txtDisableUpgrade, data->IsMaxLevel() ? "UI_BUTTON_MAX" : "UI_TOWER_UPGRADE");
    } else {
        TextLocalize(txtDisableUpgrade, "UI_UNLOCK", data->SpecTower()->unlock_level);
    }
}

std::vector<eStatType> PopupTowerInfo::GetStatTypes() const {
    std::vector<eStatType> kinds;
    if (const TTowerInfo* info = SpecExtension::GetByTowerType(Facade::Spec()->TTowerInfo(), data->TowerType())) {
        kinds = {info->stat_0, info->stat_1, info->stat_2, info->stat_3, info->stat_4, info->stat_5};
    }
    // Fits the six table stats to the number of linked rows: with four rows the last two stats are
    // cut, with eight rows two None entries are added. A tower without an info row gets None
    // throughout, which hides the rows.
    kinds.resize(slotAttributes.size(), eStatType::None);
    return kinds;
}

std::vector<std::string> PopupTowerInfo::GetStatValues() const {
    std::vector<std::string> values;
    // Rows of kind None are kept in the result, so a value's index still matches its slot in
    // slotAttributes.
    for (const eStatType kind : GetStatTypes()) values.push_back(TowerTexts::GetStatValue(*data, kind));
    return values;
}

void PopupTowerInfo::OnClickUpgrade() {
    // Read before TryLevelUp, because the values come from the live tower and the old ones can't
    // be recovered after the level changes.
    const std::vector<std::string> oldValues = GetStatValues();
    // The guard is tested first, so a tap that comes too soon never reaches TryLevelUp. After an
    // upgrade at 10.0 seconds, a tap at 10.2 is ignored and one at 10.25 counts. A failed attempt
    // doesn't restart the wait.
    if (_upgradeGuard.IsReady() && data->IsUnlocked() && data->TryLevelUp()) {
        _upgradeGuard.Used();
        ShowLevelUp(oldValues);
    }
    // The tutorial hears of each tap, whether or not the tower gained a level.
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::TOWER_UPGRADE);
}

void PopupTowerInfo::ShowLevelUp(const std::vector<std::string>& oldValues) {
    // Levels that InitData filtered out aren't found. The list then stays where it is, and the
    // card id below falls back to 0.
    const auto reached = std::ranges::find(listData, data->Level, &TTowerLevelUp::level);
    if (reached != listData.end()) loopGridView->JumpToItem(static_cast<int>(reached - listData.begin()), 0.5f, 0.5f);
    // Set only around the redraw, so the provider plays the unlock animation on the row of the new
    // level. Left set, it would replay the animation on a later refresh.
    justUnlockedLevel = data->Level;
    UpdateView();
    justUnlockedLevel = 0;

    if (LobbyUI::IsInstantiated()) LobbyUI::Inst()->Bottom()->RefreshTower();
    RedDotManager::AddRequest(eRedDotFlag::TOWER);

    const int cardId = reached == listData.end() ? 0 : (*reached)->card_id;
    if (const TTowerAbility* card = Facade::Spec()->TTowerAbility().Get(cardId)) {
        PopupManager::Show<PopupUnlockTrait>()->SetData(card);
    } else {
        // Without a card to announce, the gain is shown on the stat rows instead.
        PlaySlotEnhanceFx(oldValues);
    }
    SoundManager::PlaySFX("SFX_SkillLevelUp");
}

void PopupTowerInfo::PlaySlotEnhanceFx(const std::vector<std::string>& oldValues) {
    const std::vector<std::string> values = GetStatValues();
    for (size_t i = 0; i < values.size(); ++i) {
        // The displayed texts are compared, so a change lost in rounding plays no effect. Both
        // vectors have the length of slotAttributes, which keeps the index in range.
        if (values[i] != oldValues[i]) slotAttributes[i]->PlayFxSlotEnhance();
    }
}

void PopupTowerInfo::OnClickTowerAbilityInfo() {
    PopupManager::Show<PopupTowerAbilityInfo>()->SetData(data->TowerType());
}

}  // namespace game
