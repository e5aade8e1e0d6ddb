#pragma once

#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/save/pd_manager.h"
#include "game/support/game_data_test.h"

namespace support {

/// Makes the save a file in the platform's data folder, so that no server is needed. Call it before StartPlayer.
void UseLocalSave();
/// The start-up from the clock on: loads or creates the player and initialises the economy's managers. The game data
/// must be loaded. False when the load fails.
bool StartPlayer();
/// Disposes every manager but the game data, as a restart does. What was not saved is lost.
void StopPlayer();
/// Moves the game clock on and runs a good second of frames, so that the tick and a change of day are noticed.
void AdvanceClock(int64_t seconds);
/// Grants an item and returns what it turned into.
game::RewardBundle Give(game::eItem item, int64_t count = 1);

/// A new player on the real tables, with a local save. It is Monday, 2 March 2026, noon UTC.
class PlayerTest : public GameDataTest {
protected:
    PlayerTest();

    static game::PlayerData& Data() { return game::PDManager::Data(); }
    static int64_t Held(game::eItem currency) { return game::ItemSystem::GetAmount(currency); }
    /// Saves, ends the player and loads the save again.
    static void SaveAndRestart();
};

}  // namespace support
