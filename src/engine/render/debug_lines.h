#pragma once

#include <vector>

#include "base/math.h"

namespace engine {

class DrawList;

/// Lines that code draws for a while to show what it is doing: where a ray went, what a tower aims at. They lie in the
/// world, two window pixels wide whatever the zoom, and last their duration in unscaled seconds; a line of no duration
/// is painted in the frame that drew it and no later. The world is flat, so what stands in front of a line is the
/// screen canvases: one that is depth tested is painted with the world, under them, and one that is not over them.
class DebugLines {
public:
    static DebugLines& Get();

    void Add(base::Vec2 start, base::Vec2 end, base::Color color, float duration, bool depthTest);

    /// The lines that still last and are or are not depth tested, in the order they were drawn. `worldToPixels` is the
    /// main camera's view.
    void Paint(DrawList& list, const base::Affine& worldToPixels, bool depthTested);

private:
    struct Line {
        base::Vec2 start;
        base::Vec2 end;
        base::Color color;
        double until = 0;
        bool depthTest = true;
    };

    void DropEnded();

    std::vector<Line> _lines;
};

}  // namespace engine
