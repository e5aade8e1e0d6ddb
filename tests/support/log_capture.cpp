/*
 * Sorts each logged message into one list of all messages and, for warnings and errors, a second
 * list of their own.
 */
#include "support/log_capture.h"

#include <algorithm>

#include "base/strings.h"

namespace support {

// The sink is the last member, so it starts after the lists exist and stops before they are
// destroyed.
LogCapture::LogCapture() : _sink([this](base::LogLevel level, std::string_view message) { Add(level, message); }) {}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(_messages, [text](const std::string& message) { return base::Contains(message, text); });
}

void LogCapture::Clear() {
    _messages.clear();
    _warnings.clear();
    _errors.clear();
}

void LogCapture::Add(base::LogLevel level, std::string_view message) {
    _messages.emplace_back(message);
    if (level == base::LogLevel::Warning) _warnings.emplace_back(message);
    if (level == base::LogLevel::Error) _errors.emplace_back(message);
}

}  // namespace support
