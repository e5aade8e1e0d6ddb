/*
 * Lets engine tests record lifecycle callbacks and react inside them. The journal belongs to an
 * engine service, so all probes share one list that keeps call order across nodes. Tests read it
 * with TakeJournal(), which also empties it for the next step.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "support/log_capture.h"

namespace engine {

/// A component that writes its callbacks into a journal, and does what a test tells it to inside them.
class Probe : public Component {
public:
    static std::vector<std::string>& Journal() { return Engine::Service<Shared>().journal; }
    static std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    std::map<std::string, std::function<void()>> during;
    std::string field = "intact, and too long to be stored inside the string";

protected:
    // The entry is written before the action runs, so whatever the action triggers is logged after
    // it.
    void Note(const std::string& callback) {
        Journal().push_back(Name() + "." + callback);
        if (during.contains(callback)) during[callback]();
    }

private:
    struct Shared {
        std::vector<std::string> journal;
    };
};

class CoreTest : public testing::Test {
protected:
    template <class T = Probe>
    static Ref<T> Make(std::string name, Ref<Node> parent = {}, bool isActive = true) {
        return Node::Create(std::move(name), parent, isActive)->AddComponent<T>();
    }

    // Must stay ahead of the engine: members are destroyed in reverse order, so the log outlives
    // the engine's shutdown.
    support::LogCapture log;
    Engine engine;
};

}  // namespace engine
