/*
 * Sends the player's counters to the platform's achievements, one table row at a time. Each entry
 * point hands a callback to EnsurePlatformReady, which drops it unless the manager is running and
 * the player is signed in. A value goes out only if it is above the one recorded for that
 * achievement. It is recorded before the platform answers, so that a second report in between does
 * not send it twice, and OnReportResult takes the record back on failure.
 */
#include "game/social/store_achievement_manager.h"

#include <algorithm>

#include "framework/utils/kiv.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/condition_helper.h"
#include "game/helpers/facade.h"
#include "platform/sign_in/achievement_service.h"

namespace game {
namespace {

using framework::kiv;

platform::AchievementService& Achievements() {
    return engine::Engine::Service<platform::AchievementService>();
}

}  // namespace

void StoreAchievementManager::OnInitialize() {
    _isRunning = true;
    SyncAll();
}

void StoreAchievementManager::OnDispose() {
    // With the record gone, the next OnInitialize sends every achievement's progress again.
    _reportedProgress.clear();
    _isPlatformReady = false;
    _isRunning = false;
}

void StoreAchievementManager::SyncAll() {
    EnsurePlatformReady([this] { ReportProgressAll(std::nullopt); });
}

void StoreAchievementManager::Report(eConditionType condition) {
    EnsurePlatformReady([this, condition] { ReportProgressAll(condition); });
}

void StoreAchievementManager::ShowAchievementUI() {
    EnsurePlatformReady([] { Achievements().ShowList(); });
}

void StoreAchievementManager::EnsurePlatformReady(std::function<void()> onReady) {
    if (!_isRunning) return;
    if (_isPlatformReady) return onReady();
    Achievements().CheckSignIn([this, onReady = std::move(onReady)](bool isSignedIn) {
        // Tested again here, in case the manager was disposed before the answer came. A refusal is
        // not remembered, so the next call asks for the sign-in again.
        _isPlatformReady = isSignedIn && _isRunning;
        if (_isPlatformReady) onReady();
    });
}

int64_t StoreAchievementManager::GetProgress(eConditionType condition) {
    // Paying is a condition of offers, but earns no achievement.
    return condition == eConditionType::IAPUser ? kNoProgress : ConditionHelper::GetProgress(condition);
}

void StoreAchievementManager::ReportProgressAll(std::optional<eConditionType> condition) {
    for (const TStoreAchievement& row : Facade::Spec()->TStoreAchievement().All()) {
        if (condition && row.condition != condition) continue;
        if (const int64_t progress = GetProgress(row.condition); progress > 0) ReportToPlatform(row, progress);
    }
}

void StoreAchievementManager::ReportToPlatform(const TStoreAchievement& row, int64_t progress) {
    if (row.maxProgress > 0) progress = std::min<int64_t>(progress, row.maxProgress);
    // With maxProgress 10, a row that is not incremental waits at 9 and unlocks at 10, while an
    // incremental one sends the 9. A counter of 25 is cut to 10, so once 10 is recorded, further
    // growth sends nothing.
    if (row.andoridId.empty() || (!row.isIncremental && progress < row.maxProgress)) return;
    int64_t& reported = _reportedProgress[row.achievementId];
    if (reported >= progress) return;
    reported = progress;

    const auto onResult = [this, &row, progress](bool success) {
        OnReportResult(row.achievementId, progress, success);
    };
    if (row.isIncremental) {
        Achievements().SetStepsAtLeast(row.andoridId, progress, onResult);
    } else {
        Achievements().Unlock(row.andoridId, onResult);
    }
}

// Only the record of this very report is dropped: if 5 fails after 8 has been recorded, the 8
// stays.
void StoreAchievementManager::OnReportResult(const std::string& achievementId, int64_t progress, bool success) {
    if (success) return kiv::LogFormat("[StoreAchievement] 보고 성공 - {0} ({1})", achievementId, progress);
    kiv::LogError("[StoreAchievement] 보고 실패 - " + achievementId);
    // Forgotten, it is sent again with the next report.
    if (_reportedProgress[achievementId] == progress) _reportedProgress.erase(achievementId);
}

}  // namespace game
