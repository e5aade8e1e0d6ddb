#include "game/screens/dome/popup_dome_science_upgrade.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/save/pd_manager.h"
#include "game/save/player_dome.h"
#include "game/save/skin_convert_util.h"
#include "game/shell/items/cell_item_modules.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/sound_manager.h"

namespace game {

QS_COMPONENT(PopupDomeScienceUpgrade);

namespace {

PlayerDome& Dome() {
    return *PDManager::Data().Dome;
}

}  // namespace

void PopupDomeScienceUpgrade::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtDesc", _txtDesc);
    binder.Link("txtBeforeLevel", _txtBeforeLevel);
    binder.Link("txtAfterLevel", _txtAfterLevel);
    binder.Link("cost", _cost);
    binder.Link("goUpgrade", _goUpgrade);
    binder.Link("goUpgradeOn", _goUpgradeOn);
    binder.Link("goUpgradeOff", _goUpgradeOff);
    binder.Link("goMax", _goMax);
    binder.Handler("OnClickUpgrade", &PopupDomeScienceUpgrade::OnClickUpgrade);
    binder.Handler("OnClickClose", &PopupDomeScienceUpgrade::Hide);
}

void PopupDomeScienceUpgrade::SetData(int scienceId) {
    _scienceId = scienceId;
    UpdateView();
}

void PopupDomeScienceUpgrade::UpdateView() {
    const eStat stat = PlayerDome::GetScienceStatType(_scienceId);
    const int level = Dome().GetScienceLevel(_scienceId);
    const bool isAtCap = Dome().IsScienceMaxLevel(_scienceId);
    _txtBeforeLevel->SetText(base::Format("Lv.{0}", level));
    _txtAfterLevel->SetText(base::Format("Lv.{0}", isAtCap ? level : level + 1));

    const auto valueText = [&](int atLevel) {
        return StatHelper::GetValueForDisplay(stat, PlayerDome::GetScienceStatValue(_scienceId, atLevel),
                                              /*isAddSuffix=*/true, /*isAddPrefix=*/true);
    };
    std::string value = valueText(level);
    if (!isAtCap) value += " -> " + valueText(level + 1);
    TextLocalize(_txtDesc, SkinConvertUtil::GetSkillDescKey(stat), value);

    _cost->GetNode()->SetActive(!isAtCap);
    if (!isAtCap) {
        const eItem item = Dome().GetScienceUpgradeCostType(_scienceId);
        const int64_t need = Dome().GetScienceUpgradeCost(_scienceId);
        _cost->SetData(RewardData(item, need));
        const auto amount = _cost->GetComponentInChildren<CellItemViewModuleAmount>(engine::Search::IncludeInactive);
        if (amount) amount->SetHaveNeed(Dome().GetScienceUpgradeHaveAmount(_scienceId), need);
    }
    const bool canUpgrade = Dome().CanUpgradeScience(_scienceId);
    _goMax->SetActive(isAtCap);
    _goUpgrade->SetActive(!isAtCap);
    _goUpgradeOn->SetActive(!isAtCap && canUpgrade);
    _goUpgradeOff->SetActive(!isAtCap && !canUpgrade);
}

void PopupDomeScienceUpgrade::OnClickUpgrade() {
    if (Dome().GetScienceUpgradeCostType(_scienceId) == eItem::GEM) {
        PopupGemConfirm::ShowConfirmOnly(Dome().GetScienceUpgradeCost(_scienceId), [self = Ref(this)] {
            if (self) self->Upgrade();
        });
        return;
    }
    Upgrade();
}

void PopupDomeScienceUpgrade::Upgrade() {
    if (!Dome().TryUpgradeScience(_scienceId)) return;
    SoundManager::PlaySFX("SFX_Upgrade");
    PDManager::SaveImmediately().Forget();
    UpdateView();
}

}  // namespace game
