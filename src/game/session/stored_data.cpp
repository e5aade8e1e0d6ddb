// What the server keeps for the game: the levels, and the player's save.
#include "api/level_client.h"
#include "api/player_data_client.h"
#include "engine/async/wait.h"
#include "game/gamedata/spec_databases.h"
#include "game/save/pd_manager.h"
#include "game/session/server_call.h"

namespace game {
namespace {

using namespace server_call;

constexpr auto kAll = storage::SpecDataSource::All;
constexpr double kSaveRetrySeconds = 1;
constexpr int kFirstServerErrorStatus = 500;

// An exception or a status from 500 up may pass by itself: 503 is tried again, 404 is not, since
// the same request would likely fail the same way.
bool IsWorthRetrying(const api::ApiResult<>& result) {
    return !result.IsSuccess() && (result.Exception || result.StatusCode >= kFirstServerErrorStatus);
}

}  // namespace

engine::Task<> NetClientManager::CheckLevelDataRange(std::string group, std::string startLevelId, int count) {
    return CheckLevelData(std::move(group), std::move(startLevelId), count);
}

// Listeners of OnLevelDataLoaded hear of a failed refresh too, as false, so whoever waits for the
// event is not left waiting.
engine::Task<> NetClientManager::CheckLevelData(std::string group, std::string startLevelId, int count) {
    LogYellow("CheckLevelData - group: {0}, startLevelId: {1}, count: {2}", group, startLevelId, count);
    const bool isRefreshed = Succeeded(co_await RefreshLevels(group, startLevelId, count), "CheckLevelData - fail");
    if (isRefreshed) LogYellow("[GRPC] CheckLevelData - Success");
    OnLevelDataLoaded->Dispatch(isRefreshed);
}

// Asks twice: first for the ids in the range, then for the levels themselves, naming the version
// held of each so that the server can tell what is out of date. A failure of either call is
// returned as it is, before anything is written to the cache.
api::Reply<> NetClientManager::RefreshLevels(std::string group, std::string startLevelId, int count) {
    api::LevelIdListRequest range;
    range.Group = group;
    range.Id = startLevelId;
    range.Limit = count;
    const auto ids = co_await Call(Level, &api::LevelClient::ListIdWithIndexAsync, range);
    if (!ids.IsSuccess()) co_return ids;

    api::LevelSnapshotRequest held;
    held.Group = group;
    for (const std::string& id : ids.Response->Ids) {
        api::HavingLevelDto& level = held.HavingLevels.emplace_back();
        level.Id = id;
        // Looks in the same sources as GetLevelDataFromCache, so that the version named is for the
        // data that the game would read.
        level.PatchCount = GetLevelVersionFromCache(group, id);
    }
    const auto newer = co_await Call(Level, &api::LevelClient::ListSnapshotAsync, held);
    if (!newer.IsSuccess()) co_return newer;

    for (const api::LevelSnapshotResponse& level : newer.Response->Levels) {
        RuntimeSpecDataCache::Level().SaveLevelData(group, level.Id, level.PatchCount, level.Data);
    }
    co_return newer;
}

std::optional<std::string> NetClientManager::GetLevelDataFromCache(std::string_view group, std::string_view levelId) {
    return RuntimeSpecDataCache::Level().GetLevelData(group, levelId, kAll);
}

std::vector<std::string> NetClientManager::GetAllLevelIdFromCache(std::string_view group) {
    return RuntimeSpecDataCache::Level().GetAllLevelIdByGroup(group, kAll);
}

int NetClientManager::GetLevelVersionFromCache(std::string_view group, std::string_view levelId) {
    return RuntimeSpecDataCache::Level().GetLevelDataVersion(group, levelId, kAll);
}

// Nothing means that the call failed; a successful answer with an empty ItemList still comes back
// as an answer.
NetClientManager::Answer<api::PlayerDataListResponse> NetClientManager::LoadUserDataAsync(
    std::vector<std::string> listKey) {
    LogGreen("LoadUserDataAsync - Start");
    const auto result = co_await Call(PlayerData, &api::PlayerDataClient::ListAsync, listKey);
    if (!Succeeded(result, "LoadUserDataAsync - fail")) co_return std::nullopt;
    for (const api::PlayerDataBase& item : result.Response->ItemList) {
        LogYellow("LoadUserDataAsync - Category: {0}, Data: {1}", item.Category, item.Data);
    }
    LogGreen("LoadUserDataAsync - Success");
    co_return result.Response;
}

// Makes at most two attempts, the second only for failures that IsWorthRetrying accepts. The
// caller gets the last result, and the popup waits until then, so a first failure that the retry
// mends is not shown.
api::Reply<> NetClientManager::SaveUserDataAsync(base::OrderedMap<std::string, std::string> dicData,
                                                 bool showErrorPopup) {
    LogGreen("[GRPC] SaveUserDataAsync - Start");
    api::PlayerDataSetRequest request;
    request.PlayerDatas = std::move(dicData);

    // After a restart there is another client, and it may be logged in as somebody else.
    const auto client = PlayerData;
    // A set save lock also counts as a change, because ConfirmSwitchAsync and LogoutAsync set it
    // before they change the identity.
    const auto isSameAccount = [&] { return client && client == PlayerData && !PDManager::SaveLock(); };

    api::ApiResult<> result = co_await Call(client, &api::PlayerDataClient::SetAsync, request);
    if (IsWorthRetrying(result) && isSameAccount()) {
        LogRed("SaveUserDataAsync - transient fail, retry once. status: {0}, exception: {1}", result.StatusCode,
               result.ExceptionMessage());
        co_await engine::DelayUnscaled(kSaveRetrySeconds);
        // Asked again because the account can change during the wait, and the old player's data
        // must not be written into another account. If it has changed, the first failure stands.
        if (isSameAccount()) result = co_await Call(client, &api::PlayerDataClient::SetAsync, request);
    }

    if (result.IsSuccess()) {
        LogGreen("SaveUserDataAsync - Success");
    } else {
        LogRed("SaveUserDataAsync - fail");
        if (showErrorPopup) ShowResponseError(result);
    }
    co_return result;
}

}  // namespace game
