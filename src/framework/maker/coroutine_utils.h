// Routines and delayed callbacks for code that is not a component. Each of the two in-house libraries runs them on a
// node of its own, which outlives scenes and restarts.
#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace framework {

class CoroutineBehaviour final : public engine::Component {};

/// Makes its host whenever there is none.
namespace CoroutineUtils {

bool IsValid();
engine::RoutineHandle StartCoroutine(engine::Routine routine);
void StopCoroutine(engine::RoutineHandle handle);

/// Both call back inside the call when there is nothing to wait for. Seconds are scaled.
void CallWaitForCondition(std::function<bool()> condition, std::function<void()> callback);
void CallWaitForSeconds(float seconds, std::function<void()> callback);
/// First in, first out. A callback that throws is logged, and the others still run.
void CallNextFrame(std::function<void()> callback);

template <class Callback, class Argument>
void CallWaitForCondition(std::function<bool()> condition, Callback callback, Argument argument) {
    CallWaitForCondition(std::move(condition), std::bind_front(std::move(callback), std::move(argument)));
}

template <class Callback, class Argument>
void CallWaitForSeconds(float seconds, Callback callback, Argument argument) {
    CallWaitForSeconds(seconds, std::bind_front(std::move(callback), std::move(argument)));
}

}  // namespace CoroutineUtils

/// Has the host that the engine's start made for it, and starts nothing without that.
namespace VelmoraCoroutine {

bool IsValid();
engine::RoutineHandle StartCoroutine(engine::Routine routine);
void CallWaitForCondition(std::function<bool()> condition, std::function<void()> callback);
void CallWaitForSeconds(float seconds, std::function<void()> callback);

}  // namespace VelmoraCoroutine

namespace VelmoraTask {

using YieldAwaitable = engine::Task<>;

/// Resumes the task that awaits it through CallNextFrame's queue.
YieldAwaitable Yield();

}  // namespace VelmoraTask

namespace AwaitableUtility {

template <class T>
engine::Task<T> FromResult(T result) {
    return engine::CompletedTask(std::move(result));
}

}  // namespace AwaitableUtility

namespace AwaitableExtensions {

/// Lets it run on its own; its error is logged.
template <class T>
void Forget(const engine::Task<T>& awaitable) {
    awaitable.Forget();
}

}  // namespace AwaitableExtensions

}  // namespace framework
