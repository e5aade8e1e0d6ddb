// Moves the camera on its node. The camera stands at the rig's place plus an offset, so that passing effects never
// disturb where the rig is going. The rig can follow targets, zoom, and play the shakes that its template names:
//
//     <Shake name="CamShake_Weak" strength="0.04" duration="0.2" frequency="30"/>
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class CameraRig final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void LateUpdate() override;

    Vec2 Place() const { return _place; }
    void MoveInstantly(Vec2 place);
    void MoveTo(Vec2 place, float duration);
    void SetOffset(Vec2 offset);
    /// Changes the camera's size by the amount.
    void Zoom(float amount, float duration);
    void Shake(std::string_view preset);
    /// Ends whatever it is doing, and restores the size that the camera started with.
    void Reset();

    bool HasTarget(Ref<Node> target) const;
    void AddTarget(Ref<Node> target);
    void RemoveTarget(Ref<Node> target) { std::erase(_targets, target); }
    void RemoveAllTargets() { _targets.clear(); }

private:
    struct ShakePreset {
        std::string name;
        float strength;
        float duration;
        float frequency;
    };

    void PlaceCamera() { SetPosition(_place + _offset + _shake); }

    Ref<engine::Camera> _camera;
    std::vector<ShakePreset> _presets;
    float _followSeconds = 0.15f;
    float _startSize = 0;

    std::vector<Ref<Node>> _targets;
    Vec2 _place{};
    Vec2 _offset{};
    Vec2 _shake{};
    Vec2 _velocity{};
    engine::Tween _moving;
    engine::Tween _zooming;
    engine::Tween _shaking;
};

}  // namespace game
