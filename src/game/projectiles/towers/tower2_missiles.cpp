/*
 * Steers homing missiles frame by frame and turns their hits into further spawns. A large missile
 * flies an arc to its target, or swings round to a new one if the first is lost, and a completed
 * attack leaves an explosion behind. That explosion damages an area a frame later and, depending
 * on the unit's cards, scatters small missiles and launches another projectile on the spot. Small
 * missiles can in turn spawn an explosion or one clone. Positions of struck enemies are read
 * before the damage is dealt, and each Init must run before anything that reads the unit's stats.
 */
#include "game/projectiles/towers/tower2_missiles.h"

#include <algorithm>

#include "base/random.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/units/acter.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/line_effects.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/shared_missiles.h"
#include "game/projectiles/towers/tower3_missiles.h"
#include "game/projectiles/towers/tower7_missiles.h"

namespace game {

QS_COMPONENT(Missile_Tower2);
QS_COMPONENT(Missile_Tower2_1);
QS_COMPONENT(Missile_Tower2_2);
QS_COMPONENT(Missile_Tower2_3);
QS_COMPONENT(Missile_Tower2_4);
QS_COMPONENT(Missile_Tower2_5);

namespace {

/// How far the arc of a volley's outer missile bends, from the innermost to the outermost.
constexpr float ARC_MIN = 2.5f;
constexpr float ARC_MAX = 4.5f;
constexpr float kArcJitter = 0.3f;
constexpr float kMiddleArcMin = 0.5f;
constexpr float kMiddleArcMax = 1.25f;
// Serves both as the size below which an arc direction counts as none and as the floor of a
// divisor, so that a speed of zero gives a very long flight, which is then clamped, and no
// division by zero.
constexpr float kNegligible = 0.01f;

constexpr float kMinFlightSeconds = 1.35f;
constexpr float kMaxFlightSeconds = 2.5f;
constexpr float kFlightJitter = 0.1f;
constexpr float TARGET_TIMER_VARIANCE = 1.f;

constexpr std::string_view kChildMissile = "Tower2_Missile_1";
constexpr float kChildMinOrbit = 0.6f;
constexpr float kChildMaxOrbit = 1.2f;
constexpr float kChildFanForTwo = 45.f;
constexpr float kChildFanStep = 15.f;
constexpr float kChildFanMax = 120.f;

constexpr float kMaxHpBurnSeconds = 3.f;
constexpr float kMaxHpBurnTick = 0.5f;

float Between(float low, float high) {
    return engine::Engine::Random().Range(low, high);
}

/// Keeps `ids` rising, so that a missile that flies through a crowd asks whether it has met an enemy by halving the
/// list rather than by reading all of it.
bool AddOnce(std::vector<int>& ids, const Ref<Enemy>& enemy) {
    const int id = enemy.Id();
    // With {3, 7} in the list and 5 as the new id, the search stops at 7, which differs, so 5 goes
    // in before it. With 7 as the new id it stops at an equal entry and nothing is added.
    const auto place = std::lower_bound(ids.begin(), ids.end(), id);
    if (place != ids.end() && *place == id) return false;
    ids.insert(place, id);
    return true;
}

}  // namespace

// Must run before the first Advance, which divides by the duration that is drawn here.
void TurnRamp::Restart() {
    elapsed = 0.f;
    duration = Between(minDuration, maxDuration);
}

float TurnRamp::Advance() {
    elapsed += Time::DeltaTime();
    // Going from 150 to 1080 degrees a second over 1 s, the rate after 0.5 s is 615, so a frame of
    // 0.02 s allows a turn of 12.3 degrees.
    return base::Lerp(initialRate, finalRate, elapsed / duration) * Time::DeltaTime();
}

void PoisonMissile::DealImpactDamage(Enemy& enemy, Damage damage) {
    // Read before the hit, since a killed enemy is moved away and the laser would then come down
    // in the wrong place.
    const Vec2 place = enemy.Position();
    enemy.Hit(damage, Position());
    if (_acter->StatContains(eStat::T_1003_HIT_SPAWN_DOOM_LASER)) Launch(Missile_Tower3_3::kTemplate, place);
}

void PoisonMissile::TryChainLightning() const {
    if (!RollPercent(_acter->Item(eStat::T_1003_EXPLOSION_CHAIN_LIGHTNING))) return;
    Missile_Tower7_2::LaunchFor(_acter, Position());
}

void PoisonMissile::TryMineAndNearbyExplosion(Ref<Enemy> struck, Vec2 position) const {
    // The mine depends on a roll, while the explosion below comes with each call as long as the
    // unit has its card. Both use the position that the caller saved before the hit.
    if (RollCard(eStat::T_1003_HIT_SPAWN_HOVER_MINE_PCT)) Launch(Missile_Tower6_2::kTemplate, position);
    if (_acter->StatContains(eStat::T_1003_APPLY_NEARBY_EXPLOSION)) {
        Spawn<Missile_Tower2_4>("Tower2_Missile_4", position)->Init(_acter, struck, position);
    }
}

// The large missile's flight

void Missile_Tower2::Bind(engine::Binder& binder) {
    PoisonMissile::Bind(binder);
    binder.Field("targetTimeoutBase", _targetTimeoutBase);
    binder.Field("fireTransitionRadius", _fireTransitionRadius);
    binder.Field("retargetMinStraightDuration", _retargetMinStraightDuration);
    binder.Field("retargetMaxStraightDuration", _retargetMaxStraightDuration);
    binder.Field("retargetMinOrbitDuration", _retargetMinOrbitDuration);
    binder.Field("retargetMaxOrbitDuration", _retargetMaxOrbitDuration);
    // The ramp is used only in Orbit mode, which follows the loss of a target, hence the names of
    // its four fields.
    binder.Field("retargetInitialTurnRate", _turn.initialRate);
    binder.Field("retargetFinalTurnRate", _turn.finalRate);
    binder.Field("retargetMinTurnDuration", _turn.minDuration);
    binder.Field("retargetMaxTurnDuration", _turn.maxDuration);
}

// Only stores the values. Init draws the first arc from them as soon as it has a target, so a
// later call would come too late for it.
void Missile_Tower2::SetArcParams(float dir, float maxOffset) {
    _arcDirection = dir;
    _spreadOffsetMax = maxOffset;
}

void Missile_Tower2::Init(Ref<Acter> acter, Ref<Enemy> target) {
    PoisonMissile::Init(acter, target);
    // An instance that is initialised again must not take the enemies of an earlier flight for
    // ones that it has already met.
    _firedEnemies.clear();
    _pathImpactTargets.clear();
    _hasBounced = false;
    ResetTargetTimer();
    // Without a target there is nothing to measure an arc to, so none is built and Update has to
    // find a target first.
    if (_target) SwitchToBezier();
}

void Missile_Tower2::Update() {
    if (!IsTargetAliveAndValid()) {
        // A replacement gets a fresh time limit and is approached by turning, not by a new arc, so
        // the missile carries on from its present heading without a jump.
        if (!Retarget()) return;
        ResetTargetTimer();
        SwitchToOrbit();
    }

    _targetTimer += Time::DeltaTime();
    if (_targetTimer >= _targetTimerLimit) {
        // The missile is put onto the target first, so that the hit and its effects, which use the
        // missile's own position, happen where the enemy is.
        SetPosition(_target->Position());
        return HitTargetOrDespawn();
    }

    if (_mode == eMode::Orbit) {
        UpdateOrbit();
    } else {
        UpdateBezier();
    }
    ApplyPathEffects();
}

void Missile_Tower2::ResetTargetTimer() {
    _targetTimer = 0.f;
    // Drawn anew for each target. With the default base of 6 s the limit lies between 5 and 7 s,
    // so missiles fired together do not all run out in the same frame.
    _targetTimerLimit = _targetTimeoutBase + Between(-TARGET_TIMER_VARIANCE, TARGET_TIMER_VARIANCE);
}

// Needs a target, and keeps a strict order: the flight duration is measured from the start
// position, and the table reads both the start and the arc height through ControlPoint.
void Missile_Tower2::SwitchToBezier() {
    _mode = eMode::Bezier;
    _startPos = Position();
    _flightTimer = 0.f;
    _arcHeight = DrawArcHeight();
    _flightDuration = CalcFlightDuration();
    BuildArcLengthTable();
}

float Missile_Tower2::DrawArcHeight() {
    // Only the first arc of a flight has a place in a volley.
    const float direction = std::exchange(_arcDirection, 0.f);
    // A missile in the middle of a volley, or one on a later arc, has no side of its own. It gets
    // a random one and a slight bend of 0.5 to 1.25.
    if (std::abs(direction) <= kNegligible) {
        const float side = Between(0.f, 1.f) > 0.5f ? 1.f : -1.f;
        return side * Between(kMiddleArcMin, kMiddleArcMax);
    }
    // A direction of -2 with a maximum of 4 gives 0.5, so the height is 3.5, give or take 0.3,
    // with a negative sign. A negligible maximum is replaced by 1 to keep the division valid.
    const float outwardness = std::abs(direction) / (_spreadOffsetMax > kNegligible ? _spreadOffsetMax : 1.f);
    return base::Sign(direction) * (base::Lerp(ARC_MIN, ARC_MAX, outwardness) + Between(-kArcJitter, kArcJitter));
}

float Missile_Tower2::CalcFlightDuration() const {
    // Uses the straight distance at the start of the arc. 10 units at speed 5 take about 2 s,
    // while 1 unit would take 0.2 s and is stretched to 1.35 s, which leaves time to see the bend.
    const float seconds = base::Distance(_startPos, _target->Position()) / std::max(_speed, kNegligible);
    return base::Clamp(seconds + Between(-kFlightJitter, kFlightJitter), kMinFlightSeconds, kMaxFlightSeconds);
}

// Follows the target, so the whole arc shifts when the target moves. The curve itself reaches only
// half as far aside as this point does: with a height of 4 its middle lies 2 units off the
// straight line.
Vec2 Missile_Tower2::ControlPoint() const {
    const Vec2 end = _target->Position();
    return (_startPos + end) * 0.5f + base::Perpendicular(base::Normalized(end - _startPos)) * _arcHeight;
}

void Missile_Tower2::BuildArcLengthTable() {
    const Vec2 control = ControlPoint();
    Vec2 previous = _startPos;
    // Entry 0 is not written and keeps its initial zero, the length at the start. The table is
    // measured once for each arc, with the target where it stands at that moment.
    for (int sample = 1; sample <= ARC_SAMPLES; ++sample) {
        const float s = static_cast<float>(sample) / ARC_SAMPLES;
        const Vec2 point =
            DynamicCurveRenderer::CalculateQuadraticBezierPoint(s, _startPos, control, _target->Position());
        _arcLengths[sample] = _arcLengths[sample - 1] + base::Distance(previous, point);
        previous = point;
    }
}

float Missile_Tower2::RemapToArcLength(float t) const {
    const float length = _arcLengths.back() * t;
    // The search leaves out the first entry, so that there is an entry before the one found, and
    // falls back to the last entry if no earlier one is long enough.
    const auto after = std::lower_bound(_arcLengths.begin() + 1, _arcLengths.end() - 1, length);
    const auto before = after - 1;
    // If the whole curve is 8 long and t is 0.5, the length sought is 4. Between entry 20 at 3.9
    // and entry 21 at 4.1 that is halfway, so the result is 20.5 / 32, about 0.64.
    return (static_cast<float>(before - _arcLengths.begin()) + base::InverseLerp(*before, *after, length)) /
           ARC_SAMPLES;
}

void Missile_Tower2::UpdateBezier() {
    _flightTimer += Time::DeltaTime();
    const float t = base::Clamp01(_flightTimer / _flightDuration);
    const float s = RemapToArcLength(t);
    const Vec2 control = ControlPoint();
    const Vec2 end = _target->Position();

    SetPosition(DynamicCurveRenderer::CalculateQuadraticBezierPoint(s, _startPos, control, end));
    // This is the direction of the curve's derivative. Its factor of 2 is left out, because only
    // the heading matters.
    Face(Position() + base::Lerp(control - _startPos, end - control, s));
    // Since t is clamped, the last step lands exactly on the target's current position, however
    // far it has moved.
    if (t >= 1) HitTargetOrDespawn();
}

void Missile_Tower2::SwitchToOrbit() {
    _mode = eMode::Orbit;
    _straightTimer = Between(_retargetMinStraightDuration, _retargetMaxStraightDuration);
    _orbitTimer = Between(_retargetMinOrbitDuration, _retargetMaxOrbitDuration);
    _turn.Restart();
}

void Missile_Tower2::UpdateOrbit() {
    const float step = _speed * Time::DeltaTime();
    if (_straightTimer > 0) {
        // While the missile flies straight, neither the orbit countdown nor the turn ramp
        // advances, so both start in full afterwards.
        _straightTimer -= Time::DeltaTime();
        return MoveForward(step);
    }
    CountDownOrbit();
    TurnToward(_target->Position(), _turn.Advance());
    MoveForward(step);
    if (HasArrived()) HitTargetOrDespawn();
}

void Missile_Tower2::HitTargetOrDespawn() {
    // A target that cannot be struck ends the flight without an impact, and so without the
    // explosion and the chance to bounce that Attack brings.
    if (CanStrike(*_target)) return Attack(_target);
    DespawnSelf();
}

// The large missile's hits

void Missile_Tower2::ApplyPathEffects() {
    const bool ignites = _acter->StatContains(eStat::T_1003_FIRE_TRANSITION);
    const bool strikes = _acter->StatContains(eStat::T_1003_APPLY_PATH_IMPACT);
    // Without either card the search for enemies, which would otherwise run in each frame, is
    // skipped.
    if (!ignites && !strikes) return;

    const Vec2 here = Position();
    Spawner()->FindAliveEnemiesWithin(_aliveBuffer, here, _fireTransitionRadius, CanHitStealth());
    for (const auto& enemy : _aliveBuffer) {
        // The target is left out because Attack deals with it at the end of the flight.
        if (enemy == _target || base::Distance(enemy->Position(), here) > _fireTransitionRadius) continue;
        // AddOnce stands last in both conditions, since it also records the enemy: one that fails
        // an earlier test must not count as met. The lists outlast a bounce, so each effect
        // reaches an enemy at most once between two calls of Init.
        if (ignites && AddOnce(_firedEnemies, enemy)) Inflict(*enemy, eBuff::BURN);
        if (strikes && !enemy->IsDead() && AddOnce(_pathImpactTargets, enemy))
            DealImpactDamage(*enemy, ImpactDamage(0));
    }
}

Damage Missile_Tower2::ImpactDamage(double knockback) {
    // The two bonuses add up and do not multiply: rates of 0.2 and 0.3 give a damage of 1.5.
    const double bonus =
        _acter->GetStatRate(eStat::T_1003_IMPACT_DMG_PCT) + _acter->GetStatRate(eStat::T_1003_MISSILE_ADD_DMG, false);
    return GetDamage({.damage = 1 + bonus, .knockback = knockback});
}

bool Missile_Tower2::AddBurn(Damage& damage) const {
    const double extraSeconds = _acter->Item(eStat::T_1003_BURN_SEC);
    // Either card is enough for a burn. The first factor below scales its strength and the second
    // its duration.
    if (!_acter->StatContains(eStat::T_1003_HIT_APPLY_BURN_VALUE) && extraSeconds <= 0) return false;
    return AddBuff(damage, eBuff::BURN, 1 + _acter->GetStatRate(eStat::T_1003_BURN_DMG_PCT),
                   1 + ShareOfBuffDuration(eBuff::BURN, extraSeconds));
}

void Missile_Tower2::Attack(Ref<IDamageable> damageable) {
    const Ref<Enemy> struck = damageable->Entity();
    const Vec2 place = struck->Position();

    Damage damage = ImpactDamage(_acter->Item(eStat::KNOCKBACK));
    const bool burns = AddBurn(damage);
    DealImpactDamage(*struck, damage);
    FxManager::SpawnAuto(eFx::FX_PoisonMissile_Unit_Hit, Position());

    constexpr eStat kMaxHpBurn = eStat::T_1003_BURN_MAXHP_RATE;
    // Needs a burn that was really attached to this hit and a target that survived it.
    if (burns && _acter->StatContains(kMaxHpBurn) && !struck->IsDead()) {
        struck->ApplyMaxHpDot(kMaxHpBurn, _acter->GetStatRate(kMaxHpBurn), kMaxHpBurnSeconds, kMaxHpBurnTick);
    }
    TryChainLightning();
    TryMineAndNearbyExplosion(struck, place);
    Spawn<Missile_Tower2_3>("Tower2_Missile_3", place)->Init(_acter, struck, place);
    // Comes last, because a bounce replaces the target and starts a new arc, while all the effects
    // above belong to the enemy just struck.
    if (!TryBounce()) DespawnSelf();
}

bool Missile_Tower2::TryBounce() {
    if (_hasBounced || !RollCard(eStat::T_1003_MISSILE_BOUNCE_CHANCE)) return false;
    // Passing the present target keeps the missile from bouncing back onto the enemy that it has
    // just struck.
    const Ref<Enemy> next = Spawner()->FindClosestEnemy(Position(), _target, CanDetectStealth(), true);
    if (!next) return false;

    _hasBounced = true;
    SetTarget(next);
    ResetTargetTimer();
    // The new target must be set by now, as the arc is measured to it. The volley direction was
    // used up by the first arc, so this one bends slightly to a random side.
    SwitchToBezier();
    return true;
}

void Missile_Tower2::Kill(Ref<Enemy> enemy) {
    PoisonMissile::Kill(enemy);
    const int count = _acter->StatCount(eStat::T_1003_MISSILE_KILL_ADD);
    Missile_Tower2_1::FireChildMissiles(_acter, count, Position(), Rotation(), {});
}

// The small missile

void Missile_Tower2_1::FireChildMissiles(Ref<Acter> acter, int count, Vec2 spawnPos, float heading,
                                         Ref<Enemy> excludeTarget) {
    const float spread = MissileAngleHelper::GetSpreadAngle(count, kChildFanForTwo, kChildFanStep, kChildFanMax);
    // With a count of 0 nothing is spawned, so callers pass the card's value on without a check.
    for (int index = 0; index < count; ++index) {
        Spawn<Missile_Tower2_1>(kChildMissile, spawnPos, heading + MissileAngleHelper::FanAngle(index, count, spread))
            ->InitExcluding(acter, excludeTarget, false);
    }
}

void Missile_Tower2_1::Bind(engine::Binder& binder) {
    PoisonMissile::Bind(binder);
    binder.Field("initialTurnRate", _turn.initialRate);
    binder.Field("finalTurnRate", _turn.finalRate);
    binder.Field("minTurnDuration", _turn.minDuration);
    binder.Field("maxTurnDuration", _turn.maxDuration);
}

void Missile_Tower2_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    _isClone = false;
    _orbitDuration = Between(kChildMinOrbit, kChildMaxOrbit);
    PoisonMissile::Init(acter, target);
    _turn.Restart();
}

void Missile_Tower2_1::InitExcluding(Ref<Acter> acter, Ref<Enemy> excludeEnemy, bool isClone) {
    // Init clears the clone flag, so the flag is set after it. The missile starts without a
    // target, and Update looks for one.
    Init(acter, {});
    _excludeEnemy = excludeEnemy;
    _isClone = isClone;
}

Ref<Enemy> Missile_Tower2_1::GetReplacementTarget() const {
    return Spawner()->FindEnemy({}, CanHitStealth(), true);
}

void Missile_Tower2_1::Update() {
    if (!IsTargetAliveAndValid()) {
        if (!Retarget()) return;
        // The ramp starts again, so that the missile swings wide towards the new target too.
        _turn.Restart();
    }
    CountDownOrbit();
    TurnToward(_target->Position(), _turn.Advance());
    MoveForward(_speed * Time::DeltaTime());
    // Unlike the large missile, one that arrives but may not strike is not despawned here and
    // flies on.
    if (HasArrived() && CanStrike(*_target)) Attack(_target);
}

void Missile_Tower2_1::Attack(Ref<IDamageable> damageable) {
    const Ref<Enemy> struck = damageable->Entity();
    // The exclusion takes effect here: contact with that enemy is ignored and the missile lives
    // on, until OnOrbitComplete lifts the exclusion.
    if (struck == _excludeEnemy) return;
    const Vec2 place = struck->Position();

    DealImpactDamage(*struck, GetDamage({.damage = 1 + _acter->GetStatRate(eStat::T_1003_IMPACT_DMG_PCT)}));
    FxManager::SpawnAuto(eFx::FX_PoisonMissile_Unit_Hit, place);
    TryMineAndNearbyExplosion(struck, place);
    if (RollPercent(_acter->Item(eStat::T_1003_HIT_CHILDMISSILE_EXP_CHANCE_PCT))) {
        Spawn<Missile_Tower2_5>("Tower2_Missile_5", place)->Init(_acter, struck, place, 0.f);
    }
    TryChainLightning();
    // A clone is rolled for as well but stops at the flag, so one missile leads to at most one
    // more. The clone excludes the enemy just struck, next to which it appears.
    if (RollPercent(_acter->Item(eStat::T_1003_HIT_CHILDMISSILE_ADD_CHANCE_PCT)) && !_isClone) {
        Spawn<Missile_Tower2_1>(kChildMissile, Position(), Rotation())->InitExcluding(_acter, struck, true);
    }
    DespawnSelf();
}

// The burning ground

void Missile_Tower2_2::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("visualObj", _visualObj);
}

void Missile_Tower2_2::Init(Ref<Acter> acter, Ref<Enemy> target) {
    AreaStrikeMissile::Init(acter, target);
    // The base Init comes before these values and the attack routine after them, since the routine
    // runs on this duration and interval.
    duration = static_cast<float>(acter->Item(eStat::T_1003_HIT_BURN_AREA_SEC));
    interval = ResolveSpecStat(eStat::TOWER2_BURN_AREA_TICK_INTERVAL, 0.5f);
    const float radius =
        ResolveSpecStat(eStat::TOWER2_BUNNING_AREA_RANGE, 1.f) * CardFactor(*acter, eStat::T_1003_RANGE_PCT);
    // The same radius goes to the detector and to the picture, so that the visible area matches
    // the one that hurts.
    _detector->SetPrimaryRange(radius);
    _visualObj->SetLocalScale(radius);
    StartAttackRoutine();
}

void Missile_Tower2_2::Attack(Ref<IDamageable>) {
    HitArea(GetDamage({.damage = 1 + _acter->GetStatRate(eStat::T_1003_EXPLOSION_DMG_PCT)}));
}

// The explosions

void PoisonBlast::Prime(Vec2 position, float radius, float delay) {
    SetRadius(radius);
    SetPosition(position);
    StartRoutine(ExplodeRoutine(delay));
}

engine::Routine PoisonBlast::ExplodeRoutine(float delay) {
    if (delay > 0) {
        co_await engine::Delay(delay);
    } else {
        // Even without a delay the blast waits for a frame, so that Explode does not run inside
        // the Attack that spawned it.
        co_await engine::NextFrame();
    }
    Explode();
    PlayOut();
}

float PoisonBlast::WidenedByCards(float radius) const {
    return radius * CardFactor(*_acter, eStat::T_1003_RANGE_PCT);
}

Damage PoisonBlast::ExplosionDamage() {
    return GetDamage(
        {.damage = 1 + _acter->GetStatRate(eStat::T_1003_EXPLOSION_DMG_PCT), .attackType = eAttackType::EXPLOSION});
}

void Missile_Tower2_3::Init(Ref<Acter> acter, Ref<Enemy> targetEntity, Vec2 targetPos) {
    // The two-argument Init has to come first, because WidenedByCards reads the unit that it
    // stores.
    Init(acter, {});
    _targetEntity = targetEntity;
    Prime(targetPos, WidenedByCards(ResolveSpecStat(eStat::EXPLOSION_RANGE, 0.f)));
}

void Missile_Tower2_3::Explode() {
    Damage damage = ExplosionDamage();
    if (_acter->StatContains(eStat::T_1003_HIT_APPLY_BURN_VALUE)) {
        AddBuff(damage, eBuff::BURN, 1 + _acter->GetStatRate(eStat::T_1003_BURN_DMG_PCT));
    }
    HitArea(damage);

    const int count = _acter->StatCount(eStat::T_1003_HIT_CHILDMISSILE_COUNT_ADD);
    // The enemy whose impact caused this blast is excluded, so that the small missiles do not
    // strike it again at once.
    Missile_Tower2_1::FireChildMissiles(_acter, count, Position(), Rotation(), _targetEntity);
    if (_acter->StatContains(eStat::T_1003_HIT_BURN_AREA_SEC)) Launch("Tower2_Missile_2", Position());
}

void Missile_Tower2_3::Kill(Ref<Enemy> enemy) {
    PoisonBlast::Kill(enemy);
    // Enemies that die in the blast scatter small missiles as well. Here no enemy is excluded, as
    // the one concerned is dead.
    const int count = _acter->StatCount(eStat::T_1003_MISSILE_KILL_ADD);
    Missile_Tower2_1::FireChildMissiles(_acter, count, Position(), Rotation(), {});
}

void Missile_Tower2_4::Init(Ref<Acter> acter, Ref<Enemy> /*targetEntity*/, Vec2 targetPos) {
    Init(acter, {});
    // A delay of 0 from the card still means a wait of one frame.
    Prime(targetPos, ResolveSpecStat(eStat::EXPLOSION_RANGE, 0.f),
          static_cast<float>(acter->Item(eStat::T_1003_NEARBY_EXPLOSION_DELAY)));
}

void Missile_Tower2_4::Explode() {
    HitArea(GetDamage({.attackType = eAttackType::EXPLOSION}));
}

void Missile_Tower2_5::Init(Ref<Acter> acter, Ref<Enemy> /*targetEntity*/, Vec2 targetPos, float radiusOverride) {
    Init(acter, {});
    Prime(targetPos,
          WidenedByCards(radiusOverride > 0 ? radiusOverride : ResolveSpecStat(eStat::EXPLOSION_RANGE, 0.f)));
}

}  // namespace game
