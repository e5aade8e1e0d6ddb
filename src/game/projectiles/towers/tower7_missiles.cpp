/*
 * The bolt glides to its column, shrunk and striking nothing, then climbs until it leaves past the
 * top of the screen or comes back down to the dome. Init has to run before EnterTransit, because
 * it clears the transit flag and works out the scale that the glide shrinks. The list of struck
 * targets decides whom the bolt may strike and whether its timed sparks run. A spark chooses its
 * own prey, hits it and chooses again until its hits or its targets run out.
 */
#include "game/projectiles/towers/tower7_missiles.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/acter.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/shared_missiles.h"
#include "game/projectiles/towers/tower2_missiles.h"

namespace game {

QS_COMPONENT(Missile_Tower7_1);
QS_COMPONENT(Missile_Tower7_2);
QS_COMPONENT(Missile_Tower7_4);

namespace {

constexpr float kTransitScale = 0.35f;
constexpr float kMinTransitSeconds = 0.01f;
constexpr float kMinTransitSpeedFactor = 0.01f;
constexpr float kStraightDown = 180.f;
constexpr int kBorrowedChainHits = 5;
constexpr float kChainFadeSeconds = 2.f;
constexpr float kDefaultTrailInterval = 0.5f;

// Null counts as not frozen, so the result of LivingEnemy can be passed straight in.
bool IsFrozen(Ref<Enemy> enemy) {
    return enemy && enemy->BuffModule().HasBuff(eBuff::FRIEZE);
}

double FreezeStrength(const Acter& acter) {
    return 1 + acter.GetStatRate(eStat::T_1008_PARALYZE_DURATION_PCT);
}

Ref<Enemy> AnyOf(EnemyList& enemies) {
    KeepRandom(enemies, 1);
    return enemies.empty() ? Ref<Enemy>() : enemies.front();
}

}  // namespace

// The bolt

void Missile_Tower7_1::Bind(engine::Binder& binder) {
    NonTargetMissile::Bind(binder);
    binder.Field("transitSpeedMultiplier", _transitSpeedMultiplier);
}

// The radius is measured before Init first scales the detector. Measured in Init, a reused bolt
// would grow with each throw: a radius of 2 at scale 1.5 would give 3, then 4.5.
void Missile_Tower7_1::Awake() {
    NonTargetMissile::Awake();
    _baseDetectorRadius = EffectiveDetectorRadius();
}

float Missile_Tower7_1::EffectiveDetectorRadius() const {
    return _detector ? _detector->GetPrimaryRange() : 0.f;
}

void Missile_Tower7_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    NonTargetMissile::Init(acter, target);
    _baseScale = ResolveSpecStat(eStat::TOWER7_BASE_WIDTH, 1.f) * CardFactor(*acter, eStat::T_1008_WIDTH_PCT);
    GetNode()->SetLocalScale(_baseScale);
    if (_detector) _detector->SetPrimaryRange(_baseScale * _baseDetectorRadius);

    _willTurnBack = RollCard(eStat::T_1008_TURN_BACK);
    _isTurnedBack = false;
    _isInTransit = false;
    _currentSpawnChainLighting = 0;
    _chainLightningSecTimer = 0.f;
    _trailTimer = 0.f;
    ResetTrailCooldown(TrailburnSpawnInterval);
}

// At Speed 10 and a multiplier of 1.2, a distance of 6 takes 0.5 seconds. The lower bounds keep a
// zero multiplier out of this division and a zero duration out of the one in UpdateTransit.
void Missile_Tower7_1::EnterTransit(Vec2 endPos) {
    const float speed = Speed * std::max(_transitSpeedMultiplier, kMinTransitSpeedFactor);
    _isInTransit = true;
    _transitStartPos = Position();
    _transitEndPos = endPos;
    _transitElapsed = 0.f;
    _transitDuration = std::max(base::Distance(Position(), endPos) / speed, kMinTransitSeconds);
    GetNode()->SetLocalScale(_baseScale * kTransitScale);
    Face(endPos);
}

void Missile_Tower7_1::UpdateTransit() {
    _transitElapsed += Time::DeltaTime();
    SetPosition(base::Lerp(_transitStartPos, _transitEndPos, _transitElapsed / _transitDuration));
    if (_transitElapsed < _transitDuration) return;
    _isInTransit = false;
    // Face turned the bolt toward its column; a rotation of 0 points it up, so that MoveForward
    // climbs.
    SetRotation(0.f);
    GetNode()->SetLocalScale(_baseScale);
}

// The glide returns early, so a bolt in transit detects nothing and its timers stand still. Dead
// enemies are passed over, and HasHit keeps a victim that stays in range from being hit every
// frame.
void Missile_Tower7_1::Update() {
    if (_isInTransit) return UpdateTransit();
    MoveForward(StepLength());
    for (const auto& victim : Detect()) {
        const Ref<Enemy> enemy = victim->Entity();
        if (!(enemy && enemy->IsDead()) && !HasHit(victim)) Attack(victim);
    }
    LeaveOrTurnBack();
    DropFireTrail();
    ShedChains();
}

void Missile_Tower7_1::LeaveOrTurnBack() {
    const Vec2 position = Position();
    if (_isTurnedBack) {
        if (position.y < InGameManager::Inst()->GetYOnDome(position.x)) DespawnSelf();
        return;
    }
    if (position.y <= CameraManager::EffectiveScreenTopEdgeY() + 2 * EffectiveDetectorRadius()) return;
    if (!_willTurnBack) return DespawnSelf();
    _isTurnedBack = true;
    SetRotation(kStraightDown);
    // Enemies struck on the way up can be struck again on the way down. The empty list also halts
    // the clock in ShedChains until the next hit.
    _hitTargets.clear();
}

void Missile_Tower7_1::DropFireTrail() {
    if (!_acter->StatContains(eStat::T_1008_HIT_TRAILBURN)) return;
    _trailTimer += Time::DeltaTime();
    if (_trailTimer <= TrailburnSpawnInterval) return;
    _trailTimer = 0.f;
    Spawn<Missile_Tower7_4>(Missile_Tower7_4::kTemplate, Position())->InitTrail(_acter, this);
}

// The clock runs only while the list of struck targets has an entry; a period of 0 or less turns
// the card off.
void Missile_Tower7_1::ShedChains() {
    const double period = _acter->Item(eStat::T_1008_CHAINLIGHTNING_SEC);
    if (period <= 0 || _hitTargets.empty()) return;
    _chainLightningSecTimer += Time::DeltaTime();
    if (_chainLightningSecTimer < period) return;
    _chainLightningSecTimer = 0.f;
    Launch(Missile_Tower7_2::kTemplate, Position());
}

// What the hit may change is read first: whether the enemy is frozen, and where it stands, since
// Kill launches from that place.
void Missile_Tower7_1::Attack(Ref<IDamageable> victim) {
    Damage damage = BoltDamage();
    const Ref<Enemy> enemy = victim->Entity();
    const bool wasFrozen = IsFrozen(enemy);
    _lastHitPosition = PositionOf(*victim);
    MarkHit(victim);
    HitWithFx(*victim, damage, eFx::FX_Ice_Unit_Hit);
    // Only the change from unfrozen to frozen earns the extra damage; an enemy that was frozen
    // before this hit does not.
    if (!wasFrozen && IsFrozen(LivingEnemy(*victim))) HitNewlyFrozen(*enemy);

    constexpr eStat kChains = eStat::T_1008_CHAIN_LIGHTNING_ADD;
    // The counter spans the whole flight, turn included: with a card value of 2, the first two
    // hits launch a spark and later ones do not.
    if (_acter->StatContains(kChains) && _currentSpawnChainLighting < _acter->Item(kChains)) {
        Launch(Missile_Tower7_2::kTemplate, Position());
        ++_currentSpawnChainLighting;
    }
    if (RollCard(eStat::T_1008_HIT_SPAWN_FLOTINGMINE_CHANCE_PCT)) Launch(Missile_Tower6_2::kTemplate, Position());
}

Damage Missile_Tower7_1::BoltDamage() {
    const bool knocksBack = RollPercent(_acter->StatCount(eStat::T_1008_LIGHTNING_KNOCKBACK_PCT));
    Damage damage = GetDamage({.knockback = knocksBack ? ResolveSpecStat(eStat::TOWER7_LIGHTNING_KNOCKBACK, 0.f) : 0});

    if (_acter->StatContains(eStat::T_1008_HIT_PARALYZE)) {
        AddBuff(damage, eBuff::FRIEZE, FreezeStrength(*_acter));
        if (_acter->StatContains(eStat::T_1008_FREEZE_SPAWN_ICE_BOOM)) {
            AddBuff(damage, eBuff::SPAWN_ICE_BOOM, FreezeStrength(*_acter));
        }
    }
    // The card gives seconds, but the buff takes a factor: a share of 0.25 is passed on as 1.25.
    const double longerSlow = ShareOfBuffDuration(eBuff::SLOW, _acter->Item(eStat::T_1008_SLOW_SEC));
    if (longerSlow > 0) AddBuff(damage, eBuff::SLOW, 1, 1 + longerSlow);
    return damage;
}

// A share of maximum health, held to a multiple of the unit's damage. With 1000 health and a rate
// of 0.05 the share is 50; with damage 20 and a multiplier of 2 the cap is 40, so 40 is dealt.
void Missile_Tower7_1::HitNewlyFrozen(Enemy& enemy) {
    if (!_acter->StatContains(eStat::T_1008_FREEZE_HP_DMG_PCT)) return;
    const double share = enemy.MaxHealth() * _acter->GetStatRate(eStat::T_1008_FREEZE_HP_DMG_PCT);
    const double cap = _acter->StatModule->GetLayer1Damage() * _acter->Item(eStat::T_1008_FREEZE_HP_CAP_MULT);
    enemy.Hit(Damage({}, this, std::min(share, cap)), enemy.Position());
}

void Missile_Tower7_1::Kill(Ref<Enemy> enemy) {
    NonTargetMissile::Kill(enemy);
    if (RollCard(eStat::T_1008_KILL_SMALLBOLT_CHANE_PCT)) Launch(Missile_Tower7_3::kTemplate, _lastHitPosition);
}

// Chain lightning

void Missile_Tower7_2::LaunchFor(Ref<Acter> acter, Vec2 position) {
    const auto chain = Spawn<Missile_Tower7_2>(kTemplate, position);
    // Init sets the number of hits from the stat, so the fallback has to come after it.
    chain->Init(acter, {});
    chain->SetBaseAttackCount();
}

void Missile_Tower7_2::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Field("speed", Speed);
    binder.OptionalLink("particle", _particle);
}

// A spark that faded in an earlier use has stopped emitting, so emission is switched on again. The
// target passed in is ignored, and with no candidate the spark despawns without a fade.
void Missile_Tower7_2::Init(Ref<Acter> acter, Ref<Enemy>) {
    MissileBase::Init(acter, {});
    _isDespawning = false;
    if (_particle) _particle->emitting = true;
    _attackCount = 0;
    _maxAttackCount = acter->StatCount(eStat::T_1008_CHAIN_LIGHTNING_SHOT_ATTACK_COUNT);
    _hitEnemies.clear();
    _candidateCount = static_cast<int>(ResolveSpecStat(eStat::TOWER7_CHAIN_LIGHTNING_CANDIDATE_COUNT, _candidateCount));
    if (!SetTarget(PickRandomFromNearest(_candidateCount))) DespawnSelf();
}

void Missile_Tower7_2::SetBaseAttackCount() {
    if (!_acter->StatContains(eStat::T_1008_CHAIN_LIGHTNING_SHOT_ATTACK_COUNT)) _maxAttackCount = kBorrowedChainHits;
}

void Missile_Tower7_2::Update() {
    if (_isDespawning || (!IsTargetAliveAndValid() && !JumpOn())) return;
    const Vec2 goal = _target->Position();
    const float step = Speed * Time::DeltaTime();
    const bool arrives = base::Distance(Position(), goal) <= step;
    Face(goal);
    SetPosition(base::MoveTowards(Position(), goal, step));
    if (arrives) AttackTarget(_target);
}

Ref<Enemy> Missile_Tower7_2::PickRandomFromNearest(int count) {
    Spawner()->FindClosestEnemies(_candidates, Position(), count, CanHitStealth(), false);
    return AnyOf(_candidates);
}

// The current target is dropped if it was struck, so no enemy is hit twice in a row; other struck
// ones are dropped only while an unstruck one remains. With A and B struck, B last, A is next.
// With A alone and struck, the result is null.
Ref<Enemy> Missile_Tower7_2::FindNextTarget() {
    const float range = CameraManager::View().Width() / 2;
    const Vec2 centre = Position();
    const Exclusions struck(_hitEnemies);
    const auto isUsed = [&](const Ref<Enemy>& enemy) { return struck.Contains(enemy); };

    Spawner()->FindAliveEnemies(_candidates, CanHitStealth());
    std::erase_if(_candidates, [&](const Ref<Enemy>& enemy) {
        return base::SqrLength(enemy->Position() - centre) > range * range || (enemy == _target && isUsed(enemy));
    });
    if (!std::all_of(_candidates.begin(), _candidates.end(), isUsed)) std::erase_if(_candidates, isUsed);
    return AnyOf(_candidates);
}

bool Missile_Tower7_2::JumpOn() {
    if (SetTarget(FindNextTarget())) return true;
    DespawnWithFade();
    return false;
}

void Missile_Tower7_2::AttackTarget(Ref<Enemy> enemy) {
    // A target that cannot be struck uses up no hit. A struck one has to be in the list before
    // JumpOn, since FindNextTarget reads it.
    if (CanStrike(*enemy)) {
        Shock(enemy);
        _hitEnemies.push_back(enemy);
        // The count goes up before it is compared, so a limit of 0 or 1 ends the spark at its
        // first hit.
        if (++_attackCount >= _maxAttackCount) return DespawnWithFade();
    }
    JumpOn();
}

void Missile_Tower7_2::Shock(Ref<Enemy> enemy) {
    const bool knocksBack = RollPercent(_acter->StatCount(eStat::T_1008_LIGHTNING_KNOCKBACK_PCT));
    Damage damage =
        GetDamage({.damage = 1 + _acter->GetStatRate(eStat::T_1008_CHAIN_LIGHTNING_DMG_PCT),
                   .knockback = knocksBack ? ResolveSpecStat(eStat::TOWER7_CHAIN_LIGHTNING_KNOCKBACK, 0.f) : 0});
    if (_acter->StatContains(eStat::T_1008_CHAIN_FREEZE)) AddBuff(damage, eBuff::FRIEZE, FreezeStrength(*_acter));
    HitWithFx(*enemy, damage, eFx::FX_Ice_Unit_Hit);

    if (RollCard(eStat::T_1008_CHAIN_HIT_STORM_CHANCE_PCT)) Launch(Missile_Tower7_3::kTemplate, Position());
    if (RollCard(eStat::T_1008_THUNDER_EXPLODE_CHANCE)) {
        Spawn<Missile_Tower2_3>("Tower2_Missile_3", Position())->Init(_acter, enemy, Position());
    }
}

// The flag stops Update. Emission ends but the node stays for 2 more seconds, so that particles
// already in the air can die out.
void Missile_Tower7_2::DespawnWithFade() {
    _isDespawning = true;
    if (!_particle) return DespawnSelf();
    _particle->emitting = false;
    StartLifetimeDespawn(kChainFadeSeconds);
}

// The fire trail

void Missile_Tower7_4::InitTrail(Ref<Acter> acter, Ref<IHitProtector> protector) {
    Init(acter, {});
    _protector = protector;
    const auto units = InGameManager::Inst()->Towers();
    // The first cloud tower found sets the rate and empty slots are skipped. Its card rate of 0.3
    // gives 1.3; without such a tower it is 1.
    const auto cloudTower = std::find_if(units.begin(), units.end(), [](const Ref<Acter>& unit) {
        return unit && unit->TowerType() == eTowerType::TOWER8;
    });
    _trailburnRate = cloudTower == units.end() ? 1 : 1 + (*cloudTower)->GetStatRate(eStat::T_1009_TRAILBURN_ATK_PCT);

    SetScale(ResolveSpecStat(eStat::TOWER7_FIRE_TRAIL_BASE_SIZE, 1.f) * CardFactor(*acter, eStat::T_1008_WIDTH_PCT));
    duration = ResolveSpecStat(eStat::TOWER7_TRAILBURN_ZONE_DURATION, 2.f);
    interval = ResolveSpecStat(eStat::TOWER7_TRAILBURN_ZONE_INTERVAL, 0.f);
    if (interval <= 0) interval = kDefaultTrailInterval;
    StartAttackRoutine();
}

}  // namespace game
