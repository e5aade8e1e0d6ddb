// The fish, which swim in bursts of speed.

#include <cmath>

#include "engine/scene/binder.h"
#include "game/battle/stats/stat_id.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/enemy_elite.h"
#include "game/enemies/enemy_module_view.h"
#include "game/enemies/kinds/skill_parts.h"
#include "game/gamedata/battle_enums.h"

namespace game {
namespace {

using enum eEnemySkillStat;

/// A fish with a boost. Its kind says when one begins.
class BoostingFish : public Enemy {
public:
    explicit BoostingFish(std::string_view speedBuffKey) : Enemy(eFx::FX_Death_105), _speedBuffKey(speedBuffKey) {}

    void Bind(engine::Binder& binder) override {
        Enemy::Bind(binder);
        binder.Link("boostEffect", _boostEffect);
    }

    void SetData(const TEnemy& spec) override {
        Enemy::SetData(spec);
        EndSpeedBoost();
    }

    void UpdateEnemy() override {
        Enemy::UpdateEnemy();
        if (State() != eEnemyState::PALY) return;
        Swim();
        _durationTimer -= Time::DeltaTime();
        if (_isBoosting && _durationTimer <= 0) EndSpeedBoost();
    }

protected:
    /// Every frame in which it is neither frozen nor dead.
    virtual void Swim() = 0;

    bool IsBoosting() const { return _isBoosting; }

    /// During a boost it only restarts the time.
    void TriggerSpeedBoost() {
        _durationTimer = Skill(SKILL_DURATION);
        if (std::exchange(_isBoosting, true)) return;
        AddBuffStat(eStat::SPEED_RATE, Skill(MOVE_SPEED_BOOST_PCT), _speedBuffKey);
        _boostEffect->SetActive(true);
    }

private:
    void EndSpeedBoost() {
        _isBoosting = false;
        RemoveBuffStat(eStat::SPEED_RATE, _speedBuffKey);
        _boostEffect->SetActive(false);
    }

    std::string_view _speedBuffKey;
    Ref<Node> _boostEffect;
    float _durationTimer = 0;
    bool _isBoosting = false;
};

/// Boosts every few seconds.
class SwiftFish : public BoostingFish {
public:
    SwiftFish() : BoostingFish("swift_speedup") {}

    void SetData(const TEnemy& spec) override {
        BoostingFish::SetData(spec);
        RestartCooldown();
    }

protected:
    void Swim() override {
        if (IsBoosting()) return;
        _cooldownTimer -= Time::DeltaTime();
        if (_cooldownTimer > 0) return;
        TriggerSpeedBoost();
        RestartCooldown();
    }

private:
    void RestartCooldown() { _cooldownTimer = RollCooldown(Skill(SKILL_COOLDOWN), Skill(SKILL_COOLDOWN_VARIANCE)); }

    float _cooldownTimer = 0;
};

/// Boosts at every turn of its zigzag.
class TurningFish : public BoostingFish {
public:
    TurningFish() : BoostingFish("boneblade_speedup") {}

    void SetData(const TEnemy& spec) override {
        BoostingFish::SetData(spec);
        _lastDir = 0;
    }

protected:
    bool UseMoveDirectionFacing() const override { return true; }

    void Swim() override {
        const float sideways = Course().x;
        if (sideways == 0) return;
        if (std::exchange(_lastDir, base::Sign(sideways)) * sideways < 0) TriggerSpeedBoost();
    }

private:
    /// 0 before its first move.
    float _lastDir = 0;
};

/// Points along its course, or at the dome while it attacks. From one to the other it turns slowly, and when it is
/// pushed off the dome it holds its place until it has turned.
class BoneBladeFish final : public TurningFish {
public:
    void SetData(const TEnemy& spec) override {
        TurningFish::SetData(spec);
        _wasFacingDome = false;
        _turnSpeed = 0;
    }

protected:
    void Move() override {
        const bool isTurningToMove = _turnSpeed > 0 && !_wasFacingDome;
        if (!isTurningToMove || !IsAboveDome()) return TurningFish::Move();
        UpdateAttackRangeState(false);
        View().Play(ePlayAni::Move);
    }

    void Swim() override {
        FaceMoveDirectionSimple();
        TurningFish::Swim();
    }

private:
    /// The body is drawn facing down.
    static constexpr float FACING_ANGLE_OFFSET = 90.f;
    static constexpr float TURN_DURATION = 0.5f;
    static constexpr float TURN_DONE_ANGLE = 1.f;

    void FaceMoveDirectionSimple() {
        const std::optional<Vec2> dome = IsInAttackRange() ? Battlefield::DomeCenter() : std::nullopt;
        const Vec2 direction = dome ? *dome - Position() : Course();
        if (direction == Vec2{}) return;

        const float angle = VisualRoot()->LocalRotation();
        const float target = base::AngleOf(direction) + FACING_ANGLE_OFFSET;
        const float left = std::abs(base::DeltaAngle(angle, target));
        if (std::exchange(_wasFacingDome, dome.has_value()) != dome.has_value()) _turnSpeed = left / TURN_DURATION;
        if (left <= TURN_DONE_ANGLE) _turnSpeed = 0;
        VisualRoot()->SetLocalRotation(
            _turnSpeed > 0 ? base::MoveTowardsAngle(angle, target, _turnSpeed * Time::DeltaTime()) : target);
    }

    bool _wasFacingDome = false;
    /// Degrees a second; 0 while it is not in a slow turn.
    float _turnSpeed = 0;
};

/// Seen from the side: it mirrors and tilts along its path.
class EliteBoneBladeFish final : public Elite<TurningFish> {
protected:
    void Swim() override {
        ApplyMoveFacing();
        Elite::Swim();
    }
};

QS_ENEMY_TWINS(SwiftFish);
QS_COMPONENT(BoneBladeFish);
QS_COMPONENT(EliteBoneBladeFish);

}  // namespace
}  // namespace game
