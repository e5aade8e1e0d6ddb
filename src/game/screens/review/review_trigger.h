// Decides when to ask a player who has just won whether they like the game. A won normal or elite stage makes the next
// lobby entry ask, once a day at most, until the player answers or has closed the question twice.
#pragma once

#include <cstdint>

#include "engine/async/task.h"

namespace game::ReviewTrigger {

/// Only in memory: a win before the app is closed is forgotten.
void MarkEligibleWin();
/// Shows the prompt when it is due, and completes when it starts closing; otherwise at once. Uses up the win either
/// way.
engine::Task<> TryShowAsync();
bool ShouldShow();
/// Whole UTC days since 1970, by the game clock.
int64_t Today();

}  // namespace game::ReviewTrigger
