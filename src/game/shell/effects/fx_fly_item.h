// One icon on its way across the screen, in unscaled time. Positions are in canvas units.
#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/assets/sprite.h"
#include "framework/module/object_reference.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

using framework::eObjectRefType;

/// Burst out and then swing to the target, or draw back and then dash at it.
enum class eFlyMotion { ScatterCurve, PullbackDash };

class FXFlyItem final : public engine::Component {
public:
    using Completion = std::function<void(Ref<FXFlyItem>)>;

    static Vec2 QuadraticBezier(Vec2 p0, Vec2 p1, Vec2 p2, float t);

    void Bind(engine::Binder& binder) override;
    /// An icon that is taken back never arrives.
    void OnDisable() override;

    void SetIcon(engine::Sprite sprite);
    /// The target bounces on arrival. If there is none, the flight is over at once.
    void Play(engine::Sprite icon, Vec2 startPos, eObjectRefType targetRefType, float delay, Completion onComplete,
              eFlyMotion motion = eFlyMotion::ScatterCurve);
    /// A negative `flyDurationOverride` leaves the time to chance.
    void Play(engine::Sprite icon, Vec2 startPos, Vec2 targetPos, float delay, Completion onComplete,
              eFlyMotion motion = eFlyMotion::ScatterCurve, float flyDurationOverride = -1);

private:
    void AddScatterCurve(Vec2 start, Vec2 target, float flyDurationOverride);
    void AddPullbackDash(Vec2 start, Vec2 target);
    void Complete();

    Ref<engine::Image> imgIcon;
    float scatterRadius = 50;
    float scatterDuration = 0.2f;
    float waitDuration = 0.05f;
    float flyDurationMin = 0.35f;
    float flyDurationMax = 0.65f;
    /// How far the flight bends sideways, as a share of its length.
    float curveStrength = 0.3f;
    float flyEndScale = 1;
    /// While it draws back. Negative leaves the scale alone.
    float floatScale = -1;

    Completion _onComplete;
    Ref<framework::ObjectReference> _targetRef;
    engine::Tween _seq;
};

}  // namespace game
