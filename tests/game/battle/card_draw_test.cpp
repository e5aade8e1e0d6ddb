/*
 * Checks which ability cards the pool offers and how a hand is drawn from them. The pool tests
 * take cards or place towers on an empty field and then ask whether an id is listed. The draw
 * tests pass in cards built on the spot, so that kind, rank and weight are under control. The last
 * test plays the real pool forward until each tower has its fourth rank.
 */
#include <algorithm>
#include <deque>

#include "game/battle/session/ability_card_draw_helper.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/save/player_trait.h"
#include "game/support/battle_test.h"

namespace game {
namespace {

using namespace AbilityCardDrawHelper;
using enum eAbilityType;
using enum eTowerType;

constexpr int kHotRounds = 1000102;
constexpr int kExplosiveRounds = 1000107;
constexpr int kBiggerBlasts = 1000108;
constexpr int kOverdrive = 1000110;
constexpr int kArmourBreaker = 1000117;
constexpr int kSolarRounds = 1000120;

class CardDrawTest : public support::BattleTest {
protected:
    CardDrawTest() { StartEmptyField(); }

    // Exactly one match is required, so a card listed twice counts as not on offer.
    static bool IsOnOffer(int id, bool ignoreLocks = false) {
        return std::ranges::count(GetAbilityList(true, ignoreLocks), id, &TTowerAbility::id) == 1;
    }

    const TTowerAbility* Card(eTowerType tower, int rank, eAbilityType kind = NORMAL, int weight = 1) {
        TTowerAbility& card = _cards.emplace_back();
        card.tower_type = tower;
        card.rank = rank;
        card.abilityType = kind;
        card.weight = weight;
        return &card;
    }

    // A deque leaves its elements where they are when it grows at the end, so the pointers handed
    // out by Card stay valid; a vector would move them.
    std::deque<TTowerAbility> _cards;
};

TEST_F(CardDrawTest, ThePoolFollowsChainsRanksAndPartners) {
    // Armour breaker and solar rounds are also trait cards; with the traits learnt only the chain rules hold them back.
    PDManager::Data().Trait->Level = 30;
    EXPECT_FALSE(IsOnOffer(kBiggerBlasts));
    EXPECT_FALSE(IsOnOffer(kOverdrive));
    TakeCard(kExplosiveRounds);
    EXPECT_TRUE(IsOnOffer(kBiggerBlasts));
    EXPECT_FALSE(IsOnOffer(kExplosiveRounds));
    EXPECT_FALSE(IsOnOffer(kArmourBreaker));

    TakeCard(kHotRounds);
    TakeCard(kHotRounds);
    EXPECT_TRUE(IsOnOffer(kOverdrive));
    EXPECT_FALSE(IsOnOffer(kHotRounds));

    TakeCard(kOverdrive);
    EXPECT_TRUE(IsOnOffer(kArmourBreaker));
    EXPECT_FALSE(IsOnOffer(kSolarRounds));
    // Solar rounds still waits after overdrive, because its partner tower has to be on the field
    // as well.
    PlaceTower(TOWER3);
    EXPECT_TRUE(IsOnOffer(kSolarRounds));
}

TEST_F(CardDrawTest, TowersAreOfferedWhileUnlockedAndWhileThereIsRoom) {
    constexpr int kPlaceBlades = 1000201;
    constexpr int kPlaceRailgun = 1001201;
    EXPECT_TRUE(IsOnOffer(kPlaceBlades));
    EXPECT_FALSE(IsOnOffer(kPlaceRailgun));
    EXPECT_TRUE(IsOnOffer(kPlaceRailgun, /*ignoreLocks=*/true));

    for (const eTowerType type : {TOWER1, TOWER2, TOWER3}) PlaceTower(type);
    EXPECT_FALSE(IsOnOffer(kPlaceBlades));
    // Three towers leave one free place, so of two cards for towers not yet placed only one is
    // dealt, although three were asked for.
    EXPECT_EQ(DrawAbilities({Card(TOWER4, 0), Card(TOWER5, 0)}, 3).size(), 1u);
    PlaceTower(TOWER4);
    EXPECT_FALSE(IsOnOffer(kPlaceRailgun, /*ignoreLocks=*/true));
}

TEST_F(CardDrawTest, AnOfferSpreadsKindsAndNeverOvershootsARank) {
    const TTowerAbility* rare = Card(TOWER1, 1);
    // By weight alone the rare card would almost never be in a hand of two. It comes second
    // because another kind is preferred to a second CHAIN. That preference gives way when nothing
    // else is left: asking for four deals all three.
    const CardList chains{Card(HERO, 1, CHAIN, 1'000'000), Card(HERO, 1, CHAIN, 1'000'000), rare};
    EXPECT_EQ(DrawAbilities(chains, 2).back(), rare);
    EXPECT_EQ(DrawAbilities(chains, 4).size(), 3u);
    EXPECT_EQ(DrawAbilities({Card(HERO, 1, BREAKTHROUGH), Card(HERO, 1, BREAKTHROUGH)}, 2).size(), 1u);
    // A weight of 0 keeps a card out even when it is the only one.
    EXPECT_TRUE(DrawAbilities({Card(HERO, 1, NORMAL, 0)}, 1).empty());

    // This card uses up one of the hero's ranks, so only two of the three cards below still fit.
    TakeCard(kHotRounds);
    EXPECT_EQ(DrawAbilities({Card(HERO, 1), Card(HERO, 1), Card(HERO, 1)}, 3).size(), 2u);
}

/// A tower with no card to offer would stand still for the rest of the battle.
TEST_F(CardDrawTest, EveryTowerCanAlwaysReachItsFourthRank) {
    for (const TTower& row : Facade::Spec()->TTower().All()) {
        if (row.tower_type == DOME) continue;
        StartEmptyField();
        if (row.tower_type != HERO) PlaceTower(row.tower_type);
        while (Battle()->TowerAbilities().at(row.tower_type).Rank() < 4) {
            // Fetched again on each turn, since the card just taken changes what may follow. Locks
            // are ignored so that only the rank and chain rules can run the pool dry.
            CardList pool = GetAbilityList(false, /*ignoreLocks=*/true);
            std::erase_if(pool, [&](const TTowerAbility* card) { return card->tower_type != row.tower_type; });
            ASSERT_FALSE(pool.empty()) << row.prefab_name;
            Battle()->AddAbility(*WeightedPick(pool));
        }
    }
}

}  // namespace
}  // namespace game
