/*
 * Flies one icon from a start to a target as a single tween sequence. Both Play overloads end up
 * in the one that takes a position, which adds the delay and one of two motions, then has Complete
 * bounce the target and report to the caller. The icon is reused, so OnDisable drops the callback
 * and target of a flight that is cut short.
 */
#include "game/shell/effects/fx_fly_item.h"

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

namespace game {
namespace {

using engine::Ease;
using engine::Engine;
using engine::Tween;

constexpr float kPullbackSeconds = 0.25f;
constexpr float kPullbackRadius = 20;
constexpr Vec2 kPullbackLift{0, 15};
constexpr float kShortestDashSeconds = 0.6f;
constexpr float kLongestDashSeconds = 0.8f;

}  // namespace

QS_COMPONENT(FXFlyItem);

Vec2 FXFlyItem::QuadraticBezier(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

void FXFlyItem::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", imgIcon);
    binder.Field("scatterRadius", scatterRadius);
    binder.Field("scatterDuration", scatterDuration);
    binder.Field("waitDuration", waitDuration);
    binder.Field("flyDurationMin", flyDurationMin);
    binder.Field("flyDurationMax", flyDurationMax);
    binder.Field("curveStrength", curveStrength);
    binder.Field("flyEndScale", flyEndScale);
    binder.Field("floatScale", floatScale);
}

// Runs as well when the completion callback takes the icon back, so it must cope with a flight
// that has just ended.
void FXFlyItem::OnDisable() {
    _seq.Stop();
    Tween::StopAll(GetNode());
    _onComplete = nullptr;
    _targetRef = nullptr;
}

void FXFlyItem::SetIcon(engine::Sprite sprite) {
    imgIcon->SetSprite(sprite);
    imgIcon->SetColor(Color::White());
}

void FXFlyItem::Play(engine::Sprite icon, Vec2 startPos, eObjectRefType targetRefType, float delay,
                     Completion onComplete, eFlyMotion motion) {
    const auto target = framework::ObjectReference::TryGetReference(targetRefType);
    if (!target) {
        // Nothing else is touched here: the icon keeps its sprite and place, and the callback runs
        // before Play returns.
        if (onComplete) onComplete(this);
        return;
    }
    const auto rect = target->GetComponent<engine::RectTransform>();
    // The target's centre is read once, so a target that moves later is not followed.
    Play(icon, startPos, rect ? rect->WorldCenter() : Vec2(), delay, std::move(onComplete), motion);
    // Set after the call, since the other overload clears it.
    _targetRef = target;
}

void FXFlyItem::Play(engine::Sprite icon, Vec2 startPos, Vec2 targetPos, float delay, Completion onComplete,
                     eFlyMotion motion, float flyDurationOverride) {
    _onComplete = std::move(onComplete);
    _targetRef = nullptr;
    SetIcon(icon);
    SetPosition(startPos);

    Tween::StopAll(GetNode());
    _seq = Tween::Sequence(this).Unscaled().ChainDelay(delay);
    if (motion == eFlyMotion::ScatterCurve) {
        AddScatterCurve(startPos, targetPos, flyDurationOverride);
    } else {
        // The dash draws its own duration; flyDurationOverride applies to the curve alone.
        AddPullbackDash(startPos, targetPos);
    }
    _seq.OnComplete([this] { Complete(); });
}

void FXFlyItem::AddScatterCurve(Vec2 start, Vec2 target, float flyDurationOverride) {
    base::Random& random = Engine::CosmeticRandom();
    const Vec2 scatter = start + random.InsideUnitCircle() * scatterRadius;
    // The control point sits beside the midpoint. With a strength of 0.3, a flight from (0, 0) to
    // (100, 0) has it 30 units off the line, and the curve itself strays half of that, 15 units,
    // at t = 0.5.
    const Vec2 middle = (scatter + target) / 2.f + base::Perpendicular(target - scatter) * curveStrength;
    // An override of 0 counts as a duration; just negative values draw a random one.
    const float seconds = flyDurationOverride >= 0 ? flyDurationOverride : random.Range(flyDurationMin, flyDurationMax);
    const auto follow = [=, this](float t) { SetPosition(QuadraticBezier(scatter, middle, target, t)); };

    // Set at once and not in the sequence, so the icon stays unseen during its start delay and
    // then pops out. With the default fields the motion takes 0.2 + 0.05 + 0.35 to 0.65 seconds
    // after that delay.
    GetNode()->SetLocalScale(0.f);
    _seq.Chain(Tween::Scale(GetNode(), 1.f, scatterDuration).WithEase(Ease::OutBack))
        .Group(Tween::Position(GetNode(), scatter, scatterDuration).WithEase(Ease::OutCubic))
        .ChainDelay(waitDuration)
        .Chain(Tween::Progress(this, seconds, follow).WithEase(Ease::InCubic))
        .Group(Tween::Scale(GetNode(), flyEndScale, seconds).WithEase(Ease::InCubic));
}

void FXFlyItem::AddPullbackDash(Vec2 start, Vec2 target) {
    base::Random& random = Engine::CosmeticRandom();
    // The lift shifts the whole circle up: from a start at y = 0 the icon draws back to a y
    // between -5 and 35.
    const Vec2 drawnBack = start + random.InsideUnitCircle() * kPullbackRadius + kPullbackLift;
    const float seconds = random.Range(kShortestDashSeconds, kLongestDashSeconds);

    _seq.Chain(Tween::Position(GetNode(), drawnBack, kPullbackSeconds).WithEase(Ease::InOutSine));
    if (floatScale >= 0) _seq.Group(Tween::Scale(GetNode(), floatScale, kPullbackSeconds).WithEase(Ease::InOutSine));
    _seq.Chain(Tween::Position(GetNode(), target, seconds).WithEase(Ease::InBack))
        .Group(Tween::Scale(GetNode(), flyEndScale, seconds).WithEase(Ease::InBack));
}

void FXFlyItem::Complete() {
    if (_targetRef) _targetRef->Bounce();
    // Emptied before the call, because the callback may despawn this icon, and OnDisable would
    // then destroy the function while it runs.
    if (const Completion onComplete = std::exchange(_onComplete, nullptr)) onComplete(this);
}

}  // namespace game
