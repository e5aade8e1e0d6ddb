// Ways into a battle and around in it, for the steps and the verbs that play one.
#pragma once

#include "game/battle/in_game_manager.h"
#include "playtest/driver.h"

namespace playtest {

/// From wherever the game is, with the tutorials skipped and no energy taken. Returns in the opening's first frame.
void EnterBattle(Driver& driver, game::eStageType type, int stage);
/// A battle without waves, levels or an end, with its opening over.
void EnterSandbox(Driver& driver, game::eStageType type = game::eStageType::NORMAL);

void PlaceTower(game::eTowerType type);
/// Gives the tower this many cards, each drawn as the battle would draw it.
void UpgradeTower(game::eTowerType type, int cards);
/// As a wave would spawn it.
game::Ref<game::Enemy> SpawnEnemy(int uid);
void KillAllEnemies();

}  // namespace playtest
