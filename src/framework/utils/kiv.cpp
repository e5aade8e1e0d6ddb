#include "framework/utils/kiv.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/debug_lines.h"

namespace framework {
namespace {

std::string RgbaHex(base::Color color) {
    const auto byte = [](float channel) { return base::RoundToInt(base::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void LogWithPrefix(base::LogLevel level, std::string_view message) {
    base::Log(level, fmt::format(kiv::LOG_PREFIX_FORMAT, message));
}

void kiv::LogColor(std::string_view message, std::optional<base::Color> color) {
    Log(fmt::format("<color='#{}'>{}</color>", color ? RgbaHex(*color) : "yellow", message));
}

void kiv::DrawLine(base::Vec2 start, base::Vec2 end, base::Color color, float duration, bool depthTest) {
    // Logging never fails, and outside a running engine there is no world to draw in.
    if constexpr (KIV_LOG) {
        if (engine::Engine::Exists()) engine::DebugLines::Get().Add(start, end, color, duration, depthTest);
    }
}

void kiv::DrawRay(base::Vec2 start, base::Vec2 direction, base::Color color, float duration, bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

void kiv::Assert(bool condition) {
    if (!condition) throw std::exception();
}

void kiv::ThowNotImplementedException(std::string_view message) {
    throw std::logic_error(std::string(message));
}

void kiv::ThrowNotSupportedException(std::string_view message) {
    throw std::domain_error(std::string(message));
}

}  // namespace framework
