#pragma once

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/log_capture.h"
#include "support/test_platform.h"

namespace framework {

/// An empty game. A test that expects an error takes it with Logged; any other fails the test.
class FrameworkTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    bool Logged(std::string_view text) {
        const bool isThere = log.Contains(text);
        log.Clear();
        return isThere;
    }

    template <class T>
    static engine::Ref<T> Make(std::string name = "Node", engine::Ref<engine::Node> parent = {}) {
        return engine::Node::Create(std::move(name), parent)->AddComponent<T>();
    }

    static void Define(const std::string& xml) {
        engine::Templates::Get().LoadText("<Templates>" + xml + "</Templates>");
    }

    support::LogCapture log;
    support::TestPlatform platform;
    std::vector<std::string> calls;
    engine::Engine game;
};

}  // namespace framework
