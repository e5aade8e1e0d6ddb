// The player's passes. It starts a pass when its content unlocks and again after each cool time, settles the seasons
// that have ended, and hands every kind of progress to the passes that count it. It has no timer of its own.
#pragma once

#include "game/economy/passes/pass_data.h"

namespace game {

class PlayerPass final : public IPlayerDataBase {
public:
    PlayerPass() : IPlayerDataBase(eUserData::Pass) {}

    void InitData() override { RefreshLocalPasses(); }

    std::shared_ptr<PassData> GetOrCreatePass(int passId);
    /// The one that is running, or null.
    std::shared_ptr<PassData> GetActivePassByType(ePassType type) const;
    bool HasAnyClaimable() const;

    void StartPass(int passId, int64_t durationSec);
    void OnEnterLobby() { RefreshLocalPasses(); }
    void ProcessExpired() { RefreshLocalPasses(); }
    void OnContentUnlocked(eContent content);
    void GrantPendingExpiredRewards();
    /// Opens a track that was bought.
    void Unlock(int passId, ePassTrack track);

    void OnProgress(ePassProgressType type, int64_t value);
    void OnStaminaUsed(int64_t amount) { OnProgress(ePassProgressType::Stamina, amount); }
    void OnPlayDomeDungeon() { OnProgress(ePassProgressType::PlayDomeDungeon, 1); }
    void SyncProgress();
    /// Credits a day on which all daily quests were claimed, once.
    void SyncQuestAll();

    SharedList<PassData> Passes;

    QS_FIELDS(Passes)

private:
    void RefreshLocalPasses();
    bool IsUnlocked(const TPass& spec) const;
    void Advance(ePassProgressType type, const std::function<bool(PassData&)>& apply);
    void OnChanged() const;
};

}  // namespace game
