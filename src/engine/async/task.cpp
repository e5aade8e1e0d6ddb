/*
 * Lets a task's result outlive its coroutine frame, in an outcome shared with handles and waiters.
 * When a task ends, its frame is destroyed first, and then Complete resumes waiting tasks
 * directly, while routines poll for it. Unfinished tasks form a linked list, through which
 * AbandonAll destroys them.
 */
#include "engine/async/task.h"

#include "engine/async/scheduler.h"
#include "engine/engine.h"

namespace engine {
namespace detail {
namespace {

// The head of the list of all tasks that have not ended.
constinit TaskPromiseBase* g_newestTask = nullptr;

}  // namespace

TaskOutcome::~TaskOutcome() {
    if (error && !isErrorSeen) LogError(error, DescribePlace(place));
}

void TaskOutcome::Complete() {
    isCompleted = true;
    // A resumed waiter can destroy other awaiters, which erase themselves from this list, so it is
    // read afresh from the front each time.
    while (!waiters.empty()) {
        const std::coroutine_handle<> waiter = waiters.front()->_waiter;
        waiters.erase(waiters.begin());
        waiter.resume();
    }
}

void TaskOutcome::RethrowIfFailed() {
    if (!isCompleted) throw std::logic_error("asked for the result of a task that is still running");
    isErrorSeen = true;
    if (error) std::rethrow_exception(error);
}

bool TaskOutcome::IsCancelled() const {
    return IsCancellation(error);
}

TaskAwaiterBase::TaskAwaiterBase(std::shared_ptr<TaskOutcome> outcome) : _outcome(std::move(outcome)) {}

TaskAwaiterBase::~TaskAwaiterBase() {
    // The waiting frame can be destroyed before the outcome completes, and would leave a dangling
    // pointer in the list.
    if (_waiter) std::erase(_outcome->waiters, this);
}

Wait& TaskAwaiterBase::Poll() {
    // Kept in the awaiter because the routine's promise holds only a pointer to the wait.
    _poll = std::make_unique<Wait>(WaitUntil([this] { return _outcome->isCompleted; }));
    return *_poll;
}

void TaskAwaiterBase::Enlist(std::coroutine_handle<> waiter) {
    _waiter = waiter;
    _outcome->waiters.push_back(this);
}

void TaskPromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> frame) const noexcept {
    // The promise and this awaiter lie in the frame, so the outcome is moved out first and nothing
    // of the frame is touched after destroy.
    const std::shared_ptr<TaskOutcome> outcome = std::move(promise->_outcome);
    frame.destroy();
    outcome->Complete();
}

TaskPromiseBase::TaskPromiseBase() : _older(std::exchange(g_newestTask, this)) {
    if (_older) _older->_newer = this;
}

TaskPromiseBase::~TaskPromiseBase() {
    if (_older) _older->_newer = _newer;
    (_newer ? _newer->_older : g_newestTask) = _older;
}

std::suspend_never TaskPromiseBase::initial_suspend(std::source_location place) {
    _outcome->place = place;
    return {};
}

void TaskPromiseBase::unhandled_exception() {
    _outcome->error = std::current_exception();
}

void TaskPromiseBase::Suspend(Wait& wait, std::coroutine_handle<> frame) {
    Engine::Service<Scheduler>().Add(wait, frame);
}

// Each destroyed promise unlinks itself, which moves the head on. Complete is not called for these
// tasks.
bool TaskPromiseBase::AbandonAll() {
    const bool hadAny = g_newestTask != nullptr;
    while (g_newestTask) g_newestTask->_frame.destroy();
    return hadAny;
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    // The tasks are already running, so awaiting them in turn takes as long as the slowest: 3, 1
    // and 2 seconds take 3, not 6. Awaiting also marks later errors as seen, so they are dropped
    // without a log.
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace engine
