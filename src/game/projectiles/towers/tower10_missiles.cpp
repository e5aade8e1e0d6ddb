/*
 * Runs the railgun slug and what its hits set off: an explosion, a pulse matrix, chain bolts and a
 * thunderstorm, besides beams, drones and lasers borrowed from other towers. The slug either flies
 * straight at an intercept point or, with a bounce card, homes from enemy to enemy. Each hit goes
 * through HitAndExplode, which starts the explosion and then the card effects. Kills by the slug,
 * explosion, matrix and bolt all lead to TrySpawnOnKill, which starts a storm if the tower has the
 * card. The Init methods reset the state of the last flight.
 */
#include "game/projectiles/towers/tower10_missiles.h"

#include <algorithm>

#include "base/random.h"
#include "engine/animation/particle_system.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/acter.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/tower4_missiles.h"
#include "game/projectiles/towers/tower5_missiles.h"
#include "game/projectiles/towers/tower9_missiles.h"

namespace game {

QS_COMPONENT(Missile_Tower10);
QS_COMPONENT(Missile_Tower10_1);
QS_COMPONENT(Missile_Tower10_2);
QS_COMPONENT(Missile_Tower10_3);
QS_COMPONENT(Missile_Tower10_4);

namespace {

constexpr float kMeccaSummonSpread = 0.5f;
// How long a spent bolt stays, so that the particles already emitted can fade.
constexpr float kBoltFadeSeconds = 2.f;
constexpr float kMinStormInterval = 0.1f;
/// The card that shortens the cooldown also makes the explosions and the field freeze.
constexpr eStat kFreezeCard = eStat::T_1011_RAILGUN_COOLDOWN_PCT;

/// The first time, from now on, at which a t² + b t + c is 0. Not positive when there is none.
float FirstRoot(float a, float b, float c) {
    constexpr float kZero = 0.0001f;
    if (std::abs(a) < kZero) return std::abs(b) > kZero ? -c / b : 0.f;
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return 0.f;
    const float first = (std::sqrt(discriminant) - b) / (2 * a);
    const float second = (-std::sqrt(discriminant) - b) / (2 * a);
    return std::min(first, second) < 0 ? std::max(first, second) : std::min(first, second);
}

}  // namespace

// The slug

Vec2 Missile_Tower10::InterceptPoint(Vec2 shot, float speed, Vec2 target, Vec2 velocity) {
    // The vector from the shot to the target.
    const Vec2 offset = target - shot;
    const float time =
        FirstRoot(base::SqrLength(velocity) - speed * speed, 2 * base::Dot(offset, velocity), base::SqrLength(offset));
    return target + velocity * std::max(time, 0.f);
}

void Missile_Tower10::Init(Ref<Acter> acter, Ref<Enemy> target) {
    NonTargetMissile::Init(acter, target);
    _maxBounce = _bounceRemaining = acter->StatCount(eStat::T_1011_RAILGUN_BOUNCE_COUNT);
    _extraBounceChance = static_cast<float>(acter->Item(eStat::T_1011_RAILGUN_BOUNCE_CHANCE_BASE));
    _bounceHitIndex = 0;
    _usedAddBounce = _extraExhausted = false;
    // CanBounce reads `_maxBounce`, so this has to follow the assignments above. A bouncing slug
    // needs no lead, since Home turns it towards its target on every update.
    if (target && !CanBounce()) Face(InterceptPoint(Position(), Speed, target->Position(), target->CurrentVelocity()));
}

void Missile_Tower10::OnDisable() {
    NonTargetMissile::OnDisable();
    // The list is emptied before the lasers despawn, so a reused slug starts with none. A laser
    // may have gone before its slug, hence the check.
    for (const auto& laser : std::exchange(_flashLasers, {})) {
        if (laser) laser->DespawnSelf();
    }
}

bool Missile_Tower10::CanBounce() const {
    return _maxBounce > 0 || _acter->StatContains(eStat::T_1011_RAILGUN_BOUNCE_CHANCE_DECAY) ||
           _acter->StatContains(eStat::T_1011_BOUNCE_ADD_CHANCE);
}

void Missile_Tower10::Update() {
    if (CanBounce()) return Home();
    NonTargetMissile::Update();
}

void Missile_Tower10::Home() {
    // When no other target is found, the search has already despawned the slug, and nothing more
    // may be done with it here.
    if (!IsTargetAliveAndValid() && !FindNextTargetInCamera()) return;
    const Vec2 goal = _target->Position();
    // Decided before the move, from the distance still to go. With 0.4 left and a step of 0.5,
    // MoveTowards stops on the goal and the hit follows in the same update.
    const bool arrives = base::Distance(Position(), goal) <= StepLength();
    Face(goal);
    SetPosition(base::MoveTowards(Position(), goal, StepLength()));
    if (arrives) HitAndBounce();
}

bool Missile_Tower10::FindNextTargetInCamera() {
    if (SetTarget(Spawner()->FindEnemy(_target, CanHitStealth(), true))) return true;
    DespawnSelf();
    return false;
}

// Guaranteed bounces are spent first, then the chance that changes from roll to roll, and last the
// single added one. With two guaranteed bounces and no other card, the slug hits up to three
// times. The index rises after the hit, so the first explosion has bounce level 0.
void Missile_Tower10::HitAndBounce() {
    HitAndExplode(*_target);
    ++_bounceHitIndex;
    if (_bounceRemaining > 0) {
        --_bounceRemaining;
    } else if (!TryExtraBounce() && !TryAddBounce()) {
        return DespawnSelf();
    }
    FindNextTargetInCamera();
}

bool Missile_Tower10::TryExtraBounce() {
    constexpr eStat kDecay = eStat::T_1011_RAILGUN_BOUNCE_CHANCE_DECAY;
    if (_extraExhausted || !_acter->StatContains(kDecay)) return false;
    // A roll of 30 passes a chance of 40, and a roll of 40 or more fails. The first failure rules
    // out this kind of bounce for the rest of the flight.
    _extraExhausted = engine::Engine::Random().Range(0.f, 100.f) >= _extraBounceChance;
    _extraBounceChance += static_cast<float>(_acter->Item(kDecay));
    return !_extraExhausted;
}

bool Missile_Tower10::TryAddBounce() {
    // The flag is set before the roll, so a failed roll uses up the attempt as well.
    return !std::exchange(_usedAddBounce, true) && RollCard(eStat::T_1011_BOUNCE_ADD_CHANCE);
}

void Missile_Tower10::Attack(Ref<IDamageable> target) {
    HitAndExplode(*target);
    DespawnSelf();
}

void Missile_Tower10::Kill(Ref<Enemy> enemy) {
    NonTargetMissile::Kill(enemy);
    Missile_Tower10_4::TrySpawnOnKill(_acter, Position());
}

// The slug deals no damage of its own here; the explosion does that. The matrix and the rotating
// pulse come with the first hit only, the other card effects with each hit.
void Missile_Tower10::HitAndExplode(IDamageable& target) {
    FxManager::SpawnAuto(eFx::FX_Ice_Unit_Hit, PositionOf(target));
    const Ref<Missile_Tower10_1> explosion = Spawn<Missile_Tower10_1>("Tower10_Missile_1", Position());
    // Must come before Init, which reads the level and deals the damage at once.
    explosion->SetBounceLevel(_bounceHitIndex);
    explosion->Init(_acter, {});

    if (_bounceHitIndex == 0) {
        TrySpawnPulseMatrix();
        TrySpawnRotatingPulse();
    }
    TryChainBolt(target.Entity());
    TrySummonMecca();
    TryFlashLaser();
}

void Missile_Tower10::TrySpawnPulseMatrix() const {
    if (_acter->StatContains(eStat::T_1011_RAILGUN_PULSE_MATRIX_DURATION)) Launch("Tower10_Missile_2", Position());
}

void Missile_Tower10::TrySpawnRotatingPulse() const {
    const int count = CardCount(eStat::T_1011_RAILGUN_ROTATING_PULSE_COUNT);
    for (int index = 0; index < count; ++index) {
        const Ref<Missile_Tower5_3> beam = Spawn<Missile_Tower5_3>(Missile_Tower5_3::kTemplate, Position());
        beam->Init(_acter, static_cast<float>(_acter->Item(eStat::T_1011_RAILGUN_ROTATING_PULSE_RANGE)), std::nullopt);
        beam->EnableSelfDespawn();
        // Spreads the beams evenly round the circle: three start at 0, 120 and 240 degrees.
        beam->SetStartAngle(360.f / count * index);
        beam->FireLaser();
    }
}

void Missile_Tower10::TryChainBolt(Ref<Enemy> triggerEnemy) const {
    constexpr eStat kCard = eStat::T_1011_RAILGUN_CHAIN_BOLT_COUNT;
    if (!_acter->StatContains(kCard) && !_acter->StatContains(eStat::T_1011_RAILGUN_BOUNCE_CHANCE_DECAY)) return;
    const float range = static_cast<float>(_acter->Item(eStat::T_1011_RAILGUN_CHAIN_RANGE));
    for (const auto& enemy :
         PickEnemiesInCircle(Position(), range, _acter->StatCount(kCard), triggerEnemy, CanHitStealth())) {
        // The bolt starts right beside the enemy just hit, and must pass it to reach its own
        // target. IgnoreEnemy has to follow the bolt's Init, which clears the ignored enemy.
        Launch<Missile_Tower10_3>(Missile_Tower10_3::kTemplate, Position(), enemy)->IgnoreEnemy(triggerEnemy);
    }
}

void Missile_Tower10::TrySummonMecca() const {
    for (int left = CardCount(eStat::T_1011_RAILGUN_SUMMON_MECCA_COUNT); left > 0; --left) {
        const Vec2 place = Position() + engine::Engine::Random().InsideUnitCircle() * kMeccaSummonSpread;
        const Ref<Missile_Tower9_1> drone = Launch<Missile_Tower9_1>("Tower9_Missile_1", place);
        drone->SetAsClone();
        drone->SetCanPulse(false);
    }
}

void Missile_Tower10::TryFlashLaser() {
    for (int left = CardCount(eStat::T_1011_RAILGUN_FLASH_LASER_COUNT); left > 0; --left) {
        const Ref<Missile_Tower4> laser = Launch<Missile_Tower4>("Tower10_Missile_5", Position());
        // Kept so that OnDisable can end the lasers together with the slug whose node they are
        // fired from.
        _flashLasers.emplace_back(laser);
        laser->FireLaser(GetNode(), Up(), false, 0.f);
    }
}

// Its explosion

void Missile_Tower10_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    BlastMissile::Init(acter, target);
    const double cardBonus = acter->GetStatRate(eStat::T_1011_RAILGUN_EXPLOSION_RANGE_PCT) +
                             acter->GetStatRate(eStat::T_1011_RAILGUN_VIBRATION_RANGE_PCT);
    // Grows by the card's rate for each earlier hit: a rate of 0.2 gives 1 at level 0 and 1.6 at
    // level 3.
    const auto growth = [&](eStat card) { return 1 + acter->GetStatRate(card) * _bounceLevel; };
    // The two range cards add up before the bounce growth multiplies them, so 25 and 15 percent
    // make 1.4. A negative sum can't shrink the blast below its base size.
    const double size = std::max(1.0, 1 + cardBonus) * growth(eStat::T_1011_RAILGUN_BOUNCE_EXPLOSION_RANGE_PCT);
    SetRadius(ResolveSpecStat(eStat::TOWER10_EXPLOSION_RANGE, 1.f) * static_cast<float>(size));

    const HitRequest hit{.damage = growth(eStat::T_1011_RAILGUN_BOUNCE_DMG_PCT), .attackType = eAttackType::EXPLOSION};
    for (const auto& victim : Detect()) {
        // Built anew for each victim, so that nothing added to one hit carries over to the next.
        Damage damage = GetDamage(hit);
        if (acter->StatContains(kFreezeCard)) AddBuff(damage, eBuff::FRIEZE);
        HitWithFx(*victim, damage, eFx::FX_Ice_Unit_Hit);
    }
    PlayOut();
}

void Missile_Tower10_1::Kill(Ref<Enemy> enemy) {
    BlastMissile::Kill(enemy);
    Missile_Tower10_4::TrySpawnOnKill(_acter, Position());
    const double cooldownCut = _acter->GetStatRate(eStat::T_1011_KILL_CDSPEED_PCT);
    // The storm above does not depend on this card, so it is started before the early return.
    if (cooldownCut <= 0 || !InGameManager::IsPlaying()) return;
    for (const auto& unit : InGameManager::Inst()->Towers()) unit->ReduceCurrentCooldownRate(cooldownCut);
}

// The pulse matrix

void Missile_Tower10_2::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("visualObj", _visualObj);
}

void Missile_Tower10_2::Init(Ref<Acter> acter, Ref<Enemy> target) {
    AreaStrikeMissile::Init(acter, target);
    // The external values serve one Init only: taking them resets them to 0, which means not
    // given. They must be set before Init, or a reused matrix would fall back to its own. A given
    // range is used as it is, without the card factor.
    const float givenDuration = std::exchange(_externalDuration, 0.f);
    const float givenRange = std::exchange(_externalRange, 0.f);
    const float ownDuration = static_cast<float>(acter->Item(eStat::T_1011_RAILGUN_PULSE_MATRIX_DURATION));
    const float ownRange = ResolveSpecStat(eStat::TOWER10_PULSE_MATRIX_RANGE, 1.f) *
                           CardFactor(*acter, eStat::T_1011_RAILGUN_VIBRATION_RANGE_PCT);

    duration = givenDuration > 0 ? givenDuration : ownDuration;
    interval = ResolveSpecStat(eStat::TOWER2_BURN_AREA_TICK_INTERVAL, 0.5f);
    ApplyRange(givenRange > 0 ? givenRange : ownRange);
    StartAttackRoutine();
}

// Detector and visual get the same number, so the field reaches as far as it looks.
void Missile_Tower10_2::ApplyRange(float finalRange) {
    _baseRange = finalRange;
    _detector->SetPrimaryRange(finalRange);
    _visualObj->SetLocalScale(finalRange);
}

void Missile_Tower10_2::Attack(Ref<IDamageable>) {
    Damage damage = GetDamage({.damage = 1 + _acter->GetStatRate(eStat::T_1011_RAILGUN_PULSE_MATRIX_DMG_PCT),
                               .attackType = eAttackType::EXPLOSION});
    if (_acter->StatContains(kFreezeCard)) AddBuff(damage, eBuff::FRIEZE);
    HitArea(damage, eFx::FX_Ice_Unit_Hit);
}

void Missile_Tower10_2::Kill(Ref<Enemy> enemy) {
    AreaStrikeMissile::Kill(enemy);
    Missile_Tower10_4::TrySpawnOnKill(_acter, Position());
}

// The chain bolt

void Missile_Tower10_3::Bind(engine::Binder& binder) {
    NonTargetMissile::Bind(binder);
    binder.Link("particle", _particle);
}

void Missile_Tower10_3::Init(Ref<Acter> acter, Ref<Enemy> target) {
    NonTargetMissile::Init(acter, target);
    Speed = ResolveSpecStat(eStat::TOWER10_CHAIN_BOLT_SPEED, Speed);
    _ignoreEnemy = {};
    _isDespawning = false;
    // DespawnSelf switched the emission off, so a reused bolt has to switch it on again.
    _particle->emitting = true;
    if (target) Face(target->Position());
}

void Missile_Tower10_3::Update() {
    // A spent bolt stands still and hits nothing more through its flight while its trail fades.
    if (!_isDespawning) NonTargetMissile::Update();
}

void Missile_Tower10_3::Attack(Ref<IDamageable> target) {
    MarkHit(target);
    // The bolt flies on through the ignored enemy instead of being used up. The first test matters
    // for targets without an enemy behind them, whose empty Entity would otherwise equal an empty
    // `_ignoreEnemy`.
    if (_ignoreEnemy && target->Entity() == _ignoreEnemy) return;
    Damage damage = GetDamage({});
    HitWithFx(*target, damage, eFx::FX_Ice_Unit_Hit);
    DespawnSelf();
}

void Missile_Tower10_3::Kill(Ref<Enemy> enemy) {
    NonTargetMissile::Kill(enemy);
    Missile_Tower10_4::TrySpawnOnKill(_acter, Position());
}

void Missile_Tower10_3::DespawnSelf() {
    // Only the first call starts the fade; a later one would start the delay again.
    if (std::exchange(_isDespawning, true)) return;
    _particle->emitting = false;
    StartLifetimeDespawn(kBoltFadeSeconds);
}

// The thunderstorm

void Missile_Tower10_4::TrySpawnOnKill(Ref<Acter> tower, Vec2 position) {
    if (!tower || !tower->StatContains(eStat::T_1011_RAILGUN_KILL_THUNDERSTORM)) return;
    Spawn("Tower10_Missile_4", position)->Init(tower, {});
}

void Missile_Tower10_4::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("explosionParticle", _explosionParticle);
}

void Missile_Tower10_4::Init(Ref<Acter> acter, Ref<Enemy> target) {
    AreaStrikeMissile::Init(acter, target);
    duration = ResolveSpecStat(eStat::TOWER10_THUNDERSTORM_DURATION, 5.f);
    // The floor keeps a tiny or zero stat from making the storm strike without pause: 0.02 becomes
    // 0.1.
    interval = std::max(kMinStormInterval, ResolveSpecStat(eStat::TOWER10_THUNDERSTORM_TICK_INTERVAL, 0.5f));
    const float radius = ResolveSpecStat(eStat::TOWER10_THUNDERSTORM_RANGE, 1.f);
    _detector->SetPrimaryRange(radius);
    _explosionParticle->SetLocalScale(radius);
    StartAttackRoutine();
}

void Missile_Tower10_4::Attack(Ref<IDamageable>) {
    // Takes the plain damage, with neither a card's bonus nor the freeze that the explosion and
    // the matrix can add.
    HitArea(GetDamage({.attackType = eAttackType::EXPLOSION}), eFx::FX_Ice_Unit_Hit);
}

}  // namespace game
