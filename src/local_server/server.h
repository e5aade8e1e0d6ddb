#pragma once

#include <mutex>

#include "api/lobby_client.h"
#include "local_server/accounts.h"
#include "local_server/server_config.h"
#include "platform/net/web_service.h"

namespace local_server {

/// The state of the world in which one request is answered.
struct Conditions {
    std::int64_t UnixMilliseconds = 0;
    bool IsUnderMaintenance = false;
    api::UpdateStatus UpdateStatus = api::UpdateStatus::NEEDLESS;
    /// Answer with this status and do nothing else. With a 2xx one the answer is a success without data.
    std::optional<int> ForcedStatus;
};

/// Stands in for the game's server: the operations that the game calls, with the real envelope, encryption and
/// signatures. It is one function from request to response and knows nothing of how they travel. Each request is one
/// transaction, committed before it is answered; a refused one changes nothing. Any thread may call it.
class Server {
public:
    static constexpr size_t kMaxBodyBytes = 1 << 20;

    explicit Server(ServerConfig config);

    platform::WebResponse Handle(const platform::WebRequest& request, const Conditions& conditions);

private:
    ServerConfig _config;
    Accounts _accounts;
    std::mutex _oneAtATime;
};

}  // namespace local_server
