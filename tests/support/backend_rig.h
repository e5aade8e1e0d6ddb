#pragma once

#include <deque>

#include <gtest/gtest.h>

#include "backend/http/net_client_manager_base.h"
#include "engine/async/task.h"
#include "platform/net/web_service.h"
#include "support/test_platform.h"

/// What the tests of the backend client, the API clients and the local server share. All inline, because the rest of
/// this folder is also linked into programs without those layers.
namespace support {

inline constexpr char kSessionId[] = "00112233445566778899aabbccddeeff";

class TestNetClient final : public backend::NetClientManagerBase {
public:
    static backend::NetClientConfig ConfigFor(std::string baseUrl) {
        return {.BaseUrl = std::move(baseUrl),
                .Store = backend::StoreMap::GooglePlay,
                .Version = "1.2.3",
                .BundleName = "com.example.test"};
    }

    template <class Client>
    Client Api() const {
        return Client(InternalConfigForTest());
    }

    int timesCreated = 0;
    int timesCleared = 0;

private:
    void CreateClients(const backend::SharedConfig&) override { ++timesCreated; }
    void ClearClients() override { ++timesCleared; }
};

/// Keeps every request, and answers each when and how the test says.
class ScriptedWeb final : public platform::WebService {
public:
    struct Exchange {
        platform::WebRequest request;
        std::optional<platform::WebResponse> response;
    };

    static ScriptedWeb& Install() {
        return static_cast<ScriptedWeb&>(engine::Engine::Provide<WebService>(std::make_unique<ScriptedWeb>()));
    }

    std::unique_ptr<platform::WebOperation> Start(platform::WebRequest request) override {
        struct Operation final : platform::WebOperation {
            explicit Operation(const Exchange& exchange) : exchange(exchange) {}
            std::optional<platform::WebResponse> Poll() override { return exchange.response; }
            const Exchange& exchange;
        };
        return std::make_unique<Operation>(exchanges.emplace_back(std::move(request)));
    }

    std::deque<Exchange> exchanges;
};

/// A platform and an engine to run tasks on.
class EngineTest : public testing::Test {
protected:
    template <class T>
    T Await(engine::Task<T> task, double limitSeconds = 10) {
        if (!engine.StepUntil([&] { return task.IsCompleted(); }, limitSeconds)) {
            throw std::runtime_error("The task did not end.");
        }
        return task.Result();
    }

    TestPlatform platform;
    engine::Engine engine;
};

}  // namespace support
