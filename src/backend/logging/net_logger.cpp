/*
 * Filters and prefixes the log lines of the backend client, then passes them to the base log. The
 * switch and the filter are shared by the whole process, so they apply to every tag alike.
 */
#include "backend/logging/net_logger.h"

#include "base/log.h"

namespace backend {
namespace {

constexpr std::string_view Prefix = "[Net]";

bool logEnabled = false;
LogType filterLogType = LogType::Log;

base::LogLevel ToLogLevel(LogType level) {
    switch (level) {
        case LogType::Log: return base::LogLevel::Info;
        case LogType::Warning: return base::LogLevel::Warning;
        default: return base::LogLevel::Error;
    }
}

}  // namespace

void NetLogger::SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}

void NetLogger::SetFilterLogType(LogType level) {
    filterLogType = level;
}

bool NetLogger::IsLogTypeAllowed(LogType level) {
    if (!logEnabled) return false;
    // Rests on the order of `LogType`, most severe first: with the filter at `Warning`, `Error`,
    // `Assert` and `Warning` pass and `Log` is dropped. `Exception` comes last in the enum and so
    // is treated apart; as the filter, it lets nothing else through.
    return level == LogType::Exception || (filterLogType != LogType::Exception && level <= filterLogType);
}

void NetLogger::Log(LogType level, std::string_view message) {
    if (IsLogTypeAllowed(level)) base::Log(ToLogLevel(level), fmt::format("{}{}", Prefix, message));
}

void NetLogger::Log(LogType level, std::string_view tag, std::string_view message) {
    // The message goes in as an argument, so braces inside it are not read as placeholders.
    LogFormat(level, "{0}: {1}", tag, message);
}

void NetLogger::LogException(const std::exception& error) {
    if (logEnabled) base::LogError(error.what());
}

}  // namespace backend
