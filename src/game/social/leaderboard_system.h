// TODO: the leaderboards.
#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace game {

struct LeaderboardSystem {
    static engine::Task<bool> SubmitStageClearScoreAsync() { co_return false; }
    static engine::Task<bool> SubmitShieldDungeonClearScoreAsync() { co_return false; }
};

}  // namespace game
