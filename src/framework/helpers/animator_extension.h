// Playing an animator's states, waiting for them, and hearing their events.
#pragma once

#include <functional>
#include <string>

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace framework {

namespace AnimatorExtension {

/// So that no trigger that was set earlier fires later.
void ResetAllAnimatorTriggers(engine::Ref<engine::Animator> animator);

}  // namespace AnimatorExtension

namespace Utils {

/// From the state's start. Does nothing on an inactive node.
void PlayAnimatorState(engine::Ref<engine::Animator> animator, std::string_view stateName);
void StopAnimator(engine::Ref<engine::Animator> animator);
/// Ends when the state has played through, or the animator is gone or inactive.
engine::Routine PlayAnimatorStateRoutine(engine::Ref<engine::Animator> animator, std::string stateName,
                                         std::function<void()> onComplete = {});

}  // namespace Utils

/// Passes a clip's call of `FireEvent` on to the handler that the template names as `onAnimationEvent`.
class AnimationEventRelay final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void FireEvent() { onAnimationEvent.Dispatch(); }

    engine::Event<> onAnimationEvent;
};

}  // namespace framework
