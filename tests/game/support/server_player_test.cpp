/*
 * Starts a player whose save lives on the in-process server: engine, server, tables, login, then
 * the player. Launch keeps the platform and the server switches, whereas ForgetEverything replaces
 * both.
 */
#include "game/support/server_player_test.h"

#include "game/session/net_client_manager.h"
#include "local_server/in_process_server.h"

namespace support {

void ServerPlayerTest::Kill() {
    game::Facade::Player.reset();
    _engine.reset();
}

void ServerPlayerTest::ForgetEverything() {
    // The game ends first, because it runs on the platform replaced next.
    Kill();
    _platform.emplace(PackedContentFolder());
    _server = std::make_shared<local_server::Switches>();
}

bool ServerPlayerTest::Launch() {
    Kill();
    _engine.emplace(engine::EngineConfig{.contentFolder = PackedContentFolder().string()});
    local_server::InProcessServer::Install(platform::WebPacing::Stepped, _server);
    LoadShippedGameData();
    LogIn();
    return StartPlayer();
}

void ServerPlayerTest::LogIn() {
    if (!Await(game::NetClientManager::Instance().InitializeAsync())) throw std::runtime_error("The login failed.");
}

}  // namespace support
