/*
 * Decides who may see a board, loads it for the popup and sends the player's scores. OpenPopup
 * leads through CanJoin to RefreshAsync, which first sends the player's own profile, then replaces
 * Entries and MyEntry, the state that the popup's caller checks before showing it. Scores are read
 * from the save at the moment of sending, and a profile is built for them unless the caller brings
 * one. Likes go to the server first, and the save and the reward follow its answer.
 */
#include "game/social/leaderboard_system.h"

#include "api/leaderboard_client.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/facade.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/save/scoped_flag.h"
#include "game/screens/leaderboard/popup_leaderboard.h"
#include "game/session/net_client_manager.h"
#include "game/shell/popups/popup_manager.h"
#include "game/social/leaderboard_profile.h"

namespace game {
namespace {

const TLeaderBoard* FindBoard(std::string_view rankId) {
    return Facade::Spec()->TLeaderBoard().Get(rankId);
}

}  // namespace

// Runs at both start and disposal. Clearing the set of synced boards lets the profile be sent
// again.
void LeaderboardSystem::Reset() {
    Entries.clear();
    MyEntry = nullptr;
    _profileSyncedRankIds.clear();
    _isOpeningPopup = false;
}

std::string_view LeaderboardSystem::GetRankNameLocalizeKey(std::string_view rankId) {
    if (rankId == RANK_ID_STAGE) return LOCALIZE_KEY_RANK_STAGE;
    return rankId == RANK_ID_DUNGEON_SHIELD ? LOCALIZE_KEY_RANK_DUNGEON_SHIELD : "";
}

// A score of 0 is refused on its own account, so a board whose minimum is 0 still keeps out a
// player with no progress. An unknown or inactive board is refused as well.
bool LeaderboardSystem::CanJoin(std::string_view rankId) {
    const TLeaderBoard* board = FindBoard(rankId);
    const float score = GetMyScore(rankId);
    return board && board->isActive && score > 0 && score >= static_cast<float>(board->minScore);
}

// A float holds whole stage numbers exactly up to 16,777,216. An unknown board gives 0, which
// CanJoin refuses.
float LeaderboardSystem::GetMyScore(std::string_view rankId) {
    if (rankId == RANK_ID_STAGE) return static_cast<float>(PDManager::Data().Stage->NormalClearedStage);
    return rankId == RANK_ID_DUNGEON_SHIELD ? static_cast<float>(GetDungeonMaxStage(eStageType::SHIELD_DUNGEON)) : 0;
}

int LeaderboardSystem::GetDungeonMaxStage(eStageType type) {
    if (type != eStageType::SHIELD_DUNGEON) return 0;
    // One less than the saved number: 5 gives 4, while 1 and 0 both give 0.
    return std::max(0, PDManager::Data().Stage->GetDungeonClearedStage(type) - 1);
}

void LeaderboardSystem::ShowEmptyToast() {
    ShowPlainToast(Localize("PopupToast_Leaderboard_Empty"));
}

void LeaderboardSystem::OpenPopup(std::string_view rankId) {
    // The id is copied into a string because the coroutine outlives this call, and the caller's
    // view may not.
    if (!_isOpeningPopup) OpenPopupAsync(std::string(rankId)).Forget();
}

engine::Task<> LeaderboardSystem::OpenPopupAsync(std::string rankId) {
    if (!CanJoin(rankId)) co_return ShowEmptyToast();
    // Holds the flag across the waits below until the coroutine ends, by whichever co_return, so
    // that OpenPopup ignores further requests meanwhile.
    const ScopedFlag opening(_isOpeningPopup);
    if (!co_await RefreshAsync(rankId)) co_return;
    // RefreshAsync also succeeds when the player's own rank could not be loaded, so MyEntry has to
    // be tested here.
    if (Entries.empty() || !MyEntry) co_return ShowEmptyToast();
    if (const auto popup = PopupManager::Show<PopupLeaderboard>(ePopupType::LEADERBOARD)) popup->SetData(rankId);
}

engine::Task<bool> LeaderboardSystem::RefreshAsync(std::string rankId) {
    // Comes before the list is loaded, so that the list can already hold the profile just sent.
    co_await SyncMyProfileAsync(rankId);

    NetClientManager& server = NetClientManager::Instance();
    const TLeaderBoard* board = FindBoard(rankId);
    // A missing board or a listCount of 0 falls back to the client's own limit.
    const int limit = board && board->listCount > 0 ? board->listCount : NetClientManager::LEADERBOARD_LIST_LIMIT;
    const auto list = co_await server.LoadLeaderboardListAsync(rankId, std::nullopt, limit);
    if (!list) co_return false;
    Entries.clear();
    for (const auto& entry : list->Items) Entries.push_back(std::make_shared<api::LeaderboardEntryResponse>(entry));

    const auto mine = co_await server.LoadMyRankAsync(rankId, /*showError=*/false);
    // A rank that fails to load does not fail the refresh, but it clears MyEntry; otherwise the
    // entry of a board loaded earlier would stand beside the new list.
    MyEntry = mine ? std::make_shared<api::LeaderboardEntryResponse>(*mine) : nullptr;
    co_return true;
}

engine::Task<> LeaderboardSystem::SyncMyProfileAsync(std::string rankId) {
    if (rankId != RANK_ID_STAGE || !CanJoin(rankId) || _profileSyncedRankIds.contains(rankId)) co_return;
    // Remembered after a success alone, so a failed send is tried again at the next refresh.
    if (co_await SubmitStageClearScoreAsync()) _profileSyncedRankIds.insert(rankId);
}

engine::Task<bool> LeaderboardSystem::SetScoreAsync(std::string_view rankId, float score,
                                                    std::optional<std::string> profileJson) {
    // Built just when the caller gave no text at all; an empty string that was passed on purpose
    // is sent as it is.
    if (!profileJson) profileJson = LeaderboardProfile::BuildJson();
    return NetClientManager::Instance().SetLeaderboardScoreAsync(std::string(rankId), score, std::move(profileJson));
}

engine::Task<bool> LeaderboardSystem::SubmitStageClearScoreAsync() {
    return SetScoreAsync(RANK_ID_STAGE, GetMyScore(RANK_ID_STAGE));
}

engine::Task<bool> LeaderboardSystem::SubmitShieldDungeonClearScoreAsync() {
    return SetScoreAsync(RANK_ID_DUNGEON_SHIELD, GetMyScore(RANK_ID_DUNGEON_SHIELD));
}

bool LeaderboardSystem::CanLikeStageToday() {
    return PDManager::Data().Info->CanLikeStageToday();
}

// True means that the server took the like, even if no reward came with it.
engine::Task<bool> LeaderboardSystem::TryLikeStageAsync(std::string targetPlayerId) {
    if (targetPlayerId.empty() || !CanLikeStageToday()) co_return false;
    // A negative answer is a failure. It leaves today's like unused, so the player can try again.
    if (co_await NetClientManager::Instance().SendLikeAsync(targetPlayerId) < 0) co_return false;
    // Another like may have been sent before this one's answer came. The day has one reward.
    if (!CanLikeStageToday()) co_return true;

    // Nothing is awaited between the check above and this mark, so of two likes answered one after
    // the other, the second finds the day used.
    PDManager::Data().Info->MarkStageLikeUsed();
    RequestBadgeCheck(eRedDotFlag::LEADERBOARD);
    // Without a board row or a gold amount the like still counts as used, and nothing is shown.
    if (const TLeaderBoard* board = FindBoard(RANK_ID_STAGE); board && board->likeRewardGold > 0) {
        const ItemAmount reward[] = {{eItem::GOLD, board->likeRewardGold}};
        ItemSystem::ShowReward(ItemSystem::AddAll(reward, "leaderboard", "stage_like"));
    }
    co_return true;
}

}  // namespace game
