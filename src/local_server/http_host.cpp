/*
 * Turns HTTP requests into calls of Server::Handle and its answers back into HTTP. The constructor
 * registers one relay for GET and POST on every path, binds the port, and returns only when its
 * listener thread is accepting requests; the destructor ends that thread.
 */
#include "local_server/http_host.h"

#include <httplib.h>

#include "base/format.h"
#include "platform/startup_error.h"

namespace local_server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";

std::int64_t SystemUnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Relay(Server& server, Conditions conditions, const httplib::Request& in, httplib::Response& out) {
    platform::WebRequest request{.Method = in.method, .Url = std::string("http://") + kLoopback + in.target};
    request.Body = in.body;
    for (const auto& [name, value] : in.headers) request.Headers.Add(name, value);
    // The conditions are this request's own copy, so setting the time does not affect requests
    // relayed at the same moment.
    conditions.UnixMilliseconds = SystemUnixMilliseconds();

    platform::WebResponse response = server.Handle(request, conditions);
    out.status = response.Status;
    for (const auto& [name, value] : response.Headers) out.set_header(name, value);
    out.body = std::move(response.Body);
}

/// The library's default would let a second server share the port.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpHost::HttpHost(Server& server, int port, Conditions conditions) : _http(std::make_unique<httplib::Server>()) {
    const httplib::Server::Handler relay = [&server, conditions](const auto& in, auto& out) {
        Relay(server, conditions, in, out);
    };
    _http->Get(".*", relay).Post(".*", relay);
    // Above the server's own limit, so that a body which is just too large still gets the declared error.
    _http->set_payload_max_length(2 * Server::kMaxBodyBytes);
    // One request for each connection, so that an idle client does not keep one of the library's
    // threads busy.
    _http->set_socket_options(ReuseAddressOnly).set_tcp_nodelay(true).set_keep_alive_max_count(1);

    // Binding is separate from listening, so that a taken port throws here, in the caller's
    // thread, and the URL can name the port that the library picked. Both ways give -1 on failure.
    const int bound = port == 0 ? _http->bind_to_any_port(kLoopback) : _http->bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0)
        throw platform::StartupError(base::Format("Port {0} is not free. Choose another with --port.", port));
    _url = base::Format("http://{0}:{1}", kLoopback, bound);
    _listener = std::jthread([this] { _http->listen_after_bind(); });
    // Until then, a stop would be missed.
    while (!_http->is_running()) std::this_thread::yield();
}

HttpHost::~HttpHost() {
    // Makes the listening call return. The thread is the last member and so is destroyed first,
    // which joins it while the HTTP server still exists.
    _http->stop();
}

}  // namespace local_server
