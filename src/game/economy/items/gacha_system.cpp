/*
 * Runs free and paid gacha draws and returns the caller's bundle with the prizes added. Both paid
 * buttons go through ExecutePaid, which checks the price, spends it once and then repeats
 * DrawOnce. Every draw first raises the gacha's saved count, and that count decides between the
 * normal and the special item. ItemSystem grants the prize, and the analytics events come from
 * comparing the bundle before and after.
 */
#include "game/economy/items/gacha_system.h"

#include "base/format.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_gacha.h"

namespace game {
namespace {

constexpr std::string_view kAt = "Gacha";

/// One of a gacha's two paid buttons.
struct DrawOption {
    // Pointers to members let one function serve both buttons, each reading its own columns of the
    // same row.
    int TGacha::* count;
    int TGacha::* amount;
    std::string_view spendTag;
};

constexpr DrawOption kOptionA{&TGacha::gachaACount, &TGacha::amount_A, "GachaA_{0}"};
constexpr DrawOption kOptionB{&TGacha::gachaBCount, &TGacha::amount_B, "GachaB_{0}"};

/// In the first currency while there is enough of it, else in the second.
ItemAmount PriceOf(const TGacha& spec, int draws) {
    return {spec.GetActiveCurrency(draws), spec.GetActiveCurrencyCost(draws)};
}

bool CanPay(int gachaId, const DrawOption& option) {
    const TGacha* spec = Facade::Spec()->TGacha().Get(gachaId);
    if (!spec) return false;
    const ItemAmount price = PriceOf(*spec, spec->*option.count);
    return ItemSystem::CanUse(price.type, price.amount);
}

void ReportGachaRewards(const TGacha& spec, const RewardBundle& before, const RewardBundle& after, bool isSpecial,
                        int cumCount) {
    // The bundle may hold earlier prizes, so only the growth is reported: 300 gold before and 500
    // after gives 200. A type that was absent before counts from 0.
    std::map<eItem, int64_t> amountsBefore;
    for (const RewardData& reward : before.rewards) amountsBefore[reward.Type()] = reward.Amount();

    for (const RewardData& reward : after.rewards) {
        const int64_t gained = reward.Amount() - amountsBefore[reward.Type()];
        if (gained < 1) continue;
        const TItem& item = *reward.Spec();
        LogManager::Inst()->GACHA_REWARD_EARNED(std::to_string(spec.id), isSpecial ? "special" : "normal",
                                                base::EnumName(item.main_type), std::to_string(item.rarity),
                                                item.type_string, gained, 1, cumCount);
    }
}

void DrawOnce(const TGacha& spec, int amount, RewardBundle& bundle) {
    PlayerGacha& counts = *PDManager::Data().Gacha;
    // Counted before the check below, so with a specialRewardCount of 10 the 10th and 20th draws
    // are special. A value of 0 switches specials off and never reaches the modulo.
    counts.AddCount(spec.id);
    const int cumCount = counts.GetCount(spec.id);
    const bool isSpecial = spec.specialRewardCount >= 1 && cumCount % spec.specialRewardCount == 0;

    // A full copy, because ItemSystem::Add writes into the bundle itself.
    const RewardBundle before = bundle;
    ItemSystem::Add(isSpecial ? spec.specialReward : spec.gachaItem, amount, kAt,
                    base::Format(isSpecial ? "GachaId:{0}_Special" : "GachaId:{0}", spec.id), &bundle);
    ReportGachaRewards(spec, before, bundle, isSpecial, cumCount);
}

RewardBundle ExecutePaid(int gachaId, const DrawOption& option, RewardBundle bundle) {
    // A passed check also proves that the row exists, which the next line relies on when it
    // dereferences it.
    if (!CanPay(gachaId, option)) return bundle;
    const TGacha& spec = *Facade::Spec()->TGacha().Get(gachaId);
    const ItemAmount price = PriceOf(spec, spec.*option.count);
    ItemSystem::Use(price.type, price.amount, kAt, base::Format(option.spendTag, gachaId));
    // The price covers the whole batch, but each draw counts separately. Starting from a count of
    // 7 with a special every 10, the third draw is the special one.
    for (int i = 0; i < spec.*option.count; ++i) DrawOnce(spec, spec.*option.amount, bundle);
    return bundle;
}

}  // namespace

RewardBundle GachaSystem::ExecuteGachaFree(int gachaId, RewardBundle rewardBundle) {
    // An unknown id leaves the free draw unused. A free draw grants the amount of option A and
    // moves the special count like a paid one.
    if (const TGacha* spec = Facade::Spec()->TGacha().Get(gachaId)) {
        PDManager::Data().Gacha->UseFreeGacha(gachaId);
        DrawOnce(*spec, spec->amount_A, rewardBundle);
    }
    return rewardBundle;
}

RewardBundle GachaSystem::ExecuteGachaA(int gachaId, RewardBundle rewardBundle) {
    return ExecutePaid(gachaId, kOptionA, std::move(rewardBundle));
}

RewardBundle GachaSystem::ExecuteGachaB(int gachaId, RewardBundle rewardBundle) {
    return ExecutePaid(gachaId, kOptionB, std::move(rewardBundle));
}

bool GachaSystem::CanExecuteGachaA(int gachaId) {
    return CanPay(gachaId, kOptionA);
}

bool GachaSystem::CanExecuteGachaB(int gachaId) {
    return CanPay(gachaId, kOptionB);
}

}  // namespace game
