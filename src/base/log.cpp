/*
 * Hands each message to the newest living ScopedLogSink or, when there is none, writes warnings
 * and errors to standard error and drops information.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>

namespace base {
namespace {

// The game runs on one thread, but the local server's writer logs too.
std::recursive_mutex g_mutex;
constinit std::vector<ScopedLogSink*> g_sinks;

}  // namespace

// The lock stays held while the sink runs, so another thread cannot finish destroying that sink
// meanwhile.
void Log(LogLevel level, std::string_view message) {
    const std::lock_guard lock(g_mutex);
    if (!g_sinks.empty()) {
        g_sinks.back()->_sink(level, message);
    } else if (level != LogLevel::Info) {
        const std::string line = fmt::format("{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void LogInfo(std::string_view message) {
    Log(LogLevel::Info, message);
}

void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

ScopedLogSink::ScopedLogSink(Sink sink) : _sink(std::move(sink)) {
    const std::lock_guard lock(g_mutex);
    g_sinks.push_back(this);
}

ScopedLogSink::~ScopedLogSink() {
    const std::lock_guard lock(g_mutex);
    // Erases by address, so sinks may end in any order.
    std::erase(g_sinks, this);
}

}  // namespace base
