/*
 * Pays out a rise in level and presents it. SetData first grants and saves through GrantLevels,
 * then fills the reward cells, the level texts and the unlocked tower, and waits until the popup
 * is no longer active. Because the items are already in the save by then, the flight started in
 * HideAnim is only for show. _shownRewards carries the rewards from the cells to that flight.
 */
#include "game/screens/rewards/popup_level_up.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/ui_currency_view.h"

namespace game {
namespace {

// Used for a currency whatever its amount; any other item flies as a single piece.
constexpr int kFlyingCoins = 8;

bool IsCurrency(const RewardData& reward) {
    return reward.Spec()->main_type == eItemMainType::CURRENCY;
}

}  // namespace

QS_COMPONENT(PopupLevelUP);

void PopupLevelUP::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtPrevLevel", _txtPrevLevel);
    binder.Link("txtCurLevel", _txtCurLevel);
    binder.Link("listRewardCell", _listRewardCell);
    binder.Link("goUnlock", _goUnlock);
    binder.Link("imgUnlockTower", _imgUnlockTower);
    binder.Link("txtUnlockTower", _txtUnlockTower);
}

engine::Task<> PopupLevelUP::SetData(int prevLevel, int curLevel) {
    ShowRewards(GrantLevels(prevLevel, curLevel));
    _txtPrevLevel->SetText(base::Format("LV.{0}", prevLevel));
    _txtCurLevel->SetText(base::Format("LV.{0}", curLevel));
    ShowUnlockedTower(prevLevel, curLevel);
    SoundManager::PlaySFX("SFX_PopupLevelUP");
    // The popup must already be active when SetData is called, or this wait has nothing to hold it
    // and the task ends early.
    co_await engine::WaitWhile([this] { return IsActiveAndEnabled(); });
}

RewardBundle PopupLevelUP::GrantLevels(int prevLevel, int curLevel) {
    RewardBundle granted;
    // The old level was paid before, so a rise from 3 to 5 pays levels 4 and 5. A level without a
    // row is skipped, and a range that does not rise grants nothing.
    for (int level = prevLevel + 1; level <= curLevel; ++level) {
        const TUserLevel* row = SpecExtension::GetByLevel(Facade::Spec()->TUserLevel(), level);
        if (!row) continue;
        // Ids and counts are parallel columns; the shorter one sets the limit, so three ids with
        // two counts give two rewards.
        for (size_t index = 0; index < std::min(row->reward_id.size(), row->reward_count.size()); ++index) {
            const TItem* item = Facade::Spec()->TItem().Get(row->reward_id[index]);
            if (item)
                ItemSystem::Add(item->Type, row->reward_count[index], "level_up", base::Format("lv{0}", level),
                                &granted);
        }
    }
    // Settled after the items are added and before the save, so that the save started here holds
    // both together.
    PDManager::Data().Info->SettlePendingLevelUp(curLevel);
    PDManager::SaveImmediately().Forget();
    return granted;
}

void PopupLevelUP::ShowRewards(RewardBundle granted) {
    _shownRewards.clear();
    for (size_t index = 0; index < _listRewardCell.size(); ++index) {
        _listRewardCell[index]->SetActive(index < granted.rewards.size());
        if (index >= granted.rewards.size()) continue;

        // Reward i always goes with cell i. HideAnim relies on this to start each flight from the
        // right cell.
        const RewardData& reward = _shownRewards.emplace_back(granted.rewards[index]);
        _listRewardCell[index]->SetData(reward);
        // Marks the amount as waiting for a flight, which HideAnim later starts for the same
        // reward.
        if (IsCurrency(reward)) UICurrencyView::BeginFlyPending(reward.Type(), reward.Amount());
    }
}

void PopupLevelUP::ShowUnlockedTower(int prevLevel, int curLevel) {
    const TTower* first = nullptr;
    for (const TTower& tower : Facade::Spec()->TTower().All()) {
        // The range leaves out the old level and includes the new one: from 3 to 5, towers
        // unlocked at 4 and 5 are new, one at 3 is not. The lowest new level wins, and on a tie
        // the tower listed first.
        const bool isNew = prevLevel < tower.unlock_level && tower.unlock_level <= curLevel;
        if (isNew && (!first || tower.unlock_level < first->unlock_level)) first = &tower;
    }
    _goUnlock->SetActive(first != nullptr);
    if (!first) return;
    _imgUnlockTower->SetSprite(engine::Sprite::Find(first->icon));
    _txtUnlockTower->SetKey(first->name);
}

void PopupLevelUP::HideAnim() {
    // Taking the list out leaves it empty, so a second call before new data arrives sends nothing
    // flying again.
    const std::vector<RewardData> rewards = std::exchange(_shownRewards, {});
    for (size_t index = 0; index < rewards.size(); ++index) {
        // Cell positions are read here, before the base class begins its closing animation.
        UIFxManager::SpawnFlyItems(rewards[index].Type(), _listRewardCell[index]->Position(),
                                   IsCurrency(rewards[index]) ? kFlyingCoins : 1, {}, eFlyMotion::ScatterCurve);
    }
    PopupBase::HideAnim();
}

}  // namespace game
