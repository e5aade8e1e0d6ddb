// A part of the HUD that slides in when the battle opens. `from` is the side that it comes from, such as "0 1".
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/prelude.h"

namespace game {

class HudArea final : public engine::Widget {
public:
    void Bind(engine::Binder& binder) override;
    void OnDisable() override { _slide.Complete(); }

    void SlideIn();

private:
    Vec2 _from{};
    engine::Tween _slide;
};

}  // namespace game
