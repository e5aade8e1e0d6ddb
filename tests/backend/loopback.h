#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/engine.h"

namespace backend {

/// Runs frames in which no game time passes until the network has caught up, so that no time-out can interfere.
inline void Pump(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("The network never got there.");
        engine::Engine::Current().Step(0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

/// A TCP peer on a free port that does only what the test says, byte by byte.
class LoopbackPeer {
public:
    LoopbackPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const auto generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listener, generic, size) || listen(_listener, 8) || getsockname(_listener, generic, &size)) {
            throw std::runtime_error("Cannot listen.");
        }
        _port = ntohs(address.sin_port);
    }
    ~LoopbackPeer() {
        Drop();
        StopListening();
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(_port); }

    /// Takes the next connection and gives the head of its request.
    std::string AcceptRequest() {
        Drop();
        Pump([&] { return (_connection = accept(_listener, nullptr, nullptr)) >= 0; });
        const int yes = 1;
        setsockopt(_connection, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::string head;
        while (!head.ends_with("\r\n\r\n")) head += Read(1);
        return head;
    }

    std::string Read(size_t count) {
        std::string bytes(count, '\0');
        size_t got = 0;
        Pump([&] {
            return (got += std::max<ssize_t>(recv(_connection, &bytes[got], count - got, MSG_DONTWAIT), 0)) == count;
        });
        return bytes;
    }

    void Write(std::string_view bytes) { send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void Drop() { close(std::exchange(_connection, -1)); }
    void StopListening() { close(std::exchange(_listener, -1)); }

private:
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _connection = -1;
    int _port = 0;
};

}  // namespace backend
