#pragma once

#include "base/enum.h"

/// The standard easing functions, and smooth noise for things that should wander.
namespace engine {

QS_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
        OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic,
        InOutElastic, InBounce, OutBounce, InOutBounce, Default = OutQuad);

/// Exactly 0 up to t = 0 and exactly 1 from t = 1. Back and elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

/// In [0, 1], with features about one unit across.
float Noise(float x, float y);

}  // namespace engine
