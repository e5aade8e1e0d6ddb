#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/async/task.h"
#include "engine/engine.h"
#include "game/save/pd_manager.h"
#include "local_server/switches.h"
#include "support/log_capture.h"
#include "support/test_platform.h"

namespace support {

/// The whole game on the in-process server, started through its real splash. Nothing runs until a test launches it.
class BootedGameTest : public testing::Test {
protected:
    ~BootedGameTest() override { Kill(); }

    /// Ends the running game without warning, and puts a new one on the splash. No frame has run yet.
    void Launch();
    /// Launches a player who has reached that stage and seen every tutorial, and waits for the idle lobby.
    void EnterLobby(int stage = 2);
    /// Through a start-up or a restart, to the lobby or the first battle. False when it does not get there.
    bool AwaitStart();
    void Kill();

    /// False when the condition still does not hold after two minutes of the game's time.
    bool RunUntil(const std::function<bool()>& condition);
    void RunFor(double seconds);
    template <class T>
    T Await(engine::Task<T> task) {
        if (!RunUntil([&] { return task.IsCompleted(); })) throw std::runtime_error("The task never ended.");
        return task.Result();
    }

    static game::PlayerData& Data() { return game::PDManager::Data(); }
    /// Waits for the message box, and presses one of its buttons.
    void AnswerMessage(bool isOk);

    LogCapture _log;
    std::shared_ptr<local_server::Switches> _server = std::make_shared<local_server::Switches>();
    TestPlatform _platform{PackedContentFolder()};
    std::optional<engine::Engine> _engine;
};

}  // namespace support
