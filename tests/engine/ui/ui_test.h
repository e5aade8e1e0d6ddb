/*
 * Provides the fixture for the UI tests: it loads templates, instantiates a canvas, reads element
 * boxes and feeds pointer input. Show has to come first, because the lookups search below the
 * canvas it creates. Input is fed in screen coordinates and takes effect as the engine steps.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A headless engine with one canvas, and a finger.
class UiTest : public testing::Test {
protected:
    void Show(const std::string& children, const std::string& otherTemplates = "") {
        Templates::Get().LoadText("<Templates><Canvas name='Screen'>" + children + "</Canvas>" + otherTemplates +
                                  "</Templates>");
        screen = Instantiate("Screen");
    }

    template <class T = RectTransform>
    Ref<T> Get(std::string_view name) const {
        // The name has to exist below the canvas, as the result is used unchecked.
        return screen->FindDescendant(name)->GetComponent<T>();
    }

    /// Left, top, width and height, as a designer reads them: from the top left of the canvas.
    using Box = std::array<int, 4>;
    Box BoxOf(std::string_view name) const { return BoxOf(screen->FindDescendant(name)); }
    static Box BoxOf(Ref<Node> node) {
        const base::Rect area = node->GetComponent<RectTransform>()->WorldRect();
        // World y points up, so the top is measured down from the canvas height of 1920: an upper
        // edge at 1010 gives 910.
        return {base::RoundToInt(area.min.x), base::RoundToInt(1920 - area.max.y), base::RoundToInt(area.Width()),
                base::RoundToInt(area.Height())};
    }

    void Tap(std::string_view name) { Tap(Get(name)->WorldCenter()); }
    void Tap(base::Vec2 point) {
        Input::Get().FeedPointerDown(point);
        Input::Get().FeedPointerUp(point);
        engine.Step();
    }

    /// Lets go while still moving.
    void Drag(base::Vec2 from, base::Vec2 by, int frames = 10) {
        Input::Get().FeedPointerDown(from);
        for (int frame = 1; frame <= frames; ++frame) {
            // The cast avoids integer division, which would give 0 until the last frame.
            Input::Get().FeedPointerMove(from + by * (static_cast<float>(frame) / frames));
            engine.Step();
        }
        Input::Get().FeedPointerUp(from + by);
        engine.Step();
    }

    // Declared before screen, so it is destroyed after that reference is released.
    Engine engine;
    Ref<Node> screen;
};

}  // namespace engine
