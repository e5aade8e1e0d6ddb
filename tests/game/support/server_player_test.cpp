#include "game/support/server_player_test.h"

#include "api/auth_client.h"
#include "game/session/net_client_manager.h"
#include "local_server/in_process_server.h"
#include "support/backend_rig.h"

namespace support {

void ServerPlayerTest::Kill() {
    game::Facade::Player.reset();
    _engine.reset();
}

void ServerPlayerTest::ForgetEverything() {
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
    auto& client = engine::Engine::Service<TestNetClient>();
    client.Startup(TestNetClient::ConfigFor("http://local-server.invalid"));
    api::AuthenticateRequest request;
    request.AuthPlatformList.push_back({{}, "test-device", api::AuthPlatform::Guest});
    const auto login = Await(client.Api<api::AuthClient>().AuthenticateAsync(request));

    const auto session = game::NetClientManager::Inst();
    session->SetNewUser(login.Response.value().IsNewUser);
    session->PlayerData = client.Api<api::PlayerDataClient>();
    session->Shop = client.Api<api::ShopClient>();
}

}  // namespace support
