/*
 * Fills a popup with the player's daily quests and lets each row be claimed or followed to where
 * it can be done. Showing the popup runs InitData, which copies the quest pointers out of the save
 * and sorts them; the list view then calls MakeRow for each index it needs, and the row draws
 * itself from its QuestData. A claim travels back the other way: the row pays through QuestData,
 * then raises OnClaimed, and the popup sorts and redraws. A new day takes the same path.
 */
#include "game/screens/quests/popup_daily_quest.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/path_shortcut.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_quest.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/widgets/ui_custom_slider.h"

namespace game {

QS_COMPONENT(SlotDailyQuest);
QS_COMPONENT(PopupDailyQuest);

void SlotDailyQuest::Bind(engine::Binder& binder) {
    binder.Link("txtName", txtName);
    binder.Link("cellItem", cellItem);
    binder.Link("sliderProgress", sliderProgress);
    binder.Link("goClaim", _goClaim);
    binder.Link("goGo", _goGo);
    binder.Link("goCleared", _goCleared);
    binder.Handler("OnClickClaim", &SlotDailyQuest::OnClickClaim);
    binder.Handler("OnClickGo", &SlotDailyQuest::OnClickGo);
}

void SlotDailyQuest::SetData(std::shared_ptr<QuestData> data) {
    _data = std::move(data);
    UpdateView();
}

void SlotDailyQuest::UpdateView() {
    const TMission* spec = _data ? _data->Spec() : nullptr;
    if (!spec) return;
    txtName->SetText(MissionConditionManager::GetConditionDesc(spec->type, spec->value));
    cellItem->SetData(spec->reward_id, spec->reward_count);

    // Go is offered only while the quest is neither rewarded nor claimable, so it never stands
    // beside the claim button or the cleared mark.
    const bool isClaimable = _data->IsRewardable();
    sliderProgress->SetActive(!_data->IsRewarded);
    if (!_data->IsRewarded) {
        const int64_t target = _data->MaxValue();
        // The count is capped for display only: 7 kills against a target of 5 would read 5 of 5,
        // while the quest keeps its 7.
        sliderProgress->SetValue(static_cast<double>(std::min(_data->Count, target)), static_cast<double>(target));
    }
    _goClaim->SetActive(isClaimable);
    _goGo->SetActive(!_data->IsRewarded && !isClaimable);
    _goCleared->SetActive(_data->IsRewarded);
}

void SlotDailyQuest::OnClickClaim() {
    // The claim re-sorts the list, which may bind this row to another quest.
    const std::shared_ptr<QuestData> quest = _data;
    if (!quest) return;
    RewardBundle granted;
    // SetRewarded decides whether the claim goes through. When it refuses, nothing is paid or
    // announced and the tap acts as the go button.
    if (!quest->SetRewarded(&granted)) return OnClickGo();
    UpdateView();
    if (!granted.rewards.empty()) ItemSystem::ShowReward(granted);
    OnClaimed.Dispatch();
}

void SlotDailyQuest::OnClickGo() {
    if (const TMission* spec = _data ? _data->Spec() : nullptr) PathShortcut::Go(spec->path);
}

void PopupDailyQuest::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("loopGridView", loopGridView);
}

void PopupDailyQuest::Awake() {
    Prepare();
}

// Also on first use: a popup that opens while another one closes can be used before it has woken.
void PopupDailyQuest::Prepare() {
    // Awake and Show both come here, in either order; the exchange lets only the first call
    // install the provider.
    if (std::exchange(_isPrepared, true)) return;
    loopGridView->SetProvider([this](int index) { return MakeRow(index); });
}

void PopupDailyQuest::Show() {
    PopupBase::Show();
    Prepare();
    InitData();
    UpdateView();
    ScrollToTopAfterLayout().Forget();
    // Removing first keeps a single subscription when the popup is shown again without having been
    // disabled.
    framework::TimeSystem::Inst()->OnNextDay.RemoveListeners(this);
    framework::TimeSystem::Inst()->OnNextDay.AddListener(this, &PopupDailyQuest::OnNextDay);
}

void PopupDailyQuest::OnDisable() {
    if (const auto clock = framework::TimeSystem::Inst()) clock->OnNextDay.RemoveListeners(this);
    PopupBase::OnDisable();
}

void PopupDailyQuest::OnNextDay() {
    // The quests started again at midnight: no row may go on offering yesterday's claim.
    InitData();
    UpdateView();
}

// The list shares the save's QuestData objects, so a claim made through a row is seen here without
// copying anything back. With no daily category the list is simply empty.
void PopupDailyQuest::InitData() {
    _listData.clear();
    const PlayerQuest& quests = *PDManager::Data().Quest;
    if (const auto daily = quests.DicQuestByCategory.find(eQuestCategory::DAILY);
        daily != quests.DicQuestByCategory.end()) {
        _listData.assign(daily->second.begin(), daily->second.end());
    }
    // Claimable quests come first, then unfinished ones, then rewarded ones. Saved order rewarded
    // A, unfinished B, claimable C, unfinished D becomes C, B, D, A; the stable sort keeps B ahead
    // of D.
    std::ranges::stable_sort(_listData, [](const auto& a, const auto& b) {
        if (a->IsRewarded != b->IsRewarded) return !a->IsRewarded;
        return a->IsRewardable() && !b->IsRewardable();
    });
    loopGridView->SetItemCount(static_cast<int>(_listData.size()), false);
}

void PopupDailyQuest::UpdateView() {
    loopGridView->RefreshShownItems();
}

Ref<Node> PopupDailyQuest::MakeRow(int index) {
    if (index < 0 || index >= std::ssize(_listData) || !_listData[index]) return {};
    const auto row = loopGridView->NewItem<SlotDailyQuest>("SlotDailyQuest");
    // NewItem may hand back a row that is already subscribed, and a second listener would rebuild
    // the list twice for one claim.
    row->OnClaimed.RemoveListeners(this);
    row->OnClaimed.AddListener(this, &PopupDailyQuest::OnSlotClaimed);
    row->SetData(_listData[index]);
    return row->GetNode();
}

void PopupDailyQuest::OnSlotClaimed() {
    InitData();
    UpdateView();
}

engine::Task<> PopupDailyQuest::ScrollToTopAfterLayout() {
    const Ref self(this);
    // The popup can go away during this wait, so self is tested again before the list is touched.
    co_await engine::Yield(engine::Phase::AfterLateUpdate);
    if (self) self->loopGridView->SetNormalizedPosition({0, 1});
}

}  // namespace game
