#pragma once

#include <cstdint>

#include "game/prelude.h"

namespace game {

enum class eEnemyMovePattern;
struct TEnemyMovePattern;

/// An enemy's way down the screen: straight, towards a point of the dome, or zigzagging between the sides. The pattern
/// takes its bearings where the enemy first moves, not where it was spawned.
///
/// It is a few words kept inside the enemy, beside the other fields that a frame of walking reads, since every enemy
/// asks it in every frame.
class EnemyMoveController {
public:
    struct Settings {
        /// How far from the dome's top, in degrees, a converging enemy may aim.
        float maxBaseAngle = 35.f;
        /// These two are factors of the enemy's speed.
        float horizontalSpeed = 5.f;
        float descentSpeed = 1.f;
        float colliderRadius = 0.f;
        float exitMargin = 0.f;
    };

    void Init(const TEnemyMovePattern& pattern, float colliderRadius);
    void Init(eEnemyMovePattern moveType, const Settings& settings);
    void InitStraight();
    void ResetState() { _initialized = false; }

    /// World units a second. This one turns round at the sides; GetVelocity only looks.
    Vec2 GetMoveDelta(float speed, Vec2 currentPos);
    Vec2 GetVelocity(float speed, Vec2 currentPos);

private:
    enum class eCourse : uint8_t {
        Straight,
        /// Heads for a point of the dome's rim that it picks once, `_spread` degrees at most from its top.
        Converge,
        /// Crosses the screen at `_spread` as it descends, and turns once its centre is `_overshoot` beyond a side.
        Zigzag,
    };

    void EnsureInitialized(Vec2 currentPos);
    void TakeBearings(Vec2 spawnPos);
    void Steer(Vec2 currentPos);

    /// The velocity at a speed of one world unit a second.
    Vec2 _direction = base::kDown;
    float _spread = 0.f;
    float _overshoot = 0.f;
    eCourse _course = eCourse::Straight;
    bool _initialized = false;
};

}  // namespace game
