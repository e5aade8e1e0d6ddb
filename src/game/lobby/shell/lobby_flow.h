// TODO: the presentations on entering the lobby.
#pragma once

#include "engine/async/task.h"

namespace game {

struct LobbyFlow {
    static engine::Task<> RunAsync() { return {}; }
};

}  // namespace game
