#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace support {

/// Collects everything that is logged while it lives.
class LogCapture {
public:
    LogCapture();

    const std::vector<std::string>& Messages() const { return _messages; }
    const std::vector<std::string>& Warnings() const { return _warnings; }
    const std::vector<std::string>& Errors() const { return _errors; }
    /// Whether any message, of any level, holds this text.
    bool Contains(std::string_view text) const;
    void Clear();

private:
    void Add(base::LogLevel level, std::string_view message);

    std::vector<std::string> _messages;
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
    base::ScopedLogSink _sink;
};

}  // namespace support
