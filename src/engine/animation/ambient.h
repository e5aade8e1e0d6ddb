#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
    /// One line of memory: what a frame reads to move one property.
    struct alignas(64) Motion {
        AnimatedProperty property;
        float amount = 0;
        float period = 1;
        Wave wave = nullptr;  ///< None for one that wanders along the next of `_noises`.
    };

    static constexpr std::size_t kInlineMotions = 3;

    void Move(Motion& motion, std::size_t& drifts);

    // Thousands move in a crowded frame, so what Update reads of the component itself sits right behind the
    // component's flags, and the first few motions each in a line of their own after it.
    bool _isUnscaled = false;
    /// Whether each property lives in this node, which lives as long as the component runs.
    bool _isAllOnNode = true;
    uint8_t _motionCount = 0;
    std::optional<float> _phase;
    double _time = 0;
    std::array<Motion, kInlineMotions> _motions;
    /// A drift's two, along lines of their own.
    std::array<NoiseLine, 2> _noises{NoiseLine(0), NoiseLine(0)};
    std::vector<Motion> _moreMotions;
};

}  // namespace engine
