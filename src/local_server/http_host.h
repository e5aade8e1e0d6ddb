#pragma once

#include <memory>
#include <string>
#include <thread>

#include "local_server/server.h"

namespace httplib {
class Server;
}

namespace local_server {

/// Serves a `Server` over HTTP, on 127.0.0.1 only, for as long as it lives.
class HttpHost {
public:
    /// Port 0 takes any free one. The conditions' time is replaced by the system's. Throws when the port is taken.
    HttpHost(Server& server, int port, Conditions conditions = {});
    ~HttpHost();

    const std::string& Url() const { return _url; }

private:
    std::unique_ptr<httplib::Server> _http;
    std::string _url;
    std::jthread _listener;
};

}  // namespace local_server
