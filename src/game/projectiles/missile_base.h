// Everything that the player's side sends out: shots, lasers, zones, mines and drones. A projectile comes from the
// pool, is placed, and is started with Init. The base gives it its unit, target and tuning row, and builds its hits;
// how it moves is in flight_kinds.h.
//
// A killing hit calls Kill and parks the enemy far off screen before it returns, so take an enemy's position first.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/damage.h"
#include "game/battle/spawn_receipt.h"
#include "game/battle/stats/stat_id.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

class EnemySpawner;
class IDetector;
enum class eFx;
struct TTowerMissile;

using DamageableList = std::vector<Ref<IDamageable>>;

/// The tuning of a row: the first of its slots that names the stat answers. The row may be null.
namespace TTowerMissileExtensions {
float GetArg(const TTowerMissile* spec, eStat stat, float fallback);
float GetArgSub(const TTowerMissile* spec, eStat stat, float fallback);
}  // namespace TTowerMissileExtensions

/// Remembers one life of an enemy, which is pooled and may come back as another.
class EnemyLife {
public:
    explicit EnemyLife(Ref<Enemy> enemy);

    /// None once that life is over.
    Ref<Enemy> Get() const;
    bool operator==(const EnemyLife&) const = default;

private:
    Ref<Enemy> _enemy;
    int64_t _token;
};

/// What a projectile asks of a hit: `GetDamage({.damage = 1.5, .attackType = eAttackType::EXPLOSION})`.
struct HitRequest {
    /// A factor: 1 is one ordinary hit of the unit.
    double damage = 1;
    eAttackType attackType = eAttackType::IMPACT;
    double knockback = 0;
    /// Left as it is, the row's element counts, and without one the unit's.
    eElement element = kOwnElement;
    std::optional<bool> overrideCanHitStealth;
    std::optional<bool> overrideCanRevealStealth;
};

class MissileBase : public engine::Component {
public:
    /// From the pool, under the battle's projectile root. The caller starts it.
    template <class T = MissileBase>
    static Ref<T> Spawn(std::string_view name, Vec2 position, float rotation = 0.f) {
        return SpawnNode(name, position, rotation)->GetComponent<T>();
    }

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnEnable() override { ResetVisuals(); }
    void OnDisable() override { ClearVisuals(); }

    virtual void Init(Ref<Acter> acter, Ref<Enemy> target);
    /// From an enemy that dies of this projectile's hit, inside that hit.
    virtual void Kill(Ref<Enemy>) { _target = {}; }
    /// From an armoured enemy: the next hit is the last.
    virtual void ExhaustPierce() {}
    virtual Damage GetDamage(HitRequest hit);
    virtual void Attack(Ref<IDamageable>) {}
    /// Back to the pool. A second call does nothing.
    virtual void DespawnSelf();

    Ref<Acter> GetActer() const { return _acter; }
    eElement SpecAttribute() const;
    bool CanDetectStealth() const { return _canDetectStealth; }
    bool CanHitStealth() const { return _canHitStealth; }
    bool CanRevealStealth() const { return _canRevealStealth; }
    bool IsTargetAliveAndValid() const;
    float ResolveSpecStat(eStat stat, float fallback) const;
    /// Starts the countdown anew.
    void StartLifetimeDespawn(float seconds);

protected:
    /// For a projectile that is moved again in the frame of its start.
    virtual bool DeferTrailEmitOneFrame() const { return false; }

    /// Spawns another projectile and starts it for the same unit.
    template <class T = MissileBase>
    Ref<T> Launch(std::string_view name, Vec2 position, Ref<Enemy> target = {}, float rotation = 0.f) const {
        const Ref<T> missile = Spawn<T>(name, position, rotation);
        static_cast<MissileBase&>(*missile).Init(_acter, target);
        return missile;
    }

    static Ref<EnemySpawner> Spawner();
    /// Also notes which life of the enemy is meant. False for none.
    bool SetTarget(Ref<Enemy> enemy);
    /// Not hidden from this projectile by stealth.
    bool CanStrike(const Enemy& enemy) const;

    void MoveForward(float distance) { GetNode()->Translate(Up() * distance); }
    /// A point too near to have a direction changes nothing.
    void Face(Vec2 point);
    void TurnToward(Vec2 point, float maxDegrees);

    /// A whole number from 0 to 99 is below `percent`.
    static bool RollPercent(double percent);
    /// The unit has the card, and its value, as a whole percentage, comes up.
    bool RollCard(eStat card) const;
    /// The card's value as a whole number, and 0 unless the unit has the card itself.
    int CardCount(eStat card) const;
    /// The first buff row of the kind. False when there is none.
    bool AddBuff(Damage& damage, eBuff kind, double argValue = 1, double durationMult = 1) const;
    /// The same, for so many seconds instead of the row's own.
    void AddBuffLasting(Damage& damage, eBuff kind, double seconds) const;
    /// What so many more seconds add to the duration factor of the buff.
    static double ShareOfBuffDuration(eBuff kind, double seconds);
    /// Gives an enemy the buff without a hit.
    void Inflict(Enemy& enemy, eBuff kind, double argValue = 1) const;

    /// Fills DetectBuffer with what this projectile may strike. Without a detector that is nothing.
    const DamageableList& Detect() { return Detect(_detector); }
    const DamageableList& Detect(Ref<IDetector> detector);
    /// Strikes all that Detect finds with the one record.
    void HitArea(Damage damage);
    void HitArea(Damage damage, eFx hitFx);
    /// Strikes one, and shows the effect where it stood. Returns that place.
    Vec2 HitWithFx(IDamageable& victim, Damage& damage, eFx hitFx);
    /// Its enemy's; for anything else, this projectile's own.
    Vec2 PositionOf(IDamageable& victim) const;
    /// None when it is no enemy, or dead.
    static Ref<Enemy> LivingEnemy(IDamageable& victim);

    DamageableList DetectBuffer;
    Ref<Acter> _acter;
    /// Set it through SetTarget.
    Ref<Enemy> _target;
    /// The first one on or below this node.
    Ref<IDetector> _detector;
    /// The row named as the template is; may be null.
    const TTowerMissile* _specMissile = nullptr;
    /// Restarted by every Init.
    std::vector<Ref<engine::ParticleSystem>> _vfxParticles;

private:
    static Ref<Node> SpawnNode(std::string_view name, Vec2 position, float rotation);
    void ResetVisuals();
    void ClearVisuals();
    void EnableVisualTrailsEmitting();
    engine::Routine EmitTrailsNextFrame();
    engine::Routine DespawnAfter(float seconds);

    EnemyReceiptPtr _targetReceipt;
    std::vector<Ref<engine::TrailRenderer>> _visualTrails;
    std::vector<Ref<engine::LineRenderer>> _visualLines;
    std::vector<Ref<engine::ParticleSystem>> _visualParticles;
    bool _canDetectStealth = false;
    bool _canHitStealth = false;
    bool _canRevealStealth = false;
    engine::RoutineHandle _lifetimeCoroutine;
};

/// Lets a projectile's children agree not to strike the same enemy too often. They ask before a hit and tell after it.
class IHitProtector {
public:
    virtual ~IHitProtector() = default;

    virtual bool CanHit(Ref<Enemy> enemy) = 0;
    virtual void RegisterHit(Ref<Enemy> enemy) = 0;
};

}  // namespace game
