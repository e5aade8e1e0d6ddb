#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/async/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/enemies/damageable.h"
#include "game/enemies/enemy_module_view.h"
#include "game/enemies/enemy_move_controller.h"
#include "game/enemies/enemy_stealth_module.h"

namespace engine {
class Collider;
class SortingGroup;
}  // namespace engine

namespace game {

class Acter;
class EnemyModuleBuff;
class EnemyShieldDungeonBuff;
class EnemyTint;
class SplitFragmentGroup;
class Stat;
class UnitAnimModule;
enum class eAttackType;
enum class eBuff;
enum class eEnemySkillStat;
enum class eFx;
enum class ePopupType;
enum class eStat;
enum class eUnitRole;
struct EnemySpawnReceipt;
struct TEnemy;

/// The ways of moving an enemy against its will, as flags.
enum class eForcedMove { None = 0, Knockback = 1, Teleport = 2, Pull = 4, All = 7 };

constexpr eForcedMove operator|(eForcedMove a, eForcedMove b) {
    return static_cast<eForcedMove>(static_cast<int>(a) | static_cast<int>(b));
}

/// What comes down the screen at the dome. As it stands it walks until it touches the dome and then strikes it once per
/// attack delay; the kinds, the elites and the bosses override the steps that they do differently.
///
/// Enemies are pooled. One object lives many lives, each from Init to Clear, so whoever remembers an enemy also keeps
/// its receipt or life token. It has no Update of its own: the wave director calls UpdateEnemy.
///
/// It starts on a line of the cache, so that what a frame reads of it (see the fields) lies in as few lines as it
/// fills.
class alignas(64) Enemy : public engine::Component, public IDamageable {
public:
    enum class eEnemyState : int8_t { NONE = -1, PALY = 1, DEATH, FRIEZE };

    Enemy();
    /// The effect bursts where the enemy dies.
    explicit Enemy(eFx deathFx);
    ~Enemy() override;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    /// Notes the move for the field's places of enemies.
    void OnMoved() override;

    // A life, in the order in which the wave director calls it (enemy.cpp)

    virtual void Init(std::shared_ptr<EnemySpawnReceipt> receipt);
    virtual void SetData(const TEnemy& spec);
    /// All four are percentages.
    void ApplyStageModifiers(int stageAttackUp, int stageHpUp, float waveAttackUp, float waveHpUp);
    void ApplyGimmickStats(std::span<const eStat> statTypes, std::span<const float> statValues);
    /// None leaves the placing to the director.
    virtual std::optional<Vec2> TryGetCustomSpawnPosition() { return std::nullopt; }
    void AssignRenderOrder(int spawnIndex);
    /// One that is placed inside the view pops up there; the others simply walk in.
    void PrepareSpawnEffect();
    virtual void OnSpawnPositioned() {}
    void PlaySpawnEffect();
    virtual void UpdateEnemy();
    /// Starts to fetch what UpdateEnemy reads of the enemy and its node, for the walk over all of them in a frame.
    void PrefetchStep() const;
    /// Ends the life without a death.
    virtual void Clear();

    // Who it is

    const TEnemy* Spec() const { return _spec; }
    eUnitRole Type() const;
    virtual bool IsBoss() const { return false; }
    virtual bool IsElite() const { return false; }
    bool IsMeleeAttackType() const;
    Ref<Enemy> Entity() override { return this; }
    /// Null between two lives.
    const std::shared_ptr<EnemySpawnReceipt>& Receipt() const { return _receipt; }
    int64_t LifeToken() const { return _lifeToken; }
    bool IsAliveAs(const std::shared_ptr<EnemySpawnReceipt>& snapshot) const {
        return !IsDead() && _receipt && _receipt == snapshot;
    }

    eEnemyState State() const { return _state; }
    bool IsDead() const { return _state == eEnemyState::DEATH; }
    /// NONE means alive or dead, as the health says.
    void SetState(eEnemyState state);
    virtual bool IsSpawnCutscene() const { return false; }

    /// Brought by another enemy: its death earns nothing.
    bool IsSpawnedExtra() const { return _isSpawnedExtra; }
    void MarkAsSpawnedExtra() { _isSpawnedExtra = true; }

    // Where it is

    /// The part that turns and mirrors. The enemy's own node never does.
    Ref<Node> VisualRoot() const { return _visualRoot; }
    Vec2 OriginalScale() const { return _originalScale; }
    Ref<engine::Collider> GetCollider() const { return _collider; }
    virtual float ColliderRadius() const { return _cachedColliderRadius; }
    virtual float ColliderBottomOffset() const { return _cachedColliderBottomOffset; }
    Vec2 ColliderCenter() const { return Position() + ColliderOffset(); }
    /// From its position to its collider's centre.
    Vec2 ColliderOffset() const { return _cachedColliderLocalOffset; }
    virtual void RefreshColliderCache();
    /// Where it last died. Its node is parked far away by the time anyone hears of the kill.
    Vec2 DeathPosition() const { return _deathPosition; }

    /// Well inside the view, clear of the HUD at the top.
    bool IsOnScreen() const;
    /// Has been inside the view at some time in this life.
    bool IsTargetableOnScreen();
    bool HasEnteredScreen() const { return _hasEnteredScreen; }

    void OverrideSorting(std::string_view layerName, int order);
    void RestoreSorting();

    // Health and hits (enemy_hit.cpp)

    double Health() const final { return _health; }
    void SetHealth(double health) final { _health = health; }
    double MaxHealth() const { return _maxHealth; }
    void SetMaxHealth(double maxHealth) { _maxHealth = maxHealth; }
    float HealthRatio() const { return static_cast<float>(_health / _maxHealth); }
    /// Sets the health and its maximum.
    void ResetHealth(double health);
    void MultiplyMaxHealth(double multiplier);
    /// Returns the health restored.
    virtual double Heal(double amount);
    double ShieldAmount() const { return _shieldAmount; }
    virtual void GrantShield(double amount);

    using IDamageable::Hit;
    void Hit(Damage& damage, Vec2 hitPoint) override;
    /// What the hit is worth after resistances, before the shield.
    virtual double GetDmgReduction(Damage& damage);
    virtual void Death(Damage& damage);
    /// Carries the health that a hit cost. Loses its listeners with every life.
    engine::Event<double> OnHit;

    /// The owner's bomb goes off where the enemy dies. The first owner stays.
    void PlantDeathBomb(Ref<Acter> owner);
    void ClearDeathBomb() { _deathBombOwner = {}; }
    void ShowStatusText(std::string_view key) const;

    // Splitting

    /// An elite that has split earns its card with the death of its last fragment.
    bool ShouldDeferAbilityPopup() const { return _didSpawnFragments; }
    std::shared_ptr<SplitFragmentGroup> PrepareFragmentGroupForSpawning(ePopupType popupType);
    void SetFragmentGroup(std::shared_ptr<SplitFragmentGroup> group) { _fragmentGroup = std::move(group); }
    /// Also for whoever removes a fragment without killing it. The group is told once.
    void NotifyFragmentDeathIfFragment();

    // Buffs and what wears it down (enemy_status.cpp)

    EnemyModuleBuff& BuffModule() const { return *_buffModule; }
    EnemyShieldDungeonBuff& ShieldDungeonBuff() const { return *_shieldDungeonBuff; }
    virtual bool IsBuffImmune(eBuff /*type*/) const { return false; }
    virtual void OnBuffImmune(eBuff /*type*/) {}
    int DeBuffStackCount() const;

    /// Values are percentages. Removing a key removes every modifier that has it.
    void AddBuffStat(eStat statType, double value, std::string_view key);
    void AddBuffStat(eStat statType, double value, eBuff type);
    void RemoveBuffStat(eStat statType, std::string_view key);
    void RemoveBuffStat(eStat statType, eBuff type);
    double BuffRate(eStat statType) const;

    bool IsStealth() const { return _stealthModule.IsStealthed(); }
    /// Grants are counted, so call it in pairs.
    void ApplyStealthBuff(bool on);

    /// Only the strongest slow counts. A key replaces its own earlier value.
    void ApplySlow(float pctAbs, std::string_view key);
    void RemoveSlow(std::string_view key);
    bool IsSlowed() const;

    /// Deals this share of the maximum health in even ticks. A key replaces its own earlier one.
    void ApplyMaxHpDot(eStat key, double totalRate, float durationSec, float tickInterval);
    void StartDisruptTick(double perStackRate);
    void StopDisruptTick() { _disruptTick.Stop(); }

    // Moving by itself (enemy_motion.cpp)

    /// Ten to a world unit a second.
    virtual float Speed() const;
    virtual Vec2 CurrentVelocity() const;
    /// A paused enemy neither walks nor starts an attack.
    void PauseMovement() { _isMovementPaused = true; }
    void ResumeMovement() { _isMovementPaused = false; }
    /// Starts its pattern afresh from where it is.
    void ResetMoveState();

    // Being moved (enemy_forced_moves.cpp)

    virtual bool IsKnockbackImmune() const { return false; }
    virtual eForcedMove ForcedMoveImmunity() const { return eForcedMove::None; }
    bool IsForcedMoveImmune(eForcedMove type) const;
    void SetForcedMoveImmunity(eForcedMove immunity) { _dynamicForcedMoveImmunity = immunity; }

    void TriggerReaction(Vec2 hitSourcePosition, float hitIntensity);
    void KnockbackUpward(float force);
    /// These two move it in a way that a running knockback does not undo.
    void MoveWithReaction(Vec2 delta);
    void SetPositionWithReaction(Vec2 position) { MoveWithReaction(position - Position()); }

    /// Released with ResumeMovement.
    bool TryHold();
    /// One frame of a lasting pull.
    void PullToward(Vec2 center, float pullSpeed);
    void PullDash(Vec2 targetPos, float duration);
    void StopPullDash();
    bool IsPulling() const { return _isPulling; }

    bool IsTeleporting() const { return _isTeleporting; }
    void StartTeleportDodge(Vec2 destination);
    bool BeginWormholeTeleport();
    void WormholeTeleportTo(Vec2 destination);
    void EndWormholeTeleport();
    engine::Routine TeleportScaleRoutine(Vec2 from, Vec2 to, float duration);

    // Its attack (enemy_attack.cpp)

    double StageAtkMultiplier() const { return _stageAtkMultiplier; }
    void InheritStageAtkMultiplier(double parentMultiplier) { _stageAtkMultiplier = parentMultiplier; }
    double GetAtkRateMult() const;
    /// With growth and buffs. A negative base stands for the row's attack.
    double GetEffectiveAttackValue(double baseAtk = -1) const;
    Damage BuildDomeAttackDamage(double baseAtk, eAttackType attackType, double knockback);

protected:
    float Skill(eEnemySkillStat stat) const;
    /// A skill value that is written in percent.
    float SkillRate(eEnemySkillStat stat) const { return Skill(stat) / 100.f; }

    virtual std::string_view SortingLayerName() const { return "Unit"; }
    /// Regular enemies are painted by size, the larger over the smaller, and all of them over the elites.
    virtual bool UseScaleDepth() const { return true; }
    virtual void OnMaxHealthChanged() {}
    /// For a kind that vanishes for a while. Only elites have a bar.
    virtual void ShowHealthBar(bool /*isShown*/) {}

    EnemyModuleView& View() { return _view; }
    const EnemyModuleView& View() const { return _view; }
    EnemyStealthModule& Stealth() { return _stealthModule; }
    EnemyMoveController& MoveController() const { return _moveController; }
    bool UseSkeletalModel() const { return static_cast<bool>(_unitAnimModule); }
    void SetColliderEnabled(bool isEnabled);
    /// For a kind that swaps its body in mid-life. The body's animator, if it has one, takes over too.
    void RebindGenerationVisual(Ref<Node> visualRoot);

    virtual void InitMoveController();
    /// A frame of walking, or of attacking once it has arrived.
    virtual void Move();
    virtual void Shake();
    /// True for kinds that turn their body themselves.
    virtual bool UseMoveDirectionFacing() const { return false; }
    /// 1 for art that faces right.
    virtual float FacingDefaultSign() const { return 1.f; }
    bool IsAboveDome() const;
    bool IsDomeWithinAttackRange() const;
    /// Moves one frame along its pattern.
    void Step();
    /// The velocity of its pattern, wherever it is.
    Vec2 Course() const;
    /// Turns a part's up axis against the course: for tails, and for bodies drawn facing down.
    void TrailBehind(Node& part) const { TrailBehind(part, Course()); }
    static void TrailBehind(Node& part, Vec2 course);
    void ResetMoveFacing() { _facingPrevPos.reset(); }
    /// Mirrors and tilts the body along its last movement.
    void ApplyMoveFacing();
    void FaceMoveDirection() { Face(Course()); }

    /// Called every frame while it is at the dome.
    virtual void Attack();
    /// The moment at which a started attack lands.
    virtual void ReleaseAttack() { DealDomeDamage(); }
    virtual float GetCurrentAttackDelay() const;
    /// The first arrival of a life starts the wait for the first attack.
    void UpdateAttackRangeState(bool isInRange);
    bool IsInAttackRange() const { return _wasInAttackRange; }
    bool IsAttackReady() const { return _attackCooldown <= 0; }
    bool IsAttackPlaying() const { return _attackAnimTimer > 0; }
    void RestartAttackCooldown() { _attackCooldown = GetCurrentAttackDelay(); }
    /// Holds the attack back until the clip's "Attack" event, or its end. Without such an event it lands at once.
    void WindUpAttack(std::string_view clip);
    void DealDomeDamage();
    /// Hits the dome for this share of its attack, and dies of it.
    void Crash(float attackFactor = 1.f, bool ignoresDomeGuard = false);
    /// What is left of an attack that loses `maxDmgReduction` of its strength on the way to no health.
    float Weakness(float maxDmgReduction) const { return 1.f - maxDmgReduction * (1.f - HealthRatio()); }

    /// A hit that the enemy has survived, with the health that it cost, which may be none.
    virtual void OnSurvivedHit(double /*healthLost*/) {}
    virtual void PlayHitTint();
    void ShowBuffImmuneText();
    void SetShieldAmount(double amount);

    /// For a kind with a death animation: dead to hits and searches now, and counted as a kill at FinalizeDeath. False
    /// when it is dying already.
    bool BeginDeath(const Damage& damage);
    /// Returns the kept killing hit, without its projectile if its pool has given that out again since.
    Damage TakeDeathDamage();
    bool IsDying() const { return static_cast<bool>(_deferredDeath); }

    Ref<engine::Collider> _collider;
    Ref<UnitAnimModule> _unitAnimModule;
    /// None for a kind that spawns its own.
    std::optional<eFx> _deathFx;

private:
    friend class EnemyShieldDungeonBuff;
    friend class EnemyPlaces;
    struct DeferredDeath;
    struct Statuses;

    /// A knockback: the place without the shake, and the shake around it.
    struct Reaction {
        Vec2 stablePosition;
        Vec2 knockbackVelocity;
        Vec2 shakeOffset;
        Vec2 shakeVelocity;
    };

    void ResetPoolState();
    void BindVisualRoot();
    void RandomizeSize();
    int CalcRenderOrder(int spawnIndex) const;
    int GetScaleBucket() const;
    bool IsSpawnedInsideCamera() const;
    engine::Routine PopUp(Vec2 scale);
    void NotifyBecameVisible();

    bool TurnsHitAway();
    double AbsorbWithShield(double amount);
    void ShowDamage(double amount, bool isCritical) const;
    void ApplyHitEffects(const Damage& damage, Vec2 hitPoint);
    double GetElementFactor(const Damage& damage) const;
    void KeepRowDefences();
    double GetZoneDmgMultiplier(const Damage& damage) const;
    Vec2 GetRandomDamageTextPos() const;
    void SpawnDeathFx() const;
    void ReportKill(const Damage& damage);

    const Stat* FindBuffStat(eStat statType) const;
    void ClearStatuses();
    void RecomputeMaxSlow();
    engine::Routine MaxHpDotRoutine(double totalRate, int ticks, float tickInterval);
    engine::Routine DisruptTickRoutine();

    void ApplyDomeRotation();
    void ResetDomeRotation();
    void Face(Vec2 direction);

    bool CanBeKnockedBack() const;
    void BounceOffWalls(Reaction& reaction) const;
    void EndReaction();
    void ReleasePullIfDue();
    engine::Routine PullDashRoutine(Vec2 targetPos, float duration);
    engine::Routine TeleportDodgeRoutine(Vec2 destination);

    void CheckCoolTime();
    void OnAnimEvent(const std::string& key);
    void ReleasePendingAttack();

    // From the template
    Ref<Node> _visualRoot;
    Ref<Node> _shieldEffect;
    Ref<Node> _damageTextSpawnPos;
    Vec2 _damgageTextOffset{0.2f, 0.15f};
    float _knockbackDamping = 5.f;
    float _shakeDamping = 0.2f;
    float _shakeIntensityMultiplier = 0.5f;
    Vec2 _originalScale{1.f, 1.f};

    std::unique_ptr<EnemyTint> _tint;
    std::unique_ptr<EnemyModuleBuff> _buffModule;
    std::unique_ptr<EnemyShieldDungeonBuff> _shieldDungeonBuff;
    // What a frame of walking and attacking reads, and what effects that follow the enemy and towers that aim at it
    // read in every frame, with its way down the screen: three lines of the cache as the fields above lie now, so
    // that a crowd costs a few lines each. The statuses are read only once it has had a buff stat.
    std::unique_ptr<Statuses> _statuses;
    const TEnemy* _spec = nullptr;
    int64_t _lifeToken = 0;
    eEnemyState _state = eEnemyState::PALY;
    bool _pendingTooltipCheck = false;
    bool _hasEnteredScreen = false;
    bool _isTeleporting = false;
    bool _isMovementPaused = false;
    bool _isPulling = false;
    bool _wasInAttackRange = false;
    bool _attackCooldownInitialized = false;
    bool _pendingDomeAttack = false;
    /// The statuses' list of buff stats is not empty.
    bool _hasBuffStats = false;
    /// The shield dungeon's advantages may do something at a hit; without them a hit does not look at them.
    bool _shieldDungeonActs = false;
    /// Its next move is to be noted in the places of the field (see EnemyPlaces).
    bool _isPlaceWatched = false;
    std::int32_t _placeIndex = -1;
    float _attackAnimTimer = 0;
    float _pullHoldTimer = 0;
    float _cachedColliderRadius = 0;
    float _cachedColliderBottomOffset = 0;
    Vec2 _cachedColliderLocalOffset;
    /// The angle that it leans to while it stands at the dome, and until it is upright again.
    std::optional<float> _domeRotationAngle;
    double _attackCooldown = 0;
    std::optional<Reaction> _reaction;
    /// Takes its bearings at the first look, also from a const one.
    mutable EnemyMoveController _moveController;
    /// Asked for the walking clip in every frame.
    EnemyModuleView _view;
    /// Asked by every tower that looks for a target, and by the effects that follow the enemy.
    EnemyStealthModule _stealthModule;
    Ref<engine::SortingGroup> _sortingGroup;

    std::shared_ptr<EnemySpawnReceipt> _receipt;
    bool _isSpawnedExtra = false;
    int _spawnIndex = 0;
    bool _sortingOverridden = false;
    /// Set while it waits, shrunk to nothing, for its spawn effect.
    std::optional<Vec2> _cachedSpawnScale;
    engine::RoutineHandle _spawnPopUp;

    double _health = 0;
    double _maxHealth = 0;
    double _shieldAmount = 0;
    /// The row's change of the damage of each element, from poison to physics, in percent: read once a life, as a
    /// crowd takes thousands of hits a frame.
    std::array<float, 6> _rowDefence{};
    double _nextImmuneTextTime = 0;
    Vec2 _deathPosition;
    Ref<Acter> _deathBombOwner;
    std::unique_ptr<DeferredDeath> _deferredDeath;
    std::shared_ptr<SplitFragmentGroup> _fragmentGroup;
    bool _didSpawnFragments = false;
    double _disruptPerStackRate = 0;
    engine::RoutineHandle _disruptTick;

    std::optional<Vec2> _facingPrevPos;

    eForcedMove _dynamicForcedMoveImmunity = eForcedMove::None;
    engine::RoutineHandle _pullDash;

    double _stageAtkMultiplier = 1;
};

/// What a hit on the collider reaches: as the collider's node's IDamageable, read from the collider where the enemy has
/// named itself there (it does when it wakes), else searched for.
inline Ref<IDamageable> DamageableOn(const engine::Collider& collider) {
    if (const Ref<Enemy> owner = collider.Owner<Enemy>()) return owner;
    return collider.GetComponent<IDamageable>();
}

/// The T on the collider's node or the nearest above it, as GetComponentInParent<T> finds it, read from the collider
/// where an enemy has named itself there. T is IDamageable or Enemy.
template <class T>
Ref<T> OwnerInParent(const engine::Collider& collider) {
    if (const Ref<Enemy> owner = collider.Owner<Enemy>()) return owner;
    return collider.GetComponentInParent<T>();
}

}  // namespace game
