/*
 * Decides the direction in which an enemy comes down: straight, towards a point on the dome, or in
 * a zigzag between the sides. Init picks the course and its numbers, but the direction is settled
 * only at the first request, which brings the position. Each move then steers and returns a
 * velocity in units per second, which the caller multiplies by the frame time.
 */
#include "game/enemies/enemy_move_controller.h"

#include "engine/engine.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/enemies/battlefield.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {
namespace {

// A speed of 20 becomes 2 units per second.
constexpr float kUnitsPerSpeed = 0.1f;

}  // namespace

void EnemyMoveController::Init(const TEnemyMovePattern& pattern, float colliderRadius) {
    const Settings usual;
    Init(pattern.move_type,
         {.maxBaseAngle = pattern.GetArg(eEnemyMoveStat::EM_MAX_BASE_ANGLE, usual.maxBaseAngle),
          .horizontalSpeed = pattern.GetArg(eEnemyMoveStat::EM_HORIZONTAL_SPEED, usual.horizontalSpeed),
          .descentSpeed = pattern.GetArg(eEnemyMoveStat::EM_DESCENT_SPEED, usual.descentSpeed),
          .colliderRadius = colliderRadius,
          .exitMargin = pattern.GetArg(eEnemyMoveStat::EM_SCREEN_EXIT_MARGIN, usual.exitMargin)});
}

void EnemyMoveController::Init(eEnemyMovePattern moveType, const Settings& settings) {
    _direction = base::kDown;
    _spread = _overshoot = 0.f;
    // Makes the next request take its bearings anew.
    _initialized = false;
    switch (moveType) {
        case eEnemyMovePattern::Converge:
        case eEnemyMovePattern::CenterConverge:
            _course = eCourse::Converge;
            _spread = settings.maxBaseAngle;
            break;
        case eEnemyMovePattern::Zigzag:
        case eEnemyMovePattern::ZigzagOffscreen:
            _course = eCourse::Zigzag;
            _spread = settings.horizontalSpeed;
            // A plain zigzag turns as soon as its edge meets the side; the other one leaves the view first.
            _overshoot = moveType == eEnemyMovePattern::Zigzag ? -settings.colliderRadius
                                                               : settings.colliderRadius + settings.exitMargin;
            // On a zigzag the direction is not of length 1: it holds the sideways and the downward
            // speed, which both scale with the speed of the enemy.
            _direction.y = -settings.descentSpeed;
            break;
        default: _course = eCourse::Straight; break;
    }
}

void EnemyMoveController::InitStraight() {
    Init(eEnemyMovePattern::Straight, {});
}

void EnemyMoveController::EnsureInitialized(Vec2 currentPos) {
    // The flag is set before the bearings are taken, so they are taken once even if there is no
    // dome to aim at.
    if (!std::exchange(_initialized, true)) TakeBearings(currentPos);
}

void EnemyMoveController::TakeBearings(Vec2 spawnPos) {
    switch (_course) {
        case eCourse::Converge: {
            _direction = base::kDown;
            const Ref<Dome> dome = InGameManager::Inst()->Dome();
            if (!dome) return;
            const float angle = engine::Engine::Random().Range(-_spread, _spread);
            // Aims at the dome's edge, within the spread on either side of its top. With the
            // centre at (0, -5), radius 2 and angle 0 the goal is (0, -3); from (3, 1) the way is
            // (-3, -4), and the direction (-0.6, -0.8).
            const Vec2 way = dome->DomeCenter() + base::Rotate(base::kUp, angle) * dome->DomeRadius() - spawnPos;
            // An enemy that starts on its goal has no way to go by, and keeps heading down.
            if (base::SqrLength(way) > 0.001f) _direction = base::Normalized(way);
            return;
        }
        case eCourse::Zigzag: _direction.x = engine::Engine::Random().Value() > 0.5f ? _spread : -_spread; return;
        case eCourse::Straight: return;
    }
}

void EnemyMoveController::Steer(Vec2 currentPos) {
    if (_course != eCourse::Zigzag) return;
    // Only the side it is heading for counts, so an enemy still beyond the edge after turning does
    // not turn again. With the right edge at 4 and a radius of 0.5, a plain zigzag turns at 3.5;
    // with a margin of 1, the other one turns at 5.5.
    const bool isAtSide = _direction.x < 0 ? currentPos.x <= Battlefield::LeftEdge() - _overshoot
                                           : currentPos.x >= Battlefield::RightEdge() + _overshoot;
    if (isAtSide) _direction.x = -_direction.x;
}

Vec2 EnemyMoveController::GetMoveDelta(float speed, Vec2 currentPos) {
    EnsureInitialized(currentPos);
    Steer(currentPos);
    return GetVelocity(speed, currentPos);
}

// Does not steer, so it can be asked for the course without turning the enemy. The very first
// request still settles the direction.
Vec2 EnemyMoveController::GetVelocity(float speed, Vec2 currentPos) {
    EnsureInitialized(currentPos);
    return _direction * speed * kUnitsPerSpeed;
}

}  // namespace game
