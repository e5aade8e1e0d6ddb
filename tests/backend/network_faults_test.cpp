/*
 * Sends real HTTP and WebSocket traffic over the loopback interface and checks how network
 * failures reach the caller. The fixture swaps the engine's web service for the curl one; a test
 * starts a call, makes its peer misbehave and pumps frames until the call has ended. HTTP faults
 * arrive as a result with status 0 and a "Connection error: " message, shutdown as a cancellation,
 * and WebSocket faults through the socket's own events.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "api/lobby_client.h"
#include "backend/realtime/web_socket.h"
#include "loopback.h"
#include "platform/net/curl_web_service.h"
#include "support/backend_rig.h"

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A certificate for an address (127.0.0.1 unless told) and its key, in one file.
void MakeCertificate(const std::string& pem, const std::string& address = "127.0.0.1") {
    // Self-signed, so the same file can serve as its own authority when SSL_CERT_FILE names it.
    // The address is entered as an IP in subjectAltName, which is what a client compares with the
    // number it called.
    const std::string command = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=" + address +
                                " -addext subjectAltName=IP:" + address + " -keyout '" + pem + "' -out '" + pem +
                                "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

/// A gateway behind TLS, on a thread of its own: it answers every message with the same and then closes.
class TlsGateway {
public:
    explicit TlsGateway(const std::string& pem) {
        _tls.use_certificate_chain_file(pem);
        _tls.use_private_key_file(pem, asio::ssl::context::pem);
        _thread = std::jthread([this] { Serve(); });
    }
    ~TlsGateway() {
        // Wakes the thread if it still waits for a connection.
        _isStopping = true;
        {
            // The flag has to be set before this connection is made: accept then returns, the
            // handshake fails on the closed socket, and the loop sees the flag instead of waiting
            // again.
            asio::io_context io;
            tcp::socket wake(io);
            beast::error_code ignored;
            wake.connect(_acceptor.local_endpoint(), ignored);
        }
        _thread.join();
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port()); }

private:
    void Serve() {
        while (!_isStopping) {
            try {
                websocket::stream<beast::ssl_stream<tcp::socket>> gateway(_acceptor.accept(), _tls);
                gateway.next_layer().handshake(asio::ssl::stream_base::server);
                gateway.accept();
                beast::flat_buffer message;
                gateway.read(message);
                gateway.binary(true);
                gateway.write(message.data());
                // The gateway begins the closing, with code 1000, which the client reports
                // afterwards.
                gateway.close(websocket::close_code::normal);
                while (true) gateway.read(message);
            } catch (const std::exception&) {
                // The client went, refused the certificate, or answered the close.
            }
        }
    }

    asio::io_context _io;
    asio::ssl::context _tls{asio::ssl::context::tls_server};
    tcp::acceptor _acceptor{_io, {asio::ip::make_address("127.0.0.1"), 0}};
    std::atomic<bool> _isStopping = false;
    // Declared after everything that Serve uses, so the acceptor and the TLS context exist for as
    // long as the thread runs.
    std::jthread _thread;
};

class NetworkFaults : public support::EngineTest {
protected:
    NetworkFaults() {
        // Real-time pacing is needed because Pump lets no game time pass, so a time-out must run
        // on the real clock. The limit of 100 bytes keeps the oversized answer small.
        engine::Engine::Provide<platform::WebService>(
            std::make_unique<platform::CurlWebService>(platform::WebPacing::RealTime, /*maxResponseBytes=*/100));
    }

    // Leaves the call open, so that the test can act as the server. No session is saved, as this
    // route works without one.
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
    // The peer listens but never accepts. The system still completes the connection from the
    // backlog, so it is the one-second time-out that ends the call.
    Call("http://" + peer.Address(), 1);
    ExpectConnectionError("timed out");
}

TEST_F(NetworkFaults, CutAnswer) {
    Call("http://" + peer.Address());
    EXPECT_THAT(peer.AcceptRequest(),
                AllOf(StartsWith("POST /api/lobby/check-version HTTP/1.1"), HasSubstr("Content-Length: 0")));
    // 50 bytes are promised and 2 arrive, so 48 are missing when the connection drops, and the
    // message must name that number.
    peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{}");
    peer.Drop();
    ExpectConnectionError("48 bytes");
}

TEST_F(NetworkFaults, OversizedAnswer) {
    Call("http://" + peer.Address());
    peer.AcceptRequest();
    // One byte above the limit, and with no Content-Length to announce it, so the bytes have to be
    // counted as they arrive.
    peer.Write("HTTP/1.1 200 OK\r\n\r\n" + std::string(101, ' '));
    ExpectConnectionError("too large");
}

TEST_F(NetworkFaults, ShutdownEndsTheTransfersUnderWay) {
    Call("http://" + peer.Address());
    // The peer accepts just one of the two connections, so shutdown has to end both a call whose
    // request was read and one that nobody has taken.
    const auto waiting = client.Api<api::LobbyClient>().CheckVersionAsync();
    peer.AcceptRequest();
    client.Shutdown();
    Pump([&] { return call.IsCompleted() && waiting.IsCompleted(); });
    EXPECT_THROW(call.Result().ThrowIfError(), engine::Cancelled);
    EXPECT_THROW(waiting.Result().ThrowIfError(), engine::Cancelled);
}

TEST_F(NetworkFaults, AddressThatIsNotOfTheWeb) {
    Call("file://localhost");
    ExpectConnectionError("file");
}

TEST_F(NetworkFaults, UntrustedCertificate) {
    const support::TempFolder folder;
    const std::string pem = folder / "server.pem";
    MakeCertificate(pem);
    httplib::SSLServer server(pem.c_str(), pem.c_str());
    const std::string address = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });
    // Runs before listener is destroyed, because locals go in reverse order. Stopping the server
    // lets its thread finish; otherwise the join would wait forever.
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

TEST_F(NetworkFaults, TheGatewayMustProveItsNameWithATrustedCertificate) {
    const support::TempFolder folder;
    const std::string pem = folder / "gateway.pem";
    MakeCertificate(pem);
    const TlsGateway gateway(pem);
    // Trusted as if a certificate authority had signed it.
    setenv("SSL_CERT_FILE", pem.c_str(), 1);
    // The variable holds for the whole process, so it is removed on leaving the test, however that
    // happens.
    const engine::Defer distrust([] { unsetenv("SSL_CERT_FILE"); });

    struct Heard {
        std::vector<std::string> messages;
        std::string error;
    };
    const auto talk = [](const std::string& url) {
        Heard heard;
        const auto socket = std::make_shared<WebSocket>(url);
        socket->OnMessage.AddListener([&](const std::string& bytes, bool) { heard.messages.push_back(bytes); });
        socket->OnError.AddListener([&](const std::string& text) { heard.error = text; });
        socket->OnOpen.AddListener([&] { socket->Send("over tls").Forget(); });
        const auto connection = socket->Connect();
        // Connect's task lasts until the socket has closed, so the echo and the close code are
        // both in by then.
        Pump([&] { return connection.IsCompleted(); });
        heard.messages.push_back(std::to_string(int(socket->CloseCode())));
        return heard;
    };

    const Heard trusted = talk("wss://" + gateway.Address());
    EXPECT_THAT(trusted.messages, ElementsAre("over tls", "1000"));
    EXPECT_EQ(trusted.error, "");

    // A trusted certificate that names another address than the one called. Both are numbers, so that nothing
    // depends on how the machine resolves names.
    const std::string otherPem = folder / "other.pem";
    MakeCertificate(otherPem, "127.0.0.2");
    const TlsGateway other(otherPem);
    setenv("SSL_CERT_FILE", otherPem.c_str(), 1);
    const Heard misnamed = talk("wss://" + other.Address());
    // No message got through, and 1006 is the WebSocket code for a connection that ended without a
    // close frame.
    EXPECT_THAT(misnamed.messages, ElementsAre("1006"));
    EXPECT_THAT(misnamed.error, HasSubstr("certificate verify failed"));
}

}  // namespace
}  // namespace backend
