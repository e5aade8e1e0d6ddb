#pragma once

#include <memory>

#include "game/prelude.h"

namespace game {

class EnemyMoveBase;
enum class eEnemyMovePattern;
struct TEnemyMovePattern;

/// An enemy's way down the screen: straight, towards a point of the dome, or zigzagging between the sides. The pattern
/// takes its bearings where the enemy first moves, not where it was spawned.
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

    EnemyMoveController();
    ~EnemyMoveController();

    void Init(const TEnemyMovePattern& pattern, float colliderRadius);
    void Init(eEnemyMovePattern moveType, const Settings& settings);
    void InitStraight();
    void ResetState() { _initialized = false; }

    /// World units a second. This one turns round at the sides; GetVelocity only looks.
    Vec2 GetMoveDelta(float speed, Vec2 currentPos);
    Vec2 GetVelocity(float speed, Vec2 currentPos);

private:
    void EnsureInitialized(Vec2 currentPos);

    std::unique_ptr<EnemyMoveBase> _strategy;
    bool _initialized = false;
};

}  // namespace game
