// Makes the label on its node hop once. Give the label an anchor, or its row or column will put it back mid-hop.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/prelude.h"

namespace game {

class TextBounceEffect final : public engine::Widget {
public:
    void Bind(engine::Binder& binder) override;
    /// Ignored during a hop and its cooldown.
    void Play();

private:
    float _bounceHeight = 8;
    float _bounceDuration = 0.15f;
    float _cooldown = 0.2f;
    engine::Tween _hop;
};

}  // namespace game
