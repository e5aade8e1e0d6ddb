/*
 * Draws lasers and deals their damage through routines that run side by side: one unrolls the
 * beam, holds it and despawns it, while another strikes whatever the detector reports. Init reads
 * duration and interval from the unit's stats, and a separate FireLaser call then starts the
 * routines, so it must come second. Beams that reach an edge can spawn a reflection, which hangs
 * on its parent's end point and is taken down with it. Hits can launch blasts and branch beams.
 * The blasts need no FireLaser, since they strike once within their own Init.
 */
#include "game/projectiles/towers/tower3_missiles.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/ribbon.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/units/basic_towers.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/towers/tower4_missiles.h"

namespace game {

QS_COMPONENT(Missile_Tower3);
QS_COMPONENT(Missile_Tower3_1);
QS_COMPONENT(Missile_Tower3_2);
QS_COMPONENT(Missile_Tower3_3);
QS_COMPONENT(Missile_Tower3_4);
QS_COMPONENT(Missile_Tower3_5);
QS_COMPONENT(Missile_Tower3_6);

namespace {

// The wait between the animator's "End" trigger and the moment when the beam starts to draw in.
constexpr float kEndAnimationSeconds = 1.2f;
constexpr float kHitFxSeconds = 0.15f;
constexpr float kMinBeamLength = 0.01f;
/// A reflection looks for its end from a little way along, so that it does not find the surface that it starts on.
constexpr float kReflectionHeadStart = 0.05f;
constexpr double kSuspiciousLifetime = 0.5;
/// A sweep that points sideways or down is drawn as if it rose this steeply.
constexpr float kMinSweepRise = 0.1f;

std::string PointText(Vec2 point) {
    return base::Format("({0:F2}, {1:F2})", point.x, point.y);
}

}  // namespace

// What all lasers share

void LaserBeam::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("lineRenderers", _lineRenderers);
    binder.Link("beamEffects", _beamEffects);
    binder.Field("drawDelay", _drawDelay);
}

void LaserBeam::OnEnable() {
    AreaStrikeMissile::OnEnable();
    // The beam stays hidden until FireLaser has given it a place and a direction.
    ShowBeam(false);
}

void LaserBeam::Init(Ref<Acter> acter, Ref<Enemy> target) {
    AreaStrikeMissile::Init(acter, target);
    duration = static_cast<float>(Tower3::CalcDuration(acter));
    interval = static_cast<float>(acter->Item(eStat::DAMAGE_INTERVAL));
}

void LaserBeam::Init(Ref<Acter> acter, float durationOverride, Ref<Enemy> target) {
    // Calls the virtual two-argument Init, so that a reflection also gets the width that MainLaser
    // sets there. An override of zero or less keeps the unit's own duration.
    Init(acter, target);
    if (durationOverride > 0) duration = durationOverride;
}

void LaserBeam::ShowBeam(bool isShown) {
    for (const auto& line : _lineRenderers) {
        // The old points go in both cases, so that a beam that is switched on does not show where
        // it last lay.
        line->points.clear();
        line->textureOffset = {};
    }
    for (const auto& effect : _beamEffects) effect->SetActive(isShown);
}

void LaserBeam::DrawLines(Vec2 from, Vec2 to) {
    for (const auto& line : _lineRenderers) line->points = {from, to};
}

engine::Routine LaserBeam::Unroll(float* progress) {
    // With a delay of 0.3 s and frames of 0.1 s, progress goes through 1/3, 2/3 and 1. A delay of
    // 0 skips the loop, and with it the division, and sets 1 at once. The pointer must stay valid
    // until the routine ends.
    for (float timer = 0.f; timer < _drawDelay;) {
        timer += Time::DeltaTime();
        *progress = base::Clamp01(timer / _drawDelay);
        co_await engine::NextFrame();
    }
    *progress = 1.f;
}

void LaserBeam::AddLaserBuff(Damage& damage, eBuff kind) const {
    const double extra = ShareOfBuffDuration(kind, _acter->Item(eStat::T_1004_DEBUFF_DURATION_SEC));
    // Only the duration grows, and the two bonuses add up: a rate of 0.5 and an extra share of
    // 0.25 make it 1.75 times as long.
    AddBuff(damage, kind, 1, 1 + _acter->GetStatRate(eStat::T_1004_LASER_DEBUFF_DURATION_PCT) + extra);
}

Ref<MissileBase> LaserBeam::TryBurnExplosion(IDamageable& victim) const {
    if (!_acter->StatContains(eStat::T_1004_HIT_HASBURN_EXPLOSION)) return {};
    // Callers hit first and ask afterwards, so an enemy killed by the hit sets off nothing. The
    // blast is returned so that a beam can keep hold of it.
    const Ref<Enemy> enemy = LivingEnemy(victim);
    if (!enemy || !enemy->BuffModule().HasBuff(eBuff::BURN)) return {};
    return Launch("Tower3_Missile_4", enemy->Position());
}

// Beams that reach the edge, and their reflections

void ChainLaser::Bind(engine::Binder& binder) {
    LaserBeam::Bind(binder);
    binder.Link("box", _box);
    binder.Link("animator", _animator);
    binder.Link("laserVisualRoot", _laserVisualRoot);
    binder.Link("fxStartPoint", _fxStartPoint);
    binder.Link("fxEndPoint", _fxEndPoint);
}

void ChainLaser::OnEnable() {
    LaserBeam::OnEnable();
    _parentLaser = {};
    _direction = {};
    _drawn = 0.f;
    _retracted = 0.f;
}

void ChainLaser::OnDisable() {
    LaserBeam::OnDisable();
    // Covers a beam that is switched off without DespawnSelf, which would otherwise leave its
    // reflection behind.
    if (_childLaser) engine::Despawn(_childLaser->GetNode());
}

void ChainLaser::DespawnSelf() {
    // Each link passes the call on, so the whole chain goes, from its far end back to this beam.
    if (_childLaser) _childLaser->DespawnSelf();
    LaserBeam::DespawnSelf();
}

void ChainLaser::SetWidth(float width, float visualFactor) {
    _box->boxSize.x = width;
    for (const auto& line : _lineRenderers) line->width = width;
    // The length is zero only for now: Follow sets it to the visible length and keeps the width
    // given here.
    _laserVisualRoot->SetLocalScale({visualFactor, 0.f});
    _fxStartPoint->SetLocalScale(visualFactor);
    _fxEndPoint->SetLocalScale(visualFactor);
}

void ChainLaser::FireLaser(Vec2 startPoint, Vec2 direction, int count) {
    _count = count;
    _direction = base::Normalized(direction);
    SetPosition(startPoint);
    GetNode()->SetUp(_direction);
    _animator->SetTrigger("Start");
    ShowBeam(true);
    // Needs the position and direction set above. It also resolves the end point, which the first
    // strike and the reflection rely on.
    Follow();
    // The first strike is over the whole length, while the beam is still being drawn out.
    StartAttackRoutine();
    StartRoutine(DrawLaserRoutine());
}

engine::Routine ChainLaser::DrawLaserRoutine() {
    co_await Unroll(&_drawn);
    // A reflection starts only when this beam has reached its end. With a draw delay of 0.2 s and
    // a duration of 3 s, the beam lasts about 0.2 + 3 + 1.2 + 0.2 = 4.6 s in all.
    TryReflect();
    co_await engine::Delay(duration);
    co_await WindDown();
    DespawnSelf();
}

engine::Routine ChainLaser::WindDown() {
    _animator->SetTrigger("End");
    co_await engine::Delay(kEndAnimationSeconds);
    co_await Unroll(&_retracted);
}

void ChainLaser::PlayDeathAnimationChain() {
    for (Ref<ChainLaser> link = _childLaser.Get(); link; link = link->_childLaser.Get()) {
        // Stops the reflections from striking and from running their own schedule. They stay in
        // place, playing their end animation, until the first beam's DespawnSelf takes them along.
        link->StopAllRoutines();
        link->_animator->SetTrigger("End");
    }
}

void ChainLaser::Follow() {
    // The parent's end may have moved, so the start is updated before the end is worked out from
    // it.
    if (_parentLaser) SetPosition(_parentLaser->CurrentEndPoint());
    _end = ResolveEndPoint();

    const Vec2 start = Position();
    const Vec2 tip = base::Lerp(start, _end.point, _drawn);
    // On a beam of length 10, a _drawn of 0.5 shows the part from 0 to 5. During the wind-down
    // _drawn is 1, and a _retracted of 0.25 shows the part from 2.5 to 10.
    DrawLines(base::Lerp(start, tip, _retracted), tip);
    _laserVisualRoot->SetLocalScale({_laserVisualRoot->LocalScale().x, base::Distance(start, tip)});
    _fxEndPoint->SetPosition(tip);
}

BeamEnd ChainLaser::ResolveEndPoint() const {
    // The tower stands inside the dome, so only reflections can meet it.
    if (_count == 0) return CameraBoundsAnchor::ResolveDirectionalEndPoint(Position(), _direction);

    const Vec2 origin = Position() + _direction * kReflectionHeadStart;
    const BeamEnd edge = CameraBoundsAnchor::ResolveDirectionalEndPoint(origin, _direction);
    // The ray is only as long as the way to the edge, so a dome beyond the edge is not found. A
    // hit replaces the edge's point and normal, and the next reflection then starts from the dome.
    const engine::RayHit dome =
        engine::Physics::Raycast(origin, _direction, base::Distance(origin, edge.point), _domeLayer);
    return dome ? BeamEnd{dome.point, dome.normal} : edge;
}

void ChainLaser::TryReflect() {
    const Reflection reflection = GetReflection();
    // With a card value of 2, the beams numbered 0 and 1 reflect and number 2 does not, which
    // makes two reflections. A zero normal means that there is no surface to reflect from.
    if (_acter->Item(reflection.card) <= _count || _end.normal == Vec2{}) return;

    const Ref<ChainLaser> child = Spawn<ChainLaser>(reflection.templateName, _end.point);
    _childLaser = child;
    // Set before FireLaser, whose first Follow already takes the start from the parent, and after
    // Spawn, because OnEnable clears it.
    child->_parentLaser = Ref<ChainLaser>(this);
    // The child takes over this beam's duration, including any override, instead of the one in the
    // unit's stats.
    child->Init(_acter, duration, {});
    child->FireLaser(_end.point, base::Reflect(_direction, _end.normal), _count + 1);
    // The child's own start lights that spot.
    _fxEndPoint->SetActive(false);
}

void ChainLaser::Attack(Ref<IDamageable>) {
    const float length = base::Distance(Position(), _end.point);
    if (length < kMinBeamLength) return;
    // The box is centred on the beam and stretched over its full length, however much of it is
    // drawn.
    _box->SetPosition((Position() + _end.point) * 0.5f);
    _box->boxSize.y = length;
    Strike(Detect());
}

// The main beam

void MainLaser::Init(Ref<Acter> acter, Ref<Enemy> target) {
    ChainLaser::Init(acter, target);
    const float widening = CardFactor(*acter, eStat::T_1004_MAIN_LASER_WIDTH_PCT);
    // One factor widens both the hit box and the visuals: a range of 0.5 with a factor of 1.4
    // gives a box 0.7 wide and effects at 1.4 times their size.
    SetWidth(static_cast<float>(acter->Item(eStat::EXPLOSION_RANGE)) * widening, widening);
}

void MainLaser::OnDisable() {
    ChainLaser::OnDisable();
    EndBranchBeams();
}

void MainLaser::Strike(const DamageableList& victims) {
    for (const auto& victim : victims) {
        // Read before the hit, as the victim may die of it and be moved away.
        const Vec2 place = PositionOf(*victim);
        victim->Hit(DamageFor(*victim), Position());
        FxManager::Spawn(eFx::FX_LightningBeam_Hit, place, kHitFxSeconds);

        const Ref<Enemy> survivor = LivingEnemy(*victim);
        // What follows needs a living enemy, so other victims and those just killed are passed
        // over.
        if (!survivor) continue;
        if (RollPercent(_acter->Item(eStat::T_1004_HIT_HASBURN_EXPLOSION_2))) {
            OnBlast(Launch(Missile_Tower3_3::kTemplate, place));
        }
        if (const Ref<MissileBase> explosion = TryBurnExplosion(*victim)) OnBlast(explosion);
        TryBranchBeam(survivor, place);
    }
}

Damage MainLaser::DamageFor(IDamageable& victim) {
    Damage damage = GetDamage({});
    constexpr eStat kPerDebuff = eStat::T_1004_DEBUFF_COUNT_DMG_PCT;
    if (const Ref<Enemy> enemy = victim.Entity(); enemy && _acter->StatContains(kPerDebuff)) {
        // The card's second number is the cap: at 0.1 for each kind of debuff and a cap of 0.3,
        // four kinds would give 0.4 but count as 0.3, so the damage is multiplied by 1.3.
        const double bonus = _acter->GetStatRate(kPerDebuff) * enemy->BuffModule().DebuffTypeCount();
        damage.ScaleDamageRate(1 + std::min(bonus, _acter->GetStatRate(kPerDebuff, false)));
    }
    if (_acter->StatContains(eStat::T_1004_HIT_APPLY_PARALYZE_VALUE)) AddLaserBuff(damage, eBuff::FRIEZE);
    // Rolled for each victim, which is one reason why the damage is built anew for each and not
    // once for the beam.
    if (RollCard(eStat::T_1004_LASER_HIT_DISRUPT_PCT)) AddLaserBuff(damage, eBuff::DISRUPT);
    return damage;
}

void MainLaser::TryBranchBeam(Ref<Enemy> struck, Vec2 place) {
    constexpr eStat kCard = eStat::T_1004_ADD_REFLECT_LAZER;
    if (!_acter->StatContains(kCard) || !RollPercent(_acter->Item(kCard))) return;
    // Searches around the spot that was hit and leaves out the enemy struck there, so the branch
    // leads to another one. If there is none, no beam is made.
    const Ref<Enemy> target = Spawner()->FindClosestEnemy(place, struck, CanHitStealth(), true);
    if (!target) return;

    const Vec2 direction = base::Normalized(target->Position() - place);
    const Ref<Missile_Tower4> beam = Launch<Missile_Tower4>(Missile_Tower4::kTemplate, place, target);
    _branchBeams.emplace_back(beam);
    beam->FireLaser(place, direction, false, 0.f);
}

void MainLaser::EndBranchBeams() {
    // The list is emptied as it is read, so a second call, from OnDisable after a wind-down, finds
    // nothing to end. A beam may be gone by then, hence the check.
    for (const auto& beam : std::exchange(_branchBeams, {})) {
        if (beam) beam->ForceEnd();
    }
}

engine::Routine Missile_Tower3::WindDown() {
    // Branches and reflections start to end before the main beam waits for its own animation, so
    // that they fade together with it.
    EndBranchBeams();
    PlayDeathAnimationChain();
    co_await MainLaser::WindDown();
}

void Missile_Tower3::OnDisable() {
    MainLaser::OnDisable();
    for (const auto& blast : std::exchange(_spawnedMissiles, {})) {
        if (blast) blast->DespawnSelf();
    }
}

Damage Missile_Tower3_5::GetDamage(HitRequest hit) {
    // Replaces the damage in the request. A rate of -0.3 leaves 0.4 on the second reflection, and
    // on the fourth the sum would be -0.2, which is raised to 0 so that a hit cannot turn
    // negative.
    hit.damage = std::max(0.0, 1 + _acter->GetStatRate(eStat::T_1004_REFLECT_ATK_PCT) * _count);
    return MainLaser::GetDamage(hit);
}

void Missile_Tower3_5::DespawnSelf() {
    const double alive = Time::Now() - _spawnTime;
    // Leads only to a log entry with the beam's state. The beam is despawned either way.
    if (alive < kSuspiciousLifetime) {
        base::LogWarning(
            base::Format("[Missile_Tower3_5] 비정상 조기 디스폰 — count={0}, alive={1:F3}s, ", _count, alive) +
            base::Format("pos={0}, dir={1}, lifeTime={2:F2}, ", PointText(Position()), PointText(_direction),
                         duration) +
            base::Format("drawComplete={0}, hasParent={1}", _drawn >= 1, static_cast<bool>(_parentLaser)));
    }
    MainLaser::DespawnSelf();
}

// The thin beams

void Missile_Tower3_2::Strike(const DamageableList& victims) {
    // One damage value serves all victims, since nothing in it depends on the one that is hit.
    Damage damage = GetDamage({});
    if (_acter->StatContains(eStat::T_1004_HIT_SUB_LASER_APPLY_SLOW)) AddLaserBuff(damage, eBuff::SLOW);
    for (const auto& victim : victims) {
        victim->Hit(damage, Position());
        TryBurnExplosion(*victim);
    }
}

// The sweep

void Missile_Tower3_1::Bind(engine::Binder& binder) {
    LaserBeam::Bind(binder);
    binder.Link("aimRoot", _aimRoot);
    binder.Field("turnaroundDelay", _turnaroundDelay);
}

void Missile_Tower3_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    LaserBeam::Init(acter, target);
    // The angle that is already set serves as the fallback if the stat gives none.
    _maxAngle = ResolveSpecStat(eStat::TOWER3_SWEEP_MAX_ANGLE, _maxAngle);
    _minAngle = ResolveSpecStat(eStat::TOWER3_SWEEP_MIN_ANGLE, _minAngle);
    _drawn = 0.f;
    _lastHitTimes.clear();
}

void Missile_Tower3_1::FireLaser(Vec2 startPoint, float lifeTimeOverride, float sweepDurationOverride, bool roundTrip) {
    if (lifeTimeOverride > 0) duration = lifeTimeOverride;
    const float sweepTime = sweepDurationOverride > 0 ? sweepDurationOverride : duration;
    // With a sweep of 3 s and a turnaround of 0.5 s, the duration becomes 3.5 s: 1.5 s out, 0.5 s
    // at rest and 1.5 s back.
    if (roundTrip) duration = sweepTime + _turnaroundDelay;

    SetPosition(startPoint);
    ShowBeam(true);
    StartRoutine(roundTrip ? SweepAngleRoundTripCoroutine(sweepTime)
                           : SweepAngleCoroutine(_maxAngle, _minAngle, sweepTime));
    StartAttackRoutine();
    // Runs beside the sweep and unrolls the beam before it holds, so the beam outlasts the sweep
    // by about the draw delay.
    StartRoutine(DrawLaserRoutine(roundTrip ? duration : sweepTime));
}

engine::Routine Missile_Tower3_1::DrawLaserRoutine(float holdTime) {
    co_await Unroll(&_drawn);
    co_await engine::Delay(holdTime);
    DespawnSelf();
}

engine::Routine Missile_Tower3_1::SweepAngleCoroutine(float startAngle, float endAngle, float seconds) {
    for (float elapsed = 0.f; elapsed < seconds; elapsed += Time::DeltaTime()) {
        _aimRoot->SetLocalRotation(base::Lerp(startAngle, endAngle, elapsed / seconds));
        co_await engine::NextFrame();
    }
    // The loop ends before the share reaches 1, so the exact end angle is set here. For a sweep of
    // 0 s this is the only step, and nothing is divided by zero.
    _aimRoot->SetLocalRotation(endAngle);
}

engine::Routine Missile_Tower3_1::SweepAngleRoundTripCoroutine(float seconds) {
    co_await SweepAngleCoroutine(_maxAngle, _minAngle, seconds / 2);
    // Forgets the hits of the way out, so that an enemy near the turning point can be struck on
    // the way back without waiting for the interval.
    _lastHitTimes.clear();
    co_await engine::Delay(_turnaroundDelay);
    co_await SweepAngleCoroutine(_minAngle, _maxAngle, seconds / 2);
}

void Missile_Tower3_1::LateUpdate() {
    DrawLines(Position(), base::Lerp(Position(), GetScreenEdgePoint2D(), _drawn));
}

Vec2 Missile_Tower3_1::GetScreenEdgePoint2D() const {
    const Vec2 direction = _aimRoot->Up();
    const float height = CameraManager::EffectiveScreenTopEdgeY() - Position().y;
    // With a direction of (0.6, 0.8) and 8 units up to the edge, the beam is 10 long and ends 6 to
    // the side. A level beam divides by 0.1 instead of 0 and becomes 80 long.
    return Position() + direction * (height / std::max(direction.y, kMinSweepRise));
}

engine::Routine Missile_Tower3_1::AttackRoutine() {
    for (float timer = 0.f; timer < duration; timer += Time::DeltaTime()) {
        // Strikes in each frame, not once in each interval, so that the moving beam does not pass
        // over an enemy between two ticks. The interval is kept for each victim by ClaimHit.
        Attack({});
        co_await engine::NextFrame();
    }
}

void Missile_Tower3_1::Attack(Ref<IDamageable>) {
    Damage damage = GetDamage({});
    if (_acter->StatContains(eStat::T_1004_HIT_MAIN_LASER_APPLY_VULNERABLE)) AddLaserBuff(damage, eBuff::VULNERABLE);

    // Old entries must go before the victims are checked, as an entry bars its victim. With an
    // interval of 0.5 s, one hit at 2.0 s can be hit again from 2.5 s on.
    std::erase_if(_lastHitTimes, [this](const LastHit& hit) { return Time::Now() - hit.time >= interval; });
    for (const auto& victim : Detect()) {
        if (!ClaimHit(victim)) continue;
        victim->Hit(damage, Position());
        TryBurnExplosion(*victim);
    }
}

// Asking also records the hit, so it is called once for each victim, directly before the damage.
bool Missile_Tower3_1::ClaimHit(Ref<IDamageable> victim) {
    const auto isVictim = [&](const LastHit& hit) { return hit.victim == victim; };
    if (std::any_of(_lastHitTimes.begin(), _lastHitTimes.end(), isVictim)) return false;
    _lastHitTimes.push_back({victim, Time::Now()});
    return true;
}

// The blasts

void LaserBlast::Init(Ref<Acter> acter, Ref<Enemy> target) {
    BlastMissile::Init(acter, target);
    // An enemy that the laser has just killed is parked far away by now.
    if (target) SetPosition(target->IsDead() ? target->DeathPosition() : target->Position());
    // Place and radius must both be set before HitArea, which strikes at once and only this one
    // time. Without a target the blast stays where it was spawned.
    SetRadius(ResolveSpecStat(RadiusArg(), 1.f));
    HitArea(GetDamage({.attackType = eAttackType::EXPLOSION}));
    PlayOut();
}

void Missile_Tower3_3::Init(Ref<Acter> acter, Ref<Enemy> target) {
    // Only the look depends on this angle, so it comes from the cosmetic generator and takes no
    // number from the one used for gameplay.
    SetRotation(static_cast<float>(engine::Engine::CosmeticRandom().Range(0, 360)));
    LaserBlast::Init(acter, target);
}

}  // namespace game
