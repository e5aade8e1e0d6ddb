#pragma once

#include <functional>
#include <string_view>

/// The one log of the process. A message is plain text and never a format string.
namespace base {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// The same log as an object, for code that is handed where to write rather than calling the log itself.
struct Logger {
    void Log(LogLevel level, std::string_view message) const { base::Log(level, message); }
    void LogInfo(std::string_view message) const { base::LogInfo(message); }
    void LogWarning(std::string_view message) const { base::LogWarning(message); }
    void LogError(std::string_view message) const { base::LogError(message); }
};

/// Takes every message for as long as it lives. Without one, warnings and errors go to standard error.
class ScopedLogSink {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit ScopedLogSink(Sink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    friend void Log(LogLevel level, std::string_view message);

    Sink _sink;
};

}  // namespace base
