// The owner of the player's save. It loads the parts at start-up, queues those that change, and sends the queue: at the
// end of the frame, or once a minute during a battle. One save is in flight at a time, and a failed one is queued
// again.
//
//     PDManager::Data().Info->UserLevel
#pragma once

#include <initializer_list>
#include <optional>

#include "base/date_time.h"
#include "engine/async/task.h"
#include "game/save/player_data.h"
#include "game/save/registered_manager.h"

namespace game {

class PDManager final : public RegisteredManager<PDManager> {
public:
    /// The live save. A load or a restart replaces it, so do not keep the reference across a wait.
    static PlayerData& Data();

    /// Loads the save, or creates a new player's, into Facade::Player. False stops the start-up.
    static engine::Task<bool> SetPlayerData();
    /// Why the last SetPlayerData failed, for the player; empty when it did not, or when a popup has said so already.
    static const std::string& LoadError();
    static bool IsNewUser();

    static void RequestSave(eUserData type);
    static void RequestSave(const std::vector<eUserData>& listTypes);
    static void RequestSaveAll();
    /// Saves all parts as they are now, or as they are once the save in flight has ended.
    static engine::Task<bool> SaveImmediately();
    /// Queues parts for the countdown only.
    static void RestoreSaveRequests(const std::vector<eUserData>& types);
    static const std::vector<eUserData>& SaveRequests();
    static void ResetAutoSaveTimer();
    static void StartAutoSave();

    /// Set while the account is being left: every save is refused and the queue is dropped.
    static bool SaveLock();
    static void SetSaveLock(bool isLocked);
    static std::optional<base::DateTime> LastSaveTime();
    static engine::Event<>& OnSaved();

    static bool IsSpecialPremium();
    static bool IsSpecialNormal();
    static bool IsAdRemove();
    static bool IsPatrolInfinity();

private:
    void OnInitialize() override { StartAutoSave(); }
    void OnDispose() override;
};

}  // namespace game
