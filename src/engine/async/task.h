#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>
#include <vector>

#include "engine/async/errors.h"
#include "engine/async/wait.h"
#include "engine/scene/object.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

class TaskAwaiterBase;

/// What a task's frame, its handles and its waiters share.
struct TaskOutcome {
    /// Logs an error that nobody has asked for.
    ~TaskOutcome();

    /// Resumes the waiters inside this call.
    void Complete();
    void RethrowIfFailed();
    bool IsCancelled() const;

    std::vector<TaskAwaiterBase*> waiters;
    std::exception_ptr error;
    std::source_location place;
    bool isCompleted = false;
    bool isErrorSeen = false;
};

template <class T>
struct TaskResult : TaskOutcome {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskOutcome {};

class TaskAwaiterBase {
public:
    explicit TaskAwaiterBase(std::shared_ptr<TaskOutcome> outcome);
    TaskAwaiterBase(const TaskAwaiterBase&) = delete;
    ~TaskAwaiterBase();

    bool await_ready() const { return !_outcome || _outcome->isCompleted; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        if constexpr (Promise::kIsPolled) {
            waiter.promise().Suspend(Poll(), waiter);
        } else {
            Enlist(waiter);
        }
    }

protected:
    std::shared_ptr<TaskOutcome> _outcome;

private:
    friend TaskOutcome;

    Wait& Poll();
    void Enlist(std::coroutine_handle<> waiter);

    std::coroutine_handle<> _waiter;
    std::unique_ptr<Wait> _poll;
};

class TaskPromiseBase {
public:
    static constexpr bool kIsPolled = false;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) const noexcept;
        void await_resume() const noexcept {}

        TaskPromiseBase* promise;
    };

    TaskPromiseBase();
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase();

    std::suspend_never initial_suspend(std::source_location place = std::source_location::current());
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception();
    void Suspend(Wait& wait, std::coroutine_handle<> frame);

    /// Drops every task that is still waiting. Returns whether there was one.
    static bool AbandonAll();

protected:
    template <class Self>
    void KeepAlive(Self& self) {
        if constexpr (requires { self.weak_from_this(); }) {
            _sharedSelf = self.weak_from_this().lock();
        } else if constexpr (std::derived_from<Self, Object>) {
            _pinnedSelf = Pin(self);
        }
    }

    std::shared_ptr<TaskOutcome> _outcome;
    std::coroutine_handle<> _frame;

private:
    Pin _pinnedSelf;
    std::shared_ptr<const void> _sharedSelf;
    TaskPromiseBase* _older = nullptr;
    TaskPromiseBase* _newer = nullptr;
};

template <class T>
struct TaskReturn : TaskPromiseBase {
    void return_value(T value) { static_cast<TaskResult<T>&>(*_outcome).value.emplace(std::move(value)); }
};
template <>
struct TaskReturn<void> : TaskPromiseBase {
    void return_void() {}
};

}  // namespace detail

/// A coroutine that runs at once, up to its first wait, and carries its result or its error.
///
/// Nothing stops a task but its own token. A member task keeps the memory of its object alive (an engine-owned Object,
/// or a class that shares from this). Take parameters by value, and never make a capturing lambda a task. A Task is a
/// handle: copies see the same result, and a default one is complete.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        promise_type() = default;
        template <class Self, class... Rest>
        explicit promise_type(Self& self, Rest&...) {
            this->KeepAlive(self);
        }

        Task get_return_object() {
            this->_frame = std::coroutine_handle<promise_type>::from_promise(*this);
            this->_outcome = std::make_shared<detail::TaskResult<T>>();
            return Task(this->_outcome);
        }
    };

    Task() = default;

    /// Lets the task run on its own. Its error is logged.
    void Forget() const {}

    bool IsCompleted() const { return !_outcome || _outcome->isCompleted; }
    bool IsCancelled() const { return _outcome && _outcome->IsCancelled(); }
    bool IsFaulted() const { return _outcome && _outcome->error && !_outcome->IsCancelled(); }
    /// The result of a completed task; throws its error.
    T Result() const { return ResultOf(_outcome.get()); }

    auto operator co_await() const {
        struct Awaiter : detail::TaskAwaiterBase {
            using TaskAwaiterBase::TaskAwaiterBase;
            T await_resume() const { return ResultOf(_outcome.get()); }
        };
        return Awaiter(_outcome);
    }

private:
    template <class>
    friend class CompletionSource;

    explicit Task(std::shared_ptr<detail::TaskOutcome> outcome) : _outcome(std::move(outcome)) {}

    static T ResultOf(detail::TaskOutcome* outcome) {
        if (outcome) outcome->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            if (!outcome) detail::ThrowNullReference("Task");
            std::optional<T>& value = static_cast<detail::TaskResult<T>*>(outcome)->value;
            if constexpr (std::is_copy_constructible_v<T>) {
                return *value;
            } else {
                return std::move(*value);
            }
        }
    }

    std::shared_ptr<detail::TaskOutcome> _outcome;
};

/// A task that is completed by hand, usually from a callback. The first result wins, and waiters resume inside the call
/// that gives it. Copies are the same source, so a callback can capture one by value and come as late as it likes.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_outcome); }
    bool IsCompleted() const { return _outcome->isCompleted; }

    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        if (IsCompleted()) return false;
        if constexpr (!std::is_void_v<T>) _outcome->value.emplace(std::forward<Value>(value)...);
        return Complete();
    }

    bool TrySetError(std::exception_ptr error) const {
        if (IsCompleted()) return false;
        _outcome->error = std::move(error);
        return Complete();
    }

    bool TrySetCancelled() const { return TrySetError(std::make_exception_ptr(Cancelled())); }

private:
    bool Complete() const {
        // A waiter may destroy this source.
        const auto outcome = _outcome;
        outcome->Complete();
        return true;
    }

    std::shared_ptr<detail::TaskResult<T>> _outcome = std::make_shared<detail::TaskResult<T>>();
};

template <class T>
Task<T> CompletedTask(T value) {
    co_return value;
}

/// Waits for all of them, and then throws the first error.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace engine
