/*
 * Once a cloud has landed, two things run side by side: a routine strikes at a fixed interval,
 * while Update moves the cloud and sheds drones, pulses and trail patches. Hits, kills and bounces
 * gather in one tally that raises later damage, sets off blasts and rings and earns back cooldown
 * for the tower. Init resets AttackToken and SuppressPostAttack, so the tower has to set them
 * afterwards; a ring needs its scale and owner before Init.
 */
#include "game/projectiles/towers/tower8_missiles.h"

#include <algorithm>

#include "base/random.h"
#include "engine/animation/particle_system.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle/units/advanced_towers.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/tower9_missiles.h"

namespace game {

QS_COMPONENT(Missile_Tower8);
QS_COMPONENT(Missile_Tower8_2);
QS_COMPONENT(Missile_Tower8_3);

namespace {

/// With an interval of 0 the cloud would never end.
constexpr float kMinTickInterval = 0.01f;
constexpr float kTravelEffectLinger = 0.5f;

/// Runs the timer on by a frame. True, and it starts over, once the period has passed.
bool IsDue(double& timer, double period) {
    timer += Time::DeltaTime();
    // The period has to be exceeded, not just met, and the excess is dropped, so a long frame
    // yields one event.
    if (timer <= period) return false;
    timer = 0;
    return true;
}

}  // namespace

// The cloud

void Missile_Tower8::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("travelEffect", _travelEffect);
    binder.Link("landedEffect", _landedEffect);
}

// The trail interval has to be resolved before the tally that is seeded with it. Without a target
// the cloud lands where it is.
void Missile_Tower8::Init(Ref<Acter> acter, Ref<Enemy> target) {
    AreaStrikeMissile::Init(acter, target);
    duration = static_cast<float>(Tower8::CloudDuration(*acter));
    interval = std::max(static_cast<float>(acter->Item(eStat::DAMAGE_INTERVAL)), kMinTickInterval);
    _moveSpeed = ResolveSpecStat(eStat::TOWER8_DRONE_MOVE_SPEED, _moveSpeed);
    _travelDuration = ResolveSpecStat(eStat::TOWER8_DRONE_TRAVEL_DURATION, _travelDuration);
    _trailburnInterval = ResolveSpecStat(eStat::TOWER8_TRAILBURN_SPAWN_INTERVAL, _trailburnInterval);
    _stackScaleDivisor = static_cast<int>(ResolveSpecStat(eStat::TOWER8_STACK_SCALE_DIVISOR, _stackScaleDivisor));

    FinalScale = ResolveSpecStat(eStat::TOWER8_DRONE_BASE_SIZE, 1.f) * CardFactor(*acter, eStat::T_1009_SIZE_PCT);
    GetNode()->SetLocalScale(FinalScale);
    if (_detector) _detector->SetPrimaryRange(FinalScale);
    _drift = Drift::Start(FinalScale / 2);

    // The first patch of the trail drops as soon as the cloud drifts.
    _tally = {.trailTime = _trailburnInterval};
    ResetTrailCooldown(_trailburnInterval);
    AttackToken = 0;
    SuppressPostAttack = false;
    _isHoldPhase = false;
    _noEnemyInRange = false;
    _cloudLandedNotified = false;
    StartRoutine(GlideTo(target ? target->Position() : Position()));
}

// The landing place is fixed at the throw, so a moving target is not followed. With a travel time
// of 0.75 seconds, 0.3 seconds cover 40 percent of the way; a travel time of 0 skips the division.
engine::Routine Missile_Tower8::GlideTo(Vec2 landing) {
    _isTraveling = true;
    _travelEffect->SetActive(true);
    _landedEffect->SetActive(false);

    // It never lands inside Init, since the tower has yet to hand it the token.
    const Vec2 start = Position();
    float elapsed = 0.f;
    do {
        co_await engine::NextFrame();
        elapsed += Time::DeltaTime();
        SetPosition(elapsed < _travelDuration ? base::Lerp(start, landing, elapsed / _travelDuration) : landing);
    } while (elapsed < _travelDuration);

    _isTraveling = false;
    _landedEffect->SetActive(true);
    StartAttackRoutine();
    NotifyCloudLandedOnce();
    co_await engine::Delay(kTravelEffectLinger);
    _travelEffect->SetActive(false);
}

// With a duration of 2, an extra 1 and an interval of 0.5, strikes fall at 0, 0.5, 1 and 1.5, then
// at 2 and 2.5 in the hold phase, where Update no longer moves the cloud. A negative extra counts
// as none.
engine::Routine Missile_Tower8::AttackRoutine() {
    const float total = duration + std::max(0.f, static_cast<float>(_acter->Item(eStat::T_1009_DURATION_END_SEC)));
    for (float timer = 0.f; timer < total; timer += interval) {
        _isHoldPhase = timer >= duration;
        Attack({});
        co_await engine::Delay(interval);
    }
    ApplyCooldownReturn();
    co_await FadeOutAndDespawn();
}

// A cloud that is cut short must not leave its tower waiting.
void Missile_Tower8::OnDisable() {
    NotifyCloudLandedOnce();
    ApplyCooldownReturn();
    AreaStrikeMissile::OnDisable();
}

// The exchange stands last, so the flag is set only when a notice goes out, and the later call
// from OnDisable sends no second one.
void Missile_Tower8::NotifyCloudLandedOnce() {
    const Ref<Tower8> tower = _acter.As<Tower8>();
    if (!tower || !tower->Receipt || SuppressPostAttack || std::exchange(_cloudLandedNotified, true)) return;
    tower->NotifyCloudLanded(AttackToken);
}

// The total is emptied before the checks, so no amount is paid twice. A total of 1.5 against a
// limit of 1 gives back 1.
void Missile_Tower8::ApplyCooldownReturn() {
    const double gathered = std::exchange(_tally.cooldownReduceTotal, 0);
    if (gathered <= 0 || !_acter || SuppressPostAttack || HasDurationEnded()) return;
    _acter->ReduceCurrentCooldown(
        std::min(gathered, std::abs(_acter->Item(eStat::T_1009_KILL_RETURN_COOLDOWN, false))));
}

// One call strikes everything in range with the same damage and a single burn roll. Hits are
// counted after the strike, so they raise only later ticks.
void Missile_Tower8::Attack(Ref<IDamageable>) {
    const int hits = static_cast<int>(Detect().size());
    _noEnemyInRange = hits == 0;
    if (_noEnemyInRange) return;

    Damage damage = GetDamage({.damage = DamageFactor()});
    if (RollPercent(_acter->Item(eStat::HIT_T_1009_BURN_CHANCE_CHANCE_PCT))) AddBuff(damage, eBuff::BURN);
    for (const auto& victim : DetectBuffer) victim->Hit(damage, Position());

    _tally.attackCount += hits;
    CountTowardExplosion(hits);
    CountTowardShockRing(hits);
}

// Only whole steps count: with a divisor of 20, 45 hits make 2 steps, and a rate of 0.1 gives 1.2.
// The bounce bonus is added on top: 3 bounces at 0.05 make it 1.35.
double Missile_Tower8::DamageFactor() const {
    constexpr eStat kGrowth = eStat::HIT_T_1009_UNKNOWN_PCT;
    const int steps = _stackScaleDivisor == 0 ? 0 : _tally.attackCount / _stackScaleDivisor;
    const double factor = 1 + std::min(_acter->GetStatRate(kGrowth) * steps, _acter->GetStatRate(kGrowth, false));

    constexpr eStat kBounce = eStat::T_1009_BOUNCE_DMG_RATE;
    if (!_acter->StatContains(kBounce)) return factor;
    const double bonus = _acter->GetStatRate(kBounce) * _tally.bounceCount;
    const double cap = _acter->GetStatRate(kBounce, false);
    // For bounces, a second card value of 0 means no limit.
    return factor + (cap > 0 ? std::min(bonus, cap) : bonus);
}

void Missile_Tower8::CountTowardExplosion(int hits) {
    constexpr eStat kCard = eStat::T_1009_EXPLOSION_ATK_RATE;
    if (!_acter->StatContains(kCard)) return;
    _tally.explosionHitCount += hits;
    if (_tally.explosionHitCount < EXPLOSION_HIT_THRESHOLD) return;
    // The surplus is kept: 18 hits and then 5 make 23, which sets off one blast and leaves 3.
    _tally.explosionHitCount -= EXPLOSION_HIT_THRESHOLD;

    Damage blast({}, this, _acter->StatModule->GetLayer1Damage() * _acter->GetStatRate(kCard), eAttackType::EXPLOSION);
    for (const auto& victim : DetectBuffer) victim->Hit(blast, Position());
}

void Missile_Tower8::CountTowardShockRing(int hits) {
    const int needed = CardCount(eStat::T_1009_HIT_SHOTGUN_TRIGGER);
    if (needed <= 0) return;
    _tally.shotgunHitCount += hits;
    if (_tally.shotgunHitCount < needed) return;
    // Unlike the blast counter, this one drops its surplus.
    _tally.shotgunHitCount = 0;

    const auto ring = Spawn<Missile_Tower8_3>(Missile_Tower8_3::kTemplate, Position());
    // Init reads the scale and starts the growth, so both setters come first.
    ring->SetBaseScale(FinalScale);
    ring->SetOwner(this);
    ring->Init(_acter, {});
}

void Missile_Tower8::Kill(Ref<Enemy> enemy) {
    AreaStrikeMissile::Kill(enemy);
    constexpr eStat kDronesForKills = eStat::T_1009_MINIDRONE_COUNT_ADD;
    if (++_tally.killCount >= _acter->Item(kDronesForKills)) {
        _tally.killCount = 0;
        SpawnMiniDrones(_acter->StatCount(kDronesForKills, false));
    }
    CountTowardRefund();
}

void Missile_Tower8::CountTowardRefund() {
    if (!_acter->StatContains(eStat::T_1009_KILL_RETURN_COOLDOWN)) return;
    const int needed = _acter->StatCount(eStat::T_1009_KILL_RETURN_COUNT);
    // With 3 kills needed, the third adds the card's amount to the total, which waits for
    // ApplyCooldownReturn. A need below 1 never pays.
    if (++_tally.cooldownKillCount < needed || needed < 1) return;
    _tally.cooldownKillCount -= needed;
    _tally.cooldownReduceTotal += std::abs(_acter->Item(eStat::T_1009_KILL_RETURN_COOLDOWN));
}

void Missile_Tower8::Update() {
    if (_isTraveling || _isHoldPhase) return;
    ShedOverTime();
    _tally.bounceCount += _drift.Advance(*GetNode(), DriftSpeed() * Time::DeltaTime());
}

// One value of the drone card is the period, the other the number of drones. A period of 0 would
// release them every frame, so it is ruled out.
void Missile_Tower8::ShedOverTime() {
    constexpr eStat kDrones = eStat::T_1009_KILL_MINIDRONE_COUNT_ADD;
    if (_acter->StatContains(kDrones) && _acter->Item(kDrones) != 0 && IsDue(_tally.spawnTime, _acter->Item(kDrones))) {
        SpawnMiniDrones(_acter->StatCount(kDrones, false));
    }
    constexpr eStat kPulses = eStat::T_1009_PULSE_WAVE_SPAWN_TIME;
    if (_acter->StatContains(kPulses) && IsDue(_tally.pulseTime, _acter->Item(kPulses))) {
        Missile_Tower9_3::Release(_acter, Position(), {}, CanHitStealth());
    }
    if (_acter->StatContains(eStat::T_1009_TRAILBURN_DURATION_SEC) && IsDue(_tally.trailTime, _trailburnInterval)) {
        Spawn<Missile_Tower8_2>(Missile_Tower8_2::kTemplate, Position())->InitTrail(_acter, this);
    }
}

void Missile_Tower8::SpawnMiniDrones(int count) const {
    for (int drone = 0; drone < count; ++drone) Launch("Tower8_Missile_1", Position());
}

// The flag comes from the latest strike, so the speed changes only at a tick. Factors multiply:
// 0.8 with 1.5 and 1.25 gives 1.5.
float Missile_Tower8::DriftSpeed() const {
    const float speed = _moveSpeed * CardFactor(*_acter, eStat::T_1009_MOVESPEED_PCT);
    const eStat card =
        _noEnemyInRange ? eStat::T_1009_NO_TARGET_MOVE_SPEED_PCT : eStat::T_1009_IN_TARGET_MOVE_SPEED_PCT;
    return _acter->StatContains(card) ? speed * CardFactor(*_acter, card) : speed;
}

// The trail

void Missile_Tower8_2::InitTrail(Ref<Acter> acter, Ref<IHitProtector> protector) {
    Init(acter, {});
    _protector = protector;
    _trailburnRate = 1 + acter->GetStatRate(eStat::T_1009_TRAILBURN_ATK_PCT);
    SetScale(ResolveSpecStat(eStat::TOWER8_TRAILBURN_BASE_SIZE, 1.f) * CardFactor(*acter, eStat::T_1009_SIZE_PCT));
    // The patch ticks at the unit's own damage interval, as the cloud does.
    interval = static_cast<float>(acter->Item(eStat::DAMAGE_INTERVAL));
    duration = static_cast<float>(acter->Item(eStat::T_1009_TRAILBURN_DURATION_SEC));
    StartAttackRoutine();
}

// The ring

void Missile_Tower8_3::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Link("particle", _particle);
}

// A reused ring would skip enemies from its last use if the list were not cleared. The spec value
// is a percentage: a base scale of 2 and a value of 25 give a radius of 2.5, for effect and
// detector alike.
void Missile_Tower8_3::Init(Ref<Acter> acter, Ref<Enemy> target) {
    MissileBase::Init(acter, target);
    _hitTargets.clear();
    SetRotation(engine::Engine::CosmeticRandom().Range(0.f, 360.f));
    const float radius = _baseScale * (1 + ResolveSpecStat(eStat::TOWER8_AOE_SCALE, 0.f) / 100);
    _particle->GetNode()->SetLocalScale(radius);
    if (_detector) _detector->SetPrimaryRange(radius);
    StartRoutine(Grow(_particle->settings.duration));
}

// The loop stops short of 1, so the last call makes sure of the full radius; with a length of 0 it
// is the only strike.
engine::Routine Missile_Tower8_3::Grow(float seconds) {
    for (float timer = 0.f; timer < seconds; timer += Time::DeltaTime()) {
        DetectAndAttack(timer / seconds);
        co_await engine::NextFrame();
    }
    DetectAndAttack(1.f);
    DespawnSelf();
}

void Missile_Tower8_3::DetectAndAttack(float scale) {
    // Without an owner the ring finishes where it last was.
    if (_owner) SetPosition(_owner->Position());
    if (!_detector) return;
    _detector->Detect(DetectBuffer, scale, CanHitStealth());
    for (const auto& victim : DetectBuffer) {
        // The ring detects anew each frame, so victims from earlier frames turn up again and have
        // to be skipped.
        if (std::find(_hitTargets.begin(), _hitTargets.end(), victim) != _hitTargets.end()) continue;
        _hitTargets.push_back(victim);
        victim->Hit(GetDamage({}), Position());
    }
}

}  // namespace game
