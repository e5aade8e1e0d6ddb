/*
 * Starts the server program as a child process, saves through the HTTP client, kills the child
 * with SIGKILL and starts it again on the same data folder and port. The client never logs in a
 * second time, so after each restart the old session has to be accepted as well as the save read
 * back. Whatever the server acknowledged must therefore have left its memory by the time of the
 * kill.
 */
#include <csignal>

#include "api/auth_client.h"
#include "api/player_data_client.h"
#include "base/strings.h"
#include "platform/net/curl_web_service.h"
#include "support/backend_rig.h"

namespace local_server {
namespace {

/// quellspire-server, until it is killed without warning at the end of the scope.
class ServerProcess {
public:
    ServerProcess(const std::string& dataFolder, const std::string& port) {
        const std::string program = support::PackedContentFolder().parent_path() / "quellspire-server";
        // The shell prints its own process id, and exec then turns that same process into the
        // server, so the id read below is the one to kill.
        const std::string command = "echo $$; exec '" + program + "' --data-dir '" + dataFolder + "' --port " + port;
        _output = popen(command.c_str(), "r");
        char url[64] = {};
        if (std::fscanf(_output, "%d Listening on %63s", &_id, url) != 2) throw std::runtime_error("It did not start.");
        Url = url;
    }
    ~ServerProcess() {
        kill(_id, SIGKILL);
        pclose(_output);
    }

    std::string Url;

private:
    FILE* _output;
    pid_t _id = 0;
};

using ServerProgram = support::EngineTest;

TEST_F(ServerProgram, AnAcknowledgedSaveAndItsSessionSurviveAKill) {
    engine::Engine::Provide<platform::WebService>(
        std::make_unique<platform::CurlWebService>(platform::WebPacing::Stepped));
    const support::TempFolder folder;
    std::optional<ServerProcess> server(std::in_place, folder.Path(), "0");
    const std::string port = base::Split(server->Url, ':').back();
    support::TestNetClient client;
    client.Startup(support::TestNetClient::ConfigFor(server->Url));
    api::AuthenticateRequest login{{}, {{{}, "ada", api::AuthPlatform::Guest}}};
    ASSERT_TRUE(Await(client.Api<api::AuthClient>().AuthenticateAsync(login)).IsSuccess());

    const auto saves = client.Api<api::PlayerDataClient>();
    for (const char* data : {R"({"gold":1})", R"({"gold":2})"}) {
        api::PlayerDataSetRequest request{{}, {{"A", data}}};
        ASSERT_TRUE(Await(saves.SetAsync(request)).IsSuccess());
        // emplace destroys the old process before it constructs the new one, so the port is free
        // again. It has to be the same port, because the client still holds the first URL.
        server.emplace(folder.Path(), port);
        EXPECT_EQ(Await(saves.ListAsync({"A"})).Response.value().ItemList.at(0).Data, data);
    }
}

}  // namespace
}  // namespace local_server
