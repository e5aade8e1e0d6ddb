// Mirrors some of the player's lifetime counters into the achievements of the platform's game service. Whoever changes
// a counter reports its condition, and only what is new is sent. Nothing of it shows in the game.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/gamedata/lobby_enums.h"
#include "game/save/registered_manager.h"

namespace game {

struct TStoreAchievement;

class StoreAchievementManager final : public RegisteredManager<StoreAchievementManager> {
public:
    static constexpr int64_t kNoProgress = -1;

    // These do nothing before the start-up, and for a player who is not signed in to the platform.
    void SyncAll();
    void Report(eConditionType condition);
    void ShowAchievementUI();

    static int64_t GetProgress(eConditionType condition);

private:
    void OnInitialize() override;
    void OnDispose() override;
    void EnsurePlatformReady(std::function<void()> onReady);
    void ReportProgressAll(std::optional<eConditionType> condition);
    void ReportToPlatform(const TStoreAchievement& row, int64_t progress);
    void OnReportResult(const std::string& achievementId, int64_t progress, bool success);

    std::map<std::string, int64_t> _reportedProgress;
    bool _isPlatformReady = false;
    bool _isRunning = false;
};

}  // namespace game
