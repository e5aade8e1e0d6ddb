/*
 * Runs routines and delayed callbacks on two hosts, one for CoroutineUtils and one for
 * VelmoraCoroutine. Both share the waiting functions, which get the StartCoroutine of their side
 * as a function pointer. CallNextFrame instead gathers callbacks in a queue that a single routine
 * empties step by step, and VelmoraTask::Yield resumes through that queue.
 */
#include "framework/maker/coroutine_utils.h"

#include <vector>

#include "engine/engine.h"
#include "framework/utils/node_extension.h"

namespace framework {
namespace {

using engine::Routine;
using engine::RoutineHandle;
using Callback = std::function<void()>;
using Starter = RoutineHandle (*)(Routine);

/// The idle frames after which the queue's routine ends: a minute.
constexpr int kWaitThreshold = 3'600;

struct Runners {
    static Runners& Get() { return engine::Engine::Service<Runners>(); }

    engine::Ref<CoroutineBehaviour> utilsHost;
    engine::Ref<CoroutineBehaviour> velmoraHost;
    std::vector<Callback> actions;
    // The routine that empties `actions`; CallNextFrame starts another only when this one has
    // ended.
    RoutineHandle drain;
};

engine::Ref<CoroutineBehaviour> MakeHost() {
    return KivEx::CreatePersistent("CoroutineBehaviour")->AddComponent<CoroutineBehaviour>();
}

void RuntimeInit() {
    Runners::Get().velmoraHost = MakeHost();
}

[[maybe_unused]] const bool kIsHooked = engine::Engine::AddStartUpHook(engine::StartUp::BeforeFirstScene, RuntimeInit);

// Both parameters are taken by value, because the routine outlives the call that made it and
// references could dangle.
Routine CallAfter(engine::Wait wait, Callback callback) {
    co_await wait;
    if (callback) callback();
}

void WaitForCondition(Starter start, std::function<bool()> condition, Callback callback) {
    // An empty condition throws std::bad_function_call here, whereas an empty callback is skipped.
    if (!condition()) {
        start(CallAfter(engine::WaitUntil(std::move(condition)), std::move(callback)));
    } else if (callback) {
        callback();
    }
}

void WaitForSeconds(Starter start, float seconds, Callback callback) {
    if (seconds > 0) {
        start(CallAfter(engine::Delay(seconds), std::move(callback)));
    } else if (callback) {
        callback();
    }
}

Routine DoCallNextFrame() {
    // Only empty steps in a row count. Once they exceed kWaitThreshold the routine ends, and the
    // next CallNextFrame starts a new one.
    for (int idleSteps = 0; idleSteps <= kWaitThreshold;) {
        // Waiting comes first, so a callback does not run inside the CallNextFrame that starts the
        // routine.
        co_await engine::NextFrame();
        // What these callbacks queue waits for the next step.
        const std::vector<Callback> due = std::exchange(Runners::Get().actions, {});
        // The loop walks a list of its own, since a callback that queues another could reallocate
        // `actions` under it.
        for (const Callback& callback : due) {
            if (callback) engine::Guarded(callback);
        }
        idleSteps = due.empty() ? idleSteps + 1 : 0;
    }
}

}  // namespace

bool CoroutineUtils::IsValid() {
    return static_cast<bool>(Runners::Get().utilsHost);
}

RoutineHandle CoroutineUtils::StartCoroutine(Routine routine) {
    if (!IsValid()) Runners::Get().utilsHost = MakeHost();
    return Runners::Get().utilsHost->StartRoutine(std::move(routine));
}

void CoroutineUtils::StopCoroutine(RoutineHandle handle) {
    handle.Stop();
}

void CoroutineUtils::CallWaitForCondition(std::function<bool()> condition, Callback callback) {
    WaitForCondition(StartCoroutine, std::move(condition), std::move(callback));
}

void CoroutineUtils::CallWaitForSeconds(float seconds, Callback callback) {
    WaitForSeconds(StartCoroutine, seconds, std::move(callback));
}

void CoroutineUtils::CallNextFrame(Callback callback) {
    Runners& runners = Runners::Get();
    runners.actions.push_back(std::move(callback));
    // One routine at a time empties the queue, which keeps the callbacks in order across callers.
    if (!runners.drain.IsRunning()) runners.drain = StartCoroutine(DoCallNextFrame());
}

bool VelmoraCoroutine::IsValid() {
    return static_cast<bool>(Runners::Get().velmoraHost);
}

RoutineHandle VelmoraCoroutine::StartCoroutine(Routine routine) {
    // Without a host the routine is dropped and the handle is empty. A delayed callback is then
    // not called, while one with nothing to wait for still runs.
    return IsValid() ? Runners::Get().velmoraHost->StartRoutine(std::move(routine)) : RoutineHandle();
}

void VelmoraCoroutine::CallWaitForCondition(std::function<bool()> condition, Callback callback) {
    WaitForCondition(StartCoroutine, std::move(condition), std::move(callback));
}

void VelmoraCoroutine::CallWaitForSeconds(float seconds, Callback callback) {
    WaitForSeconds(StartCoroutine, seconds, std::move(callback));
}

VelmoraTask::YieldAwaitable VelmoraTask::Yield() {
    const engine::CompletionSource<> turn;
    // The lambda's copy of `turn` completes the same task that is returned below.
    CoroutineUtils::CallNextFrame([turn] { turn.TrySetResult(); });
    return turn.GetTask();
}

}  // namespace framework
