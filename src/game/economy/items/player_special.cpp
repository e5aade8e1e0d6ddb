/*
 * Keeps an end time and a last claim time for each privilege in two parallel lists, and works out
 * remaining time and the daily claim from them and the calendar. The writes made here go through
 * `Store`, which also requests the save and the badge check and fires the event.
 */
#include "game/economy/items/player_special.h"

#include "game/gamedata/item_id.h"
#include "game/save/amount.h"
#include "game/save/calendar.h"
#include "game/save/notices.h"

namespace game {
namespace {

std::optional<size_t> ToIndex(eItem type) {
    if (type == eItem::SPEICAL_PREMIUM) return 0;
    if (type == eItem::SPEICAL_NORMAL) return 1;
    return std::nullopt;
}

int64_t Read(const std::vector<int64_t>& list, eItem type) {
    const std::optional<size_t> index = ToIndex(type);
    return index && *index < list.size() ? list[*index] : 0;
}

}  // namespace

void PlayerSpecial::Store(std::vector<int64_t>& list, eItem type, int64_t timeSec) {
    const std::optional<size_t> index = ToIndex(type);
    if (!index) return;
    // Granting the normal privilege first grows an empty list to two and leaves premium at 0,
    // which reads as ended.
    if (list.size() <= *index) list.resize(*index + 1);
    list[*index] = timeSec;
    RequestSave();
    RequestBadgeCheck(eRedDotFlag::PRIVILEGE);
    OnSpecialChanged.Dispatch(type);
}

int64_t PlayerSpecial::GetEndTimeSec(eItem type) const {
    return Read(ListEndTimeSec, type);
}

int64_t PlayerSpecial::GetRemainTimeSec(eItem type) const {
    if (IsUnlimited(type)) return UnlimitedEndTimeSec;
    const int64_t now = Calendar::Now();
    return std::max(GetEndTimeSec(type), now) - now;
}

void PlayerSpecial::AddDuration(eItem type, int64_t durationSec) {
    if (durationSec <= 0 || IsUnlimited(type)) return;
    // Starts from the later of now and the stored end: 100 s left plus 50 gives 150, while an
    // ended privilege gets 50 from now.
    Store(ListEndTimeSec, type, SaturatingAdd(std::max(Calendar::Now(), GetEndTimeSec(type)), durationSec));
}

bool PlayerSpecial::CanClaimDailyReward(eItem type) const {
    return IsActive(type) && !Calendar::IsUtcToday(GetLastRewardTimeSec(type));
}

int64_t PlayerSpecial::GetLastRewardTimeSec(eItem type) const {
    return Read(ListLastRewardTimeSec, type);
}

void PlayerSpecial::MarkDailyRewardClaimed(eItem type) {
    Store(ListLastRewardTimeSec, type, Calendar::Now());
}

}  // namespace game
