/*
 * Drives a unit's body through an Animator and passes its events on to the UnitAnimModule.
 * PlayAnimation sets a trigger and arms the completion, and LateUpdate then watches the normalized
 * time and reports once it has passed 1. Without an Animator the calls do nothing and the getters
 * return 0.
 */
#include "game/battle_ui/animation/anim_model_animator.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "framework/utils/kiv.h"
#include "game/battle_ui/unit_anim_module.h"

namespace game {

QS_COMPONENT(AnimModelAnimator);

void AnimModelAnimator::Bind(engine::Binder& binder) {
    AnimModelBase::Bind(binder);
    binder.Handler("OnEvent", &AnimModelAnimator::OnEvent);
    binder.Handler("OnAttackEvent", &AnimModelAnimator::OnAttackEvent);
    binder.WhenBuilt([this] {
        _animator = GetComponent<engine::Animator>();
        if (Valid()) _animator->OnEvent.AddListener(this, &AnimModelAnimator::OnEvent);
    });
}

void AnimModelAnimator::LateUpdate() {
    // In the frame of a trigger the animator may still be in the state before, whose end is nobody's news.
    if (!Valid() || _armedInFrame == Time::FrameCount()) return;

    const float time = _animator->NormalizedTime();
    // Time that has fallen back means a new pass from the start, so a completion is due again.
    // With 0.9, 1.1, 1.4, 0.1 the report comes at 1.1, and 0.1 arms the next.
    if (time < _prevNormalizedItem) _isTriggeredCompleteEvent = false;
    _prevNormalizedItem = time;
    if (_isTriggeredCompleteEvent || time <= 1) return;

    // Set before the call, because the module may start another animation from it, and setting it
    // afterwards would undo that ArmCompletion.
    _isTriggeredCompleteEvent = true;
    if (_animModule) _animModule->OnCompleteEvent();
}

void AnimModelAnimator::Init(Ref<UnitAnimModule> unitAnim) {
    AnimModelBase::Init(unitAnim);
    ArmCompletion();
}

void AnimModelAnimator::SetTimeScale(float time) {
    if (Valid()) _animator->speed = time;
}

float AnimModelAnimator::GetTimeScale() const {
    return Valid() ? _animator->speed : 0;
}

float AnimModelAnimator::GetProgress() const {
    // Keeps the part within the current pass: 2.25 gives 0.25.
    return Valid() ? std::fmod(_animator->NormalizedTime(), 1.f) : 0;
}

void AnimModelAnimator::PlayAnimation(std::string_view keyName, bool, double timeScale, int) {
    if (!Valid() || keyName.empty() || !IsActiveInHierarchy()) return;
    // An unknown key is logged and leaves the running clip, its speed and its completion as they
    // were.
    if (!_animator->HasTrigger(keyName)) {
        return framework::kiv::LogErrorFormat("PlayAnimation:: There's no key. key: {0} prefab: {1}", keyName,
                                              GetNode()->Path());
    }
    SetTimeScale(static_cast<float>(timeScale));
    _animator->SetTrigger(keyName);
    ArmCompletion();
}

void AnimModelAnimator::OnEvent(const std::string& keyName) {
    if (_animModule) _animModule->OnEvent(keyName);
}

void AnimModelAnimator::ArmCompletion() {
    _prevNormalizedItem = 0;
    _isTriggeredCompleteEvent = false;
    _armedInFrame = Time::FrameCount();
}

}  // namespace game
