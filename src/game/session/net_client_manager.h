// The game's one facade over the server.
// TODO: only what the stages ask for is here; the boot handshake, the login and all other calls are missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "framework/pattern/singleton_behaviour.h"

namespace game {

class NetClientManager final : public framework::SingletonBehaviour<NetClientManager> {
public:
    /// TODO: true once the boot has made the level client.
    bool HasLevelClient() const { return false; }
    /// The newer of the cached and the shipped record.
    std::optional<std::string> GetLevelDataFromCache(std::string_view group, std::string_view levelId) const;
    /// TODO: ask the server for newer records and cache them.
    engine::Task<> CheckLevelDataRange(std::string /*group*/, std::string /*startLevelId*/, int /*count*/) {
        return {};
    }
};

}  // namespace game
