// The application's pause, focus and quit, for code that is not a component. Nothing is heard until the first scene is
// there.
#pragma once

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "framework/pattern/static.h"

namespace framework {

struct AppLifeCycleEventDispatcher {
    static inline Static<engine::Event<bool>> OnPause;
    static inline Static<engine::Event<bool>> OnFocus;
    static inline Static<engine::Event<>> OnQuit;
};

/// Turns the engine's callbacks into events.
class AppLifeCycleEventReceiver final : public engine::Component {
public:
    void OnApplicationPause(bool pauseStatus) override { OnPause.Dispatch(pauseStatus); }
    void OnApplicationFocus(bool hasFocus) override { OnFocus.Dispatch(hasFocus); }
    void OnApplicationQuit() override { OnQuit.Dispatch(); }

    engine::Event<bool> OnPause;
    engine::Event<bool> OnFocus;
    engine::Event<> OnQuit;
};

}  // namespace framework
