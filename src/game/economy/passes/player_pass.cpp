/*
 * Moves each pass through its seasons: start, progress, end, claim of the leftovers, rest and
 * restart. RefreshLocalPasses settles what has ended and starts what may run, and it relies on
 * StartPass to turn away a pass that is not ready. Progress of every kind goes through Advance,
 * which picks the passes that count it and asks for a save only when one of them changed.
 */
#include "game/economy/passes/player_pass.h"

#include "game/analytics/log_manager.h"
#include "game/economy/passes/pass_spec_extension.h"
#include "game/economy/shop/player_shop.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"
#include "game/save/player_content.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"
#include "game/save/player_quest.h"

namespace game {

std::shared_ptr<PassData> PlayerPass::GetOrCreatePass(int passId) {
    if (auto pass = FindBy(Passes, &PassData::PassId, passId)) return pass;
    Passes.emplace_back(std::make_shared<PassData>())->PassId = passId;
    return Passes.back();
}

std::shared_ptr<PassData> PlayerPass::GetActivePassByType(ePassType type) const {
    for (const auto& pass : Passes) {
        // A pass without a table row has no type to compare, so it is skipped.
        if (pass->Spec() && pass->Spec()->passType == type && pass->IsRunning(Calendar::Now())) return pass;
    }
    return nullptr;
}

bool PlayerPass::HasAnyClaimable() const {
    return std::ranges::any_of(Passes, &PassData::HasClaimable);
}

void PlayerPass::OnChanged() const {
    RequestSave();
    RequestBadgeCheck(eRedDotFlag::PASS);
}

bool PlayerPass::IsUnlocked(const TPass& spec) const {
    const std::optional<eContent> content = PassSpecExtension::GetUnlockContent(spec.passType);
    return !content || Root().Content->IsUnlocked(*content);
}

void PlayerPass::RefreshLocalPasses() {
    const int64_t now = Calendar::Now();
    for (const TPass& spec : Facade::Spec()->TPass().All()) {
        if (!spec.isLocal) continue;
        PassData& pass = *GetOrCreatePass(spec.id);
        if (pass.IsExpired(now) && !pass.IsAwaitingExpiredClaim()) {
            // The season's own end is handed over, not the present time, so a player who returns
            // days later does not move the recorded end.
            pass.SettleExpire(pass.EndAtSec());
            RequestSave();
        }
        // A pass with no ended season on record has ExpiredAtSec 0 and counts as rested. That
        // includes a running one, which StartPass then leaves as it is.
        const bool isRested = pass.ExpiredAtSec < 1 || pass.IsCooldownOver(now);
        if (isRested && IsUnlocked(spec)) StartPass(spec.id, spec.durationSec);
    }
}

void PlayerPass::StartPass(int passId, int64_t durationSec) {
    PassData& pass = *GetOrCreatePass(passId);
    if (pass.IsStarted() || pass.IsAwaitingExpiredClaim()) return;
    pass.StartedAtSec = Calendar::Now();
    pass.DurationSec = durationSec;
    // From here on IsAwaitingExpiredClaim is false, since it needs an end time of at least 1.
    pass.ExpiredAtSec = 0;

    const auto tradeShop = pass.Spec() ? PassSpecExtension::GetTradeShopCategory(pass.Spec()->passType) : std::nullopt;
    if (tradeShop) Root().Shop->ResetPurchaseCountByCategory(*tradeShop);
    OnChanged();
}

void PlayerPass::OnContentUnlocked(eContent content) {
    for (const TPass& spec : Facade::Spec()->TPass().All()) {
        if (spec.isLocal && PassSpecExtension::GetUnlockContent(spec.passType) == content)
            StartPass(spec.id, spec.durationSec);
    }
}

void PlayerPass::GrantPendingExpiredRewards() {
    if (std::ranges::none_of(Passes, &PassData::HasPendingExpiredReward)) return;
    // The loop walks a copy of the list, so a pass added during a grant cannot invalidate it.
    for (const auto& pass : SharedList<PassData>(Passes)) pass->GrantPendingExpiredReward();
    // Unclaimed leftovers block a restart, so the passes are looked at again once they are handed
    // out.
    RefreshLocalPasses();
}

void PlayerPass::Unlock(int passId, ePassTrack track) {
    if (track == ePassTrack::FREE) return;
    PassData& pass = *GetOrCreatePass(passId);
    // Must come before the track is opened, or the purchase would never be logged. A repeated call
    // logs nothing.
    if (!pass.IsTrackUnlocked(track)) LogManager::Inst()->PASS_PURCHASE(passId, base::EnumName(track));
    pass.SetTrackUnlocked(track);
    OnChanged();
}

void PlayerPass::Advance(ePassProgressType type, const std::function<bool(PassData&)>& apply) {
    const int64_t now = Calendar::Now();
    for (const auto& pass : Passes) {
        if (!pass->Spec() || pass->Spec()->progressType != type) continue;
        // A pass that waits for its leftovers to be claimed still takes progress, while one that
        // merely rests takes none.
        if ((pass->IsRunning(now) || pass->IsAwaitingExpiredClaim()) && apply(*pass)) OnChanged();
    }
}

void PlayerPass::OnProgress(ePassProgressType type, int64_t value) {
    Advance(type, [&](PassData& pass) { return pass.ApplyProgress(type, value); });
}

void PlayerPass::SyncProgress() {
    // Sends the whole level, not the step gained: level progress is a running maximum, so
    // repeating the same level is harmless.
    OnProgress(ePassProgressType::Level, Root().Info->UserLevel);
    SyncQuestAll();
}

void PlayerPass::SyncQuestAll() {
    if (!Root().Quest->IsDailyAllCleared()) return;
    Advance(ePassProgressType::QuestAll,
            [](PassData& pass) { return pass.TryGrantQuestAllDaily(Calendar::UtcToday()); });
}

}  // namespace game
