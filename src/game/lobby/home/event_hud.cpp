/*
 * Drives the home tab's event and seven-day attendance icons, both refreshed on enabling and then
 * once a second by TimeSystem. For an event, each refresh sets the icon's visibility from the
 * season and the content lock, and also calls StartSeason when a check is due. A tap first pays
 * out pending rewards, saves and waits for the reward popup to close, and then opens the event.
 * Derived classes supply the event's id, lock and popup. The attendance icon has the same
 * listeners but takes its state from its own save data.
 */
#include "game/lobby/home/event_hud.h"

#include "engine/async/errors.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "framework/module/time_system.h"
#include "game/economy/calendars/player_attendance_7day.h"
#include "game/economy/events/player_event.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/lobby_enums.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/screens/rewards/popup_reward_common.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

using framework::TimeSystem;

// Seconds between season checks while no season is running.
constexpr double kOffSeasonCheckSeconds = 5;

// Refresh runs every second, so the node is touched only when its state really changes.
void SetActiveIfChanged(const Ref<Node>& node, bool isActive) {
    if (node->IsActiveSelf() != isActive) node->SetActive(isActive);
}

}  // namespace

QS_COMPONENT(UIHudAstralVow);
QS_COMPONENT(UIHudAttendance7Day);

void EventHudBase::Bind(engine::Binder& binder) {
    binder.Link("root", _root);
    binder.Link("button", _button);
}

// Each listener is removed before it is added, so enabling twice can't make one tap or one second
// count double. The direct Refresh spares the icon from showing an old state until the next
// second.
void EventHudBase::OnEnable() {
    _button->onClick.RemoveListener(this, &EventHudBase::OnClickIcon);
    _button->onClick.AddListener(this, &EventHudBase::OnClickIcon);
    TimeSystem::Inst()->OnSecond.RemoveListener(this, &EventHudBase::Refresh);
    TimeSystem::Inst()->OnSecond.AddListener(this, &EventHudBase::Refresh);
    Refresh();
}

void EventHudBase::OnDisable() {
    _button->onClick.RemoveListener(this, &EventHudBase::OnClickIcon);
    // At shutdown the time system may be gone before this component, so it is asked for only if it
    // exists.
    if (TimeSystem::IsCreated()) TimeSystem::Inst()->OnSecond.RemoveListener(this, &EventHudBase::Refresh);
}

// Null while there is no save data or no event data, which Refresh treats as a hidden icon.
std::shared_ptr<EventBase> EventHudBase::Event() const {
    return PDManager::IsCreated() && PDManager::Data().Event ? PDManager::Data().Event->GetEvent(EventId()) : nullptr;
}

void EventHudBase::Refresh() {
    const base::DateTime now = TimeSystem::Inst()->CurrentTime();
    const auto event = Event();
    const bool isVisible = event && event->GetPhase(now) == EventPhase::InSeason && IsContentUnlocked();
    SetActiveIfChanged(_root, isVisible);
    // Runs for a hidden icon too, as a new season has to be noticed while none is showing.
    CheckSeasonSettle(now, event.get());
}

// The check time starts at the minimum, so the first refresh with an event checks at once. In a
// season that ends at 12:00 the next check falls at 12:00; off season it comes 5 seconds later. A
// missing event leaves the time alone.
void EventHudBase::CheckSeasonSettle(base::DateTime now, EventBase* event) {
    if (!event || now < _nextCheckTime) return;
    const SeasonInfo season = event->GetCurrentSeason(now);
    event->StartSeason();
    _nextCheckTime = season.IsValid() ? season.SeasonEnd : now + base::TimeSpan::FromSeconds(kOffSeasonCheckSeconds);
}

void EventHudBase::OnClickIcon() {
    if (_isProcessingIcon) return;
    HandleIconTap().Forget();
}

// The component can be destroyed during either wait, so self is tested after each one. The
// deferred reset clears the flag on every way out, exceptions included; until then OnClickIcon
// ignores further taps.
engine::Task<> EventHudBase::HandleIconTap() {
    const Ref<EventHudBase> self(this);
    _isProcessingIcon = true;
    const engine::Defer done([self] {
        if (self) self->_isProcessingIcon = false;
    });
    PlayerEvent& events = *PDManager::Data().Event;
    if (events.HasPendingReward(EventId())) {
        RewardBundle bundle(true);
        for (const PendingEventReward& reward : events.GetPendingRewards(EventId())) {
            ItemSystem::Add(reward.ItemId, reward.ItemCount, "Event", "PendingReward", &bundle);
        }
        // Granting and clearing both happen before the first wait, so the save that follows holds
        // both and no other code runs between them on this thread.
        events.ClearPendingRewards(EventId());
        co_await PDManager::SaveImmediately();
        if (!self) co_return;
        if (const auto popup = PopupManager::Show(ePopupType::REWARD_COMMON).As<PopupRewardCommon>()) {
            popup->SetData(bundle);
            // Holds the event popup back until the reward popup is closed or destroyed.
            co_await engine::WaitWhile([popup] { return popup && popup->GetNode()->IsActiveInHierarchy(); });
            if (!self) co_return;
        }
    }
    OpenEventPopup();
}

int UIHudAstralVow::EventId() const {
    return AstralVowEvent::EVENT_ID;
}

bool UIHudAstralVow::GetEventRedDot(bool isInSeason) const {
    const auto& vow = PDManager::Data().Event->AstralVow;
    return isInSeason && (vow->CanFreeDraw() || vow->HasClaimable());
}

void UIHudAstralVow::OpenEventPopup() {
    PopupManager::Show(ePopupType::ASTRAL_VOW);
}

bool UIHudAstralVow::IsContentUnlocked() const {
    return PDManager::Data().Content->IsUnlocked(eContent::AstralVow);
}

void UIHudAttendance7Day::Bind(engine::Binder& binder) {
    binder.Link("root", _root);
    binder.Link("button", _button);
    binder.Link("redDot", _redDot);
}

PlayerAttendance7Day& UIHudAttendance7Day::Data() {
    return *PDManager::Data().Attendance7Day;
}

void UIHudAttendance7Day::OnEnable() {
    _button->onClick.RemoveListener(this, &UIHudAttendance7Day::OnClickIcon);
    _button->onClick.AddListener(this, &UIHudAttendance7Day::OnClickIcon);
    TimeSystem::Inst()->OnSecond.RemoveListener(this, &UIHudAttendance7Day::Refresh);
    TimeSystem::Inst()->OnSecond.AddListener(this, &UIHudAttendance7Day::Refresh);
    Refresh();
}

void UIHudAttendance7Day::OnDisable() {
    _button->onClick.RemoveListener(this, &UIHudAttendance7Day::OnClickIcon);
    if (TimeSystem::IsCreated()) TimeSystem::Inst()->OnSecond.RemoveListener(this, &UIHudAttendance7Day::Refresh);
}

// EnsureStarted comes first because the state read below depends on the attendance having begun.
// The dot needs a visible icon as well as something to report.
void UIHudAttendance7Day::Refresh() {
    Data().EnsureStarted();
    const bool isVisible = Data().IsUnlocked() && !Data().IsAllMilestoneClaimed();
    SetActiveIfChanged(_root, isVisible);
    SetActiveIfChanged(_redDot, isVisible && Data().HasRedDot());
}

void UIHudAttendance7Day::OnClickIcon() {
    PopupManager::Show(ePopupType::ATTENDANCE_7DAY);
}

}  // namespace game
