/*
 * Loads the player's data at start-up, then gathers changed parts in a queue and writes them to
 * the local file or the server. Two loops empty the queue: one looks for urgent requests after
 * each frame's updates and holds back during a battle, the other sends what is left when the
 * countdown ends. Both go through SaveUserData, as does SaveImmediately, and it makes a save wait
 * for the one before it. They share SaveState, which a restart replaces as a whole, so a coroutine
 * must check its account's token after a wait before it writes there.
 */
#include "game/save/pd_manager.h"

#include "api/net_error_code.h"
#include "api/player_data_client.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/async/wait.h"
#include "engine/engine.h"
#include "engine/frame_costs.h"
#include "engine/quit_delay.h"
#include "framework/helpers/collections.h"
#include "framework/utils/kiv.h"
#include "framework/utils/user_config.h"
#include "game/battle/in_game_manager.h"
#include "game/economy/items/player_special.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/local_data_manager.h"
#include "game/save/player_model.h"
#include "game/session/net_client_manager.h"
#include "game/shell/popups/popup_common.h"

namespace game {

using framework::kiv;

namespace {

namespace LogColors = framework::LogColors;
using PartList = std::vector<eUserData>;

constexpr float kAutoSaveIntervalSec = 60.f;

/// Everything that a restart forgets. It exists before the manager is initialised, because loading comes first.
struct SaveState {
    std::shared_ptr<PlayerData> data = std::make_shared<PlayerData>();
    PartList requests;
    bool isLocked = false;
    // Set by any queued part and read by the countdown; the flag below is the one that the check
    // after each frame reads.
    bool isNeedSave = false;
    bool isNeedSaveImmediately = false;
    bool isSaving = false;
    bool isNewLocalUser = false;
    /// The player has been told that saves fail for want of space, and a save has not worked since.
    bool hasToldStorageFull = false;
    float autoSaveLeftTime = 0;
    std::optional<base::DateTime> lastSaveTime;
    std::string loadError;
    engine::CancellationSource autoSave;
    /// Cancelled by a restart. A save that outlives its account must not touch the next one's.
    engine::CancellationSource account;
};

// Kept apart from SaveState, so that listeners stay registered when a restart resets that.
struct SaveEvents {
    engine::Event<> onSaved;
};

SaveState& State() {
    return engine::Engine::Service<SaveState>();
}

bool IsLocalMode() {
    return framework::UserConfig::Inst()->IsLoadLocalPlayer();
}

void Enqueue(const PartList& types) {
    for (const eUserData type : types) framework::ListExtension::AddUnique(State().requests, type);
}

// Empties the queue and clears both flags in one go. A change made while the taken parts are being
// saved therefore starts a new queue and is not lost.
PartList TakeQueue() {
    State().isNeedSave = false;
    State().isNeedSaveImmediately = false;
    return std::exchange(State().requests, {});
}

bool SavePlayerDataLocal() {
    const std::string json = PDManager::Data().ToJson();
    kiv::LogColor("[Local Save Content]\n" + json, LogColors::kYellow);
    if (!LocalDataManager::SaveUserData(json)) return false;
    kiv::LogColor("SaveLocal :: Local save complete.", LogColors::kGreen);
    return true;
}

/// Once, until a save works again: the game keeps trying with each change, and every minute.
void TellStorageFull() {
    if (std::exchange(State().hasToldStorageFull, true)) return;
    PopupCommon::ShowInfo(Localize("Save_StorageFull_Title"), Localize("Save_StorageFull_Desc"));
}

/// The texts are all taken before the first wait, so that one save describes one moment.
engine::Task<bool> SaveToServer(PartList types) {
    base::OrderedMap<std::string, std::string> texts;
    {
        const engine::CostScope cost("save", "texts");
        for (const eUserData type : types) {
            const std::string& text = texts[base::EnumName(type)] = PDManager::Data().ToJson(type);
            kiv::LogColorFormat("Save:: Save user data. type is {0}, data is {1}", LogColors::kYellow, type, text);
        }
    }
    const auto result = co_await NetClientManager::Inst()->SaveUserDataAsync(std::move(texts), false);
    if (result.IsSuccess()) {
        // A later shortage of space may be told again.
        State().hasToldStorageFull = false;
        co_return true;
    }
    if (result.ErrorInfo && result.ErrorInfo->ErrorType == api::NetErrorCode::STORAGE_FULL) TellStorageFull();

    base::LogError(base::Format(
        "Save:: save failed. restore requests for retry. types: {0}, status: {1}, errorType: {2}, exception: {3}",
        framework::ListExtension::MakeListString(types, ", "), result.StatusCode,
        result.ErrorInfo ? result.ErrorInfo->ErrorType : "", result.ExceptionMessage()));
    co_return false;
}

engine::Task<bool> TrySave(PartList types) {
    try {
        co_return IsLocalMode() ? SavePlayerDataLocal() : co_await SaveToServer(std::move(types));
    } catch (const std::exception& error) {
        // An exception has to become a plain false. If it escaped, SaveUserData would not get to
        // clear isSaving or to queue the parts again, and later saves would wait for one that had
        // ended.
        base::LogError(base::Format("Save:: failed to save user data. restore requests for retry. see below. \n{0}",
                                    error.what()));
        co_return false;
    }
}

engine::Task<bool> SaveUserData(PartList types) {
    const engine::QuitDelay quitDelay;
    // Taken before the first wait, so that it belongs to the account that asked for the save.
    // After a restart, State().account is another source.
    const engine::CancellationToken account = State().account.Token();
    while (State().isSaving && !State().isLocked && !account.IsCancelled()) co_await engine::NextFrame();
    // Checked again because the wait also ends on a lock or a restart. The parts are dropped, not
    // queued, since their account is being left.
    if (State().isLocked || account.IsCancelled()) co_return false;
    if (!PDManager::Inst()->IsInitialized()) {
        kiv::Log("Save:: Player Data is not initialized.");
        co_return false;
    }

    State().isSaving = true;
    // Passes a copy, because the list is needed below if the save fails.
    const bool isSaved = co_await TrySave(types);
    // After a restart, State() belongs to the next account. Clearing isSaving there could let two
    // of its saves run at once.
    if (account.IsCancelled()) co_return isSaved;
    State().isSaving = false;

    if (!isSaved) {
        // Sets only isNeedSave, so the retry waits for the countdown or goes along with the next
        // urgent request. A retry in the very next frame would repeat a lasting failure without
        // pause.
        PDManager::RestoreSaveRequests(types);
        co_return false;
    }
    State().lastSaveTime = base::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds());
    PDManager::OnSaved().Dispatch();
    // A finished save starts the minute afresh, whichever loop or caller asked for it.
    PDManager::ResetAutoSaveTimer();
    co_return true;
}

engine::Task<> CheckSaveTimerSecInterval() {
    State().autoSaveLeftTime -= Time::UnscaledDeltaTime();
    if (State().autoSaveLeftTime >= 0) co_return;

    // Emptied while locked, so that nothing gathered under the lock is sent once it opens.
    if (State().isLocked) TakeQueue();
    if (State().isNeedSave) {
        kiv::Log("====================== CheckSaveTimerSecInterval ======================");
        co_await SaveUserData(TakeQueue());
    }
    // Needed even when nothing was queued or the save failed: the time left is below 0, and
    // without a reset this check would fire in each frame.
    PDManager::ResetAutoSaveTimer();
}

engine::Task<> CheckSaveTimerUpdateInterval() {
    if (State().isLocked) TakeQueue();
    // During a battle the request stays queued with its flag set. It goes out in the first check
    // after the battle, unless the countdown has sent it before.
    if (!State().isNeedSaveImmediately || InGameManager::IsPlaying()) co_return;

    kiv::Log("====================== CheckSaveTimerUpdateInterval ======================");
    co_await SaveUserData(TakeQueue());
}

/// Runs the check now, and then after each frame's updates. No error ends it.
engine::Task<> RunSaveLoop(std::string_view name, engine::Task<> (*check)(), engine::CancellationToken token) {
    do {
        try {
            // Waits for the whole save, so a loop never overlaps itself; the other loop goes on
            // meanwhile.
            co_await check();
        } catch (const std::exception& error) {
            base::LogError(base::Format("{0}:: unexpected exception. see below. \n{1}", name, error.what()));
        }
    } while (co_await engine::Yield(engine::Phase::AfterLateUpdate, token).NoThrow());
}

bool LoadFromLocalFile() {
    const std::optional<std::string> json = LocalDataManager::LoadUserData();
    // A damaged file that was moved aside also yields nothing, so its player starts as a new one.
    State().isNewLocalUser = !json;
    if (json) State().data = PlayerData::FromJson(*json);
    kiv::LogColor(json ? "LoadUserDataAll:: Load Done" : "LoadUserDataAll:: New Local User", LogColors::kGreen);
    return true;
}

engine::Task<bool> LoadFromServer() {
    std::vector<std::string> categories;
    for (const eUserData type : base::EnumValues<eUserData>()) categories.push_back(base::EnumName(type));

    const std::optional<api::PlayerDataListResponse> response =
        co_await NetClientManager::Inst()->LoadUserDataAsync(std::move(categories));
    // Asked before the response is looked at, because for a new user a missing response is no
    // failure.
    if (NetClientManager::Inst()->IsNewUser()) {
        kiv::LogColor("LoadUserDataAll:: New User", LogColors::kGreen);
        co_return true;
    }
    if (!response) {
        base::LogError("LoadUserDataAll:: load fail. response is null.");
        // Leaves loadError empty, unlike an exception, whose text is kept for LoadError.
        co_return false;
    }

    const engine::CostScope cost("save", "read");
    for (const api::PlayerDataBase& item : response->ItemList) {
        // A category that matches no part is skipped, and a part that the server did not send
        // keeps the state of the fresh PlayerData.
        if (const auto type = base::ParseEnum<eUserData>(item.Category))
            PDManager::Data().OverrideData(*type, item.Data);
    }
    PDManager::Data().UpdateDicData();
    kiv::LogColor("LoadUserDataAll:: Load Done", LogColors::kGreen);
    co_return true;
}

engine::Task<bool> LoadUserDataAll() {
    kiv::LogColor("LoadUserDataAll:: Load start...", LogColors::kGreen);
    try {
        co_return IsLocalMode() ? LoadFromLocalFile() : co_await LoadFromServer();
    } catch (const std::exception& error) {
        base::LogError(base::Format("LoadUserDataAll:: load fail. see bellow \n{0}", error.what()));
        State().loadError = error.what();
        co_return false;
    }
}

}  // namespace

PlayerData& PDManager::Data() {
    return *State().data;
}

engine::Task<bool> PDManager::SetPlayerData() {
    // Starts from fresh data, so that a second load cannot keep parts of the first one.
    State().data = std::make_shared<PlayerData>();
    State().loadError.clear();
    if (!co_await LoadUserDataAll()) co_return false;

    // Has to follow the load: a local load puts a new PlayerData in place, and a pointer handed
    // over earlier would still refer to the old one.
    Facade::Player->PreInit(State().data);
    if (IsNewUser()) {
        kiv::LogColor("SetPlayerData:: Create new user data. ", LogColors::kGreen);
        Data().CreatePlayerData();
    }
    kiv::LogColor("SetPlayerData:: Initialize user data. ", LogColors::kGreen);
    {
        const engine::CostScope cost("save", "initialise");
        Data().InitializeData();
    }
    kiv::LogColor("SetPlayerData:: Set Successfully.", LogColors::kYellow);
    co_return true;
}

const std::string& PDManager::LoadError() {
    return State().loadError;
}

// Has a meaning only after a load, which is what sets the local flag.
bool PDManager::IsNewUser() {
    return IsLocalMode() ? State().isNewLocalUser : NetClientManager::Inst()->IsNewUser();
}

void PDManager::RequestSave(eUserData type) {
    RequestSave(PartList{type});
}

void PDManager::RequestSave(const PartList& listTypes) {
    if (listTypes.empty()) return;
    // Sets the countdown's flag as well, so that a request held back by a long battle still goes
    // out within the minute.
    RestoreSaveRequests(listTypes);
    State().isNeedSaveImmediately = true;
}

void PDManager::RequestSaveAll() {
    RequestSave(base::EnumValues<eUserData>());
}

engine::Task<bool> PDManager::SaveImmediately() {
    Enqueue(base::EnumValues<eUserData>());
    kiv::Log("====================== SaveImmediatelyAll ======================");
    // Taking the queue clears the flags, so the loops do not send the same parts again. A battle
    // does not hold this save back.
    return SaveUserData(TakeQueue());
}

void PDManager::RestoreSaveRequests(const PartList& types) {
    Enqueue(types);
    State().isNeedSave = true;
}

const PartList& PDManager::SaveRequests() {
    return State().requests;
}

void PDManager::ResetAutoSaveTimer() {
    State().autoSaveLeftTime = kAutoSaveIntervalSec;
}

void PDManager::StartAutoSave() {
    const engine::CancellationToken token = State().autoSave.Renew();
    ResetAutoSaveTimer();
    // One token serves both loops, so a single Cancel in OnDispose ends them.
    RunSaveLoop("CheckSaveTimerSecInterval", CheckSaveTimerSecInterval, token).Forget();
    RunSaveLoop("CheckSaveTimerUpdateInterval", CheckSaveTimerUpdateInterval, token).Forget();
}

void PDManager::OnDispose() {
    State().autoSave.Cancel();
    // Must come before the reset: a save still in flight holds this source's token, and seeing it
    // cancelled is what keeps it out of the new state.
    State().account.Cancel();
    State() = {};
}

bool PDManager::SaveLock() {
    return State().isLocked;
}

void PDManager::SetSaveLock(bool isLocked) {
    // Only sets the flag. The loops drop the queue at their next check, and a save already being
    // sent runs to its end.
    State().isLocked = isLocked;
}

std::optional<base::DateTime> PDManager::LastSaveTime() {
    return State().lastSaveTime;
}

engine::Event<>& PDManager::OnSaved() {
    return engine::Engine::Service<SaveEvents>().onSaved;
}

bool PDManager::IsSpecialPremium() {
    // Asks the live save on each call, so the answer also holds after a load has replaced the
    // data.
    return Data().Special->IsActive(eItem::SPEICAL_PREMIUM);
}

bool PDManager::IsSpecialNormal() {
    return Data().Special->IsActive(eItem::SPEICAL_NORMAL);
}

bool PDManager::IsAdRemove() {
    // Decided by the privilege table, not by the save's Special part as in the two queries above.
    return SpecExtension::HasActivePrivilege(Facade::Spec()->TPrivilege(), "removeAd");
}

bool PDManager::IsPatrolInfinity() {
    return SpecExtension::HasActivePrivilege(Facade::Spec()->TPrivilege(), "patrolInfinity");
}

}  // namespace game
