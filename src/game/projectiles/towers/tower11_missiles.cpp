/*
 * Moves, pulls with, strikes with and ends the gravity wells and black holes. Init resolves range,
 * pull and timing from stats and starts the attack routine; after that Update drifts a well and
 * drags enemies every frame, while Attack damages whoever is inside. Subclasses shape this through
 * the virtual Resolve methods, StartAbilities, TickDamage, OnPulled and CheckDomeAndEnd. The
 * tower's own well also runs timed abilities that alter the range, pull and damage which those two
 * paths read, and its end can leave black holes, split wells and a wormhole exit.
 */
#include "game/projectiles/towers/tower11_missiles.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/acter.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/tower10_missiles.h"
#include "game/projectiles/towers/tower7_missiles.h"
#include "game/projectiles/towers/wormholes.h"

namespace game {

QS_COMPONENT(Missile_Tower11);
QS_COMPONENT(Missile_Tower11_1);
QS_COMPONENT(Missile_Tower11_2);
QS_COMPONENT(Missile_Tower11_5);

namespace {

constexpr float kScaleSeconds = 0.5f;
// Floor for a card's interval, so that a value of 0 still leaves a wait between two steps of the
// loop in RepeatRoutine.
constexpr float kMinAbilityInterval = 0.01f;
constexpr float kMaxHpBurnSeconds = 3.f;
constexpr float kMaxHpBurnTick = 0.5f;
constexpr float kDefaultBlackHoleSeconds = 3.f;
/// How far to each side the slope of the dome is measured.
constexpr float kRimSample = 0.1f;

float RimHeight(float x) {
    return InGameManager::Inst()->GetYOnDome(x);
}

}  // namespace

void GravityField::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("visualRoot", _visualRoot);
}

// One number drives both detection and picture: a range of 2 sets the detector's range and the
// visual's scale to 2. The twin overrides this to move its halves as well, so change a range
// through this method and not by writing _detectRange.
void GravityField::ApplyRange(float range) {
    _detectRange = range;
    _detector->SetPrimaryRange(range);
    _visualRoot->SetLocalScale(range);
}

// Bodies that belong to no enemy are skipped. The enemy returned is the first in the detector's
// order, not the nearest, and is null when nothing was touched.
Ref<Enemy> GravityField::PullEnemies(Ref<IDetector> detector) {
    Ref<Enemy> first;
    for (const auto& body : Detect(detector)) {
        const Ref<Enemy> enemy = body->Entity();
        if (!enemy) continue;
        enemy->PullToward(Position(), _pullSpeed);
        if (!first) first = enemy;
    }
    return first;
}

// What all wells share

void GravityWell::Awake() {
    GravityField::Awake();
    // Kept before Init first sets the scale to 0. Read at Init, it could be the shrunken scale
    // with which an earlier flight ended.
    _originalScale = GetNode()->LocalScale();
}

void GravityWell::Init(Ref<Acter> acter, Ref<Enemy> target) {
    GravityField::Init(acter, target);
    GetNode()->SetLocalScale(0.f);
    ScaleTo(_originalScale);
    _ending = _ignoreWallOnce = false;
    _ricochet.Reset();

    duration = ResolveDuration();
    interval = static_cast<float>(acter->Item(eStat::DAMAGE_INTERVAL));
    _missileSpeed = ResolveSpecStat(eStat::TOWER11_MISSILE_SPEED, 5.f);
    _pullSpeed = ResolvePullSpeed();
    ApplyRange(ResolveRange());
    if (target) Face(target->Position());
    // Range and pull speed must be set by now, because the tower's well copies them here as the
    // base of its growth.
    StartAbilities();
    StartAttackRoutine();
}

float GravityWell::ResolveRange() const {
    return ResolveSpecStat(eStat::TOWER11_DETECT_RANGE, 2.f);
}

float GravityWell::ResolvePullSpeed() const {
    return ResolveSpecStat(eStat::TOWER11_PULL_SPEED, 2.f);
}

bool GravityWell::CanReflect() const {
    return _acter->StatContains(eStat::T_1012_GRAVITY_REFLECT);
}

void GravityWell::Update() {
    if (_ending) return;
    const float step = _missileSpeed * Time::DeltaTime();
    // A frame that bounces skips both the plain step and the edge checks. With the card but no
    // surface within the step, the well moves and is checked as usual.
    if (!TryReflectBounce(step)) {
        Vec2 next = Position() + Up() * step;
        if (CheckBoundaryAndEnd(next)) return;
        SetPosition(next);
    }
    if (const Ref<Enemy> first = PullEnemies(_detector)) OnPulled(first);
}

bool GravityWell::TryReflectBounce(float step) {
    if (!CanReflect()) return false;
    const engine::RayHit surface = _ricochet.Probe(*GetNode(), step);
    if (surface) Ricochet::Bounce(*GetNode(), surface, step);
    return static_cast<bool>(surface);
}

// Asks the dome first, since that check may rewrite next, and then compares next with the view.
// The left, right and top edges count; the lower edge of the view does not stop a well.
bool GravityWell::CheckBoundaryAndEnd(Vec2& next) {
    if (CheckDomeAndEnd(next)) return true;
    const base::Rect screen = CameraManager::View();
    const Vec2 inside{base::Clamp(next.x, screen.min.x, screen.max.x), std::min(next.y, screen.max.y)};
    // The pass is spent only when next lies outside, because the exchange is not reached
    // otherwise. A well may thus fly inside for a while and still cross an edge for one frame; the
    // next frame outside stops it.
    if (inside == next || std::exchange(_ignoreWallOnce, false)) return false;
    StopAt(inside);
    return true;
}

// The position comes first, because what OnDurationEnd spawns appears at Position(). _ending then
// keeps Update from moving or pulling while the well shrinks.
void GravityWell::StopAt(Vec2 position) {
    SetPosition(position);
    _ending = true;
    ForceEndDuration();
}

void GravityWell::Attack(Ref<IDamageable>) {
    Damage damage = TickDamage();
    for (const auto& victim : Detect()) {
        victim->Hit(damage, Position());
        // Looked up after the hit, so that an enemy killed by this tick sets off no further
        // effects.
        if (const Ref<Enemy> survivor = LivingEnemy(*victim)) ExploitDebuffs(survivor);
    }
}

void GravityWell::ExploitDebuffs(Ref<Enemy> enemy) const {
    if (enemy->BuffModule().HasBuff(eBuff::FRIEZE)) {
        // Copied once, so that every launch of the loop strikes the same spot, whatever happens to
        // the enemy meanwhile.
        const Vec2 place = enemy->Position();
        for (int left = CardCount(eStat::T_1012_CHAINLIGHTNING_ADD); left > 0; --left) {
            Missile_Tower7_2::LaunchFor(_acter, place);
        }
    }
    constexpr eStat kMaxHpBurn = eStat::T_1012_BURN_MAXHP_RATE;
    // Death is tested again here because the lightning above may have killed the enemy since
    // Attack found it alive.
    if (_acter->StatContains(kMaxHpBurn) && !enemy->IsDead() && enemy->BuffModule().HasBuff(eBuff::BURN)) {
        enemy->ApplyMaxHpDot(kMaxHpBurn, _acter->GetStatRate(kMaxHpBurn), kMaxHpBurnSeconds, kMaxHpBurnTick);
    }
}

engine::Routine GravityWell::PlayDespawnTransition() {
    ScaleTo({});
    // Waits exactly as long as the tween takes, so that the shrinking is complete when the routine
    // ends.
    co_await engine::Delay(kScaleSeconds);
}

void GravityWell::ScaleTo(Vec2 scale) {
    // A well that ends within its first half second is still growing; without the stop, two tweens
    // would write the same scale.
    _scaleTween.Stop();
    _scaleTween = engine::Tween::Scale(GetNode(), scale, kScaleSeconds);
}

// The tower's own well

float Missile_Tower11::ResolveDuration() const {
    // The percentage card applies first and the multiplier card on top: 3 s with a factor of 1.5
    // and a multiplier of 2 gives 4.5 s, then 9 s. Without the multiplier card its value is not
    // read at all.
    const float seconds =
        ResolveSpecStat(eStat::ATK_DURATION, 3.f) * CardFactor(*_acter, eStat::T_1012_GRAVITY_FLIGHT_PCT);
    if (!_acter->StatContains(eStat::T_1012_GRAVITY_FLIGHT_MULT)) return seconds;
    return seconds * static_cast<float>(_acter->Item(eStat::T_1012_GRAVITY_FLIGHT_MULT));
}

float Missile_Tower11::ResolveRange() const {
    return GravityWell::ResolveRange() * CardFactor(*_acter, eStat::T_1012_GRAVITY_RANGE_PCT);
}

float Missile_Tower11::ResolvePullSpeed() const {
    return GravityWell::ResolvePullSpeed() * CardFactor(*_acter, eStat::T_1012_GRAVITY_PULL_PCT);
}

// Built anew for each strike, so the damage rate gathered by RampGravity up to that moment counts.
Damage Missile_Tower11::TickDamage() {
    Damage damage = GetDamage({});
    if (_acter->StatContains(eStat::T_1012_GRAVITY_HIT_DISRUPT)) AddBuff(damage, eBuff::DISRUPT);
    damage.SetBonusDmgRate(_accumulatedDmgRate);
    return damage;
}

// Clears what the last flight gathered, then starts the routines. The bases are taken from the
// values that Init has just resolved, so cards for range and pull are already in them.
void Missile_Tower11::StartAbilities() {
    _baseRange = _detectRange;
    _basePullSpeed = _pullSpeed;
    _accumulatedExtend = _accumulatedPullRate = 0.f;
    _accumulatedDmgRate = 0;
    _extendStep = static_cast<float>(_acter->GetStatRate(eStat::T_1012_GRAVITY_EXTEND_PCT));
    _rampPullStep = static_cast<float>(_acter->GetStatRate(eStat::T_1012_GRAVITY_RAMP_PULL_PCT));
    _rampDmgStep = _acter->GetStatRate(eStat::T_1012_GRAVITY_RAMP_DMG_PCT);
    _lightningCount = _acter->StatCount(eStat::T_1012_GRAVITY_LIGHTNING_COUNT);
    _hasSpawnedEntrance = false;
    _entranceMissile = {};

    Repeat(eStat::T_1012_GRAVITY_EXTEND_INTERVAL, &Missile_Tower11::ExtendGravity);
    Repeat(eStat::T_1012_GRAVITY_RAMP_INTERVAL, &Missile_Tower11::RampGravity);
    Repeat(eStat::T_1012_GRAVITY_LIGHTNING_INTERVAL, &Missile_Tower11::FireLightning);
}

void Missile_Tower11::Repeat(eStat intervalCard, void (Missile_Tower11::*step)()) {
    if (!_acter->StatContains(intervalCard)) return;
    StartRoutine(RepeatRoutine(std::max(kMinAbilityInterval, static_cast<float>(_acter->Item(intervalCard))), step));
}

engine::Routine Missile_Tower11::RepeatRoutine(float seconds, void (Missile_Tower11::*step)()) {
    while (true) {
        co_await engine::Delay(seconds);
        // The end may have come during the wait, and a closing well must not grow or fire. As the
        // wait comes first, an interval of 1 s in a flight of 3.5 s gives steps at 1, 2 and 3 s.
        if (HasDurationEnded()) break;
        (this->*step)();
    }
}

void Missile_Tower11::ExtendGravity() {
    _accumulatedExtend += _extendStep;
    // Always reckoned from the base: with a range of 2 and a step of 0.1, three steps give 2 * 1.3
    // = 2.6.
    ApplyRange(_baseRange * (1 + _accumulatedExtend));
}

void Missile_Tower11::RampGravity() {
    _accumulatedDmgRate += _rampDmgStep;
    _accumulatedPullRate += _rampPullStep;
    _pullSpeed = _basePullSpeed * (1 + _accumulatedPullRate);
}

void Missile_Tower11::FireLightning() {
    if (_lightningCount < 1) return;
    EnemyList nearest;
    Spawner()->FindClosestEnemies(nearest, Position(), _lightningCount, CanHitStealth(), true);
    for (const auto& enemy : nearest) Launch(Missile_Tower10_3::kTemplate, Position(), enemy);
}

// Opens the entrance where the first pulled enemy stands, once in a flight. The flag decides this
// and not the reference, so an entrance that has gone is not replaced.
void Missile_Tower11::OnPulled(Ref<Enemy> firstEnemy) {
    if (_hasSpawnedEntrance || HasDurationEnded() || !_acter->StatContains(eStat::T_1012_GRAVITY_WORMHOLE)) return;
    _hasSpawnedEntrance = true;
    _entranceMissile = Launch<Missile_Tower11_3>("Tower11_Missile_3", firstEnemy->Position());
}

void Missile_Tower11::OnDurationEnd() {
    TrySpawnBlackHoles();
    TrySplit();
    TryActivateWormhole();
}

void Missile_Tower11::TrySpawnBlackHoles() const {
    for (int left = _acter->StatCount(eStat::T_1012_BLACKHOLE_COUNT); left > 0; --left) {
        const Ref<Missile_Tower11_1> hole = Spawn<Missile_Tower11_1>("Tower11_Missile_1", Position());
        // Has to precede Init, which takes this value and clears it.
        hole->SetDuration(static_cast<float>(_acter->Item(eStat::T_1012_BLACKHOLE_DURATION)));
        hole->Init(_acter, {});
    }
}

void Missile_Tower11::TrySplit() const {
    const int count = _acter->StatCount(eStat::T_1012_GRAVITY_SPLIT_COUNT);
    if (count < 1) return;
    EnemyList targets;
    Spawner()->FindRandomEnemies(targets, count, CanHitStealth(), true);
    for (const auto& enemy : targets) {
        // The first strike of one well can kill the target of the next.
        Launch("Tower11_Missile_2", Position(), enemy->IsDead() ? Ref<Enemy>() : enemy);
    }
}

// Joins the entrance to an exit at the place where the well ended. A well that opened no entrance
// makes no exit either.
void Missile_Tower11::TryActivateWormhole() {
    if (!_entranceMissile) return;
    const float seconds = static_cast<float>(_acter->Item(eStat::T_1012_GRAVITY_WORMHOLE)) *
                          CardFactor(*_acter, eStat::T_1012_GRAVITY_WORMHOLE_DURATION_PCT);
    _entranceMissile->Activate(Launch<Missile_Tower11_4>("Tower11_Missile_4", Position()), seconds);
}

// The twin

void Missile_Tower11_5::Bind(engine::Binder& binder) {
    Missile_Tower11::Bind(binder);
    binder.Link("rotateRoot", _rotateRoot);
    binder.Link("setA", _setA);
    binder.Link("setB", _setB);
    binder.Link("detector2", _detector2);
    binder.Link("visualB", _visualB);
}

// The base Init already calls this class's ApplyRange, so that method can't rely on _rotSpeed,
// which is set only afterwards.
void Missile_Tower11_5::Init(Ref<Acter> acter, Ref<Enemy> target) {
    _rotateRoot->SetLocalRotation(0.f);
    Missile_Tower11::Init(acter, target);
    _rotSpeed = ResolveSpecStat(eStat::TOWER11_TWIN, 180.f);
}

void Missile_Tower11_5::ApplyRange(float range) {
    Missile_Tower11::ApplyRange(range);
    _detector2->SetPrimaryRange(range);
    _visualB->SetLocalScale(range);
    // Each half sits its own radius plus half the gap from the centre. With a range of 2 and a gap
    // of 0.5 the arm is 2.25, and the gap stays 0.5 however far the range grows.
    const Vec2 arm{ResolveSpecStat(eStat::TOWER11_TWIN_GAP, 0.5f) / 2 + range, 0.f};
    _setA->SetLocalPosition(arm);
    _setB->SetLocalPosition(-arm);
}

void Missile_Tower11_5::Update() {
    if (_ending) return;
    _rotateRoot->SetLocalRotation(_rotateRoot->LocalRotation() + _rotSpeed * Time::DeltaTime());
    Missile_Tower11::Update();
    // Tested again because the base Update may just have stopped the well at an edge.
    if (!_ending) PullEnemies(_detector2);
}

void Missile_Tower11_5::Attack(Ref<IDamageable>) {
    Missile_Tower11::Attack({});
    Damage damage = TickDamage();
    for (const auto& victim : Detect(_detector2)) victim->Hit(damage, Position());
}

// The split well

void Missile_Tower11_2::Init(Ref<Acter> acter, Ref<Enemy> target) {
    // Must run first, as it clears the flag and resets the ricochet that are both set below.
    GravityWell::Init(acter, target);
    // It is born out in the field, often right on the edge where its parent stopped.
    _ignoreWallOnce = true;
    _ricochet.Reset(true);
}

// The rim is reached when the lowest point of the circle is no longer above it: with a rim height
// of 1 and a range of 2, a centre at 3.5 flies on and one at 3 touches. Without the reflect card
// the well stops there.
bool Missile_Tower11_2::CheckDomeAndEnd(Vec2& next) {
    if (RimHeight(next.x) < next.y - _detectRange) return false;
    if (!CanReflect()) {
        StopAt(next);
        return true;
    }
    const Vec2 slope{2 * kRimSample, RimHeight(next.x + kRimSample) - RimHeight(next.x - kRimSample)};
    const Vec2 normal = base::Perpendicular(base::Normalized(slope));
    // One that is already leaving the rim must not be turned back into it.
    if (base::Dot(Up(), normal) < 0) {
        GetNode()->SetUp(base::Reflect(Up(), normal));
        // It turns on the spot and moves off in the next frame, so that the step which touched the
        // rim does not carry it further in.
        next = Position();
    }
    return false;
}

// The black hole

void Missile_Tower11_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    GravityField::Init(acter, target);
    // Taken and cleared in one go, so that a reused hole does not inherit the duration of an
    // earlier one. A value of 0 or less falls back to the default.
    const float givenDuration = std::exchange(_externalDuration, 0.f);
    duration = givenDuration > 0 ? givenDuration : kDefaultBlackHoleSeconds;
    interval = ResolveSpecStat(eStat::TOWER11_BLACKHOLE_INTERVAL, 0.5f);
    _pullSpeed = ResolveSpecStat(eStat::TOWER11_PULL_SPEED, 2.f) * CardFactor(*acter, eStat::T_1012_BLACKHOLE_PULL_PCT);
    ApplyRange(ResolveSpecStat(eStat::TOWER11_DETECT_RANGE, 1.f) *
               CardFactor(*acter, eStat::T_1012_BLACKHOLE_RANGE_PCT));
    // Needs the range that ApplyRange has just stored.
    ClampInsideCamera(_detectRange);
    StartAttackRoutine();
}

void Missile_Tower11_1::ClampInsideCamera(float radius) {
    const base::Rect screen = CameraManager::View();
    Vec2 position = Position();
    for (const int axis : {0, 1}) {
        const float low = screen.min[axis] + radius;
        const float high = screen.max[axis] - radius;
        // With a view from -5 to 5 and a radius of 2, a hole at 4.5 moves to 3. A radius of 6
        // would give the limits 1 and -1, which no position can meet, so that axis is left as it
        // is.
        if (low <= high) position[axis] = base::Clamp(position[axis], low, high);
    }
    SetPosition(position);
}

void Missile_Tower11_1::Attack(Ref<IDamageable>) {
    HitArea(GetDamage({.damage = 1 + _acter->GetStatRate(eStat::T_1012_BLACKHOLE_DMG_PCT)}));
}

}  // namespace game
