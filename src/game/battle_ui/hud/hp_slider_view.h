// TODO: the dome's health bar and its shields.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class HPSliderView final : public engine::Component {
public:
    void UpdateDomeHP(float) {}
    void ResetDomeHP() {}
    void SetShield(std::string_view, float) {}
    float ConsumeShield(float damage) { return damage; }
    void RefreshImmuneCount(int) {}
    void RefreshInvincible(bool) {}
};

}  // namespace game
