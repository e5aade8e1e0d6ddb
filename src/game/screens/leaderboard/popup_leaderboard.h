// A leaderboard: the best three on a podium, everyone who was loaded in a list below, and the player's own place at the
// foot. On the stage board each podium place can be given the day's one like.
#pragma once

#include <string>
#include <vector>

#include "game/shell/popups/popup_base.h"
#include "game/social/leaderboard_system.h"

namespace game {

class DynamicScroller;
class LeaderboardPodiumSlot;
class SlotLeaderboard;

class PopupLeaderboard final : public PopupBase {
public:
    static constexpr int PODIUM_COUNT = 3;

    void Bind(engine::Binder& binder) override;

    void SetData(std::string rankId);
    bool IsStage() const { return _playerRankId == LeaderboardSystem::RANK_ID_STAGE; }
    void UpdateView();

    void OnClickLike(const std::string& playerId);
    void OnSlotClicked(const std::string& playerId);

private:
    engine::Task<> LikeAsync(std::string playerId);

    std::vector<Ref<LeaderboardPodiumSlot>> _podiumSlots;
    Ref<DynamicScroller> _scroller;
    Ref<SlotLeaderboard> _myRankSlot;
    std::string _playerRankId;
    bool _isProcessing = false;
    std::vector<LeaderboardSystem::Entry> _listData;
};

}  // namespace game
