// Reports at most one swipe to the left or right for each drag that begins on it or below it.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game {

class UISwipeArea final : public engine::Component, public engine::IDragHandler {
public:
    void Bind(engine::Binder& binder) override;
    void Bind(std::function<void()> onSwipeLeft, std::function<void()> onSwipeRight);

    void OnBeginDrag(const engine::PointerEvent&) override { _fired = false; }
    void OnDrag(const engine::PointerEvent& event) override;

private:
    float _threshold = 80;
    std::function<void()> _onSwipeLeft;
    std::function<void()> _onSwipeRight;
    bool _fired = false;
};

}  // namespace game
