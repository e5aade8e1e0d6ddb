#pragma once

#include <array>
#include <limits>

#include "base/enum.h"
#include "base/math.h"

/// The standard easing functions, and smooth noise for things that should wander.
namespace engine {

QS_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
        OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic,
        InOutElastic, InBounce, OutBounce, InOutBounce, Default = OutQuad);

/// Exactly 0 up to t = 0 and exactly 1 from t = 1. Back and elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

/// In [0, 1], with features about one unit across.
float Noise(float x, float y);

/// Noise(x, y) along one line of y, for an x that moves on a little at a time, such as a clock: it keeps the corners of
/// the cell of the grid that x was last in, which are most of the work. It gives exactly what Noise gives.
class NoiseLine {
public:
    explicit NoiseLine(float y);

    float At(float x);

private:
    float _y;
    /// What each call would work out of y alone: its place within its cell, and that place's fade.
    float _partY;
    float _fadeY;
    /// The whole part of the x that `_corners` were worked out for.
    float _cell = std::numeric_limits<float>::quiet_NaN();
    /// The gradients at the corners: left below, right below, left above, right above.
    std::array<base::Vec2, 4> _corners{};
};

}  // namespace engine
