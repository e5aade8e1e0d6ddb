/*
 * Ties the player's saved event progress to the schedule rows. PlayerEvent::InitData fills the
 * lookup list and initializes its events, and each event builds a scheduler from its own row.
 * Until that has worked, the event reads as phase None with no valid season. StartSeason compares
 * the running season with the one last played and rolls the records over, moving unclaimed rewards
 * to the pending list on the way. Most changes end by asking for a save and, where a badge may
 * depend on them, a badge check.
 */
#include "game/economy/events/player_event.h"

#include "base/format.h"
#include "framework/module/time_system.h"
#include "framework/utils/kiv.h"
#include "game/gamedata/rows/event_rows.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"

namespace game {

using framework::kiv;

namespace {

void OnEventChanged() {
    PDManager::RequestSave(eUserData::Event);
    RequestBadgeCheck(eRedDotFlag::ASTRAL_VOW);
}

}  // namespace

base::DateTime EventBase::Now() {
    return framework::TimeSystem::Inst()->CurrentTime();
}

void EventBase::Initialize() {
    // Dropped first, so that a repeated call whose row is gone or malformed leaves the event off
    // instead of running on its former schedule.
    _scheduler.reset();
    const TEventSchedule* spec = Facade::Spec()->TEventSchedule().Get(EventId());
    if (!spec)
        return kiv::LogError(
            base::Format("[Event] {0} : TEventSchedule 누락 — 스케줄러 미생성, 이벤트 비활성", EventId()));
    try {
        _scheduler.emplace(*spec);
    } catch (const std::invalid_argument& error) {
        return kiv::LogError(
            base::Format("[Event] {0} stays off, because its schedule is malformed. {1}", EventId(), error.what()));
    }
    kiv::Log(base::Format("[Event] {0} Initialize. IsActive : {1}", EventId(), _scheduler->IsActive(Now())));
}

const EventScheduler* EventBase::Scheduler() const {
    if (_scheduler) return &*_scheduler;
    kiv::LogError(base::Format("Event not initialized for {0}", EventId()));
    return nullptr;
}

// Without a scheduler there is no row to read, and the type falls back to AstralVow, so a lookup
// by that type still finds the event.
eEventType EventBase::EventType() const {
    return _scheduler ? _scheduler->Data().eventType : eEventType::AstralVow;
}

EventPhase EventBase::GetPhase(base::DateTime now) const {
    return Scheduler() ? _scheduler->GetCurrentPhase(now) : EventPhase::None;
}

SeasonInfo EventBase::GetCurrentSeason(base::DateTime now) const {
    return Scheduler() ? _scheduler->GetCurrentSeason(now) : SeasonInfo::Invalid();
}

base::DateTime EventBase::GetNextResetTime(base::DateTime now) const {
    if (!Scheduler()) return base::DateTime::MinValue();
    // A cool time is asked for first, because no season is running in it and the next start is the
    // moment to wait for.
    if (const auto coolTime = _scheduler->GetCurrentCoolTime(now)) return coolTime->NextSeasonStart;
    return _scheduler->GetCurrentSeason(now).SeasonEnd;
}

// With no schedule the reset time is the earliest date, which makes the difference negative. The
// clamp turns that, and a moment already past, into zero.
base::TimeSpan EventBase::GetRemaining(base::DateTime now) const {
    return std::max(GetNextResetTime(now) - now, base::TimeSpan::Zero());
}

bool EventBase::HasUnviewedSeason() const {
    const SeasonInfo season = GetCurrentSeason();
    // Compares for difference, not for a higher number: with 3 viewed last, a running season 2
    // counts as unviewed too.
    return season.IsValid() && season.SeasonNumber != LastViewedShopSeason;
}

void EventBase::MarkShopViewed() {
    if (!HasUnviewedSeason()) return;
    LastViewedShopSeason = GetCurrentSeason().SeasonNumber;
    PDManager::SaveImmediately().Forget();
    RequestBadgeCheck(eRedDotFlag::SHOP);
}

// With 2 played last and 5 running, one call goes straight to 5. A second call does nothing,
// because OnSeasonStart has stored 5 by then, and a lower number never rolls back.
void EventBase::StartSeason() {
    const SeasonInfo season = GetCurrentSeason();
    if (season.IsValid() && season.SeasonNumber > LastPlayedSeason) OnSeasonStart(season.SeasonNumber);
}

void AstralVowEvent::OnSeasonStart(int seasonNumber) {
    // Has to run before the lines below, since ClaimableMilestones reads LastPlayedSeason,
    // TotalGachaCount and the claimed ids of the old season. Before the first season
    // LastPlayedSeason is 0, which yields no milestones.
    for (const TEventMilestoneReward* milestone : ClaimableMilestones()) {
        PDManager::Data().Event->AddPendingReward(EVENT_ID, milestone->ItemId, milestone->ItemCount);
    }
    EventBase::OnSeasonStart(seasonNumber);
    TotalGachaCount = 0;
    DailyFreeCount = 0;
    ClaimedMilestoneIds.clear();
    PDManager::SaveImmediately().Forget();
}

void AstralVowEvent::UseFreeDraw() {
    ++DailyFreeCount;
    OnEventChanged();
}

void AstralVowEvent::ResetDailyFree() {
    DailyFreeCount = 0;
    PDManager::RequestSave(eUserData::Event);
}

bool AstralVowEvent::IsMilestoneClaimed(std::string_view id) const {
    return Contains(ClaimedMilestoneIds, id);
}

// A repeated claim changes nothing. The draw count is not compared with RequiredPoint here, so the
// caller offers only milestones that were reached.
void AstralVowEvent::ClaimMilestone(std::string_view id) {
    if (IsMilestoneClaimed(id)) return;
    ClaimedMilestoneIds.emplace_back(id);
    OnEventChanged();
}

std::vector<const TEventMilestoneReward*> AstralVowEvent::GetMilestonesForSeason(int seasonNumber) const {
    std::vector<const TEventSeason*> seasons;
    for (const TEventSeason& season : Facade::Spec()->TEventSeason().All()) {
        if (season.EventId == EVENT_ID) seasons.push_back(&season);
    }
    // Guards the index below: no rows would mean a modulo by zero, and a number under 1 would fall
    // outside the list.
    if (seasons.empty() || seasonNumber < 1) return {};
    std::ranges::stable_sort(seasons, {}, &TEventSeason::SeasonIdx);
    // With three rows, season 3 takes index 2 and season 4 wraps to (4 - 1) % 3 = 0, the first row
    // again.
    const TEventSeason& season = *seasons[(seasonNumber - 1) % seasons.size()];

    std::vector<const TEventMilestoneReward*> milestones;
    for (const TEventMilestoneReward& milestone : Facade::Spec()->TEventMilestoneReward().All()) {
        if (Contains(season.MilestoneRewards, milestone.GroupId)) milestones.push_back(&milestone);
    }
    std::ranges::stable_sort(milestones, {}, &TEventMilestoneReward::Order);
    return milestones;
}

std::vector<const TEventMilestoneReward*> AstralVowEvent::ClaimableMilestones() const {
    auto milestones = GetMilestonesForSeason(LastPlayedSeason);
    std::erase_if(milestones, [this](const TEventMilestoneReward* milestone) {
        // A milestone at 30 is claimable from the 30th draw on, not at 29.
        return milestone->RequiredPoint > TotalGachaCount || IsMilestoneClaimed(milestone->Id);
    });
    return milestones;
}

void PlayerEvent::InitData() {
    if (!AstralVow) AstralVow = std::make_shared<AstralVowEvent>();
    // The list shares the object with AstralVow, so changes through either are seen by both. It is
    // replaced, not extended, so a second call adds no duplicate.
    _eventCache = {AstralVow};
    for (const auto& event : _eventCache) event->Initialize();
}

std::shared_ptr<EventBase> PlayerEvent::GetEvent(int eventId) const {
    const auto found = std::ranges::find(_eventCache, eventId, &EventBase::EventId);
    return found == _eventCache.end() ? nullptr : *found;
}

std::shared_ptr<EventBase> PlayerEvent::GetEvent(eEventType type) const {
    const auto found = std::ranges::find(_eventCache, type, &EventBase::EventType);
    return found == _eventCache.end() ? nullptr : *found;
}

// Returns copies, so a caller can still walk them after ClearPendingRewards.
std::vector<PendingEventReward> PlayerEvent::GetPendingRewards(int eventId) const {
    std::vector<PendingEventReward> rewards = PendingRewards;
    std::erase_if(rewards, [eventId](const PendingEventReward& reward) { return reward.EventId != eventId; });
    return rewards;
}

void PlayerEvent::AddPendingReward(int eventId, eItem itemId, int itemCount) {
    // Entries are not merged: the same item earned twice stays as two rewards.
    PendingRewards.push_back({eventId, itemId, itemCount});
    OnEventChanged();
}

void PlayerEvent::ClearPendingRewards(int eventId) {
    std::erase_if(PendingRewards, [eventId](const PendingEventReward& reward) { return reward.EventId == eventId; });
    OnEventChanged();
}

}  // namespace game
