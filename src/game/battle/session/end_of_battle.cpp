// The one way in which a battle ends, be it won, lost or left.

#include <algorithm>

#include <fmt/format.h>

#include "framework/module/time_system.h"
#include "game/analytics/log_manager.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/popups/popup_in_game_shield_dungeon_result.h"
#include "game/battle_ui/popups/popup_stage_clear.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/gamedata/stage_manager.h"
#include "game/helpers/facade.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/screens/review/review_trigger.h"
#include "game/shell/popups/popup_manager.h"
#include "game/social/leaderboard_system.h"
#include "game/social/store_achievement_manager.h"

namespace game {

/// Taken before anything changes, since disposing the mode resets most of it.
struct InGameManager::Outcome {
    // Selects the popup, the saved records and the result text. It is fixed here once, so the
    // later steps of EndGame agree with each other.
    bool isWin;
    eStageType type;
    // Identifies the stage together with its type, for the clear record, the rewards and the rank.
    // Progress, the choice of the next stage and the logs go by the level instead.
    int stageId;
    int level;
    /// What is left of the dome after a win, and 0 otherwise. Rewards and stars go by it.
    int hpPercent;
    // Complete before the mode is disposed, and sent only after it.
    LogManager::StageEnd report;
};

namespace {

void ReportAchievement(eConditionType condition) {
    StoreAchievementManager::Inst()->Report(condition);
}

// The player's progress is given the level after the one just cleared: clearing 7 passes on 8,
// whether or not a stage 8 exists. The score submissions are started and not awaited, so the
// ending does not wait for them.
void AdvanceProgress(eStageType type, int level) {
    PlayerStage& reached = *PDManager::Data().Stage;
    const int next = level + 1;
    switch (type) {
        case eStageType::SHIELD_DUNGEON:
            reached.AdvanceShieldDungeonStage(next);
            LeaderboardSystem::SubmitShieldDungeonClearScoreAsync().Forget();
            break;
        case eStageType::EQUIP_DUNGEON: reached.AdvanceEquipDungeonStage(next); break;
        case eStageType::ELITE:
            reached.AdvanceEliteStage(next);
            MissionConditionManager::ReportMission(eMissionType::CLEAR_ELITE, 1);
            break;
        // Takes every type not named above, which is why the log call below still has to say
        // whether the type is really NORMAL.
        default:
            reached.AdvanceNormalStage(next);
            MissionConditionManager::ReportMission(eMissionType::CLEAR_NORMAL, 1);
            ReportAchievement(eConditionType::Stage);
            LeaderboardSystem::SubmitStageClearScoreAsync().Forget();
            // Takes the level that was cleared, not the next one.
            LogManager::Inst()->ProgressOnStageClear(level, type == eStageType::NORMAL);
    }
}

// After the last stage the current choice stays as it is: with a highest level of 50, clearing 50
// asks for 51 and returns here.
void SelectStageIfItExists(eStageType type, int level) {
    if (level > StageManager::Inst()->GetMaxLevel(type)) return;
    Facade::SetCurrentStage(level);
    StageManager::Inst()->PrefetchStagesAsync(level, type).Forget();
}

// The field goes through std::invoke, so a pointer to a member works as well as a function. No
// items give an empty text.
template <class Items, class Field>
std::string Join(const Items& items, Field field, std::string_view separator) {
    std::string text;
    for (const auto& item : items) {
        // Compares addresses, not values. Two equal cards with id 3 must still give "3;3", and
        // comparing values would lose the separator before the second.
        if (&item != &items.front()) text += separator;
        text += fmt::to_string(std::invoke(field, item));
    }
    return text;
}

}  // namespace

// Closes the battle to new card popups before its result is settled. The queues are cleared only
// by the call that first sets the flag.
void InGameManager::MarkGameEnded() {
    if (!std::exchange(IsGameEnded, true) && _battleMode) _battleMode->ClearAbilityPopupQueues();
}

// Has its own latch, apart from IsGameEnded: the last kill sets IsGameEnded about two seconds
// before it calls this, so a guard on that flag would drop the win. The first call settles the
// result, and later ones do nothing.
void InGameManager::EndGame(bool isWin, bool isExit) {
    if (std::exchange(_isResultSettled, true)) return;
    // Spawning and battle time stop first, so that the snapshot below is taken from a field at
    // rest.
    _enemySpawner->StopWave();
    framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::BATTLE_STATE, 0);

    const Outcome outcome = GatherOutcome(isWin, isExit);
    if (isWin) {
        RecordWin(outcome);
    } else {
        PDManager::Data().Info->AddGameLoseCount(1);
        ReportAchievement(eConditionType::GameLose);
    }
    ReportAchievement(eConditionType::KillEnemy);
    ReportAchievement(eConditionType::KillBoss);
    // Set before the result popup opens. A card queue still waiting for its turn then finds the
    // battle over and empties itself, rather than showing cards once the result is closed.
    IsGameEnded = true;

    ShowResult(outcome);
    OnEndGame.Dispatch(isWin);
    // OnEnd must precede OnDispose, which resets the mode. The save comes after both, so it also
    // holds what the popup and the listeners of OnEndGame changed.
    _battleMode->OnEnd(isWin);
    _battleMode->OnDispose();
    PDManager::SaveImmediately().Forget();
    SendEndLogs(outcome);
}

InGameManager::Outcome InGameManager::GatherOutcome(bool isWin, bool isExit) const {
    const TStage& stage = *Stage();
    const Ref<game::Dome> dome = Dome();
    // A sliver of a dome rounds to 0 %, which would be paid as a loss.
    const int hpPercent = isWin && dome ? std::max(1, dome->HpPercent()) : 0;
    const std::string cards = JoinAbilityIds(AllAbilities());
    // The exit flag matters only without a win. Playtime is measured on the real clock since the
    // stage was entered, separately from the battle time. Without a dome both health figures are
    // 0, and health below zero is reported as 0.
    const LogManager::StageEnd report{
        .stage = stage.level,
        .difficulty = static_cast<int>(stage.type),
        .totalTryCount = LogManager::Inst()->CurrentTryCount(),
        .result = isWin ? "clear" : (isExit ? "exit" : "fail"),
        .rank = isWin ? CalcStageRank(stage.type, stage.id, hpPercent) : 0,
        .playtimeSeconds = static_cast<int>(Time::Now(engine::Clock::Real) - _stageEnterRealtime),
        .initWave = static_cast<int>(stage.waves.size()),
        .resultWave = _enemySpawner->CurrentWave(),
        .maxHp = dome ? base::SaturateCast<int64_t>(dome->MaxHealth()) : 0,
        .leftHp = dome ? base::SaturateCast<int64_t>(std::max(0.0, dome->Health())) : 0,
        .skillGet = cards,
        .abilityGet = cards,
        .battleTimeSeconds = static_cast<int>(PlayTime().Seconds()),
    };
    // Filled by position. The id and the level are both int, so swapping them, or reordering the
    // struct's fields, would still compile.
    return {isWin, stage.type, stage.id, stage.level, hpPercent, report};
}

// Only wins come here. The clear is stored with the dome's remaining percentage, then progress
// moves on, then the next level is selected.
void InGameManager::RecordWin(const Outcome& outcome) {
    PDManager::Data().StageProgress->TryClearStage(PlayerStageProgress::KeyOf(outcome.type, outcome.stageId),
                                                   outcome.hpPercent);
    AdvanceProgress(outcome.type, outcome.level);
    SelectStageIfItExists(outcome.type, outcome.level + 1);
    if (outcome.type == eStageType::NORMAL || outcome.type == eStageType::ELITE) ReviewTrigger::MarkEligibleWin();
}

// The rewards are collected once, for a loss too, where the percentage is 0.
void InGameManager::ShowResult(const Outcome& outcome) {
    const RewardBundle rewards =
        PopupStageClear::CollectStageClearRewards(outcome.type, outcome.stageId, outcome.hpPercent);
    // Generic because the two popup classes differ. A popup that did not open, or is of another
    // class, is skipped.
    const auto fill = [&](auto popup) {
        if (popup) popup->SetStageResult(outcome.isWin, outcome.hpPercent, rewards);
    };
    // This dungeon has one popup for both results; the other types have one for each.
    if (outcome.type == eStageType::SHIELD_DUNGEON) {
        fill(PopupManager::Show(ePopupType::SHIELD_DUNGEON_RESULT).As<PopupInGameShieldDunGeonResult>());
    } else {
        fill(
            PopupManager::Show(outcome.isWin ? ePopupType::STAGE_CLEAR : ePopupType::STAGE_FAIL).As<PopupStageClear>());
    }
}

// The rank is the number of thresholds reached. With thresholds 1, 50 and 100, a dome at 60 %
// earns 2. A stage without a reward row, or a type without a threshold row, ranks 0.
int InGameManager::CalcStageRank(eStageType type, int stageId, int hpRemaining) {
    if (!SpecExtension::GetByStage(Facade::Spec()->TStageReward(), stageId, type)) return 0;
    const TStageProgressReward* stars = SpecExtension::GetByType(Facade::Spec()->TStageProgressReward(), type);
    if (!stars) return 0;

    const std::span<const int> thresholds = stars->reward_star_premise;
    // The row may hold fewer thresholds than there are stars, and first() must not be asked for
    // more than the span has. Thresholds beyond the star count are ignored.
    const auto counted = thresholds.first(std::min<size_t>(thresholds.size(), StageProgressData::kStarCount));
    return static_cast<int>(std::ranges::count_if(counted, [&](int threshold) { return hpRemaining >= threshold; }));
}

std::string InGameManager::JoinAbilityIds(const CardList& abilities) {
    return Join(abilities, &TTowerAbility::id, ";");
}

void InGameManager::SendEndLogs(const Outcome& outcome) const {
    LogManager::Inst()->STAGE_END(outcome.report);
    SendIngameChoiceLog(outcome.level, outcome.report.result, outcome.report.skillGet);
}

// A battle without choices sends nothing. The three joined lists run in parallel: the nth entry of
// each belongs to the nth record, so none may be filtered or sorted alone.
void InGameManager::SendIngameChoiceLog(int stage, const std::string& result, const std::string& cards) const {
    if (_abilityChoiceRecords.empty()) return;
    const Ref<LogManager> log = LogManager::Inst();
    log->INGAME_CHOICE(stage, log->CurrentTryCount(), Join(_abilityChoiceRecords, &AbilityChoiceRecord::wave, ";"),
                       Join(_abilityChoiceRecords, &AbilityChoiceRecord::abilityId, ";"),
                       Join(_abilityChoiceRecords, &AbilityChoiceRecord::choiceList, "|"), cards, cards, result);
}

}  // namespace game
