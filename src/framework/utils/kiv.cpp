/*
 * Implements the parts of KivLog that go beyond the shared channel: coloured messages, debug lines
 * and exceptions. Coloured messages go through Log, and so get the prefix and obey the switch.
 * Lines and Assert test the switch themselves, while the two named exceptions are thrown whatever
 * its setting.
 */
#include "framework/utils/kiv.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/debug_lines.h"

namespace framework {
namespace {

std::string RgbaHex(base::Color color) {
    // Clamping first keeps each channel within two hex digits: 1.5 gives FF, and opaque red gives
    // FF0000FF.
    const auto byte = [](float channel) { return base::RoundToInt(base::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void LogWithPrefix(base::LogLevel level, std::string_view message) {
    // The message goes in as an argument, so braces inside it are printed and not read as
    // placeholders.
    base::Log(level, fmt::format(kiv::LOG_PREFIX_FORMAT, message));
}

template <bool kEnabled>
void KivLog<kEnabled>::LogColor(std::string_view message, std::optional<base::Color> color) {
    // Log must be qualified, because it lives in a base class that depends on the template
    // parameter, where an unqualified name is not looked up.
    KivLog::Log(fmt::format("<color='#{}'>{}</color>", color ? RgbaHex(*color) : "yellow", message));
}

template <bool kEnabled>
void KivLog<kEnabled>::DrawLine(base::Vec2 start, base::Vec2 end, base::Color color, float duration, bool depthTest) {
    // Logging never fails, and outside a running engine there is no world to draw in.
    if constexpr (kEnabled) {
        if (engine::Engine::Exists()) engine::DebugLines::Get().Add(start, end, color, duration, depthTest);
    }
}

template <bool kEnabled>
void KivLog<kEnabled>::DrawRay(base::Vec2 start, base::Vec2 direction, base::Color color, float duration,
                               bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

template <bool kEnabled>
void KivLog<kEnabled>::Assert(bool condition) {
    // Like every other member of the log, it is gone from a build without the switch.
    if constexpr (kEnabled) {
        if (!condition) throw std::exception();
    }
}

template <bool kEnabled>
void KivLog<kEnabled>::ThowNotImplementedException(std::string_view message) {
    // Declared noreturn, so it has to throw even with the log switched off.
    throw std::logic_error(std::string(message));
}

template <bool kEnabled>
void KivLog<kEnabled>::ThrowNotSupportedException(std::string_view message) {
    throw std::domain_error(std::string(message));
}

// The header declares both instantiations extern, so the member definitions above reach other
// source files only through these two lines.
template struct KivLog<false>;
template struct KivLog<true>;

}  // namespace framework
