#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/async/routine.h"
#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The colouring of an enemy's body: dimmer the farther away it looks, flashing when hit, ghostly in stealth. Lights,
/// which are drawn additively, are no part of the body.
class alignas(64) EnemyTint {
public:
    EnemyTint() = default;
    EnemyTint(const EnemyTint&) = delete;
    EnemyTint& operator=(const EnemyTint&) = delete;

    void AssignRenderers(const Node& root, bool isSkeletal);
    /// From 0 for the smallest of its kind to 1 for the largest.
    void ApplyDepthTint(float scaleRatio01);
    /// A new hit starts it again.
    void PlayHitTint(engine::Component& host);
    void StopHitTint();
    void ShowStealth(bool isStealthed);

private:
    struct Part {
        Ref<engine::SpriteRenderer> renderer;
        Color baseColor;
    };

    /// One frame of the hit tint, run as a routine's step; false once it has faded.
    bool StepHitTint();
    void Paint(float hitStrength);
    /// Paints only what differs from the last paint: a hold, and hits that follow each other closely, paint the same
    /// strength frame after frame, and no one else colours the body or lights it up while the tint runs.
    void PaintIfChanged(float hitStrength);

    static constexpr std::size_t kInlineParts = 6;

    std::span<const Part> Parts() const { return {_parts, _partCount}; }

    // Thousands of enemies may fade at once, and a frame of the fade reads the clock and then paints every part: the
    // first parts lie right behind the clock, in the lines of the tint itself.
    float _sinceHit = 0.f;
    /// What the body shows now, as far as the tint is concerned.
    std::optional<float> _paintedStrength;
    float _brightness = 1.f;
    bool _isSkeletal = false;
    engine::RoutineHandle _hitTint;
    std::size_t _partCount = 0;
    /// `_firstParts` while they fit, and else all of them in `_allParts`.
    Part* _parts = nullptr;
    std::array<Part, kInlineParts> _firstParts;
    std::vector<Part> _allParts;
};

}  // namespace game
