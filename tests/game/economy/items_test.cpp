/*
 * Covers how items enter and leave the player's save: bundles, spending, nested packages, random
 * boxes, gachas and timed privileges. The tests replace or extend the spec rows, give or hold
 * items, and compare the returned bundle with the balance kept in the save. Packages and boxes are
 * opened on the way in, so a bundle lists final contents rather than containers. Random results
 * are checked in bulk against the probabilities that the box info states, while fixed outcomes are
 * compared exactly.
 */
#include "game/economy/items/gacha_system.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/player_special.h"
#include "game/economy/items/random_box_manager.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_gacha.h"
#include "game/save/player_info.h"
#include "game/support/tuned_player_test.h"

namespace game {
namespace {

using support::AdvanceClock;
using support::Give;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FloatEq;
using enum eItem;

class Items : public support::TunedPlayerTest {
protected:
    // For a random box argA names the chest group it draws from. With argB set to 1, a whole stack
    // of boxes shares a single draw.
    static TItem Item(eItem type, eItemMainType family, int argA = 0, int argB = 0) {
        return {base::EnumName<eItem>(type), family, 1, argA, argB, eItemStackType::STACK};
    }

    static std::vector<float> Chances(int group) {
        std::vector<float> chances;
        for (const auto& box : RandomBoxExtension::Trim(RandomBoxManager::MakeRandomBoxInfo(group)).allBoxes)
            chances.push_back(box.realProb);
        return chances;
    }

    /// Within four standard deviations.
    static auto IsAbout(double chance, int draws) {
        // The number of hits is binomial, so its deviation is the root of n * p * (1 - p). For a
        // chance of 0.15 in 20,000 draws, that allows 3000 give or take about 202.
        return DoubleNear(chance * draws, 4 * std::sqrt(draws * chance * (1 - chance)));
    }
};

TEST_F(Items, ABundleStacksTakesAwayAndSortsStably) {
    // Built with false, the bundle keeps equal items as separate entries, so 100 and 50 stay apart
    // until something merges them.
    RewardBundle loose(false);
    for (const ItemAmount reward : {ItemAmount{CHIP_CORE_1_1, 100},
                                    {CHIP_CORE_3_2, 1},
                                    {CHIP_CORE_1_1, 50},
                                    {CHIP_CORE_3_1, 1},
                                    {NONE, 1},
                                    {ARK_ANCHOR_BLOCK, 1}})
        loose.Add(reward.type, reward.amount);
    // Merging stacks across and within the bundles: 2 * (100 + 50) = 300.
    EXPECT_EQ(RewardBundleUtil::MergeRewardBundles(std::array{loose, loose}).rewards.front().Amount(), 300);

    // 120 is more than either entry holds, so the removal has to run over both and leaves 30 of
    // 150.
    loose.Use(CHIP_CORE_1_1, 120);
    loose.SortByRarityDesc();
    // Both CHIP_CORE_3 items have the same rarity and must keep the order in which they were
    // added. NONE and ARK_ANCHOR_BLOCK do not appear.
    EXPECT_THAT(Contents(loose),
                ElementsAre(ItemAmount{CHIP_CORE_3_2, 1}, ItemAmount{CHIP_CORE_3_1, 1}, ItemAmount{CHIP_CORE_1_1, 30}));
    // Two types with one amount do not pair up, so the result is empty rather than a partial
    // bundle.
    EXPECT_TRUE(RewardBundleUtil::CreateRewardBundle(std::array{GEM, GOLD}, std::array{1}).Empty());
}

TEST_F(Items, SpendingRefusesWhatIsNotThereAndAmountsNeverWrap) {
    Hold(GEM, 99);
    // The whole save is compared afterwards, so a refused price must leave no trace in any
    // counter, not just in the gem balance.
    const std::string before = Data().ToJson();
    for (const ItemAmount price : {ItemAmount{GEM, 100},
                                   {GEM, 0},
                                   {GEM, -5},
                                   {NONE, 1},
                                   {SPEICAL_NORMAL, 1},
                                   {EQ_CORE_1_1, 1},
                                   {ARK_ANCHOR_BLOCK, 1}}) {
        EXPECT_FALSE(ItemSystem::Use(price.type, price.amount, "test", "test"));
    }
    EXPECT_TRUE(Give(ARK_ANCHOR_BLOCK).Empty());
    EXPECT_EQ(Data().ToJson(), before);

    EXPECT_TRUE(ItemSystem::Use(GEM, 99, "test", "test"));
    EXPECT_EQ(Data().Info->ConsumeGemCount, 99);
    Give(GEM, kUnlimited);
    // Adding to a full balance stays at kUnlimited instead of overflowing.
    Give(GEM, 1);
    EXPECT_EQ(Held(GEM), kUnlimited);
}

TEST_F(Items, ProductsAndBoxesOpenIntoTheirContentsEvenWhenTheyContainEachOther) {
    AddRows(Facade::Spec()->TItem(),
            {Item(PACKAGE_STAGE_0, eItemMainType::SHOP), Item(PACKAGE_STAGE_1, eItemMainType::SHOP),
             Item(RANDOM_CHIP_1, eItemMainType::RANDOM_BOX, 1), Item(RANDOM_CHIP_2, eItemMainType::RANDOM_BOX, 2)});
    // A package met again inside itself is dropped. One PACKAGE_STAGE_0 gives 10 gems and two of
    // PACKAGE_STAGE_1 at 500 gold each, so three give 30 gems and 3000 gold.
    SetRows<TShop>({{.Id = "PACKAGE_STAGE_0",
                     .Rewards = {"GEM", "PACKAGE_STAGE_0", "PACKAGE_STAGE_1"},
                     .RewardAmount = {10, 1, 2}},
                    {.Id = "PACKAGE_STAGE_1", .Rewards = {"GOLD", "PACKAGE_STAGE_0"}, .RewardAmount = {500, 1}}});
    // The box of group 1 holds itself, and group 2 has no rows; both must give an empty bundle and
    // a log entry instead of recursing or failing.
    SetRows<TChest>({{1, 1, 1, 1, 1, RANDOM_CHIP_1, 1}});
    ApplyTables();

    const auto contents = ElementsAre(ItemAmount{GEM, 30}, ItemAmount{GOLD, 3000});
    RewardBundle shown;
    shown.Add(PACKAGE_STAGE_0, 3);
    EXPECT_THAT(Contents(shown), contents);
    EXPECT_THAT(Contents(Give(PACKAGE_STAGE_0, 3)), contents);

    EXPECT_TRUE(Give(RANDOM_CHIP_1).Empty());
    EXPECT_TRUE(_log.Contains("RANDOM_CHIP_1 contains itself"));
    EXPECT_TRUE(Give(RANDOM_CHIP_2).Empty());
    EXPECT_TRUE(_log.Contains("nothing to draw"));
}

TEST_F(Items, BoxesComeOutAtTheirStatedOddsWithoutLockedTowers) {
    const int lockedTower = SpecExtension::Get(TOWERCARD_TOWER1)->arg_a;
    SetRows<TTower>({{.id = lockedTower, .unlock_level = 9, .tower_type = eTowerType::TOWER1}});
    AddRows(Facade::Spec()->TItem(),
            {Item(RANDOM_CHIP_1, eItemMainType::RANDOM_BOX, 1), Item(RANDOM_CHIP_2, eItemMainType::RANDOM_BOX, 1, 1)});
    // The first row of a subgroup sets its weight, here 60 against 40 and 0. Within the first, the
    // locked tower and the zero weight drop out, leaving gems and gold at 1 to 3: 0.6 / 4 = 0.15
    // and 0.45. The second keeps 0.4.
    SetRows<TChest>({{1, 1, 1, 60, 1, GEM, 1},
                     {2, 1, 1, 7, 3, GOLD, 1},
                     {3, 1, 1, 7, 50, TOWERCARD_TOWER1, 1},
                     {4, 1, 1, 7, 0, ENERGY, 1},
                     {5, 1, 2, 40, 5, TRAIT_STONE, 1},
                     {6, 1, 3, 0, 5, CHIP_REFINE, 1}});
    ApplyTables();
    EXPECT_THAT(Chances(1), ElementsAre(FloatEq(0.15f), FloatEq(0.45f), FloatEq(0.4f)));

    constexpr int kDraws = 20'000;
    std::map<eItem, double> drawn;
    for (const ItemAmount reward : Contents(Give(RANDOM_CHIP_1, kDraws))) drawn[reward.type] = reward.amount;
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_THAT(drawn[GEM], IsAbout(0.15, kDraws));
    EXPECT_THAT(drawn[GOLD], IsAbout(0.45, kDraws));
    // All 50 boxes share one draw, so a single entry carries the full amount.
    EXPECT_THAT(Contents(Give(RANDOM_CHIP_2, 50)), ElementsAre(testing::Field(&ItemAmount::amount, 50)));

    const RandomBoxBundleInfo box = RandomBoxManager::MakeRandomBoxInfo(1);
    // A roll of exactly 1 lies past the last share and must still return a valid box, the first
    // one.
    EXPECT_EQ(RandomBoxManager::PickBoxAt(box, 1.f), &box.allBoxes.front());
    // Draws are fixed by their position: the ninth of a run equals a run of one that starts at
    // offset 8.
    EXPECT_EQ(RandomBoxManager::RewardSeed(1, 0, 9)[8].specBox, RandomBoxManager::RewardSeed(1, 8, 1)[0].specBox);
}

TEST_F(Items, TheShippedGachasGiveEachRarityAsOftenAsTheirDropRatesSay) {
    constexpr int kDraws = 3'000;
    for (const TGacha& gacha : Facade::Spec()->TGacha().All()) {
        const int specials = kDraws / gacha.specialRewardCount;
        // Starts the special's rarity below zero by the number of guaranteed specials, so that
        // what remains are the ordinary draws the stated odds apply to.
        std::map<int, double> byRarity{{SpecExtension::Get(gacha.specialReward)->rarity, -specials}};
        Hold(gacha.currencyA, kDraws * gacha.currencyARequire);
        // Ends when the currency is used up, so every call has to succeed and charge for its
        // draws.
        while (Held(gacha.currencyA) > 0) {
            const RewardBundle prizes = GachaSystem::ExecuteGachaB(gacha.id);
            for (const RewardData& prize : prizes.rewards) byRarity[prize.Spec()->rarity] += prize.Amount();
            _log.Clear();
        }
        const RandomBoxBundleInfo shown =
            RandomBoxManager::MakeRandomBoxInfo(SpecExtension::Get(gacha.gachaItem)->arg_a);
        for (const auto& box : shown.allBoxes) {
            EXPECT_THAT(byRarity[box.specBox->SpecItem->rarity], IsAbout(box.realProb, kDraws - specials));
        }
    }
}

TEST_F(Items, AGachaCountsEveryDrawTowardItsSpecialAndFallsBackToItsSecondPrice) {
    SetRows<TGacha>({{1, GOLD, 7, TRAIT_STONE, GACHA_KEY_SPECIAL, 1, GEM, 20, 1, 1, 5, 2}});
    ApplyTables();
    Hold(GACHA_KEY_SPECIAL, 4);
    Hold(GEM, 199);
    // The free draw, the single draw and the five below add up to 7, which makes the last one the
    // special. The other four give 2 gold each, hence 8 gold and 2 trait stones.
    GachaSystem::ExecuteGachaFree(1);
    EXPECT_FALSE(Data().Gacha->CanFreeGacha(1));
    GachaSystem::ExecuteGachaA(1);

    EXPECT_THAT(Contents(GachaSystem::ExecuteGachaB(1)), ElementsAre(ItemAmount{GOLD, 8}, ItemAmount{TRAIT_STONE, 2}));
    // Five draws need 5 keys and 3 are left, so the gem price is charged in full: 199 - 5 * 20 =
    // 99. The keys stay untouched, and the next call can afford neither price.
    EXPECT_EQ(std::pair(Held(GACHA_KEY_SPECIAL), Held(GEM)), std::pair(3L, 99L));
    EXPECT_TRUE(GachaSystem::ExecuteGachaB(1).Empty());
    // The special has been paid, so the countdown stands at the full 7 again.
    EXPECT_EQ(Data().Gacha->GetRemainCount(1, 7), 7);
    EXPECT_EQ(Data().Info->PremiumGachaCount, 7);
}

TEST_F(Items, AGachaPriceBeyondThirtyTwoBitsIsChargedInFull) {
    constexpr int kPerDraw = 1'000'000'000;
    SetRows<TGacha>({{1, GOLD, 0, NONE, GEM, kPerDraw, GEM, kPerDraw, 1, 1, 5, 1}});
    ApplyTables();
    Hold(GEM, kPerDraw);
    // Five draws cost 5,000,000,000. Cut to 32 bits that would be 705,032,704, which the billion
    // held could cover, so the refusal below proves that the full price is compared.
    EXPECT_EQ(Facade::Spec()->TGacha().Get(1)->GetActiveCurrencyCost(5), 5LL * kPerDraw);
    EXPECT_FALSE(GachaSystem::CanExecuteGachaB(1));
    EXPECT_TRUE(GachaSystem::ExecuteGachaB(1).Empty());
    EXPECT_EQ(Held(GEM), kPerDraw);

    Hold(GEM, 5LL * kPerDraw);
    EXPECT_THAT(Contents(GachaSystem::ExecuteGachaB(1)), ElementsAre(ItemAmount{GOLD, 5}));
    EXPECT_EQ(Held(GEM), 0);
}

TEST_F(Items, APrivilegeCarriesItsTimeOverAndGivesKeysOnlyWhenItStarts) {
    constexpr int64_t kDay = Calendar::kSecondsPerDay;
    // The first two rows belong to the premium privilege; the 9 keys of the third belong to
    // another kind and must not be added.
    SetRows<TPrivilege>({{1, 0, "dungeonKey", 2}, {2, 0, "removeAd", 1}, {3, 1, "dungeonKey", 9}});
    SetOptions({{eOption::CURRENCY_RESET_DUNGEON_KEY_SHIELD, 3}});
    ApplyTables();
    PlayerSpecial& special = *Data().Special;
    EXPECT_THAT(Contents(Give(SPEICAL_PREMIUM, 10 * kDay)), testing::Contains(ItemAmount{DUNGEON_KEY_SHIELD, 2}));
    // Extending a running privilege returns the time alone, without a second grant of keys, and 10
    // + 30 days become 40.
    EXPECT_EQ(Give(SPEICAL_PREMIUM, 30 * kDay).rewards.size(), 1u);
    EXPECT_EQ(special.GetRemainTimeSec(SPEICAL_PREMIUM), 40 * kDay);

    special.MarkDailyRewardClaimed(SPEICAL_PREMIUM);
    EXPECT_FALSE(special.CanClaimDailyReward(SPEICAL_PREMIUM));
    Hold(DUNGEON_KEY_SHIELD, 1);
    AdvanceClock(kDay / 2);
    EXPECT_TRUE(special.CanClaimDailyReward(SPEICAL_PREMIUM));
    // The daily refill raises the single key to the base of 3 plus the 2 of the privilege.
    EXPECT_EQ(Held(DUNGEON_KEY_SHIELD), 5);

    AdvanceClock(40 * kDay);
    EXPECT_FALSE(PDManager::IsAdRemove());
    // An amount of -1 makes the privilege unlimited, and adding a day afterwards must not turn it
    // back into a limited one.
    Give(SPEICAL_PREMIUM, -1);
    Give(SPEICAL_PREMIUM, kDay);
    EXPECT_TRUE(PDManager::IsAdRemove() && special.IsUnlimited(SPEICAL_PREMIUM));
}

}  // namespace
}  // namespace game
