/*
 * Runs five independent components that share no state: mirroring by scale, swapping two groups of
 * objects, steady rotation, an on/off look and a fixed world angle. Each gets its objects or
 * numbers through Bind, which has to come before the methods that use them.
 */
#include "game/battle_ui/effects/small_components.h"

#include "engine/animation/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "framework/utils/kiv.h"
#include "game/battle/in_game_manager.h"

namespace game {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

QS_COMPONENT(FlipObject);
QS_COMPONENT(FXAbilityFlyFrame);
QS_COMPONENT(ShaderRotationController);
QS_COMPONENT(ButtonOnOffToggle);
QS_COMPONENT(WorldRotationLocker);

void FlipObject::Bind(engine::Binder& binder) {
    binder.Link("flipAbleObj", _flipAbleObj);
}

void FlipObject::OnEnable() {
    const Ref<InGameManager> battle = InGameManager::Inst();
    if (!battle || _flipAbleObj.empty()) return;
    if (const auto shells = _flipAbleObj.front()->GetComponent<engine::ParticleSystem>()) {
        shells->floor = battle->EjectShellColliderArea;
    }
}

void FlipObject::SetFlipObject(bool isFacingRight) {
    SetXFlipObject(isFacingRight);
    SetYFlipObject(isFacingRight);
}

void FlipObject::FlipAxis(int axis, bool isFacingRight) {
    for (const Ref<Node>& object : _flipAbleObj) {
        Vec2 scale = object->LocalScale();
        // The scale on this axis is overwritten, not negated, so a repeated call with the same
        // facing changes nothing. Facing right is the mirrored case, at -1.
        scale[axis] = isFacingRight ? -1.f : 1.f;
        object->SetLocalScale(scale);
    }
}

void FXAbilityFlyFrame::Bind(engine::Binder& binder) {
    binder.Link("normalObjs", _normalObjs);
    binder.Link("specialObjs", _specialObjs);
}

void FXAbilityFlyFrame::SetSpecial(bool isSpecial) {
    for (const Ref<Node>& object : _normalObjs) object->SetActive(!isSpecial);
    for (const Ref<Node>& object : _specialObjs) object->SetActive(isSpecial);
}

void ShaderRotationController::Bind(engine::Binder& binder) {
    binder.Field("duration", duration);
}

void ShaderRotationController::Start() {
    if (GetComponent<engine::SpriteRenderer>() || GetComponent<engine::Image>()) return;
    framework::kiv::LogError(Name() + "에 렌더러 컴포넌트나 머티리얼이 존재하지 않습니다!");
    // With nothing to turn, the component switches itself off after the one log entry.
    SetEnabled(false);
}

void ShaderRotationController::Update() {
    // A duration of 0 would divide by zero below, so 0 or less means no turning.
    if (duration <= 0) return;
    // At the default 5 seconds this is 72 degrees a second. From 350, a frame of 0.2 seconds adds
    // 14.4 and wraps to 4.4.
    currentRotation = base::Repeat(currentRotation + kFullTurn / duration * Time::DeltaTime(), kFullTurn);
    GetNode()->SetLocalRotation(currentRotation);
}

void ButtonOnOffToggle::Bind(engine::Binder& binder) {
    binder.Link("on", on);
    binder.Link("off", off);
    binder.Handler("OnClick", &ButtonOnOffToggle::OnClick);
}

void ButtonOnOffToggle::Show(bool isOn) {
    _isOn = isOn;
    on->SetActive(isOn);
    off->SetActive(!isOn);
}

void WorldRotationLocker::Bind(engine::Binder& binder) {
    binder.Field("zRotation", _zRotation);
}

void WorldRotationLocker::LateUpdate() {
    // The angle is written only when something has moved it off the fixed value.
    if (Rotation() != _zRotation) SetRotation(_zRotation);
}

}  // namespace game
