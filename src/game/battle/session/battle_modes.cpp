/*
 * Runs the opening of each kind of stage as a coroutine. The shared setup comes before the first
 * wait, and after a wait IsDisposed is tested, because the battle may have been closed meanwhile.
 * StageSetting then starts the waves: alongside the opening in the normal mode, after it in the
 * equipment dungeon, and after the first card choices in the other two.
 */
#include "game/battle/session/battle_modes.h"

#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/hud/in_game_ui_manager.h"
#include "game/economy/passes/player_pass.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/stage.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/shell/popups/popup_type.h"

namespace game {
namespace {

constexpr int kTutorialStage = 1;
constexpr float kEliteToastSeconds = 2.4f;

}  // namespace

engine::Task<> BattleModeNormal::OnStart(std::shared_ptr<const TStage> stage) {
    InitCommonBattleSetup(std::move(stage));
    if (Facade::CurrentStage == kTutorialStage && !SpecCall::IsIapInspection()) {
        PoseForOpening();
        co_await PDManager::Data().Content->CheckAndPlayTutorials();
        if (IsDisposed()) co_return;
    }

    // Held and awaited later, so that the waves start without waiting for the opening to end; only
    // the card select waits for it.
    const engine::Task<> opening = PlayStartCameraEffect();
    StageSetting();
    co_await opening;
    if (!IsDisposed()) EnqueueStageStartCardSelect();
}

engine::Task<> BattleModeElite::OnStart(std::shared_ptr<const TStage> stage) {
    // Copied, not moved, because the first wave is read from it below.
    InitCommonBattleSetup(stage);
    co_await PlayStartCameraEffect();
    if (IsDisposed()) co_return;

    for (int pick = 0; pick < InitialPickTotal; ++pick) EnqueueAbilityPopup(ePopupType::ABILITY_CARD_CHOICE, 0);
    EnqueueStageStartCardSelect();
    co_await WaitForCardChoices();
    if (IsDisposed()) co_return;

    if (!stage->waves.empty() && ShowWaveToast(stage->waves.front(), /*isGameStart=*/true)) {
        co_await engine::DelayReal(kEliteToastSeconds);
    }
    if (!IsDisposed()) StageSetting();
}

void BattleModeElite::OnWaveStart(int waveIndex, const TWave& wave) {
    // The first wave's toast came before it.
    if (waveIndex != 0) BattleModeBase::OnWaveStart(waveIndex, wave);
}

int BattleModeElite::GetProgressAtMaxLevel(int lastWaveKillTarget) const {
    // Holds the progress one kill short until the spawner reports completion: a target of 30 gives
    // 29, then 30.
    return EnemySpawner()->CheckComplete() ? lastWaveKillTarget : lastWaveKillTarget - 1;
}

engine::Task<> BattleModeEquipmentDungeon::OnStart(std::shared_ptr<const TStage> stage) {
    InitCommonBattleSetup(std::move(stage));
    co_await PlayStartCameraEffect();
    if (!IsDisposed()) StageSetting();
}

ePopupType BattleModeEquipmentDungeon::LevelUpPopupType() const {
    return ePopupType::ABILITY_DUNGEON_CARD_CHOICE;
}

engine::Task<> BattleModeShieldDungeon::OnStart(std::shared_ptr<const TStage> stage) {
    PDManager::Data().Pass->OnPlayDomeDungeon();
    InitCommonBattleSetup(std::move(stage));
    PickAndInjectShieldDungeonBuffs();
    // Set before StageSetting, like the buffs above, so that the spawner has both when the waves
    // start.
    EnemySpawner()->SetInstantWaveMode(true);
    co_await PlayStartCameraEffect();
    if (IsDisposed()) co_return;

    EnqueueAbilityPopup(ePopupType::SHIELD_DUNGEON_INGAME_ABLILTY_POPUP, 0);
    co_await WaitForCardChoices();
    if (IsDisposed()) co_return;

    InGameUIManager::Inst()->ShowEnemyBuffInfo();
    StageSetting();
}

ePopupType BattleModeShieldDungeon::LevelUpPopupType() const {
    return ePopupType::ABILITY_DUNGEON_CARD_CHOICE;
}

/// Every type is as likely as any other, however many rows it has.
void BattleModeShieldDungeon::PickAndInjectShieldDungeonBuffs() {
    std::map<eShieldDungeonBuff, game::EnemySpawner::DungeonBuffs> byType;
    for (const TShieldDungeonBuff& row : Facade::Spec()->TShieldDungeonBuff().All()) byType[row.type].push_back(&row);

    base::Random& random = engine::Engine::Random();
    game::EnemySpawner::DungeonBuffs picks;
    // A type with four rows enters the shuffle once, like a type with one. No list is empty, since
    // an entry exists only where a row was pushed.
    for (const auto& [type, rows] : byType) picks.push_back(rows[random.Range(0, static_cast<int>(rows.size()))]);
    // Must come before the cut: the map is in type order, so the first types would win every time.
    // The min keeps resize from adding null entries when there are fewer types than
    // BUFF_PICK_COUNT.
    random.Shuffle(picks);
    picks.resize(std::min(picks.size(), BUFF_PICK_COUNT));
    EnemySpawner()->SetShieldDungeonBuffs(std::move(picks));
}

}  // namespace game
