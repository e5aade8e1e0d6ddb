/*
 * Feeds two recycling lists, one of rewards and one of tower figures. ShowTowers and ShowRewards
 * store their data in the report and then set the item count, and the lists fetch their cells by
 * index through the providers installed in Bind. The stored vectors therefore have to match the
 * last count given to the lists. Tower rows draw from copied records, not from live units.
 */
#include "game/battle_ui/results/battle_report.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/acter.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/shell/items/slot_reward_item.h"

namespace game {

QS_COMPONENT(PopupInGameClear_SlotTowerInfo);
QS_COMPONENT(BattleReport);

void PopupInGameClear_SlotTowerInfo::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", imgIcon);
    binder.Link("txtName", txtName);
    binder.Link("txtRank", txtRank);
    binder.Link("goStars", goStars);
    binder.Link("txtTotalDamage", txtTotalDamage);
    binder.Link("txtDPS", txtDPS);
    binder.Link("damageBar", _damageBar);
}

void PopupInGameClear_SlotTowerInfo::SetData(const TowerRecord& tower, double bestDamage) {
    ShowTowerIcon(imgIcon, tower.type);
    if (const TTower* row = FindTowerRow(tower.type)) txtName->SetKey(base::Format("TTowerInfo_{0}", row->id));
    // The standing decides between the rank text and the stars, so both are handed to it.
    tower.standing.Show(txtRank, goStars);
    txtTotalDamage->SetText(framework::Utils::GetKmbtText(tower.totalDamage));
    txtDPS->SetText(framework::Utils::GetKmbtText(tower.dps));
    _damageBar->SetValue(static_cast<float>(tower.totalDamage / bestDamage));
}

void BattleReport::Bind(engine::Binder& binder) {
    binder.Link("loopGridViewRewards", loopGridViewRewards);
    binder.Link("loopGridViewTowerInfo", loopGridViewTowerInfo);
    // The providers are set once the linked views have been built. They capture `this` and read
    // the current members at each call, so new data needs no new provider.
    binder.WhenBuilt([this] {
        loopGridViewRewards->SetProvider([this](int index) { return OnGetRewardItem(index); });
        loopGridViewTowerInfo->SetProvider([this](int index) { return OnGetTowerInfoItem(index); });
    });
}

void BattleReport::ShowTowers() {
    // Starting from an empty list keeps repeated calls from adding the same towers twice. With no
    // running mode the list simply stays empty.
    _towers.clear();
    if (const auto mode = RunningBattleMode()) {
        for (const Ref<Acter>& unit : mode->Towers()) {
            const eTowerType type = unit->TowerType();
            if (type != eTowerType::DOME)
                _towers.push_back({type, TowerStanding::Of(type), unit->TotalDamage, unit->DPS()});
        }
    }
    // Orders by damage per second, not by total damage. The stable sort leaves units with equal
    // figures in the order in which the mode lists them, so ties do not swap places between two
    // calls.
    std::stable_sort(_towers.begin(), _towers.end(), [](const auto& a, const auto& b) { return a.dps > b.dps; });
    loopGridViewTowerInfo->SetItemCount(static_cast<int>(_towers.size()));
}

void BattleReport::ShowRewards(RewardBundle rewards, bool isDoubled) {
    // The bundle is replaced and sorted before the count is set, because cells index straight into
    // it. Rewards() returns this sorted bundle afterwards, not the order the caller passed in.
    _rewardBundle = std::move(rewards);
    _rewardBundle.SortByRarityDesc();
    _isDoubled = isDoubled;
    loopGridViewRewards->SetItemCount(static_cast<int>(_rewardBundle.rewards.size()));
}

Ref<Node> BattleReport::OnGetRewardItem(int index) {
    const auto cell = loopGridViewRewards->NewItem<SlotRewardItem>("SlotRewardItem");
    // The doubled flag belongs to the whole bundle, so each cell gets the same one.
    cell->SetData(_rewardBundle.rewards[index], _isDoubled);
    return cell->GetNode();
}

Ref<Node> BattleReport::OnGetTowerInfoItem(int index) {
    const auto row = loopGridViewTowerInfo->NewItem<PopupInGameClear_SlotTowerInfo>("SlotTowerInfo");
    row->SetData(_towers[index], _towers.front().totalDamage);
    return row->GetNode();
}

}  // namespace game
