/*
 * Runs the seven-day attendance popup. Show collects the milestones, subscribes to data changes
 * and to the one-second clock, and draws everything; later events redraw only what they touch. A
 * mission claim raises _animatingClaim before the points are added, so a refresh in the meantime
 * leaves the gauge at its old number. The flying icons then lead to FillGauge, which counts up to
 * the real total and lowers the flag. Cells and tabs only show what they are given and call back
 * into the popup.
 */
#include "game/screens/calendars/popup_attendance_7day.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "game/economy/calendars/player_attendance_7day.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/facade.h"
#include "game/helpers/path_shortcut.h"
#include "game/save/pd_manager.h"
#include "game/screens/event/progress_item_slot.h"
#include "game/screens/rewards/popup_reward_common.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/toasts/toast_manager.h"

namespace game {

using framework::TimeSystem;

namespace {

constexpr int kFlyingPoints = 8;
constexpr float kFillSeconds = 0.35f;

PlayerAttendance7Day& Attendance() {
    return *PDManager::Data().Attendance7Day;
}

std::string WaitText(int64_t seconds) {
    // From 86400 seconds up the text has days as well: 93784 seconds give 1 day, 2 hours and 3
    // minutes. The remaining 4 seconds are dropped, so the last minute of a wait shows as 0 hours
    // and 0 minutes.
    if (seconds > 86399)
        return Localize("UI_TIME_DHM", seconds / 86400, (seconds % 86400) / 3600, (seconds % 3600) / 60);
    return Localize("UI_TIME_HM", seconds / 3600, (seconds % 3600) / 60);
}

}  // namespace

QS_COMPONENT(Attendance7DayTab);
QS_COMPONENT(Attendance7DayMissionCell);
QS_COMPONENT(PopupAttendance7Day);

// ---- Tab

void Attendance7DayTab::Bind(engine::Binder& binder) {
    binder.Link("button", _button);
    binder.Link("dayText", _dayText);
    binder.Link("selectedObj", _selectedObj);
    binder.Link("deselectedObj", _deselectedObj);
    binder.Link("lockObj", _lockObj);
    binder.Link("redDot", _redDot);
}

void Attendance7DayTab::Init(int day, std::function<void(int)> onClick) {
    _day = day;
    _onClick = std::move(onClick);
    _dayText->SetText(std::to_string(day));
    // Removing this tab's own listener first keeps a repeated Init from making one click count
    // twice.
    _button->onClick.RemoveListeners(this);
    _button->onClick.AddListener(this, [this] {
        // A copy is called, so the function stays alive even if the callback runs Init and
        // replaces _onClick.
        if (const auto onClick = _onClick) onClick(_day);
    });
}

void Attendance7DayTab::SetState(bool isSelected, bool isUnlocked, bool hasBadge) {
    _selectedObj->SetActive(isSelected);
    _deselectedObj->SetActive(!isUnlocked);
    _lockObj->SetActive(!isUnlocked);
    _redDot->SetActive(hasBadge);
}

// ---- Mission cell

void Attendance7DayMissionCell::Bind(engine::Binder& binder) {
    binder.Link("icon", _icon);
    binder.Link("pointBadge", _pointBadge);
    binder.Link("nameText", _nameText);
    binder.Link("progressBar", _progressBar);
    binder.Link("progressText", _progressText);
    binder.Link("gotoButton", _gotoButton);
    binder.Link("claimButton", _claimButton);
    binder.Link("checkObj", _checkObj);
    binder.Handler("OnClickGoto", &Attendance7DayMissionCell::OnClickGoto);
    binder.Handler("OnClickClaim", &Attendance7DayMissionCell::OnClickClaim);
}

void Attendance7DayMissionCell::SetData(int missionId, int point, std::string name, int64_t progress, int64_t target,
                                        bool isClaimable, bool isClaimed, std::function<void(int)> onGoto,
                                        std::function<void(int, Ref<Node>)> onClaim) {
    _missionId = missionId;
    _onGoto = std::move(onGoto);
    _onClaim = std::move(onClaim);
    _pointBadge->SetText(std::to_string(point));
    _nameText->SetText(std::move(name));
    // Progress beyond the target is capped in the text: 7 of 5 reads 5/5.
    _progressText->SetText(base::Format("{0}/{1}", std::min(progress, target), target));
    _progressBar->SetRange(0, 1);
    _progressBar->SetInteractable(false);
    // A target below 1 would mean a division by zero, so the bar stays empty then. Otherwise 3 of
    // 4 gives 0.75, and anything past the target is held at 1.
    _progressBar->SetValueWithoutNotify(
        target < 1 ? 0.f : std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.f, 1.f));
    // Exactly one of the three shows: the check once claimed, the claim button while claimable,
    // and the goto button otherwise. Claimed wins over claimable.
    _checkObj->SetActive(isClaimed);
    _claimButton->SetActive(isClaimable && !isClaimed);
    _gotoButton->SetActive(!isClaimable && !isClaimed);
}

void Attendance7DayMissionCell::OnClickGoto() {
    if (const auto onGoto = _onGoto) onGoto(_missionId);
}

void Attendance7DayMissionCell::OnClickClaim() {
    // The claim rebuilds the list, and this cell with it.
    if (const auto onClaim = _onClaim) onClaim(_missionId, _icon);
}

// ---- Popup

void PopupAttendance7Day::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("milestoneSlots", _milestoneSlots);
    binder.Link("pointText", _pointText);
    binder.Link("pointGauge", _pointGauge);
    binder.Link("currencyIcon", _currencyIcon);
    binder.Link("flyIcon", _flyIcon);
    binder.Link("arriveEffect", _arriveEffect);
    binder.Link("dayTabs", _dayTabs);
    binder.Link("missionList", _missionList);
}

void PopupAttendance7Day::Awake() {
    Prepare();
}

// Also on first use: a popup that opens while another one closes can be used before it has woken.
void PopupAttendance7Day::Prepare() {
    // The exchange sets the flag and returns its old value, so the setup runs once, whether Awake
    // or Show comes first.
    if (std::exchange(_isPrepared, true)) return;
    _missionList->SetProvider([this](int index) { return MakeMissionCell(index); });
    // Tab k stands for day k + 1, so the tabs must be linked in day order.
    for (size_t k = 0; k < _dayTabs.size(); ++k)
        _dayTabs[k]->Init(static_cast<int>(k) + 1, [this](int day) { OnSelectDay(day); });
}

void PopupAttendance7Day::Show() {
    PopupBase::Show();
    Prepare();
    // Comes before the unlocked day is read below and before anything is drawn from it.
    Attendance().EnsureStarted();
    _flyIcon->SetActive(false);
    // The entries point into the spec table, and the list is built anew on each Show.
    _milestones.clear();
    for (const TAttendance7DayMilestone& row : Facade::Spec()->TAttendance7DayMilestone().All())
        _milestones.push_back(&row);
    // Slot k shows entry k and takes the threshold of entry k - 1 as its start, so the order
    // matters beyond looks. Rows with an equal Order keep their table order.
    std::ranges::stable_sort(_milestones, {}, &TAttendance7DayMilestone::Order);

    // Removed before being added, so that a second Show without an OnDisable in between doesn't
    // subscribe twice.
    Attendance().OnDataChanged.RemoveListeners(this);
    Attendance().OnDataChanged.AddListener(this, &PopupAttendance7Day::RefreshAll);
    TimeSystem::Inst()->OnSecond.RemoveListeners(this);
    TimeSystem::Inst()->OnSecond.AddListener(this, &PopupAttendance7Day::OnSecondTick);

    // Both days are set before the first draw: the tabs read _selectedDay, and OnSecondTick
    // compares against _lastUnlockedDay.
    _selectedDay = GetDefaultSelectedDay();
    _lastUnlockedDay = Attendance().GetUnlockedDay();
    RefreshAll();
    // RefreshAll only redraws the cells that the list already has. The rebuild collects the
    // missions of the selected day, and the scroll depends on its result.
    RebuildMissionList();
    ScrollToTop();
}

void PopupAttendance7Day::OnDisable() {
    Attendance().OnDataChanged.RemoveListeners(this);
    // The clock is tested for null here, so closing the popup still works when it no longer
    // exists.
    if (const auto clock = TimeSystem::Inst()) clock->OnSecond.RemoveListeners(this);
    PopupBase::OnDisable();
}

// Redraws in place. The missions keep their order until RebuildMissionList runs, so one that has
// just become claimable doesn't jump to the top under the player's finger.
void PopupAttendance7Day::RefreshAll() {
    RefreshMilestones();
    RefreshDayTabs();
    RefreshMissionList();
}

void PopupAttendance7Day::RefreshDayTabs() {
    const int unlockedDay = Attendance().GetUnlockedDay();
    const auto& missions = Facade::Spec()->TAttendance7Day().All();
    for (size_t k = 0; k < _dayTabs.size(); ++k) {
        const int day = static_cast<int>(k) + 1;
        // k counts from 0 and days from 1: with three days unlocked, k = 0 to 2 are open, which
        // are days 1 to 3.
        const bool isUnlocked = static_cast<int>(k) < unlockedDay;
        // A locked day gets no badge, even if one of its missions could already be rewarded.
        const bool hasBadge = isUnlocked && std::ranges::any_of(missions, [&](const TAttendance7Day& row) {
                                  return row.day == day && Attendance().IsRewardable(row);
                              });
        _dayTabs[k]->SetState(day == _selectedDay, isUnlocked, hasBadge);
    }
}

void PopupAttendance7Day::RebuildMissionList() {
    _curMissions.clear();
    for (const TAttendance7Day& row : Facade::Spec()->TAttendance7Day().All()) {
        if (row.day == _selectedDay) _curMissions.push_back(&row);
    }
    // Claimable missions (0) come first, then unfinished ones (1), then claimed ones (2), each
    // group by id. If mission 1 is claimed, 2 unfinished and 3 claimable, the list reads 3, 2, 1.
    const auto order = [](const TAttendance7Day* row) {
        const int state = Attendance().IsRewarded(row->id) ? 2 : Attendance().IsRewardable(*row) ? 0 : 1;
        return std::pair(state, row->id);
    };
    std::ranges::stable_sort(_curMissions, {}, order);
    _missionList->SetItemCount(static_cast<int>(_curMissions.size()), false);
    // Two days can have equally many missions, so the shown cells are redrawn even when the count
    // hasn't changed.
    RefreshMissionList();
}

void PopupAttendance7Day::RefreshMissionList() {
    _missionList->RefreshShownItems();
}

void PopupAttendance7Day::ScrollToTop() {
    // A day without missions has no item 0 to jump to.
    if (!_curMissions.empty()) _missionList->JumpToItem(0);
}

Ref<Node> PopupAttendance7Day::MakeMissionCell(int index) {
    // An index outside the day's missions gives an empty reference, and no cell is taken from the
    // list.
    if (index < 0 || index >= std::ssize(_curMissions)) return {};
    const TAttendance7Day& row = *_curMissions[index];
    const auto cell = _missionList->NewItem<Attendance7DayMissionCell>("Attendance7DayMissionCell");
    // The text key ends in the enumerator's name, so renaming an enumerator also changes the key
    // that is looked up.
    const std::string name =
        Localize(base::Format("ATTENDANCE_MISSION_{0}", base::EnumName(row.type)), static_cast<int64_t>(row.value));
    // The state is read afresh on each draw, which is why refreshing the shown cells is enough
    // after a change. The callbacks carry the mission's id and not its index, so sorting the list
    // again can't point them at another mission.
    cell->SetData(
        row.id, row.point, name, Attendance().GetProgress(row), row.value, Attendance().IsRewardable(row),
        Attendance().IsRewarded(row.id), [this](int missionId) { OnClickMissionGoto(missionId); },
        [this](int missionId, Ref<Node> from) { OnClickMissionClaim(missionId, from); });
    return cell->GetNode();
}

void PopupAttendance7Day::OnSelectDay(int day) {
    // A locked day only shows how long is left until it opens; the selection stays where it was.
    if (Attendance().GetUnlockedDay() < day) {
        const int64_t seconds = Attendance().GetSecondsUntilDayOpen(day);
        ToastManager::ShowText(WaitText(seconds) + " " + Localize("ATTENDANCE_DAY_LOCKED"));
        return;
    }
    // Tapping the open day again keeps its scroll position.
    if (day == _selectedDay) return;
    _selectedDay = day;
    RefreshDayTabs();
    RebuildMissionList();
    ScrollToTop();
}

void PopupAttendance7Day::OnClickMissionGoto(int missionId) {
    // An id that has no row does nothing.
    if (const TAttendance7Day* row = Facade::Spec()->TAttendance7Day().Get(missionId)) PathShortcut::Go(row->path);
}

void PopupAttendance7Day::OnClickMissionClaim(int missionId, Ref<Node> from) {
    // Raised before the claim, because a data change during it runs RefreshAll, and
    // RefreshMilestones would then jump straight to the new total. The old value is kept so that a
    // refused claim doesn't cut short an animation that an earlier claim started.
    const bool wasAnimating = std::exchange(_animatingClaim, true);
    if (!Attendance().ClaimMissionPoint(missionId)) {
        _animatingClaim = wasAnimating;
        return;
    }
    // Goes before the rebuild, since `from` is the icon of a cell that the rebuild may reuse or
    // move; its position is read at the start of the flight.
    FlyPoints(from);
    RebuildMissionList();
}

void PopupAttendance7Day::FlyPoints(Ref<Node> from) {
    const engine::Sprite sprite = _flyIcon->GetSprite();
    // Without a sprite, a start or a destination there is no flight. The gauge must still be
    // filled, because only the end of its tween lowers _animatingClaim.
    if (!sprite || !_currencyIcon || !from) return FillGauge();
    SoundManager::PlaySFX("SFX_Currency_Fly");
    // The flight can outlast the popup, so both callbacks test this reference before they touch
    // any member.
    const Ref self(this);
    UIFxManager::SpawnFlyItems(
        sprite, from->Position(), _currencyIcon->Position(), kFlyingPoints,
        [self] {
            if (self) self->FillGauge();
        },
        eFlyMotion::ScatterCurve,
        [self] {
            if (!self) return;
            self->_arriveEffect->GetNode()->SetActive(true);
            self->_arriveEffect->Play();
        });
}

void PopupAttendance7Day::FillGauge() {
    // Two tweens would both write _displayedPoints, so the older one ends here. The new one starts
    // from the number on display: stopped at 26 on the way from 20 to 30, a claim that raises the
    // total to 40 counts on from 26 to 40.
    _fillTween.Stop();
    const int target = Attendance().AccumulatedPoints;
    _fillTween = engine::Tween::Value<float>(this, static_cast<float>(_displayedPoints), static_cast<float>(target),
                                             kFillSeconds,
                                             [this](float value) {
                                                 // Halves go to the even neighbour.
                                                 _displayedPoints = static_cast<int>(std::nearbyint(value));
                                                 BindMilestones(_displayedPoints);
                                             })
                     .OnComplete(this, [this] {
                         // From here on, refreshes follow the real total again. It is read once
                         // more, because it may have grown since the tween took its target.
                         _animatingClaim = false;
                         _displayedPoints = Attendance().AccumulatedPoints;
                         BindMilestones(_displayedPoints);
                         SoundManager::PlaySFX("SFX_Currency_Get");
                     });
}

void PopupAttendance7Day::RefreshMilestones() {
    // During a claim the shown number belongs to the tween. The slots are still bound again, so
    // their claimed marks stay current.
    if (!_animatingClaim) _displayedPoints = Attendance().AccumulatedPoints;
    BindMilestones(_displayedPoints);
}

float PopupAttendance7Day::GaugeValue(int points) {
    // The highest threshold is the full gauge: if it is 120, then 30 points give 0.25 and 150 are
    // held at 1. Without a threshold above 0 the gauge stays empty, which avoids dividing by zero.
    int highest = 0;
    for (const TAttendance7DayMilestone& row : Facade::Spec()->TAttendance7DayMilestone().All())
        highest = std::max(highest, row.RequiredPoint);
    return highest < 1 ? 0.f : std::clamp(static_cast<float>(points) / static_cast<float>(highest), 0.f, 1.f);
}

void PopupAttendance7Day::BindMilestones(int points) {
    _pointText->SetText(std::to_string(points));
    _pointGauge->SetRange(0, 1);
    _pointGauge->SetInteractable(false);
    _pointGauge->SetValueWithoutNotify(GaugeValue(points));
    for (size_t k = 0; k < _milestoneSlots.size(); ++k) {
        // Slots without a milestone are hidden; milestones beyond the last slot aren't shown.
        _milestoneSlots[k]->SetActive(k < _milestones.size());
        if (k >= _milestones.size()) continue;
        const TAttendance7DayMilestone* row = _milestones[k];
        // Each slot gets the stretch from the previous threshold to its own: with thresholds 20
        // and 50, the second slot runs from 20 to 50, and the first from 0.
        const int previous = k == 0 ? 0 : _milestones[k - 1]->RequiredPoint;
        // `points` may be the number of a running animation, while the claimed mark is always the
        // real one. The callback holds a pointer to the table row, so it doesn't depend on
        // _milestones staying as it is.
        _milestoneSlots[k]->InitProgressItemSlot(row->ItemId, row->ItemCount, row->RequiredPoint, previous, points,
                                                 Attendance().IsMilestoneClaimed(row->Id),
                                                 [this, row] { OnClaimMilestone(*row); });
    }
}

void PopupAttendance7Day::OnClaimMilestone(const TAttendance7DayMilestone& row) {
    // Checked against the real total, not the number on the gauge, which can lag behind during a
    // claim.
    if (Attendance().AccumulatedPoints < row.RequiredPoint || Attendance().IsMilestoneClaimed(row.Id)) return;
    RewardBundle granted;
    // The bundle passed along here is what the reward popup shows afterwards.
    ItemSystem::Add(row.ItemId, row.ItemCount, "Attendance7Day", "Milestone", &granted);
    Attendance().MarkMilestoneClaimed(row.Id);
    if (const auto popup = PopupManager::Show<PopupRewardCommon>(ePopupType::REWARD_COMMON)) popup->SetData(granted);
}

void PopupAttendance7Day::OnSecondTick() {
    Attendance().EnsureStarted();
    const int unlockedDay = Attendance().GetUnlockedDay();
    // Most ticks end here; a redraw happens only when the unlocked day has changed. The selected
    // day stays the same, so the mission list isn't rebuilt.
    if (unlockedDay == _lastUnlockedDay) return;
    _lastUnlockedDay = unlockedDay;
    RefreshAll();
}

}  // namespace game
