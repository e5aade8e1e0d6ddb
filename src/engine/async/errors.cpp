/*
 * Turns caught exceptions and source locations into log text, and keeps cancellations out of the
 * log.
 */
#include "engine/async/errors.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/async/cancellation.h"
#include "engine/engine.h"

namespace engine {

// The error must not be null, since rethrowing is the only way to look inside.
std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string DescribePlace(const std::source_location& place) {
    const std::string_view path = place.file_name();
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path. From
    // "src/a/b.cpp" it leaves "b.cpp".
    return fmt::format("{} ({}:{})", place.function_name(), path.substr(path.rfind('/') + 1), place.line());
}

void LogError(const std::exception_ptr& error, std::string_view place) {
    if (!IsCancellation(error)) base::LogError(fmt::format("{}, in {}", DescribeError(error), place));
}

// A null error is not a cancellation.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        // Any other error is a real one.
    }
    return false;
}

bool detail::IsAbandoningCoroutines() {
    return Engine::IsShuttingDown();
}

}  // namespace engine
