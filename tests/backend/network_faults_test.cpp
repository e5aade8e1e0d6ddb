#include <gmock/gmock.h>
#include <httplib.h>

#include "api/lobby_client.h"
#include "backend/realtime/web_socket.h"
#include "loopback.h"
#include "platform/net/curl_web_service.h"
#include "support/backend_rig.h"

namespace backend {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

class NetworkFaults : public support::EngineTest {
protected:
    NetworkFaults() {
        engine::Engine::Provide<platform::WebService>(
            std::make_unique<platform::CurlWebService>(platform::WebPacing::RealTime, /*maxResponseBytes=*/100));
    }

    void Call(std::string url, int timeoutSeconds = 60) {
        auto config = support::TestNetClient::ConfigFor(std::move(url));
        config.TimeoutSeconds = timeoutSeconds;
        client.Startup(config);
        call = client.Api<api::LobbyClient>().CheckVersionAsync();
    }

    void ExpectConnectionError(const std::string& reason) {
        Pump([&] { return call.IsCompleted(); });
        EXPECT_EQ(call.Result().StatusCode, 0);
        EXPECT_THAT(call.Result().ExceptionMessage(), AllOf(StartsWith("Connection error: "), HasSubstr(reason)));
    }

    LoopbackPeer peer;
    support::TestNetClient client;
    api::Reply<api::CheckVersionResponse> call;
};

TEST_F(NetworkFaults, RefusedConnection) {
    peer.StopListening();
    Call("http://" + peer.Address());
    ExpectConnectionError("connect");
}

TEST_F(NetworkFaults, SilentServer) {
    Call("http://" + peer.Address(), 1);
    ExpectConnectionError("timed out");
}

TEST_F(NetworkFaults, CutAnswer) {
    Call("http://" + peer.Address());
    EXPECT_THAT(peer.AcceptRequest(),
                AllOf(StartsWith("POST /api/lobby/check-version HTTP/1.1"), HasSubstr("Content-Length: 0")));
    peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{}");
    peer.Drop();
    ExpectConnectionError("48 bytes");
}

TEST_F(NetworkFaults, OversizedAnswer) {
    Call("http://" + peer.Address());
    peer.AcceptRequest();
    peer.Write("HTTP/1.1 200 OK\r\n\r\n" + std::string(101, ' '));
    ExpectConnectionError("too large");
}

TEST_F(NetworkFaults, AddressThatIsNotOfTheWeb) {
    Call("file://localhost");
    ExpectConnectionError("file");
}

TEST_F(NetworkFaults, UntrustedCertificate) {
    const support::TempFolder folder;
    const std::string pem = folder / "server.pem";
    const std::string command =
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
        " -keyout '" +
        pem + "' -out '" + pem + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer server(pem.c_str(), pem.c_str());
    const std::string address = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });
    const engine::Defer stop([&] { server.stop(); });

    Call("https://" + address);
    ExpectConnectionError("certificate");

    const auto socket = std::make_shared<WebSocket>("wss://" + address);
    std::string error;
    socket->OnError.AddListener([&](const std::string& text) { error = text; });
    const auto connection = socket->Connect();
    Pump([&] { return connection.IsCompleted(); });
    EXPECT_THAT(error, HasSubstr("certificate verify failed"));
}

}  // namespace
}  // namespace backend
