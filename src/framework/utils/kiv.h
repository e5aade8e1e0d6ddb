// The game's log and its debug lines. `kiv` stamps its messages with a prefix, which tells them from those of the
// engine and the libraries; `TechDebug` is the libraries' own, unstamped log. Only the `...Format` forms read their
// text as a format.
#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "base/format.h"
#include "base/log.h"
#include "base/math.h"

// Define either as 0 or 1 for the whole build to switch that log off or on. With `KIV_LOG` off, `kiv` also draws no
// lines and its `Assert` throws nothing.
#ifndef KIV_LOG
#define KIV_LOG 1
#endif
#ifndef TECH_DEBUG
#define TECH_DEBUG 0
#endif

namespace engine {
class Object;
}  // namespace engine

namespace framework {

/// The operations that both logs have.
template <bool kEnabled, void (*kWrite)(base::LogLevel, std::string_view)>
struct LogChannel {
#ifdef NDEBUG
    static constexpr bool IsDebugBuild = false;
#else
    static constexpr bool IsDebugBuild = true;
#endif

    static void Log(std::string_view message) { Write(base::LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(base::LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(base::LogLevel::Error, message); }

    static void LogException(const std::exception& exception) {
        if constexpr (kEnabled) base::LogError(exception.what());
    }

    template <class... Args>
    static void LogFormat(base::LogLevel level, std::string_view format, const Args&... args) {
        if constexpr (kEnabled) base::Log(level, base::Format(format, args...));
    }
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        LogFormat(base::LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogFormat(base::LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogFormat(base::LogLevel::Error, format, args...);
    }

private:
    static void Write(base::LogLevel level, std::string_view message) {
        if constexpr (kEnabled) kWrite(level, message);
    }
};

void LogWithPrefix(base::LogLevel level, std::string_view message);

/// The game's log, `kiv`, with its switch as a parameter.
template <bool kEnabled>
struct KivLog : LogChannel<kEnabled, LogWithPrefix> {
    static constexpr std::string_view LOG_PREFIX_FORMAT = "Kiv_Log >> {0}";

    /// Yellow unless a colour is given.
    static void LogColor(std::string_view message, std::optional<base::Color> color = std::nullopt);

    template <class... Args>
    static void LogColorFormat(std::string_view format, std::optional<base::Color> color, const Args&... args) {
        LogColor(base::Format(format, args...), color);
    }

    /// A line in the world, for `duration` unscaled seconds or, with none, for this frame (see `engine::DebugLines`).
    static void DrawLine(base::Vec2 start, base::Vec2 end, base::Color color, float duration, bool depthTest);
    /// The line from `start` to `start + direction`.
    static void DrawRay(base::Vec2 start, base::Vec2 direction, base::Color color, float duration, bool depthTest);

    /// Throws when the condition is false, in a build that has the switch on.
    static void Assert(bool condition);
    /// These forms check nothing and log nothing, whatever the condition.
    static void Assert(bool /*condition*/, std::string_view /*context*/) {}
    static void Assert(bool /*condition*/, const engine::Object* /*context*/) {}
    static void LogAssertion(std::string_view /*message*/) {}

    /// The engine's own log, which writes without the prefix.
    static constexpr base::Logger EngineLogger{};

    [[noreturn]] static void ThowNotImplementedException(std::string_view message);
    [[noreturn]] static void ThrowNotSupportedException(std::string_view message);
};

extern template struct KivLog<false>;
extern template struct KivLog<true>;

using kiv = KivLog<KIV_LOG>;

using TechDebug = LogChannel<TECH_DEBUG, base::Log>;

/// The colours that log lines are told apart by.
namespace LogColors {
inline constexpr base::Color kRed{1, 0, 0, 1};
inline constexpr base::Color kGreen{0, 1, 0, 1};
inline constexpr base::Color kBlue{0, 0, 1, 1};
inline constexpr base::Color kCyan{0, 1, 1, 1};
inline constexpr base::Color kMagenta{1, 0, 1, 1};
inline constexpr base::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr base::Color kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace LogColors

}  // namespace framework
