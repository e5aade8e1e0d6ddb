#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

bool IsCancellation(const std::exception_ptr& error);
std::string DescribeError(const std::exception_ptr& error);
std::string DescribePlace(const std::source_location& place);

/// Logs the error with the place where it was caught. A cancellation is no error and is not logged.
void LogError(const std::exception_ptr& error, std::string_view place);

/// Calls code that belongs to someone else, so that its error is logged and does not end the caller.
template <class Callable>
void Guarded(Callable&& callable, std::source_location place = std::source_location::current()) {
    try {
        callable();
    } catch (...) {
        LogError(std::current_exception(), DescribePlace(place));
    }
}

namespace detail {
bool IsAbandoningCoroutines();
}

/// Runs a step on every way out of a scope: `const Defer unlock([this] { _isBusy = false; });`. The step is skipped
/// only when the engine ends and drops the tasks that are still waiting.
template <class Step>
class [[nodiscard]] Defer {
public:
    explicit Defer(Step step, std::source_location place = std::source_location::current())
        : _step(std::move(step)), _place(place) {}
    Defer(const Defer&) = delete;
    Defer& operator=(const Defer&) = delete;
    ~Defer() {
        if (!detail::IsAbandoningCoroutines()) Guarded(_step, _place);
    }

private:
    Step _step;
    std::source_location _place;
};

}  // namespace engine
