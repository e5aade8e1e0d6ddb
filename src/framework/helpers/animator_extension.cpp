/*
 * Small helpers that start, stop and await animator states, and a component that passes animation
 * events on as a signal.
 */
#include "framework/helpers/animator_extension.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"

namespace framework {

using engine::Animator;
using engine::Ref;

void AnimatorExtension::ResetAllAnimatorTriggers(Ref<Animator> animator) {
    animator->ResetAllTriggers();
}

void Utils::PlayAnimatorState(Ref<Animator> animator, std::string_view stateName) {
    if (!animator->IsActiveInHierarchy()) return;
    animator->SetEnabled(true);
    animator->Play(stateName);
}

void Utils::StopAnimator(Ref<Animator> animator) {
    animator->SetEnabled(false);
}

// The name is taken by value because the routine outlives the call that started it.
engine::Routine Utils::PlayAnimatorStateRoutine(Ref<Animator> animator, std::string stateName,
                                                std::function<void()> onComplete) {
    PlayAnimatorState(animator, stateName);
    // Waits at least one frame, even if the animator is inactive. `onComplete` also runs when the
    // animator goes away or is deactivated midway, so it can't take the state as finished.
    do {
        co_await engine::NextFrame();
    } while (animator && animator->IsActiveInHierarchy() && animator->NormalizedTime() <= 1);
    if (onComplete) onComplete();
}

QS_COMPONENT(AnimationEventRelay);

void AnimationEventRelay::Bind(engine::Binder& binder) {
    binder.Handler("FireEvent", &AnimationEventRelay::FireEvent);
    binder.Signal("onAnimationEvent", onAnimationEvent);
}

}  // namespace framework
