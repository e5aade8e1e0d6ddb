/*
 * Lets the bot play whole battles as a new player and checks the outcome, the duration and that a
 * seed fixes the course of the battle.
 */
#include "playtest/battle_bot.h"

#include <gtest/gtest.h>

#include "game/helpers/facade.h"
#include "playtest/battle_steps.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using game::eStageType;

// Each call builds its own driver, so runs share no player state through it. Without a stage, the
// highest one of the type is played.
BattleBot::Result PlayAsNewPlayer(eStageType type, std::optional<int> stage, uint64_t seed) {
    Driver driver({.seed = seed});
    RunStep(driver, "skip-tutorials");
    EnterBattle(driver, type, stage.value_or(game::Facade::GetMaxLevel(type)));
    return BattleBot(driver).Play();
}

TEST(BattleBot, ANewPlayerWinsTheFirstStageInAFewMinutes) {
    int goodRuns = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const BattleBot::Result run = PlayAsNewPlayer(eStageType::NORMAL, 1, seed);
        // Counts a win that took between 90 and 240 seconds; one of the ten seeds may miss this.
        goodRuns += run.isWin && run.seconds >= 90 && run.seconds <= 240;
    }
    EXPECT_GE(goodRuns, 9);
}

TEST(BattleBot, ANewPlayerLosesTheLastEliteStageTheSameWayForTheSameSeed) {
    const BattleBot::Result run = PlayAsNewPlayer(eStageType::ELITE, std::nullopt, 1);
    EXPECT_FALSE(run.isWin);
    EXPECT_EQ(PlayAsNewPlayer(eStageType::ELITE, std::nullopt, 1).digest, run.digest);
    // A digest that ignored the seed would pass the line above, but not this one.
    EXPECT_NE(PlayAsNewPlayer(eStageType::ELITE, std::nullopt, 2).digest, run.digest);
}

}  // namespace
}  // namespace playtest
