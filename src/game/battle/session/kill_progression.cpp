// How a mode turns kills into levels, levels into card choices, and the last kill into the win.

#include <algorithm>

#include "engine/async/errors.h"
#include "framework/module/time_system.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/character.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/popups/popup_ability_card_choice.h"
#include "game/enemies/enemy.h"
#include "game/helpers/facade.h"
#include "game/save/player_model.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

// These waits are in real time, since the battle stands still or crawls during them.
constexpr float kPauseBetweenPopups = 0.5f;
// At the scale below, these 1.5 real seconds let only 0.075 seconds of scaled time pass.
constexpr float kSlowMotionSeconds = 1.5f;
constexpr float kAfterSlowMotionSeconds = 0.5f;
constexpr float kSlowMotionScale = 0.05f;

// Works on a different scale from BATTLE_STATE, which EndGame sets to 0, so returning this one to
// 1 does not overwrite that stop.
void SetSlowMotion(float scale) {
    framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::FEEL_EFFECT, scale);
}

}  // namespace

ePopupType BattleModeBase::LevelUpPopupType() const {
    return ePopupType::ABILITY_CARD_CHOICE;
}

bool BattleModeBase::IsOver() const {
    const Ref<InGameManager> battle = InGameManager::Inst();
    return _disposed || !battle || battle->IsGameEnded;
}

// Kills

void BattleModeBase::AddKillCount(Ref<Enemy> enemy) {
    if (_disposed) return;
    // Extra enemies add nothing to the level, but one may be the last left on the field, so the
    // check for the win still follows. A missing enemy counts as an ordinary kill.
    if (!enemy || !enemy->IsSpawnedExtra()) {
        CountKill(enemy);
        // A field without kill targets has nothing to win by a kill.
        if (_needLevelUpCount.empty()) return;
    }
    EndIfComplete();
}

void BattleModeBase::CountKill(Ref<Enemy> enemy) {
    // This counter holds the progress within the current level and shrinks at each level-up; the
    // one in InGameData runs on as the total.
    ++_killCount;
    ++InGameData::Inst()->KillCount;
    if (_dome) _dome->OnEnemyKilled();
    CheckLevelUp();

    if (enemy && (enemy->IsBoss() || enemy->IsElite())) {
        if (_dome) _dome->OnBossKilled();
        // An enemy that defers its popup queues nothing here; RequestDeferredAbilityPopup is the
        // way to queue it later.
        if (!enemy->ShouldDeferAbilityPopup()) EnqueueAbilityPopup(ePopupType::ABILITY_BOSS_CARD_CHOICE, 0);
    }
    // Comes after the level check, so that listeners get the count and target of the new level.
    ReportKillProgress();
}

// Raises at most one level per call. With targets 5 and 8, the fifth kill resets the count to 0
// and gives level 1, and the eighth after it gives level 2. That is the last level, which brings
// no cards but may bring the win.
void BattleModeBase::CheckLevelUp() {
    int& level = InGameData::Inst()->Level;
    if (level >= std::ssize(_needLevelUpCount) || _killCount < _needLevelUpCount[level]) return;
    _killCount -= _needLevelUpCount[level];
    ++level;
    if (_dome) _dome->OnLevelUp();

    if (level == std::ssize(_needLevelUpCount)) {
        EndIfComplete();
    } else if (ShowLevelUpAbilityPopup()) {
        EnqueuePendingAbilityPopup(LevelUpPopupType());
    }
}

void BattleModeBase::ReportKillProgress() {
    if (_needLevelUpCount.empty()) return;
    // At the last level the index would lie past the end of the targets, so the mode supplies the
    // progress and the last target is repeated.
    if (Level() < std::ssize(_needLevelUpCount)) {
        OnTameEnemyKill.Dispatch(_killCount, _needLevelUpCount[Level()]);
    } else {
        OnTameEnemyKill.Dispatch(GetProgressAtMaxLevel(_needLevelUpCount.back()), _needLevelUpCount.back());
    }
}

// The card queue

void BattleModeBase::EnqueuePendingAbilityPopup(ePopupType type) {
    if (!IsOver()) _pendingLevelUpPopups.push_back(type);
}

void BattleModeBase::FlushPendingLevelUpPopups() {
    // The list is emptied before the loop, so clearing the queues or adding a popup meanwhile
    // cannot disturb the entries being walked.
    for (const ePopupType type : std::exchange(_pendingLevelUpPopups, {})) EnqueueAbilityPopup(type, 0);
}

void BattleModeBase::RequestDeferredAbilityPopup(ePopupType type) {
    EnqueueAbilityPopup(type, 0);
}

// All granted choices form one queue entry, capped at the popup's maximum. Other entries carry a
// count of 0.
void BattleModeBase::EnqueueStageStartCardSelect() {
    const int granted = base::SaturateCast<int>(Facade::Player->StatModule.Controller->Value(eStat::CARD_SELECT_COUNT));
    if (granted > 0) {
        EnqueueAbilityPopup(LevelUpPopupType(), std::min(granted, PopupAbilityCardChoice::MaxStageStartChoiceCount));
    }
}

void BattleModeBase::EnqueueAbilityPopup(ePopupType type, int choiceCount) {
    if (IsOver()) return;
    _abilityPopupQueue.push_back({type, choiceCount});
    // One loop at a time shows the popups. An entry added while it runs is picked up by that loop.
    if (!_isProcessingPopupQueue) ProcessPopupQueue().Forget();
}

void BattleModeBase::ClearAbilityPopupQueues() {
    _abilityPopupQueue.clear();
    _pendingLevelUpPopups.clear();
}

// Returns at once when no queue is running, so the cards must be enqueued before this is awaited.
engine::Task<> BattleModeBase::WaitForCardChoices() {
    co_await engine::WaitWhile([this] { return _isProcessingPopupQueue; });
}

engine::Task<> BattleModeBase::ProcessPopupQueue() {
    _isProcessingPopupQueue = true;
    // Resets the flag on every way out. Left set, it would keep later entries from being shown and
    // WaitForCardChoices from returning.
    const engine::Defer finish([this] { _isProcessingPopupQueue = false; });

    for (bool isFirst = true; !_abilityPopupQueue.empty(); isFirst = false) {
        if (!isFirst) co_await engine::DelayReal(kPauseBetweenPopups);
        // Other popups must close first. The battle may end during this wait, hence the check
        // after it.
        co_await engine::WaitUntil([this] { return IsOver() || PopupManager::StackCount() == 0; });
        if (IsOver()) co_return ClearAbilityPopupQueues();

        const QueuedPopup next = _abilityPopupQueue.front();
        _abilityPopupQueue.pop_front();
        co_await ShowCardPopup(next);
    }
}

engine::Task<> BattleModeBase::ShowCardPopup(QueuedPopup entry) {
    Character::IsInputBlocked = true;
    const engine::Defer unblock([this] {
        // The block is shared by all characters, so a mode already disposed must not lift one that
        // a later battle has set.
        if (!_disposed) Character::IsInputBlocked = false;
    });

    // Must be set before Show, so that the popup finds it on opening.
    PopupAbilityCardChoice::StageStartChoiceCount = entry.choiceCount;
    const Ref<PopupBase> popup = PopupManager::Show(entry.type);
    co_await engine::WaitUntil([this, popup] { return _disposed || !popup || !popup->IsActiveSelf(); });
}

// The win

/// The first ending decides: an enemy that dies in breaking the dome wins nothing.
void BattleModeBase::EndIfComplete() {
    if (!IsOver() && _enemySpawner->CheckComplete()) PlayLastKillEffect().Forget();
}

engine::Task<> BattleModeBase::PlayLastKillEffect() {
    // Marked before the waits: during the two seconds that follow, another kill cannot start this
    // effect again, and no more cards are queued.
    InGameManager::Inst()->MarkGameEnded();
    SoundManager::StopBGM();
    SoundManager::PlaySFX("SFX_StageFinalAttack");
    SetSlowMotion(kSlowMotionScale);
    co_await engine::DelayReal(kSlowMotionSeconds);
    if (_disposed) co_return;

    SetSlowMotion(1.f);
    co_await engine::DelayReal(kAfterSlowMotionSeconds);
    // The mode may be disposed during either wait, for instance when the battle ended another way,
    // and then it must not report a win.
    if (!_disposed) InGameManager::Inst()->EndGame(/*isWin=*/true, /*isExit=*/false);
}

}  // namespace game
