// The kinds that fire from a distance, and the tricks by which some of them avoid the answer.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/async/wait.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/enemy_elite.h"
#include "game/enemies/enemy_module_view.h"
#include "game/enemies/enemy_stealth_module.h"
#include "game/enemies/kinds/shooter.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {
namespace {

using enum eEnemySkillStat;

/// What all the rebels fire.
constexpr std::string_view kRebelShot = "Monster_Type_3";

struct Reaper : Shooter {
    Reaper() : Shooter(kRebelShot, eFx::FX_Death_103) {}
};

struct RaiderDrone : Shooter {
    RaiderDrone() : Shooter(kRebelShot, eFx::FX_Death_103) {}
};

struct MutatedBat : Shooter {
    MutatedBat() : Shooter("Monster_Type_2", eFx::FX_Death_102) {}
};

/// Comes in stealth, and gives it up on reaching its range.
class ShadowFighter : public Shooter {
public:
    ShadowFighter() : Shooter(kRebelShot, eFx::FX_Death_103) {}

    void SetData(const TEnemy& spec) override {
        Shooter::SetData(spec);
        Stealth().ActivateStealth();
    }

protected:
    void Attack() override {
        Stealth().BreakStealth();
        Shooter::Attack();
    }
};

/// Drops its shots straight down, and every few seconds vanishes. Unlike stealth, that takes its collider away.
class DroneScout : public Shooter {
public:
    DroneScout() : Shooter("Monster_Type_1", eFx::FX_Death_101) {}

    void SetData(const TEnemy& spec) override {
        Shooter::SetData(spec);
        _isStealthing = false;
        _stealthTimer = Skill(ENEMY_STEALTH_COOLDOWN);
        _stealthOffTimer = 0;
        PlayState(StateDefault);
    }

    void UpdateEnemy() override {
        Shooter::UpdateEnemy();
        if (State() == eEnemyState::PALY) UpdateStealth();
    }

protected:
    std::optional<Vec2> AimPoint() const override { return Position() + base::kDown; }

    void Attack() override {
        if (_isStealthing || _stealthOffTimer > 0 || IsAttackPlaying() || !IsAttackReady()) return;
        PlayState(StateAttack);
        WindUpAttack(StateAttack);
    }

private:
    // The attack and the reappearing lead back to the default state by themselves.
    static constexpr std::string_view StateDefault = "Enemy_101105_Default";
    static constexpr std::string_view StateAttack = "Enemy_101105_Attack";
    static constexpr std::string_view StateStealthOn = "Enemy_101105_StealthOn";
    static constexpr std::string_view StateStealthOff = "Enemy_101105_StealthOff";

    void PlayState(std::string_view state) { View().GetAnimator()->Play(state); }

    void UpdateStealth() {
        _stealthOffTimer -= Time::DeltaTime();
        _stealthTimer -= Time::DeltaTime();
        if (_stealthTimer <= 0 && !IsAttackPlaying()) SetStealthing(!_isStealthing);
    }

    void SetStealthing(bool isStealthing) {
        _isStealthing = isStealthing;
        _stealthTimer = Skill(isStealthing ? ENEMY_STEALTH_DURATION : ENEMY_STEALTH_COOLDOWN);
        _stealthOffTimer = isStealthing ? 0.f : View().GetAnimator()->ClipLength(StateStealthOff);
        SetColliderEnabled(!isStealthing);
        ShowHealthBar(!isStealthing);
        PlayState(isStealthing ? StateStealthOn : StateStealthOff);
    }

    bool _isStealthing = false;
    /// Seconds until it next vanishes or reappears.
    float _stealthTimer = 0;
    float _stealthOffTimer = 0;
};

/// Fires enemies instead of shots, and the faster the more health it has lost.
class EliteOrebreakerVessel final : public Elite<Shooter> {
public:
    EliteOrebreakerVessel() : Elite({}, eFx::FX_Death_103) {}

protected:
    float GetCurrentAttackDelay() const override {
        const float phaseHpInterval = Skill(PHASE_HP_INTERVAL_PCT);
        if (phaseHpInterval <= 0) return Spec()->attack_delay;
        const int phases = std::max(0, base::FloorToInt((100.f - HealthRatio() * 100.f) / phaseHpInterval));
        return Spec()->attack_delay *
               (1.f - base::Clamp01(static_cast<float>(phases) * SkillRate(PHASE_ATKDELAY_REDUCE_PCT)));
    }

    void ReleaseAttack() override {
        if (const TEnemy* drill = Battlefield::FindRowByPrefab(ProjectilePrefabName)) {
            Battlefield::RegisterExtra(Battlefield::SpawnEnemy(*drill, Position()));
        }
    }

private:
    static constexpr std::string_view ProjectilePrefabName = "enemy_31005";
};

/// Answers a hit by teleporting to the other half of the screen, where it arrives with a fresh shield.
class EliteSpecter final : public Elite<Shooter> {
public:
    EliteSpecter() : Elite(kRebelShot, eFx::FX_Death_103) {}

    void SetData(const TEnemy& spec) override {
        Elite::SetData(spec);
        _teleportRoutine.Stop();
        _nextTeleportTime = 0;
    }

    void Hit(Damage& damage, Vec2 hitPoint) override {
        if (_teleportRoutine.IsRunning()) return;
        Elite::Hit(damage, hitPoint);
        if (IsDead() || Time::Now() < _nextTeleportTime) return;
        _nextTeleportTime = Time::Now() + Skill(TELEPORT_COOLDOWN);
        _teleportRoutine = StartRoutine(TeleportRoutine(GetRandomValidPos()));
    }

protected:
    void Move() override {
        if (!_teleportRoutine.IsRunning()) Elite::Move();
    }

private:
    Vec2 GetRandomValidPos() const {
        const Vec2 position = Position();
        const float left = position.x < 0 ? 0.f : Battlefield::LeftEdge() + ColliderRadius();
        const float right = position.x > 0 ? 0.f : Battlefield::RightEdge() - ColliderRadius();
        return {engine::Engine::Random().Range(left, right), position.y};
    }

    /// The two clips shrink and regrow the body, so a death in between leaves nothing to undo.
    engine::Routine TeleportRoutine(Vec2 destination) {
        SetShieldAmount(0);
        SetPresent(false);
        View().Play(ePlayAni::Teleport_In);
        co_await engine::Delay(View().GetNextStateLength());

        SetPositionWithReaction(destination);
        View().Play(ePlayAni::Teleport_Out);
        co_await engine::Delay(View().GetNextStateLength());

        SetPresent(true);
        GrantShield(MaxHealth() * Skill(SHIELD_HEAL_PCT) / 100);
    }

    void SetPresent(bool isPresent) {
        SetColliderEnabled(isPresent);
        ShowHealthBar(isPresent);
    }

    engine::RoutineHandle _teleportRoutine;
    double _nextTeleportTime = 0;
};

QS_ENEMY_TWINS(Reaper);
QS_ENEMY_TWINS(RaiderDrone);
QS_ENEMY_TWINS(MutatedBat);
QS_ENEMY_TWINS(ShadowFighter);
QS_ENEMY_TWINS(DroneScout);
QS_COMPONENT(EliteOrebreakerVessel);
QS_COMPONENT(EliteSpecter);

}  // namespace
}  // namespace game
