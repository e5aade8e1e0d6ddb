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
class alignas(64) Ambient final : public Component {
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

    static constexpr std::size_t kInlineMotions = 2;

    /// Which part of the node's own place the first motion moves, when `_first` holds it.
    enum class Place : uint8_t { None, X, Y, Rotation, Scale };

    void Move(Motion& motion, std::size_t& drifts);
    void MoveFirst();

    // Thousands move in a crowded frame, and most move one thing of their node's own place, or pulse its scale. So
    // all that Update reads for that sits right behind the component's flags, in the line where the update pass
    // asks for the component (the component begins on a line of its own): the seconds, the phase and such a first
    // motion, which writes the node directly. Any other motion lies in a line of its own after them.
    bool _isUnscaled = false;
    Place _firstPlace = Place::None;
    double _time = 0;
    /// What `_phase` came to, once the component has started.
    float _phaseValue = 0;
    uint8_t _firstWave = 0;  ///< Into the table of waves.
    /// Which of the scale's parts it moves: 0, 1, or 2 for both alike.
    uint8_t _firstPart = 0;
    uint8_t _motionCount = 0;  ///< The others.
    /// Whether each property of the others lives in this node, which lives as long as the component runs.
    bool _isAllOnNode = true;
    struct First {
        Node* node = nullptr;
        /// What the part, or each part of the scale, was when the motion began.
        std::array<float, 2> rest{};
        float amount = 0;
        float period = 1;
    } _first;
    /// The first few others, each in the line after.
    std::array<Motion, kInlineMotions> _motions;
    std::optional<float> _phase;
    /// A drift's two.
    std::array<NoiseLine, 2> _noises{NoiseLine(0), NoiseLine(0)};
    std::vector<Motion> _moreMotions;
};

}  // namespace engine
