#include "engine/render/debug_lines.h"

#include "engine/async/time.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kWidthInPixels = 2;

}  // namespace

DebugLines& DebugLines::Get() {
    return Engine::Service<DebugLines>();
}

void DebugLines::Add(base::Vec2 start, base::Vec2 end, base::Color color, float duration, bool depthTest) {
    DropEnded();
    // A duration that is no number counts as none, so that its line ends too.
    const double lasts = duration > 0 ? duration : 0;
    _lines.push_back({start, end, color, Time::Now(Clock::Unscaled) + lasts, depthTest});
}

void DebugLines::Paint(DrawList& list, const base::Affine& worldToPixels, bool depthTested) {
    DropEnded();
    const base::Affine view = list.View();
    // The width is in the window's pixels, so each line is laid out there.
    list.SetView({});
    for (const Line& line : _lines) {
        if (line.depthTest != depthTested) continue;
        const base::Vec2 start = worldToPixels.Point(line.start);
        const base::Vec2 end = worldToPixels.Point(line.end);
        const base::Vec2 across = base::Perpendicular(base::Normalized(end - start)) * (kWidthInPixels / 2);
        const Pixel color = Tint(line.color);
        list.AddQuad(nullptr, {Vertex{start + across, {}, color}, Vertex{end + across, {}, color},
                               Vertex{end - across, {}, color}, Vertex{start - across, {}, color}});
    }
    list.SetView(view);
}

void DebugLines::DropEnded() {
    const double now = Time::Now(Clock::Unscaled);
    std::erase_if(_lines, [now](const Line& line) { return line.until < now; });
}

}  // namespace engine
