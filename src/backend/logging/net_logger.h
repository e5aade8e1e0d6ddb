#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/type_name.h"

namespace backend {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The backend client's diagnostics: lines that start with "[Net]". It is silent unless the client was started with
/// `NetClientConfig::EnabledLog`.
class NetLogger {
public:
    /// Writes every line under one tag.
    class TaggedLogger {
    public:
        constexpr explicit TaggedLogger(std::string_view tag) : _tag(tag) {}

        void Log(std::string_view message) const { NetLogger::Log(_tag, message); }
        void LogWarning(std::string_view message) const { NetLogger::LogWarning(_tag, message); }
        void LogError(std::string_view message) const { NetLogger::LogError(_tag, message); }
        void LogException(const std::exception& error) const { LogError(error.what()); }

    private:
        std::string_view _tag;
    };

    static void SetLogEnabled(bool enabled);
    /// The most verbose level that is let through.
    static void SetFilterLogType(LogType level);
    static bool IsLogTypeAllowed(LogType level);

    static void Log(LogType level, std::string_view message);
    static void Log(LogType level, std::string_view tag, std::string_view message);
    static void Log(std::string_view message) { Log(LogType::Log, message); }
    static void Log(std::string_view tag, std::string_view message) { Log(LogType::Log, tag, message); }
    static void LogWarning(std::string_view tag, std::string_view message) { Log(LogType::Warning, tag, message); }
    static void LogError(std::string_view tag, std::string_view message) { Log(LogType::Error, tag, message); }
    /// Passes no filter and gets no prefix.
    static void LogException(const std::exception& error);

    /// Without arguments the format is written as it stands.
    template <class... Args>
    static void LogFormat(LogType level, std::string_view format, const Args&... args) {
        if (!IsLogTypeAllowed(level)) return;
        Log(level, sizeof...(args) == 0 ? std::string(format) : fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// The tag's text must outlive the logger.
    static constexpr TaggedLogger WithTag(std::string_view tag) { return TaggedLogger(tag); }
    template <class Owner>
    static constexpr TaggedLogger For() {
        return TaggedLogger(base::TypeName<Owner>());
    }
};

}  // namespace backend
