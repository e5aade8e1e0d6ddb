/*
 * Draws the loaded board from LeaderboardSystem: the sorted entries fill the podium and, the
 * podium places included, the list, while the player's own entry fills the foot. SetData names the
 * board before it draws, since the rank id decides how scores are shown and whether likes appear.
 * A like is sent first, then the board is loaded again, and only after both succeed is the view
 * redrawn.
 */
#include "game/screens/leaderboard/popup_leaderboard.h"

#include <algorithm>

#include "api/leaderboard_client.h"
#include "engine/scene/binder.h"
#include "game/save/scoped_flag.h"
#include "game/screens/leaderboard/leaderboard_slots.h"
#include "game/screens/leaderboard/popup_leaderboard_info.h"
#include "game/shell/widgets/dynamic_scroller.h"

namespace game {

QS_COMPONENT(PopupLeaderboard);

void PopupLeaderboard::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("podiumSlots", _podiumSlots);
    binder.Link("scroller", _scroller);
    binder.Link("myRankSlot", _myRankSlot);
}

void PopupLeaderboard::SetData(std::string rankId) {
    _playerRankId = std::move(rankId);
    UpdateView();
}

void PopupLeaderboard::UpdateView() {
    std::vector<LeaderboardSystem::Entry> all = LeaderboardSystem::Inst()->Entries;
    std::erase(all, nullptr);
    // The nulls must be gone by now, as the sort reads through each entry. Equal ranks keep their
    // loaded order, and podium places are filled by position, not by rank number.
    std::ranges::stable_sort(all, {}, [](const LeaderboardSystem::Entry& entry) { return entry->Rank; });

    for (size_t i = 0; i < _podiumSlots.size(); ++i) {
        LeaderboardPodiumSlot& slot = *_podiumSlots[i];
        slot.SetActive(i < all.size());
        if (i >= all.size()) continue;
        // UpdateView runs again after a like; without the removal a slot could hold the listener
        // twice and answer one tap twice.
        slot.OnClickLike.RemoveListener(this, &PopupLeaderboard::OnClickLike);
        slot.OnClickLike.AddListener(this, &PopupLeaderboard::OnClickLike);
        slot.SetData(all[i], _playerRankId, IsStage());
    }

    _listData = all;
    _scroller->Initialize<SlotLeaderboard>(
        "SlotLeaderboard", _listData, [self = Ref(this)](SlotLeaderboard& cell, const LeaderboardSystem::Entry& entry) {
            cell.OnClickSlot.RemoveListener(self.Get(), &PopupLeaderboard::OnSlotClicked);
            cell.OnClickSlot.AddListener(self.Get(), &PopupLeaderboard::OnSlotClicked);
            cell.SetData(entry, self->_playerRankId);
        });

    const LeaderboardSystem::Entry mine = LeaderboardSystem::Inst()->MyEntry;
    _myRankSlot->SetActive(mine != nullptr);
    if (mine) _myRankSlot->SetData(mine, _playerRankId);
}

void PopupLeaderboard::OnClickLike(const std::string& playerId) {
    if (_isProcessing || !LeaderboardSystem::CanLikeStageToday()) return;
    LikeAsync(playerId).Forget();
}

engine::Task<> PopupLeaderboard::LikeAsync(std::string playerId) {
    const ScopedFlag processing(_isProcessing);
    const Ref self(this);
    if (!co_await LeaderboardSystem::TryLikeStageAsync(playerId)) co_return;
    if (!co_await LeaderboardSystem::Inst()->RefreshAsync(_playerRankId)) co_return;
    if (self) UpdateView();
}

void PopupLeaderboard::OnSlotClicked(const std::string& playerId) {
    // The event carries only an id, so the entry is looked up afresh; the first match wins, and an
    // id no longer loaded opens nothing.
    for (const LeaderboardSystem::Entry& entry : LeaderboardSystem::Inst()->Entries) {
        if (entry && entry->PlayerId == playerId) return PopupLeaderboardInfo::Open(entry);
    }
}

}  // namespace game
