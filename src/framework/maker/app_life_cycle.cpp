/*
 * Makes one persistent receiver after the first scene and links its events to the static ones, so
 * that an engine callback passes through the receiver to the listeners of the dispatcher.
 */
#include "framework/maker/app_life_cycle.h"

#include "engine/engine.h"
#include "framework/utils/node_extension.h"

namespace framework {
namespace {

void CreateReceiver() {
    using Dispatcher = AppLifeCycleEventDispatcher;
    const auto receiver =
        KivEx::CreatePersistent("AppLifeCycleEventReceiver")->AddComponent<AppLifeCycleEventReceiver>();
    receiver->OnPause.AddListener([](bool pauseStatus) { Dispatcher::OnPause->Dispatch(pauseStatus); });
    receiver->OnFocus.AddListener([](bool hasFocus) { Dispatcher::OnFocus->Dispatch(hasFocus); });
    receiver->OnQuit.AddListener([] { Dispatcher::OnQuit->Dispatch(); });
}

// Initialising this constant registers the hook; its value is not read.
[[maybe_unused]] const bool kIsHooked =
    engine::Engine::AddStartUpHook(engine::StartUp::AfterFirstScene, CreateReceiver);

}  // namespace
}  // namespace framework
