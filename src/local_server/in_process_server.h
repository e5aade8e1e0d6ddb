#pragma once

#include <memory>

#include "local_server/switches.h"
#include "platform/net/web_service.h"

namespace local_server {

class Server;
struct Conditions;
struct ServerConfig;

/// Runs the server inside the game, in place of the network. There is no socket, and the requests are carried out in
/// order on a thread of its own, so that the disk never stalls a frame. A request that was sent is carried out even
/// when its caller has given up or the game is ending.
class InProcessServer final : public platform::WebService {
public:
    /// Makes one for the current platform the engine's web service.
    static void Install(platform::WebPacing pacing, std::shared_ptr<Switches> switches = std::make_shared<Switches>());

    InProcessServer(ServerConfig config, platform::WebPacing pacing, std::shared_ptr<Switches> switches);
    ~InProcessServer() override;

    std::unique_ptr<platform::WebOperation> Start(platform::WebRequest request) override;

private:
    class Worker;

    Conditions TakeConditions(const std::string& url);
    void ReportReachability() const;

    platform::WebPacing _pacing;
    std::shared_ptr<Switches> _switches;
    std::unique_ptr<Server> _server;
    std::unique_ptr<Worker> _worker;
};

}  // namespace local_server
