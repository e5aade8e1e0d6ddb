// Ready-made movements. Each starts at once; stopping it is up to the caller.
#pragma once

#include "engine/animation/tween.h"

namespace framework::TweenExtensions {

/// Stops the tweens of the target, if there is one, and says how many there were.
int Stop(engine::Ref<engine::Object> onTarget);

/// Scales to `value` and back to 1, each in `duration`, whatever the time scale.
engine::Tween TweenBounceObject(engine::Ref<engine::Node> tr, float value, float duration);

/// Hops to a point. The first hop rises `jumpPower` above the higher of its ends, the second half of that, and so on.
engine::Tween Jump(engine::Ref<engine::Node> target, base::Vec2 endValue, float jumpPower, int numJumps, float duration,
                   bool useUnscaledTime = false);
engine::Tween JumpLocal(engine::Ref<engine::Node> target, base::Vec2 endValue, float jumpPower, int numJumps,
                        float duration, bool useUnscaledTime = false);

}  // namespace framework::TweenExtensions
