/*
 * Checks a new player's 100 gems, and that a save and restart ends the new-user state.
 */
#include "game/support/player_test.h"
using Smoke = support::PlayerTest;
TEST_F(Smoke, Starts) {
    EXPECT_EQ(Held(game::eItem::GEM), 100);
    SaveAndRestart();
    EXPECT_FALSE(game::PDManager::IsNewUser());
}
