#pragma once

#include "game/support/player_test.h"
#include "local_server/switches.h"

namespace support {

/// A player whose save is on the in-process server, in a game that can be killed and launched again.
class ServerPlayerTest : public testing::Test {
protected:
    ServerPlayerTest() { ForgetEverything(); }
    ~ServerPlayerTest() override { Kill(); }

    /// Ends the running game without warning, then starts one, logs in and loads. False when the load fails.
    bool Launch();
    void Kill();
    /// Another machine with another server.
    void ForgetEverything();

    template <class T>
    T Await(engine::Task<T> task) {
        _engine->StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    std::shared_ptr<local_server::Switches> _server;
    std::optional<TestPlatform> _platform;
    std::optional<engine::Engine> _engine;

private:
    void LogIn();
};

}  // namespace support
