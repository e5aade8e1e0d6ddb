#pragma once

#include "game/gamedata/battle_enums.h"

namespace playtest {

class Driver;

/// Turns the new player into one who is due for this stage: who has won each stage on the way twice, and has spent what
/// that paid on traits, towers, equipment and the dome. It follows the real tables, so it needs no tuning of its own.
void DevelopPlayerFor(Driver& driver, game::eStageType type, int stage);
/// Spends what the player holds as the lobby's buttons would: the best equipment and chips are worn, and then one level
/// of everything is bought in turn until nothing more can be afforded.
void SpendOnUpgrades();

}  // namespace playtest
