/*
 * Implements the movement and timing that concrete projectiles build on. Flying kinds advance in
 * Update by speed times frame time and call Attack on contact, while zones and mines run as
 * routines that wait between looks or strikes. Init restores the state that a flight or zone uses
 * up, because objects return to a pool and are used again. Derived classes therefore call the base
 * Init first and add their own values or start their routine afterwards.
 */
#include "game/projectiles/flight_kinds.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "game/battle/units/acter.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"

namespace game {
namespace {

/// Keeps the next probe from starting inside the surface.
constexpr float kBounceClearance = 0.01f;
// Shared by the homing and following kinds as the distance that counts as having reached the
// target.
constexpr float kArrivalDistance = 0.1f;

constexpr float kHomingStartTurnRate = 240.f;
constexpr float kHomingTurnGain = 40.f;
constexpr float kHomingDrag = 10.f;
constexpr float kHomingMinSpeed = 6.f;
constexpr float kFollowSearchRadius = 2.f;

/// With an interval of 0 a zone would never end.
constexpr float kMinInterval = 0.01f;
constexpr float kFadeOutSeconds = 1.f;

}  // namespace

// Straight

void NonTargetMissile::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Field("speed", Speed);
    binder.Field("enemyTag", enemyTag);
}

// The pierce allowance is assigned, not added to, so a derived class must add its own after this
// call. The start position is taken here too, so the projectile must already be in place.
void NonTargetMissile::Init(Ref<Acter> acter, Ref<Enemy> target) {
    MissileBase::Init(acter, target);
    penetrating = acter->StatCount(eStat::PIERCE_COUNT) + acter->StatCount(eStat::PENETRATION_ADD);
    _penetrating = 0;
    _hitTargets.clear();
    _spawnPosition = Position();
}

// A strike uses up the frame: the rest of the step is dropped, and at most one target is attacked
// per update.
void NonTargetMissile::Update() {
    const float step = StepLength();
    if (StrikeAhead(step)) return;
    MoveForward(step);
    if (ShouldDespawn()) DespawnSelf();
}

bool NonTargetMissile::StrikeAhead(float step) {
    const engine::RayHit hit = engine::Physics::Raycast(Position(), Up(), step, _enemyLayerMask);
    const Ref<IDamageable> target = FreshTargetAt(hit);
    if (!target) return false;
    _lastHitPoint = hit.point;
    // Moved before the attack, so that whatever Attack does at Position() happens at the point of
    // contact.
    SetPosition(hit.point);
    Attack(target);
    return true;
}

Ref<IDamageable> NonTargetMissile::FreshTargetAt(const engine::RayHit& hit) const {
    if (!hit || !hit.collider->HasTag(enemyTag)) return {};
    const Ref<IDamageable> target = DamageableOn(*hit.collider);
    if (!target || HasHit(target)) return {};
    const Ref<Enemy> enemy = target->Entity();
    // A target without an enemy behind it skips the tests for death and visibility and can be
    // struck.
    return enemy && (enemy->IsDead() || !CanStrike(*enemy)) ? Ref<IDamageable>() : target;
}

bool NonTargetMissile::HasHit(Ref<IDamageable> target) const {
    return std::find(_hitTargets.begin(), _hitTargets.end(), target) != _hitTargets.end();
}

bool NonTargetMissile::MarkHit(Ref<IDamageable> target) {
    if (HasHit(target)) return false;
    _hitTargets.push_back(target);
    return true;
}

// With penetrating at 2, the first two hits pass through and the third ends the flight; at 0 the
// first hit does. ExhaustPierce raises the used count to the limit, so the next hit is the last.
void NonTargetMissile::SpendPierce() {
    if (_penetrating >= penetrating) DespawnSelf();
    ++_penetrating;
}

// Only the top edge is tested directly. A shot that leaves by the sides or the bottom ends by
// distance.
bool NonTargetMissile::ShouldDespawn() const {
    return Position().y > CameraManager::EffectiveScreenTopEdgeY() || IsOutOfReach();
}

bool NonTargetMissile::IsOutOfReach() const {
    return base::SqrLength(Position() - _spawnPosition) > MaxTravelDistance() * MaxTravelDistance();
}

// Ricochets

engine::RayHit Ricochet::Probe(const Node& flyer, float step) {
    // Only a wall sets the flag, and it does so after the dome test, so the dome can first count
    // in the probe that follows. When both lie ahead the nearer is returned, and at equal distance
    // the wall.
    const engine::RayHit wall = engine::Physics::Raycast(flyer.Position(), flyer.Up(), step, _wallLayer);
    if (_hasPassedInitialWall) {
        // At distance 0 it is inside the dome, and on its way out.
        const engine::RayHit dome = engine::Physics::Raycast(flyer.Position(), flyer.Up(), step, _domeLayer);
        if (dome && dome.distance > 0 && (!wall || dome.distance < wall.distance)) return dome;
    }
    if (wall) _hasPassedInitialWall = true;
    return wall;
}

void Ricochet::Bounce(Node& flyer, const engine::RayHit& hit, float step) {
    // A step of 0.5 that meets the surface after 0.2 goes on for 0.3 along the mirrored heading,
    // from a point lifted 0.01 off the surface.
    const Vec2 heading = base::Reflect(flyer.Up(), hit.normal);
    flyer.SetUp(heading);
    flyer.SetPosition(hit.point + hit.normal * kBounceClearance + heading * std::max(0.f, step - hit.distance));
}

// Resets the counter and the wall flag as well, so a reused shot starts as if fresh. A count of 0
// turns bouncing off.
void RicochetMissile::AllowReflections(int count) {
    _maxReflect = count;
    _reflectCount = 0;
    _ricochet.Reset();
}

// With a maximum of 2, the third surface ends the flight. A bounce clears the list of struck
// targets but does not give back used pierces.
bool RicochetMissile::TryReflect(float step) {
    if (!CanReflect()) return false;
    const engine::RayHit surface = _ricochet.Probe(*GetNode(), step);
    if (!surface) return false;

    if (_reflectCount >= _maxReflect) {
        DespawnSelf();
    } else {
        Ricochet::Bounce(*GetNode(), surface, step);
        _hitTargets.clear();
        ++_reflectCount;
    }
    return true;
}

// Homing

void TargetMissile::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Field("speed", _speed);
    binder.Field("orbitDuration", _orbitDuration);
}

// Update wears _speed down, so the starting value is kept for Init to restore.
void TargetMissile::Awake() {
    MissileBase::Awake();
    _initialSpeed = _speed;
}

// The replacement may be missing too. Then the first Update searches again and despawns the
// projectile if there is still no enemy.
void TargetMissile::Init(Ref<Acter> acter, Ref<Enemy> target) {
    MissileBase::Init(acter, target);
    if (!target) SetTarget(GetReplacementTarget());
    _rotationSpeed = kHomingStartTurnRate;
    _orbitTimer = _orbitDuration;
    _speed = _initialSpeed;
}

// A frame that finds the target lost is spent on the search alone, without movement or orbit
// countdown. Otherwise the projectile slows while its turn rate grows, which keeps it from
// circling its target for ever. At speed 15, turn rate 240 and a frame of 0.02 s, the rate becomes
// 252 and the speed 12, and the speed does not fall below 6.
void TargetMissile::Update() {
    if (!IsTargetAliveAndValid()) {
        Retarget();
        return;
    }
    const float deltaTime = Time::DeltaTime();
    CountDownOrbit();
    _rotationSpeed += deltaTime * _speed * kHomingTurnGain;
    _speed = std::max(kHomingMinSpeed, _speed - deltaTime * _speed * kHomingDrag);
    TurnToward(_target->Position(), _rotationSpeed * deltaTime);
    MoveForward(_speed * deltaTime);
    if (HasArrived() && CanStrike(*_target)) Attack(_target);
}

Ref<Enemy> TargetMissile::GetReplacementTarget() const {
    return Spawner()->FindEnemy({}, CanDetectStealth(), true);
}

bool TargetMissile::Retarget() {
    if (SetTarget(GetReplacementTarget())) return true;
    DespawnSelf();
    return false;
}

// OnOrbitComplete fires once, when the timer crosses zero. With an orbit duration of 0 it does not
// fire at all, and the projectile may strike from the start.
void TargetMissile::CountDownOrbit() {
    if (_orbitTimer <= 0) return;
    _orbitTimer -= Time::DeltaTime();
    if (_orbitTimer <= 0) OnOrbitComplete();
}

bool TargetMissile::HasArrived() const {
    return _orbitTimer <= 0 && base::Distance(Position(), _target->Position()) < kArrivalDistance;
}

// Following

void FollowMissileBase::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Field("speed", _speed);
}

bool FollowMissileBase::DoBehaviour() {
    // UpdateTarget can be overridden, so its answer alone does not prove that there is a target to
    // read.
    if (!UpdateTarget() || !_target) return false;
    SetPosition(base::MoveTowards(Position(), _target->Position(), _speed * Time::DeltaTime()));
    isAtTarget = base::Distance(Position(), _target->Position()) < kArrivalDistance;
    return true;
}

// Keeps a valid target, then looks within 2 units, then takes the lowest enemy anywhere.
bool FollowMissileBase::UpdateTarget() {
    if (IsTargetAliveAndValid()) return true;
    if (SetTarget(Spawner()->FindEnemy(Position(), kFollowSearchRadius, {}, CanDetectStealth(), true))) return true;
    if (SetTarget(Spawner()->FindLowestYEnemy({}, CanDetectStealth(), true))) return true;
    DespawnSelf();
    return false;
}

// Zones

void AreaStrikeMissile::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Field("duration", duration);
    binder.Field("interval", interval);
    binder.OptionalLink("sustainedEffect", _sustainedEffect);
}

void AreaStrikeMissile::Awake() {
    MissileBase::Awake();
    if (!_sustainedEffect) return;
    _activeEmissionCache =
        _sustainedEffect->GetComponentsInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    // Remembers only the particles that the template has emitting, so that SetEmitting does not
    // later switch on ones that were meant to stay off.
    std::erase_if(_activeEmissionCache, [](const auto& particles) { return !particles->emitting; });
}

// The last use ended with emission off and the end flag set, so both are put back before a new
// routine starts.
void AreaStrikeMissile::Init(Ref<Acter> acter, Ref<Enemy> target) {
    MissileBase::Init(acter, target);
    _durationEnded = false;
    SetEmitting(true);
}

// Stopping the former routine keeps two from striking side by side.
void AreaStrikeMissile::StartAttackRoutine() {
    attackCoroutine.Stop();
    attackCoroutine = StartRoutine(AttackRoutine());
}

engine::Routine AreaStrikeMissile::AttackRoutine() {
    co_await StrikeForDuration();
    co_await FadeOutAndDespawn();
}

// A duration of 1 with an interval of 0.5 strikes at 0 and 0.5, then waits once more before the
// fade. A duration of 0 strikes nothing.
engine::Routine AreaStrikeMissile::StrikeForDuration() {
    interval = std::max(interval, kMinInterval);
    for (float timer = 0.f; timer < duration; timer += interval) {
        Attack({});
        co_await engine::Delay(interval);
    }
}

// A natural fade runs inside the attack routine, so stopping that routine once the end has begun
// would leave the zone without its despawn. The early return prevents this.
void AreaStrikeMissile::ForceEndDuration() {
    if (_durationEnded) return;
    attackCoroutine.Stop();
    StartRoutine(FadeOutAndDespawn());
}

engine::Routine AreaStrikeMissile::FadeOutAndDespawn() {
    // Sets the flag before anything waits, so the end hook and the fade run once per use,
    // whichever path comes first.
    if (std::exchange(_durationEnded, true)) co_return;
    OnDurationEnd();
    if (!_activeEmissionCache.empty()) {
        SetEmitting(false);
        co_await engine::Delay(kFadeOutSeconds);
    }
    co_await PlayDespawnTransition();
    DespawnSelf();
}

void AreaStrikeMissile::SetEmitting(bool isEmitting) {
    for (const auto& particles : _activeEmissionCache) particles->emitting = isEmitting;
}

void ScaledArea::Bind(engine::Binder& binder, std::string_view visualLink) {
    binder.Link(visualLink, _visual);
}

// The template's sizes are recorded on the first call, and each factor applies to them. A range of
// 2 scaled by 1.5 on two uses is 3 both times, not 4.5.
float ScaledArea::Scale(IDetector& detector, float factor) {
    if (!_baseDetectorRadius) {
        _baseDetectorRadius = detector.GetPrimaryRange();
        _baseVisualScale = _visual->LocalScale();
    }
    detector.SetPrimaryRange(*_baseDetectorRadius * factor);
    _visual->SetLocalScale(_baseVisualScale * factor);
    return detector.GetPrimaryRange();
}

// Mines

void MineMissile::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    _area.Bind(binder, "readyObj");
}

// The routine starts last because it reads the delays set here.
void MineMissile::Lay(float sizeFactor, float armDelay, float despawnDelay) {
    _finalExplosionRadius = _area.Scale(*_detector, sizeFactor);
    _armDelay = armDelay;
    _despawnDelay = despawnDelay;
    StartAttackRoutine();
}

// The first look comes right after arming, and the count starts at one interval. With a
// despawnDelay of 3 and an interval of 1, it looks at 0 and 1 s and leaves at 2 s. It replaces the
// zone's routine, so neither the duration nor the fade applies.
engine::Routine MineMissile::AttackRoutine() {
    co_await engine::Delay(_armDelay);
    for (float elapsed = interval; _despawnDelay <= 0 || elapsed < _despawnDelay; elapsed += interval) {
        if (!Detect().empty()) {
            Explode();
            break;
        }
        co_await engine::Delay(interval);
    }
    DespawnSelf();
}

// Blasts

void BlastMissile::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.OptionalLink("particle", _particle);
}

// Hides the effect that the last use left showing.
void BlastMissile::OnEnable() {
    MissileBase::OnEnable();
    if (_particle) _particle->SetActive(false);
}

void BlastMissile::SetRadius(float radius, float effectScale) {
    if (_detector) _detector->SetPrimaryRange(radius);
    if (_particle) _particle->GetNode()->SetLocalScale(effectScale);
}

// Without an effect it despawns at once, so damage must be dealt before this call.
void BlastMissile::PlayOut() {
    if (!_particle) return DespawnSelf();
    _particle->SetActive(true);
    StartLifetimeDespawn(_particle->settings.duration);
}

}  // namespace game
