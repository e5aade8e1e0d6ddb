#include "game/enemies/enemy_move_controller.h"

#include "engine/engine.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/enemies/battlefield.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {

/// One pattern. The base goes straight down.
class EnemyMoveBase {
public:
    virtual ~EnemyMoveBase() = default;
    virtual void Initialize(Vec2 /*spawnPos*/) {}
    virtual void Steer(Vec2 /*currentPos*/) {}

    /// The velocity at a speed of one world unit a second.
    Vec2 direction = base::kDown;
};

namespace {

constexpr float kUnitsPerSpeed = 0.1f;

/// Heads for a point of the dome's rim that it picks once.
class EnemyMoveConverge final : public EnemyMoveBase {
public:
    explicit EnemyMoveConverge(float maxBaseAngle) : _maxBaseAngle(maxBaseAngle) {}

    void Initialize(Vec2 spawnPos) override {
        direction = base::kDown;
        const Ref<Dome> dome = InGameManager::Inst()->Dome();
        if (!dome) return;
        const float angle = engine::Engine::Random().Range(-_maxBaseAngle, _maxBaseAngle);
        const Vec2 way = dome->DomeCenter() + base::Rotate(base::kUp, angle) * dome->DomeRadius() - spawnPos;
        if (base::SqrLength(way) > 0.001f) direction = base::Normalized(way);
    }

private:
    float _maxBaseAngle;
};

/// Crosses the screen as it descends, and turns once its centre is `overshoot` beyond a side.
class EnemyMoveZigzag final : public EnemyMoveBase {
public:
    EnemyMoveZigzag(const EnemyMoveController::Settings& settings, float overshoot)
        : _horizontalSpeed(settings.horizontalSpeed), _overshoot(overshoot) {
        direction.y = -settings.descentSpeed;
    }

    void Initialize(Vec2) override {
        direction.x = engine::Engine::Random().Value() > 0.5f ? _horizontalSpeed : -_horizontalSpeed;
    }

    void Steer(Vec2 currentPos) override {
        const bool isAtSide = direction.x < 0 ? currentPos.x <= Battlefield::LeftEdge() - _overshoot
                                              : currentPos.x >= Battlefield::RightEdge() + _overshoot;
        if (isAtSide) direction.x = -direction.x;
    }

private:
    float _horizontalSpeed;
    float _overshoot;
};

std::unique_ptr<EnemyMoveBase> MakeStrategy(eEnemyMovePattern moveType, const EnemyMoveController::Settings& settings) {
    switch (moveType) {
        case eEnemyMovePattern::Converge:
        case eEnemyMovePattern::CenterConverge: return std::make_unique<EnemyMoveConverge>(settings.maxBaseAngle);
        case eEnemyMovePattern::Zigzag: return std::make_unique<EnemyMoveZigzag>(settings, -settings.colliderRadius);
        case eEnemyMovePattern::ZigzagOffscreen:
            return std::make_unique<EnemyMoveZigzag>(settings, settings.colliderRadius + settings.exitMargin);
        default: return std::make_unique<EnemyMoveBase>();
    }
}

}  // namespace

EnemyMoveController::EnemyMoveController() : _strategy(std::make_unique<EnemyMoveBase>()) {}

EnemyMoveController::~EnemyMoveController() = default;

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
    _strategy = MakeStrategy(moveType, settings);
    _initialized = false;
}

void EnemyMoveController::InitStraight() {
    Init(eEnemyMovePattern::Straight, {});
}

void EnemyMoveController::EnsureInitialized(Vec2 currentPos) {
    if (!std::exchange(_initialized, true)) _strategy->Initialize(currentPos);
}

Vec2 EnemyMoveController::GetMoveDelta(float speed, Vec2 currentPos) {
    EnsureInitialized(currentPos);
    _strategy->Steer(currentPos);
    return GetVelocity(speed, currentPos);
}

Vec2 EnemyMoveController::GetVelocity(float speed, Vec2 currentPos) {
    EnsureInitialized(currentPos);
    return _strategy->direction * speed * kUnitsPerSpeed;
}

}  // namespace game
