/*
 * Runs the monthly calendar with its bonus slots, and the two popups for a bonus whose reward the
 * player picks. The calendar redraws on a data change or a new service day, and its day slots call
 * back into ClaimDay. A click on a bonus grants a fixed reward directly, while a selectable one
 * goes through the selection popup and, once reached, the confirmation, which either grants it or
 * leads back to the selection. The three popups share no state of their own: choices and claims
 * live in PlayerMonthlyReward.
 */
#include "game/screens/calendars/popup_monthly_reward.h"

#include <algorithm>

#include "engine/async/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "game/economy/calendars/player_monthly_reward.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/facade.h"
#include "game/save/calendar.h"
#include "game/save/pd_manager.h"
#include "game/screens/event/progress_item_slot.h"
#include "game/screens/items/popup_item_info.h"
#include "game/screens/rewards/popup_reward_common.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/items/slot_reward_item.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/widgets/uc_button.h"

namespace game {
namespace {

PlayerMonthlyReward& Monthly() {
    return *PDManager::Data().MonthlyReward;
}

// Items and counts are separate lists matched by position. An item without a count gets 0: with
// three items and two counts, index 2 gives 0.
int CountAt(const TMonthlyRewardBonus& bonus, size_t index) {
    return index < bonus.RewardCounts.size() ? bonus.RewardCounts[index] : 0;
}

// Only grants and shows. The caller must have recorded the claim before, or the same bonus could
// be granted again.
void GrantAndShow(eItem item, int amount, std::string_view detail) {
    RewardBundle granted;
    ItemSystem::Add(item, amount, "MonthlyReward", detail, &granted);
    if (const auto popup = PopupManager::Show<PopupRewardCommon>(ePopupType::REWARD_COMMON)) popup->SetData(granted);
}

void OpenSelectItems(const TMonthlyRewardBonus* bonus) {
    const auto popup = PopupManager::Show<PopupMonthlyRewardSelectItems>(ePopupType::MONTHLY_REWARD_SELECT_ITEMS);
    if (popup) popup->SetData(bonus);
}

}  // namespace

QS_COMPONENT(MonthlyRewardDaySlot);
QS_COMPONENT(MonthlyRewardBonusItemSlot);
QS_COMPONENT(PopupMonthlyReward);
QS_COMPONENT(SelectProgressItemSlot);
QS_COMPONENT(PopupMonthlyRewardSelectItems);
QS_COMPONENT(PopupMonthlyRewardClaimConfirm);

// ---- A day

void MonthlyRewardDaySlot::Bind(engine::Binder& binder) {
    binder.Link("dayTitleText", _dayTitleText);
    binder.Link("getableDayTitleText", _getableDayTitleText);
    binder.Link("itemCell", _itemCell);
    binder.Link("checkObj", _checkObj);
    binder.Link("getableObj", _getableObj);
    binder.Link("redDotObj", _redDotObj);
    binder.Handler("OnClickSlot", &MonthlyRewardDaySlot::OnClickSlot);
}

void MonthlyRewardDaySlot::SetData(int day, eItem itemId, int itemCount, bool isClaimed, bool isClaimable,
                                   std::function<void()> onClaim) {
    _itemId = itemId;
    _itemCount = itemCount;
    // The state at the time of drawing; ClaimDay checks again before it grants anything.
    _claimable = isClaimable;
    _onClaim = std::move(onClaim);
    TextLocalize(_dayTitleText, "MONTHLY_REWARD_DAYS_ITEM_SLOT_TITLE", day);
    TextLocalize(_getableDayTitleText, "MONTHLY_REWARD_DAYS_ITEM_SLOT_TITLE", day);
    // The cell's own click is off, because OnClickSlot decides between claiming and showing the
    // item's details.
    _itemCell->canClick = false;
    _itemCell->SetData(itemId, itemCount);
    _checkObj->SetActive(isClaimed);
    _getableObj->SetActive(isClaimable);
    _redDotObj->SetActive(isClaimable);
}

void MonthlyRewardDaySlot::OnClickSlot() {
    if (!_claimable) return PopupItemInfo::Open(_itemId, _itemCount, eCountMode::Provided);
    // Switched off before the callback, so that a redraw during the claim has the last word on
    // both marks.
    _getableObj->SetActive(false);
    _redDotObj->SetActive(false);
    // The claim redraws the calendar, and this slot with it.
    if (const auto onClaim = _onClaim) onClaim();
}

// ---- A bonus

void MonthlyRewardBonusItemSlot::Bind(engine::Binder& binder) {
    binder.Link("itemCell", _itemCell);
    binder.Link("itemIconObj", _itemIconObj);
    binder.Link("amountObj", _amountObj);
    binder.Link("emptyObj", _emptyObj);
    binder.Link("checkObj", _checkObj);
    binder.Link("refreshBtnObj", _refreshBtnObj);
    binder.Handler("OnClickSlot", &MonthlyRewardBonusItemSlot::OnClickSlot);
}

void MonthlyRewardBonusItemSlot::SetBonus(const TMonthlyRewardBonus* bonus) {
    _bonus = bonus;
    RefreshView();
}

std::pair<eItem, int> MonthlyRewardBonusItemSlot::CurrentItem() const {
    // Without a bonus the result is the empty item with a count of 0, which callers test for.
    if (!_bonus) return {};
    if (_bonus->IsSelectable) {
        const eItem chosen = Monthly().GetSelectedReward(_bonus->Id);
        // The count belongs to the position of the choice: the third item takes RewardCounts[2]. A
        // choice that isn't on the list keeps its item but gets a count of 0.
        const auto found = std::ranges::find(_bonus->RewardItems, chosen);
        const size_t index = static_cast<size_t>(found - _bonus->RewardItems.begin());
        return {chosen, found == _bonus->RewardItems.end() ? 0 : CountAt(*_bonus, index)};
    }
    // A bonus that isn't selectable gives its first item only; further entries play no part.
    if (_bonus->RewardItems.empty()) return {};
    return {_bonus->RewardItems.front(), CountAt(*_bonus, 0)};
}

void MonthlyRewardBonusItemSlot::RefreshView() {
    if (!_bonus) return;
    const bool isClaimed = Monthly().IsBonusClaimed(_bonus->Id);
    _checkObj->SetActive(isClaimed);
    // The choice can be changed until the bonus is claimed.
    _refreshBtnObj->SetActive(_bonus->IsSelectable && !isClaimed);

    const auto [item, amount] = CurrentItem();
    // Only a selectable bonus can show the empty mark, namely until a choice has been made.
    const bool hasItem = _bonus->IsSelectable ? Monthly().IsBonusSelected(_bonus->Id) : true;
    _itemIconObj->SetActive(hasItem);
    _amountObj->SetActive(hasItem);
    _emptyObj->SetActive(!hasItem);
    if (hasItem) {
        _itemCell->canClick = false;
        _itemCell->SetData(item, amount);
    }
    // Doesn't depend on a choice, so a reached bonus that still needs one is marked as well.
    _itemCell->SetRewardable(Monthly().IsBonusReached(*_bonus) && !isClaimed);
}

void MonthlyRewardBonusItemSlot::OnClickSlot() {
    if (!_bonus) return;
    const bool isReached = Monthly().IsBonusReached(*_bonus);
    const bool isClaimed = Monthly().IsBonusClaimed(_bonus->Id);
    // Before a selectable bonus is reached, a click always leads to the choice, so it can still be
    // changed. Once reached, it does so only if nothing has been chosen yet.
    if (_bonus->IsSelectable && (!isReached || !Monthly().IsBonusSelected(_bonus->Id))) return OpenSelectItems(_bonus);
    const auto [item, amount] = CurrentItem();
    if (isReached && !isClaimed) {
        // A chosen reward is not granted here: the confirmation popup does that, and it also
        // offers a way back to the choice.
        if (_bonus->IsSelectable) {
            const auto popup =
                PopupManager::Show<PopupMonthlyRewardClaimConfirm>(ePopupType::MONTHLY_REWARD_CLAIM_CONFIRM);
            if (popup) popup->SetData(_bonus);
            return;
        }
        // Leaves before the claim is recorded, so a bonus with no item isn't used up for nothing.
        if (item == eItem{}) return;
        // Recorded first: the grant's popup must not find it still claimable.
        if (!Monthly().TryClaimBonus(_bonus->Id)) return;
        return GrantAndShow(item, amount, "Bonus");
    }
    // What remains is a claimed bonus, or a fixed one that isn't reached yet; both just show the
    // item.
    if (item != eItem{}) PopupItemInfo::Open(item, amount, eCountMode::Provided);
}

// ---- The calendar

void PopupMonthlyReward::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("calendarGrid", _calendarGrid);
    binder.Link("totalCountText", _totalCountText);
    binder.Link("bonusSliders", _bonusSliders);
    binder.Link("bonusItems", _bonusItems);
}

void PopupMonthlyReward::Awake() {
    Prepare();
}

// Also on first use: a popup that opens while another one closes can be used before it has woken.
void PopupMonthlyReward::Prepare() {
    if (std::exchange(_isPrepared, true)) return;
    _calendarGrid->SetProvider([this](int index) { return MakeDaySlot(index); });
}

void PopupMonthlyReward::Show() {
    // Runs before the subscription and the first draw, so that the calendar is drawn once, from
    // the cycle that is current by then.
    Monthly().TryRenewCycle();
    PopupBase::Show();
    Prepare();
    _days.clear();
    for (const TMonthlyReward& row : Facade::Spec()->TMonthlyReward().All()) _days.push_back(&row);
    // The position in this list decides the day: MakeDaySlot numbers the slots by index + 1 and
    // doesn't read the row's own day again.
    std::ranges::stable_sort(_days, {}, &TMonthlyReward::day);
    // Removing first keeps a second Show without an OnDisable from subscribing twice.
    Monthly().OnDataChanged.RemoveListeners(this);
    Monthly().OnDataChanged.AddListener(this, &PopupMonthlyReward::RefreshAll);
    framework::TimeSystem::Inst()->OnSecond.RemoveListeners(this);
    framework::TimeSystem::Inst()->OnSecond.AddListener(this, &PopupMonthlyReward::OnSecondTick);
    RefreshAll();
    _calendarGrid->JumpToItem(0);
}

void PopupMonthlyReward::OnDisable() {
    Monthly().OnDataChanged.RemoveListeners(this);
    // The clock may no longer exist when the popup goes down, so it is tested first.
    if (const auto clock = framework::TimeSystem::Inst()) clock->OnSecond.RemoveListeners(this);
    PopupBase::OnDisable();
}

void PopupMonthlyReward::OnSecondTick() {
    // A new service day can open the next claim without any change to the data. RefreshAll stores
    // the day, so this redraws once per change and not every second.
    if (Calendar::ServiceToday() != _shownServiceDay) RefreshAll();
}

void PopupMonthlyReward::RefreshAll() {
    // Stored on every redraw, whatever caused it, as the mark that OnSecondTick compares with.
    _shownServiceDay = Calendar::ServiceToday();
    _totalCountText->SetText(std::to_string(Monthly().ClaimedDayCount));
    RefreshBonus();
    _calendarGrid->SetItemCount(static_cast<int>(_days.size()), false);
    _calendarGrid->RefreshShownItems();
}

void PopupMonthlyReward::RefreshBonus() {
    std::vector<const TMonthlyRewardBonus*> bonuses;
    for (const TMonthlyRewardBonus& row : Facade::Spec()->TMonthlyRewardBonus().All()) bonuses.push_back(&row);
    // Each gauge starts at the requirement of the bonus before it, so the bonuses must be in
    // ascending order.
    std::ranges::stable_sort(bonuses, {}, &TMonthlyRewardBonus::RequiredDay);
    // The shortest of the three decides: five bonuses with four sliders and five slots bind four.
    // The widgets left over aren't touched.
    const size_t count = std::min({bonuses.size(), _bonusSliders.size(), _bonusItems.size()});
    for (size_t k = 0; k < count; ++k) {
        // With requirements of 5 and 10 days, the second gauge runs from 5 to 10, so 7 claimed
        // days fall within it.
        const int previous = k == 0 ? 0 : bonuses[k - 1]->RequiredDay;
        _bonusSliders[k]->SetProgressGauge(bonuses[k]->RequiredDay, previous, Monthly().ClaimedDayCount);
        _bonusItems[k]->SetBonus(bonuses[k]);
    }
}

Ref<Node> PopupMonthlyReward::MakeDaySlot(int index) {
    if (index < 0 || index >= std::ssize(_days)) return {};
    const TMonthlyReward& row = *_days[index];
    const int day = index + 1;
    const auto slot = _calendarGrid->NewItem<MonthlyRewardDaySlot>("Monthly Reward Grid Slot");
    // At most one slot is claimable: the next day in line, and only while today's claim is still
    // open.
    const bool isClaimable = day == Monthly().NextClaimDay() && Monthly().CanClaimToday();
    slot->SetData(day, row.itemId, row.itemCount, Monthly().IsDayClaimed(day), isClaimable,
                  [this, index] { ClaimDay(index); });
    return slot->GetNode();
}

void PopupMonthlyReward::ClaimDay(int index) {
    // Days are claimed strictly in order. With 4 days claimed, only index 4, which is day 5,
    // passes. The check is repeated here because the slot's own state dates from its last draw.
    if (index < 0 || index >= std::ssize(_days) || index != Monthly().ClaimedDayCount || !Monthly().CanClaimToday())
        return;
    const TMonthlyReward& row = *_days[index];
    RewardBundle granted;
    ItemSystem::Add(row.itemId, row.itemCount, "MonthlyReward", "Day", &granted);
    Monthly().TryClaimDay();
    if (const auto popup = PopupManager::Show<PopupRewardCommon>(ePopupType::REWARD_COMMON)) popup->SetData(granted);
}

// ---- The choice of a bonus

void SelectProgressItemSlot::Bind(engine::Binder& binder) {
    binder.Link("cellView", _cellView);
    binder.Link("selectObj", _selectObj);
    binder.Link("button", _button);
}

void SelectProgressItemSlot::Awake() {
    Prepare();
}

// Also on first use: a popup that opens while another one closes can be used before it has woken.
void SelectProgressItemSlot::Prepare() {
    // Nothing removes these listeners, so this flag alone keeps a reused slot from handling each
    // click twice.
    if (std::exchange(_isPrepared, true)) return;
    _button->onStartClick.AddListener(this, &SelectProgressItemSlot::OnPressStart);
    _button->onClick.AddListener(this, &SelectProgressItemSlot::OnRelease);
}

void SelectProgressItemSlot::SetData(int index, eItem itemId, int count, std::function<void(int)> onClick) {
    // The slot can be filled before its Awake has run, and it needs its listeners by then.
    Prepare();
    _index = index;
    _itemId = itemId;
    _count = count;
    _onClick = std::move(onClick);
    _cellView->canClick = false;
    _cellView->SetData(itemId, count);
}

void SelectProgressItemSlot::SetSelected(bool isSelected) {
    _selectObj->SetActive(isSelected);
}

void SelectProgressItemSlot::OnPressStart() {
    // Measured on the unscaled clock, so the speed of the game doesn't change how long a long
    // press takes. OnRelease reads the same clock.
    _pressStartTime = engine::Time::Now(engine::Clock::Unscaled);
}

void SelectProgressItemSlot::OnRelease() {
    // A press of LONG_PRESS_SEC or longer shows the item's details and leaves the choice alone; a
    // shorter one selects.
    if (engine::Time::Now(engine::Clock::Unscaled) - _pressStartTime >= LONG_PRESS_SEC)
        return PopupItemInfo::Open(_itemId, _count, eCountMode::Provided);
    // Selecting redraws the grid, which can call SetData on this very slot and replace _onClick.
    // The copy keeps the running function alive.
    if (const auto onClick = _onClick) onClick(_index);
}

void PopupMonthlyRewardSelectItems::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("itemGrid", _itemGrid);
    binder.Handler("OnClickOKBtn", &PopupMonthlyRewardSelectItems::OnClickOKBtn);
}

void PopupMonthlyRewardSelectItems::Awake() {
    Prepare();
}

// Also on first use: a popup that opens while another one closes can be used before it has woken.
void PopupMonthlyRewardSelectItems::Prepare() {
    if (std::exchange(_isPrepared, true)) return;
    _itemGrid->SetProvider([this](int index) { return MakeItem(index); });
}

void PopupMonthlyRewardSelectItems::SetData(const TMonthlyRewardBonus* bonus) {
    Prepare();
    _bonus = bonus;
    // Without an earlier choice the first item is preselected, so pressing OK straight away saves
    // that one. An earlier choice that is no longer on the list also falls back to it.
    _selectedIndex = 0;
    if (bonus && Monthly().IsBonusSelected(bonus->Id)) {
        const auto found = std::ranges::find(bonus->RewardItems, Monthly().GetSelectedReward(bonus->Id));
        if (found != bonus->RewardItems.end()) _selectedIndex = static_cast<int>(found - bonus->RewardItems.begin());
    }
    // A null bonus empties the grid.
    _itemGrid->SetItemCount(bonus ? static_cast<int>(bonus->RewardItems.size()) : 0);
    _itemGrid->RefreshShownItems();
}

Ref<Node> PopupMonthlyRewardSelectItems::MakeItem(int index) {
    if (!_bonus || index < 0 || index >= std::ssize(_bonus->RewardItems)) return {};
    const auto slot = _itemGrid->NewItem<SelectProgressItemSlot>("SelectProgressItemSlot");
    slot->SetData(index, _bonus->RewardItems[index], CountAt(*_bonus, index), [this](int chosen) { Select(chosen); });
    slot->SetSelected(index == _selectedIndex);
    return slot->GetNode();
}

void PopupMonthlyRewardSelectItems::Select(int index) {
    // Only marks the item; OnClickOKBtn saves it. Closing the popup in another way leaves the
    // stored choice as it was.
    _selectedIndex = index;
    // Redraws all shown slots, since the mark has to leave the old one as well as appear on the
    // new one.
    _itemGrid->RefreshShownItems();
}

void PopupMonthlyRewardSelectItems::OnClickOKBtn() {
    // The range check also covers a bonus without items: nothing is saved then, and the popup just
    // closes.
    if (_bonus && _selectedIndex >= 0 && _selectedIndex < std::ssize(_bonus->RewardItems))
        Monthly().SelectBonusReward(_bonus->Id, _bonus->RewardItems[_selectedIndex]);
    Hide();
}

// ---- The confirmation of a chosen bonus

void PopupMonthlyRewardClaimConfirm::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("rewardSlot", _rewardSlot);
    binder.Handler("OnClickReceive", &PopupMonthlyRewardClaimConfirm::OnClickReceive);
    binder.Handler("OnClickReSelect", &PopupMonthlyRewardClaimConfirm::OnClickReSelect);
}

void PopupMonthlyRewardClaimConfirm::SetData(const TMonthlyRewardBonus* bonus) {
    _bonus = bonus;
    // Both buttons set this flag and neither clears it, so it has to be reset for each bonus
    // shown.
    _isProcessing = false;
    if (!bonus) return _rewardSlot->SetData(nullptr);
    const eItem chosen = Monthly().GetSelectedReward(bonus->Id);
    const auto found = std::ranges::find(bonus->RewardItems, chosen);
    // The amount sits at the same position as the chosen item; a choice that isn't on the list
    // shows 0.
    const int amount = found == bonus->RewardItems.end()
                           ? 0
                           : CountAt(*bonus, static_cast<size_t>(found - bonus->RewardItems.begin()));
    const RewardData reward(chosen, amount);
    // Without a choice the slot is given no reward at all, rather than an empty item.
    _rewardSlot->SetData(chosen == eItem{} ? nullptr : &reward);
}

void PopupMonthlyRewardClaimConfirm::OnClickReceive() {
    // The first click on either button wins: the flag is shared with OnClickReSelect, so a double
    // tap can't claim twice, nor claim and reopen the choice.
    if (std::exchange(_isProcessing, true) || !_bonus) return;
    const TMonthlyRewardBonus& bonus = *_bonus;
    // The choice and its amount are read before Hide and before the claim, so neither can alter
    // what is granted.
    const eItem chosen = Monthly().GetSelectedReward(bonus.Id);
    const auto found = std::ranges::find(bonus.RewardItems, chosen);
    const int amount =
        found == bonus.RewardItems.end() ? 0 : CountAt(bonus, static_cast<size_t>(found - bonus.RewardItems.begin()));
    Hide();
    // The claim is recorded first, and the grant follows only if that succeeded. An empty choice
    // stops before the claim, so the bonus isn't used up.
    if (chosen != eItem{} && Monthly().TryClaimBonus(bonus.Id)) GrantAndShow(chosen, amount, "Bonus");
}

void PopupMonthlyRewardClaimConfirm::OnClickReSelect() {
    if (std::exchange(_isProcessing, true)) return;
    // Taken before Hide, so the selection opens for the same bonus whatever closing does to this
    // popup.
    const TMonthlyRewardBonus* bonus = _bonus;
    Hide();
    OpenSelectItems(bonus);
}

}  // namespace game
