/*
 * Turns selectors and points into pointer and back key events for the engine's Input, and steps
 * the driver so that the game handles them. Aim finds the point and the gestures act on it; a tap
 * is a hold of zero seconds. Each gesture first calls Game(), which launches the game if it is not
 * running.
 */
#include "playtest/finger.h"

#include <fmt/format.h>

#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "playtest/driver.h"
#include "playtest/inspection.h"

namespace playtest {

using base::Vec2;
using engine::Input;
using engine::Node;
using engine::Ref;

namespace {

// Goes all the way up, since one scroll view may sit inside another.
void ScrollIntoView(Ref<Node> node) {
    const Ref<engine::RectTransform> rect = node->GetComponent<engine::RectTransform>();
    for (Ref<Node> above = node->Parent(); rect && above; above = above->Parent()) {
        if (const Ref<engine::ScrollView> view = above->GetComponent<engine::ScrollView>()) view->Reveal(rect);
    }
}

Reach ReachForAny(std::string_view selector) {
    const std::vector<Ref<Node>> nodes = Select(selector);
    if (nodes.empty()) return {.obstacle = "nothing active has that name"};
    for (const Ref<Node>& node : nodes) {
        if (Reach reach = ReachFor(node); reach.point) return reach;
    }
    // Only the first match is scrolled to, and its obstacle is the one reported.
    ScrollIntoView(nodes.front());
    return ReachFor(nodes.front());
}

}  // namespace

Vec2 Finger::Aim(std::string_view selector) {
    Reach reach;
    // Selects anew on each poll, and keeps the latest obstacle for the message.
    if (!_driver.WaitUntil([&] { return (reach = ReachForAny(selector)).point.has_value(); }, kDefaultPatience)) {
        throw Failure(fmt::format("cannot touch '{}': {}", selector, reach.obstacle));
    }
    return *reach.point;
}

void Finger::TapAt(Vec2 point) {
    // Within one frame, so that an element on the move cannot slip from under the finger.
    Hold(point, 0);
}

void Finger::Hold(Vec2 point, double seconds) {
    _driver.Game();
    Input::Get().FeedPointerDown(point);
    _driver.Wait(seconds);
    Input::Get().FeedPointerUp(point);
    _driver.Step();
}

void Finger::Drag(Vec2 from, Vec2 distance, double seconds) {
    _driver.Game();
    Input::Get().FeedPointerDown(from);
    const int frames = std::max(1, base::RoundToInt(seconds / engine::Engine::kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        _driver.Step();
        // With 4 frames the finger moves a quarter of the way each time and ends at from +
        // distance.
        Input::Get().FeedPointerMove(from + distance * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    // Lets the game handle the last move before the release.
    _driver.Step();
    Input::Get().FeedPointerUp(from + distance);
    _driver.Step();
}

void Finger::PressBack() {
    _driver.Game();
    for (const bool isDown : {true, false}) {
        Input::Get().FeedBackKey(isDown);
        _driver.Step();
    }
}

}  // namespace playtest
