// A unit on the player's side: the hero, a tower, the master tower or the dome. It picks a target, waits out its
// cooldown and attacks; a kind overrides only what its attack looks like.
//
// An attack that lasts (a laser, a burst) calls BeginActivePhase, which holds the cooldown, and later hands the token
// that it got to StartCooldown or ScheduleAnchor. A token of an earlier attack is ignored.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/battle/damage.h"
#include "game/battle/spawn_receipt.h"
#include "game/battle/stats/stat_id.h"

namespace game {

class ActorModuleBase;
class ActorStatModule;
class EnemySpawner;

class Acter : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Update() final { Tick(); }

    virtual void Init(TowerReceiptPtr receipt);
    void Clear();
    /// NONE once the unit has left the battle.
    eTowerType TowerType() const;

    // Stats. They include the player's, except for StatContains.

    double Item(eStat stat, bool isMain = true) const;
    /// Percent as a fraction.
    double GetStatRate(eStat stat, bool isMain = true) const;
    /// Truncated toward zero.
    int StatCount(eStat stat, bool isMain = true) const { return base::SaturateCast<int>(Item(stat, isMain)); }
    bool StatContains(eStat stat) const;
    /// The stat's rate against a random fraction. Nothing is drawn for a rate of 0.
    bool RollChance(eStat stat) const;
    /// The stat's whole percent against a roll of 0 to 99, if the unit itself holds the stat.
    bool RollPercent(eStat stat) const;

    virtual double Knockback() const { return Item(eStat::KNOCKBACK); }
    virtual double AttackRange() const { return Item(eStat::ATK_RANGE); }
    /// Anything but NONE replaces the element of all the unit's hits.
    virtual eElement AttributeOverride() const { return eElement::NONE; }
    double GetDamage(eAttackType type, eElement element = kOwnElement, double additionalDmgPct = 0) const;
    void AddDamage(Ref<Enemy>, double damage) { TotalDamage += damage; }
    double DPS() const;

    // Targets

    Ref<Enemy> TargetEnemy() const { return _targetEnemy; }
    void SetTargetEnemy(Ref<Enemy> enemy);
    bool IsTargetAlive() const;
    bool IsTargetValid() const { return IsTargetAlive() && IsInRange(*_targetEnemy); }
    /// Another enemy in range. The unit's own target stays.
    Ref<Enemy> RequestNextTarget(const std::vector<Ref<Enemy>>& excludedEnemies, bool onlyOnScreen) const;
    /// From an enemy that this unit has killed.
    void Kill(Ref<Enemy>) { SetTargetEnemy({}); }
    /// From an enemy that died with this unit's bomb on it.
    virtual void OnDeathBombTriggered(Vec2 /*pos*/) {}
    bool CanDetectStealth() const { return _canDetectStealth; }
    bool IsCheckTowerAttack() const { return _isCheckTowerAttack; }

    // The cooldown

    virtual double FireIntervalMax() const { return BaseFireInterval(); }
    int BeginAttack();
    int BeginActivePhase();
    void ScheduleAnchor(double sec, int token);
    void StartCooldown(int token);
    void ReduceCurrentCooldown(double sec);
    void ReduceCurrentCooldownRate(double rate) { ReduceCurrentCooldown(FireIntervalMax() * rate); }
    void SetInitialCooldownProgress(double progress);
    double GetCooldownProgress() const;

    // Projectiles

    /// From the pool, under the battle's projectile root. The caller starts it.
    template <class T>
    static Ref<T> SpawnMissile(std::string_view name, Vec2 position, float rotation = 0.f) {
        return SpawnMissileNode(name, position, rotation)->GetComponent<T>();
    }
    static Ref<Node> SpawnMissileNode(std::string_view name, Vec2 position, float rotation);

    TowerReceiptPtr Receipt;
    Ref<ActorStatModule> StatModule;
    /// Aim at bosses and elites first.
    bool IsEliteLockEnabled = false;
    double TotalDamage = 0;
    /// True when a tracked attack starts, false when its projectile is gone.
    engine::Event<bool> AttackStateRelay;
    engine::Event<> OnAttackExecuted;

protected:
    virtual void Tick();
    virtual void UpdateTargeting();
    virtual void FindEnemy();
    virtual void LookEnemy();
    virtual bool CanFire() const { return IsTargetValid() && _fireInterval < 0; }
    virtual void ExecuteAttack();
    virtual void MissileFire();

    /// The part of an attack that comes before its projectiles: tracking, the bonus turn, the cooldown's length.
    void PrepareAttack();
    double BaseFireInterval() const;
    /// What is left of a cooldown after the stat's cut, which counts up to 90 %.
    double CooldownFactor(eStat cut) const;
    bool IsInRange(const Enemy& enemy) const;
    static Ref<EnemySpawner> Spawner();

    Ref<Node> FirstMuzzle() const;
    Ref<Node> NextMuzzle();
    /// Turns the gun at once.
    void AimGun(Vec2 from, Vec2 to);
    float GunRotation() const;
    /// 0, +gap, -gap, +2 gap, ...
    static float SpreadOffset(int index, float gap);

    /// Spawns a projectile that needs nothing but its Init, and starts it.
    Ref<MissileBase> Launch(std::string_view name, Vec2 position, float rotation, Ref<Enemy> target = {});
    /// A bonus turn's shots, each after the bonus delay. `fire` gets the shot's number.
    static engine::Routine FireExtraShots(int count, std::function<void(int)> fire);

    Ref<Node> _gunRoot;
    std::vector<Ref<Node>> _guns;
    bool _isLookTarget = true;
    /// Set it through SetTargetEnemy.
    Ref<Enemy> _targetEnemy;
    /// The latest projectile, which attack tracking watches.
    Ref<MissileBase> _missile;
    /// Seconds of cooldown left. It falls below 0 while there is nothing to shoot.
    double _fireInterval = 0;
    /// The extra shots of this attack: 0 unless it is a bonus turn.
    int _skinExtraCount = 0;

private:
    void EvaluateSkinExtraTurn();
    void BeginAttackTracking();
    engine::Routine TrackAttack();

    bool _isCheckTowerAttack = false;
    bool _canDetectStealth = false;
    std::vector<Ref<ActorModuleBase>> _modules;

    EnemyReceiptPtr _targetReceipt;
    int _gunIndex = 0;
    int _skinBonusAttackCounter = 0;
    /// Goes on rising through all of a pooled unit's lives.
    int _attackToken = 0;
    int _anchorToken = 0;
    double _anchorTimer = 0;
    double _pendingCooldownReduce = 0;
    bool _cooldownStarted = false;
    bool _cooldownDeferred = false;
    /// True until Init, which keeps a unit without a receipt from ever aiming.
    bool _isFiring = true;
};

}  // namespace game
