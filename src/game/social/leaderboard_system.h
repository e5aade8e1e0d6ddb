// The two leaderboards: who may see one, loading it, sending scores with the player's public profile, and the one like
// that a player may give each day.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "game/save/registered_manager.h"

namespace api {
struct LeaderboardEntryResponse;
}

namespace game {

enum class eStageType;

class LeaderboardSystem final : public RegisteredManager<LeaderboardSystem> {
public:
    /// Shared, because a screen may hold one while the list is loaded again.
    using Entry = std::shared_ptr<api::LeaderboardEntryResponse>;

    static constexpr std::string_view RANK_ID_STAGE = "leaderboard_stage";
    static constexpr std::string_view RANK_ID_DUNGEON_SHIELD = "leaderboard_dungeon_shield";
    static constexpr std::string_view LOCALIZE_KEY_RANK_STAGE = "UI_LEADERBOARD_RANK_STAGE";
    static constexpr std::string_view LOCALIZE_KEY_RANK_DUNGEON_SHIELD = "UI_LEADERBOARD_RANK_DUNGEON_SHIELD";

    static std::string_view GetRankNameLocalizeKey(std::string_view rankId);
    static bool CanJoin(std::string_view rankId);
    static float GetMyScore(std::string_view rankId);
    /// The stages cleared, for the shield dungeon; 0 for any other type.
    static int GetDungeonMaxStage(eStageType type);
    static void ShowEmptyToast();

    /// Loads the board and opens its screen. A request during the load is dropped.
    void OpenPopup(std::string_view rankId);
    /// A failure keeps the entries of the board that was loaded before.
    engine::Task<bool> RefreshAsync(std::string rankId);
    /// Sends the profile to the stage board, once after each start-up.
    engine::Task<> SyncMyProfileAsync(std::string rankId);

    static engine::Task<bool> SetScoreAsync(std::string_view rankId, float score,
                                            std::optional<std::string> profileJson = {});
    static engine::Task<bool> SubmitStageClearScoreAsync();
    static engine::Task<bool> SubmitShieldDungeonClearScoreAsync();

    static bool CanLikeStageToday();
    static engine::Task<bool> TryLikeStageAsync(std::string targetPlayerId);

    /// The top of the board that was loaded last, and the player's own place on it, or null.
    std::vector<Entry> Entries;
    Entry MyEntry;

private:
    void OnInitialize() override { Reset(); }
    void OnDispose() override { Reset(); }
    void Reset();
    engine::Task<> OpenPopupAsync(std::string rankId);

    std::set<std::string> _profileSyncedRankIds;
    bool _isOpeningPopup = false;
};

}  // namespace game
