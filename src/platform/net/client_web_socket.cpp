/*
 * Runs a client WebSocket on Boost.Beast, over TLS or a plain socket. Connect, Receive, Send and
 * Close start asynchronous work and return a step at once; the handlers that finish these steps
 * run inside Poll. Connecting is a chain of name lookup, TCP connection, TLS handshake where
 * needed and upgrade, with MayGoOn deciding after each whether the next may start. The handlers
 * share _state and _isClosing, by which a receive and a close under way together agree on how the
 * connection ended.
 */
#include "platform/net/client_web_socket.h"

#include <array>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;

using PlainStream = tcp::socket;
using TlsStream = beast::ssl_stream<tcp::socket>;

constexpr std::chrono::seconds kHandshakeTimeout{30};

void Finish(SocketStep& step, error_code error) {
    step.IsDone = true;
    if (error) step.Error = error.message();
}

// An IPv6 host is written "[::1]" in a URI, but the lookup and the certificate check need "::1".
std::string WithoutBrackets(const std::string& host) {
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

template <class Stream>
class BeastWebSocket final : public ClientWebSocket {
    static constexpr bool kIsTls = std::is_same_v<Stream, TlsStream>;

public:
    BeastWebSocket(Uri uri, HttpHeaders headers, std::chrono::milliseconds keepAlive) : _uri(std::move(uri)) {
        // A keepAlive of 20 s sets an idle limit of 40 s: a ping goes out after 20 silent seconds,
        // and the connection is dropped after 40. Zero or less turns both off.
        const bool keepsAlive = keepAlive.count() > 0;
        // The stream pings when half of its idle time has passed.
        _stream.set_option(websocket::stream_base::timeout{
            kHandshakeTimeout, keepsAlive ? 2 * keepAlive : websocket::stream_base::none(), keepsAlive});
        // The headers are captured by value because the decorator runs later, when the upgrade
        // request is built.
        _stream.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
            for (const auto& [name, value] : headers) request.set(name, value);
        }));
        _stream.read_message_max(0);  // The caller, who puts the pieces together, sets the limit.
        // Each Send goes out as one frame, however long it is.
        _stream.auto_fragment(false);
    }

    // Pending handlers point to this object, so those that the abort makes ready run now, while
    // its members still exist.
    ~BeastWebSocket() override {
        Abort();
        Poll();
    }

    State GetState() const override { return _state; }

    std::shared_ptr<SocketStep> Connect() override {
        _state = State::Connecting;
        _connecting = std::make_shared<SocketStep>();
        const std::string port = !_uri.Port.empty() ? _uri.Port : kIsTls ? "443" : "80";
        _resolver.async_resolve(WithoutBrackets(_uri.Host), port,
                                [this](error_code error, const tcp::resolver::results_type& addresses) {
                                    if (MayGoOn(error)) ConnectSocket(addresses);
                                });
        return _connecting;
    }

    std::shared_ptr<SocketReceipt> Receive() override {
        auto receipt = std::make_shared<SocketReceipt>();
        // All receives share _buffer, which is why only one may be under way. The bytes are copied
        // into the receipt before the next receive can overwrite them. A message of 100,000 bytes
        // needs at least two receipts, and only the last has IsEndOfMessage set.
        _stream.async_read_some(asio::buffer(_buffer), [this, receipt](error_code error, size_t count) {
            if (error) return EndReceiving(receipt, error);
            receipt->Bytes.assign(_buffer.data(), count);
            receipt->IsText = _stream.got_text();
            receipt->IsEndOfMessage = _stream.is_message_done();
            Finish(*receipt, {});
        });
        return receipt;
    }

    std::shared_ptr<SocketStep> Send(std::string payload, bool isText) override {
        auto step = std::make_shared<SocketStep>();
        // async_write does not copy the text, so it has to stay in this member until the step is
        // done. Another Send before that would replace it under the running write.
        _outgoing = std::move(payload);
        _stream.text(isText);
        _stream.async_write(asio::buffer(_outgoing), [step](error_code error, size_t) { Finish(*step, error); });
        return step;
    }

    std::shared_ptr<SocketStep> Close(int code, const std::string& reason) override {
        auto step = std::make_shared<SocketStep>();
        _state = State::CloseSent;
        // Set before the close starts, so that a pending receive which ends because of it is
        // parked by EndReceiving and not reported as a failure.
        _isClosing = true;
        const websocket::close_reason message(static_cast<websocket::close_code>(code), reason);
        _stream.async_close(message, [this, step](error_code error) {
            _isClosing = false;
            // An Abort in the meantime has changed the state, which then stays Aborted. A close
            // status from the peer counts as a proper end even when the operation reports an
            // error.
            if (_state == State::CloseSent && (!error || GotCloseStatus())) _state = State::Closed;
            Finish(*step, _state == State::Closed ? error_code() : error);
            // _isClosing is already false here, so EndReceiving settles the parked receipt this
            // time.
            if (_displacedReceipt) EndReceiving(std::exchange(_displacedReceipt, nullptr), error);
        });
        return step;
    }

    // Closes the transport without a closing handshake. The steps under way are finished by their
    // handlers in a later Poll, and a connection that was already Closed keeps that state.
    void Abort() override {
        if (_state != State::Closed) _state = State::Aborted;
        error_code ignored;
        _resolver.cancel();
        beast::get_lowest_layer(_stream).close(ignored);
    }

    void Poll() override {
        // An io_context that ran out of work is stopped, and poll would do nothing without the
        // restart. poll runs the handlers that are ready and does not wait.
        _io.restart();
        _io.poll();
    }

private:
    websocket::stream<Stream> MakeStream() {
        if constexpr (kIsTls) {
            _tls.emplace(asio::ssl::context::tls_client);
            _tls->set_default_verify_paths();
            _tls->set_verify_mode(asio::ssl::verify_peer);
            return websocket::stream<Stream>(_io, *_tls);
        } else {
            return websocket::stream<Stream>(_io);
        }
    }

    /// Ends the connect step when one of its stages has failed or the socket was aborted meanwhile.
    bool MayGoOn(error_code error) {
        // A stage can succeed just before an Abort, with its handler still queued. The state is
        // then no longer Connecting, and the step ends with operation_aborted though `error` is
        // empty.
        if (!error && _state == State::Connecting) return true;
        _state = State::Aborted;
        Finish(*_connecting, error ? error : asio::error::operation_aborted);
        return false;
    }

    void ConnectSocket(const tcp::resolver::results_type& addresses) {
        // Tries the addresses in turn until one accepts the connection.
        asio::async_connect(beast::get_lowest_layer(_stream), addresses, [this](error_code error, const auto&) {
            if (MayGoOn(error)) SecureConnection();
        });
    }

    void SecureConnection() {
        if constexpr (kIsTls) {
            const std::string host = WithoutBrackets(_uri.Host);
            // Tells the server which name is wanted, as it may hold certificates for several. The
            // callback below checks that the certificate is for this host; both must be set before
            // the handshake.
            SSL_set_tlsext_host_name(_stream.next_layer().native_handle(), host.c_str());
            _stream.next_layer().set_verify_callback(asio::ssl::host_name_verification(host));
            _stream.next_layer().async_handshake(asio::ssl::stream_base::client, [this](error_code error) {
                if (MayGoOn(error)) Upgrade();
            });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        _stream.async_handshake(_uri.Authority(), _uri.PathAndQuery(), [this](error_code error) {
            if (!MayGoOn(error)) return;
            _state = State::Open;
            Finish(*_connecting, {});
        });
    }

    // The code stays none until the peer has sent a close with a status.
    bool GotCloseStatus() const { return _stream.reason().code != websocket::close_code::none; }

    // Sorts the end of a receive into three cases: parked while a close is under way, the peer's
    // close as a successful receipt, or a failure that makes the connection Aborted.
    void EndReceiving(std::shared_ptr<SocketReceipt> receipt, error_code error) {
        if (_isClosing) {
            // Our own close has taken over the reading; it will learn how the connection ended.
            _displacedReceipt = std::move(receipt);
        } else if (error == websocket::error::closed || _state == State::Closed || GotCloseStatus()) {
            _state = State::Closed;
            receipt->IsClose = true;
            if (GotCloseStatus()) receipt->CloseStatus = _stream.reason().code;
            Finish(*receipt, {});
        } else {
            _state = State::Aborted;
            Finish(*receipt, error);
        }
    }

    Uri _uri;
    State _state = State::None;
    bool _isClosing = false;
    std::shared_ptr<SocketStep> _connecting;
    std::shared_ptr<SocketReceipt> _displacedReceipt;
    std::string _outgoing;
    std::array<char, kReceiveBufferBytes> _buffer{};

    // The stream refers to the TLS context and the io_context, so both are declared before it:
    // they are built first and destroyed last.
    std::optional<asio::ssl::context> _tls;
    asio::io_context _io;
    tcp::resolver _resolver{_io};
    websocket::stream<Stream> _stream = MakeStream();
};

}  // namespace

// A header that FindUnsafe reports stops the creation with an exception. Only the exact scheme
// "wss" selects TLS.
std::unique_ptr<ClientWebSocket> ClientWebSocket::Create(const Uri& uri, const HttpHeaders& headers,
                                                         std::chrono::milliseconds keepAlive) {
    if (const auto name = headers.FindUnsafe()) throw std::invalid_argument("Invalid value for header " + *name + ".");
    if (uri.Scheme == "wss") return std::make_unique<BeastWebSocket<TlsStream>>(uri, headers, keepAlive);
    return std::make_unique<BeastWebSocket<PlainStream>>(uri, headers, keepAlive);
}

}  // namespace platform
