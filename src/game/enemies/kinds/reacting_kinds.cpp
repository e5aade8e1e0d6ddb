// The kinds that answer a hit: by stopping the shot, by climbing out of the way, or by hiding.

#include "engine/animation/ease.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "game/battle/damage.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy_elite.h"
#include "game/enemies/kinds/skill_parts.h"
#include "game/gamedata/battle_enums.h"
#include "game/projectiles/missile_base.h"

namespace game {
namespace {

using enum eEnemySkillStat;

/// Nothing pierces it until it opens its claws at the dome.
class ArmoredCrab : public Enemy {
public:
    ArmoredCrab() : Enemy(eFx::FX_Death_105) {}

    void Hit(Damage& damage, Vec2 hitPoint) override {
        Enemy::Hit(damage, hitPoint);
        if (!IsInAttackRange() && damage.Missile) damage.Missile->ExhaustPierce();
    }
};

/// Climbs back up its thread whenever it has lost another share of its health. It cannot be stunned.
class SilkHunter : public Enemy {
public:
    SilkHunter() : Enemy(eFx::FX_Death_102) {}

    void SetData(const TEnemy& spec) override {
        Enemy::SetData(spec);
        _climbTrigger.Reset();
        _climb.Stop();
    }

    bool IsBuffImmune(eBuff type) const override { return type == eBuff::PARALYZE || type == eBuff::FRIEZE; }

protected:
    void OnSurvivedHit(double healthLost) override {
        if (_climb.IsRunning() || Skill(SILK_CLIMB_DISTANCE) <= 0) return;
        if (_climbTrigger.Add(healthLost, MaxHealth() * Skill(SILK_CLIMB_TRIGGER_PCT) / 100))
            _climb = StartRoutine(Climb());
    }

private:
    engine::Routine Climb() {
        PauseMovement();
        const float startY = Position().y;
        const float duration = Skill(SILK_CLIMB_TIME);
        const float distance = Skill(SILK_CLIMB_DISTANCE);
        for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
            const float climbed = engine::Evaluate(engine::Ease::InOutSine, elapsed / duration);
            SetPositionWithReaction({Position().x, startY + distance * climbed});
            co_await engine::NextFrame();
        }
        SetPositionWithReaction({Position().x, startY + distance});
        ResumeMovement();
    }

    DamageTrigger _climbTrigger;
    engine::RoutineHandle _climb;
};

/// Hides once, when it is badly hurt, until it attacks. It cannot be burned.
class AbyssalMaleFish : public Enemy {
public:
    AbyssalMaleFish() : Enemy(eFx::FX_Death_105) {}

    void SetData(const TEnemy& spec) override {
        Enemy::SetData(spec);
        _hasStealthed = false;
    }

    bool IsBuffImmune(eBuff type) const override { return type == eBuff::BURN || type == eBuff::SHORT_BURN; }
    void OnBuffImmune(eBuff) override { ShowBuffImmuneText(); }

protected:
    void OnSurvivedHit(double) override {
        if (_hasStealthed || Health() > MaxHealth() * Skill(PHASE_HP_INTERVAL_PCT) / 100) return;
        _hasStealthed = true;
        ApplyStealthBuff(true);
    }

    void Attack() override {
        if (IsStealth()) ApplyStealthBuff(false);
        Enemy::Attack();
    }

private:
    bool _hasStealthed = false;
};

QS_ENEMY_TWINS(ArmoredCrab);
QS_ENEMY_TWINS(SilkHunter);
QS_ENEMY_TWINS(AbyssalMaleFish);

}  // namespace
}  // namespace game
