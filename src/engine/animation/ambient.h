#pragma once

#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace engine {

/// Keeps a node gently moving with no clip: it bobs, sways, drifts, spins, flaps, pulses or twinkles, each out of step
/// with its neighbours. It owns what it moves, so it belongs on a node that no code or clip moves in the same way.
class Ambient final : public Component {
public:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;

    /// From the number of cycles so far to a share of the amount.
    using Wave = float (*)(float cycles);

private:
    struct Motion {
        AnimatedProperty property;
        Wave wave;  ///< None for one that wanders along `noise`.
        float neutral;
        float amount;
        float period;
        NoiseLine noise;
    };

    // Thousands move in a crowded frame, so what Update reads of the component itself ends within 128 bytes of its
    // start, right behind the component's flags: the flag first, in the room that the component's last bytes leave.
    bool _isUnscaled = false;
    std::vector<Motion> _motions;
    std::optional<float> _phase;
    double _time = 0;
};

}  // namespace engine
