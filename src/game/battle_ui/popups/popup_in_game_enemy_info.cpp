/*
 * Gathers the enemies of one stage from its waves and shows them in two groups, the leading ones
 * singly with arrows and the rest in a row of slots. Show and SetData both go through ShowStage
 * and differ only in the stage and in whether rewards are listed. CollectEnemies must run first
 * there, because the boss page and the slots read the lists it fills. The lists and buttons keep
 * pointers to spec rows, not copies.
 */
#include "game/battle_ui/popups/popup_in_game_enemy_info.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/collections.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/results/stage_rewards.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/gamedata/stage_manager.h"
#include "game/helpers/facade.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

using Popup = PopupInGameEnemyInfo;

std::string NameKey(const TEnemy& enemy) {
    return base::Format("Enemy_Name_{0}", enemy.uid);
}

}  // namespace

QS_COMPONENT(EnemyInfoButton);
QS_COMPONENT(PopupInGameEnemyInfo);

const TEnemy* FindEnemyRow(int uid) {
    for (const TEnemy& row : Facade::Spec()->TEnemy().All()) {
        if (row.uid == uid) return &row;
    }
    return nullptr;
}

void EnemyInfoButton::Bind(engine::Binder& binder) {
    binder.Link("bossImage", _bossImage);
    binder.Link("bossName", _bossName);
    binder.Handler("OnClickInfoBtn", &EnemyInfoButton::OnClickInfoBtn);
}

// Expects a real row, since the icon and name are read at once. The null check in OnClickInfoBtn
// covers a button that has not been given an enemy yet.
void EnemyInfoButton::SetEnemyInfo(const TEnemy* enemy) {
    _enemy = enemy;
    ShowIcon(_bossImage, enemy->icon);
    _bossName->SetKey(NameKey(*enemy));
}

void EnemyInfoButton::OnClickInfoBtn() {
    if (_enemy)
        ToggleTooltip(*this, Localize(NameKey(*_enemy)), Localize(base::Format("Enemy_Trait_{0}", _enemy->uid)));
}

void Popup::Open(int stageId, eStageType stageType) {
    // SetData has to come after any call to Show, which fills the popup with the current stage and
    // leaves out the rewards.
    PopupManager::Show<Popup>()->SetData(stageId, stageType);
}

void Popup::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtTitle", _txtTitle);
    binder.Link("goSlotEnemyInfoBoss", _goSlotEnemyInfoBoss);
    binder.Link("goEmptyBossInfo", _goEmptyBossInfo);
    binder.Link("bossInfoButton", _bossInfoButton);
    binder.Link("txtBossIndex", _txtBossIndex);
    binder.Link("btnLeft", _btnLeft);
    binder.Link("btnRight", _btnRight);
    binder.Link("normalSlots", _normalSlots);
    binder.Link("goRewardRoot", _goRewardRoot);
    binder.Link("rewardSlots", _rewardSlots);
    binder.Handler("OnClickLeft", &Popup::OnClickLeft);
    binder.Handler("OnClickRight", &Popup::OnClickRight);
}

void Popup::Show() {
    PopupBase::Show();
    ShowStage(Facade::CurrentStage, Facade::CurrentStageType, eInfoMode::OnlyEnemy);
}

void Popup::Hide() {
    PopupBase::Hide();
    HideTooltip();
}

void Popup::SetData(int stageId, eStageType stageType) {
    ShowStage(stageId, stageType, eInfoMode::All);
}

void Popup::ShowStage(int stageId, eStageType stageType, eInfoMode infoMode) {
    CollectEnemies(StageManager::Inst()->GetStage(stageType, stageId).get());
    TextLocalize(_txtTitle, base::Format("Lobby_{0}_Stage", base::EnumName(stageType)), stageId);
    _goSlotEnemyInfoBoss->SetActive(!_bossEnemies.empty());
    _goEmptyBossInfo->SetActive(_bossEnemies.empty());
    // With no bosses this returns at once and leaves the old boss on the button, whose place the
    // empty notice takes.
    ShowBoss(0);
    FillSlots(_normalSlots, _normalEnemies, &EnemyInfoButton::SetEnemyInfo);
    ShowRewards(stageId, stageType, infoMode);
}

void Popup::CollectEnemies(const TStage* stage) {
    using framework::ListExtension::AddUnique;
    _bossEnemies.clear();
    _normalEnemies.clear();
    // An unknown stage thus shows as one without enemies, not as the stage seen before.
    if (!stage) return;

    for (const TWave& wave : stage->waves) {
        for (const int uid : wave.boss_group) {
            // FindEnemyRow returns the same row for the same uid, so comparing pointers is enough
            // to list an enemy once, however many waves it appears in. A uid without a row is
            // skipped.
            if (const TEnemy* boss = FindEnemyRow(uid)) AddUnique(_bossEnemies, boss);
        }
        for (const int uid : wave.enemy_group) {
            const TEnemy* enemy = FindEnemyRow(uid);
            if (!enemy) continue;
            // The role decides here, so an elite among the ordinary enemies moves to the boss
            // pages. In boss_group the role is not looked at, and an enemy of another role that
            // stands in both groups appears in both lists.
            const bool leads = enemy->role == eUnitRole::E_ELITE || enemy->role == eUnitRole::E_BOSS;
            AddUnique(leads ? _bossEnemies : _normalEnemies, enemy);
        }
    }
}

void Popup::ShowBoss(int index) {
    const int count = static_cast<int>(_bossEnemies.size());
    // The arrow handlers pass the neighbouring index unchecked and rely on this to ignore a step
    // past either end.
    if (index < 0 || index >= count) return;
    _currentIndex = index;
    _bossInfoButton->SetEnemyInfo(_bossEnemies[index]);
    // The index counts from 0 and the label from 1: index 1 of 3 reads "2 / 3" with both arrows,
    // and a lone boss reads "1 / 1" with none.
    _txtBossIndex->SetText(base::Format("{0} / {1}", index + 1, count));
    _btnLeft->SetActive(index > 0);
    _btnRight->SetActive(index < count - 1);
    // An open tooltip would still describe the boss shown before.
    HideTooltip();
}

void Popup::ShowRewards(int stageId, eStageType stageType, eInfoMode infoMode) {
    const auto* row = SpecExtension::GetByStage(Facade::Spec()->TStageReward(), stageId, stageType);
    // A stage without a reward row and the enemy-only mode both give an empty bundle, which hides
    // the reward section. The row is tested first, so a null one is not dereferenced.
    const RewardBundle bundle = row && infoMode == eInfoMode::All ? StageRewards::PreviewWin(*row) : RewardBundle();
    _goRewardRoot->SetActive(!bundle.Empty());
    FillSlots(_rewardSlots, bundle.rewards,
              [](CellItemViewCommon& cell, const RewardData& reward) { cell.SetData(reward); });
}

}  // namespace game
