/*
 * Runs beams that follow one enemy, hit it at intervals, move on when it is lost and are drawn as
 * a wobbling cubic curve. Init works out duration and interval and must come before FireLaser,
 * which leads to Fire and its routine: wait, show, then tick until time or targets run out.
 * Meanwhile DoBehaviour lets the drawn end trail the node, and a tick lands only when that end is
 * near the enemy. The beams share one list of held enemies, so a search can pass over those
 * already taken. The main beam ends its branches and pulse when it is disabled.
 */
#include "game/projectiles/towers/tower4_missiles.h"

#include <algorithm>

#include "base/random.h"
#include "engine/animation/ease.h"
#include "engine/animation/ribbon.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/units/basic_towers.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/tower10_missiles.h"
#include "game/projectiles/towers/tower7_missiles.h"
#include "game/projectiles/towers/tower9_missiles.h"

namespace game {

QS_COMPONENT(Missile_Tower4);
QS_COMPONENT(Missile_Tower4_1);
QS_COMPONENT(Missile_Tower4_2);
QS_COMPONENT(Missile_Tower4_3);

namespace {

// The attack loop advances its timer by the interval, so an interval of zero would never reach the
// duration.
constexpr float kMinTickInterval = 0.01f;
// Lets a beam hit an enemy whose collider is tiny: a radius of 0.05 still gives a reach of 0.2,
// while a radius of 0.5 is used as it is.
constexpr float kMinReach = 0.2f;
constexpr float kMaxCurveSeed = 1000.f;
// A squared distance, so the pull rests at about 0.32 units and the enemy does not jitter across
// the goal.
constexpr float kPullRestDistanceSqr = 0.1f;
constexpr float kStrikeSwellSeconds = 0.5f;

constexpr float kHeadBend = 0.33f;
/// How far a control point wanders along the beam, and how far each may swing out.
constexpr float kBendJitter = 0.15f;
// With a length of 10, a curvature of 0.3, no bias and a full swing of 1, the first control point
// moves 10 * 0.3 * 0.4 = 1.2 units sideways, and the second one 2.1.
constexpr float kHeadSwing = 0.4f;
constexpr float kTailSwing = 0.7f;

/// A beam lets go of its enemy when that dies and when the beam ends, so nothing is left here after a battle.
struct HeldEnemies {
    EnemyList currentlyTargetedEnemies;
};

Vec2 SideOf(Vec2 span) {
    // The ends can coincide, and dividing by that length would spoil every point of the line, so a
    // fixed direction stands in.
    const float length = base::Length(span);
    return length > 0.0001f ? base::Perpendicular(span) / length : base::kUp;
}

}  // namespace

// The curve

void TetherCurve::Bind(engine::Binder& binder) {
    binder.Field("curvature", curvature);
    binder.Field("tailBend", tailBend);
    binder.Field("twistAmp", twistAmp);
    binder.Field("twistFreq", twistFreq);
    binder.Field("rotSpeed", rotSpeed);
    binder.Field("noiseAmp", noiseAmp);
    binder.Field("noiseFreq", noiseFreq);
    binder.Field("noiseTimeSpeed", noiseTimeSpeed);
}

// The sines here and in Trace are cheap hashes that change smoothly as the ends move.
Vec2 TetherCurve::FirstControlPoint(Vec2 start, Vec2 end) const {
    const Vec2 span = end - start;
    const float length = base::Length(span);
    const float swing = std::sin(1.13f * seed + 0.51f * start.x + 0.33f * end.y + 0.27f * length);
    return start + span * (kHeadBend + kBendJitter * swing) +
           SideOf(span) * (length * curvature * kHeadSwing * (bias + swing));
}

void TetherCurve::Trace(std::span<Vec2> points, Vec2 start, Vec2 firstControl, Vec2 end, float wobbleScale,
                        float time) const {
    const Vec2 span = end - start;
    const Vec2 side = SideOf(span);
    const float length = base::Length(span);
    const float swing = std::sin(0.71f * seed + 0.47f * end.x + 0.29f * start.y + 0.41f * length);
    const Vec2 secondControl =
        start + span * (tailBend + kBendJitter * swing) + side * (length * curvature * kTailSwing * (bias + swing));

    // One point or none has no spacing, and the check also keeps the unsigned size from wrapping
    // below zero. With 24 points the step is 1/23, so the last one lands on the end.
    const float step = points.size() < 2 ? 0.f : 1.f / (points.size() - 1);
    for (size_t index = 0; index < points.size(); ++index) {
        const float t = step * index;
        const float u = 1 - t;
        const Vec2 onCurve =
            start * (u * u * u) + firstControl * (3 * t * u * u) + secondControl * (3 * t * t * u) + end * (t * t * t);
        const float twist = twistAmp * std::sin(time * rotSpeed + twistFreq * t);
        const float jitter = noiseAmp * (2 * engine::Noise(t * noiseFreq, time * noiseTimeSpeed) - 1);
        // The sine is zero at both ends and 1 in the middle, which pins the line to its start and
        // end however strong the wobble is.
        points[index] = onCurve + side * (std::sin(base::kPi * t) * (twist + jitter) * wobbleScale);
    }
}

// Every beam

void TetherBeam::Bind(engine::Binder& binder) {
    FollowMissileBase::Bind(binder);
    _curve.Bind(binder);
    binder.Link("lineRenderers", _lineRenderers);
    binder.OptionalLink("endPointFx", _endPointFx);
    binder.OptionalLink("startPointFX", _startPointFX);
    binder.Field("segmentCount", _segmentCount);
    binder.Field("endFollowLerp", _endFollowLerp);
    binder.Field("startDelay", _startDelay);
}

// A beam is hidden until Show. Points left from an earlier use are cleared so that the old shape
// does not appear during the start delay.
void TetherBeam::OnEnable() {
    FollowMissileBase::OnEnable();
    _isDraw = false;
    for (const auto& line : _lineRenderers) line->points.clear();
    if (_endPointFx) _endPointFx->SetActive(false);
    if (_startPointFX) _startPointFX->SetActive(false);
}

void TetherBeam::OnDisable() {
    // The enemy is released before the base class cleans up, while _target still tells which entry
    // is this beam's.
    std::erase(TargetedEnemies(), _target);
    if (_comboField) _comboField->DespawnSelf();
    FollowMissileBase::OnDisable();
}

void TetherBeam::Init(Ref<Acter> acter, Ref<Enemy> target) {
    FollowMissileBase::Init(acter, target);
    _duration = static_cast<float>(acter->Item(eStat::ATK_DURATION)) * CardFactor(*acter, eStat::T_1005_DURATION_PCT);
    const float interval = static_cast<float>(acter->Item(eStat::DAMAGE_INTERVAL));
    _interval = std::max(interval * CardFactor(*acter, eStat::T_1005_TICK_INTERVAL_PCT), kMinTickInterval);
    _stackStep = ResolveSpecStat(eStat::TOWER4_STACK_ACCUMULATE_STEP, _stackStep);
    _accumulate = 1.f;
    // The trailing end starts at the node, which is why the beam has to be placed on its target
    // before Init.
    _smoothedEnd = Position();
}

// A boss dies only after its death animation, so its notice may come when this beam already holds another enemy.
void TetherBeam::Kill(Ref<Enemy> enemy) {
    std::erase(TargetedEnemies(), enemy);
    if (enemy == _target) FollowMissileBase::Kill(enemy);
}

EnemyList& TetherBeam::TargetedEnemies() {
    return engine::Engine::Service<HeldEnemies>().currentlyTargetedEnemies;
}

void TetherBeam::HoldTarget() const {
    // An enemy is listed once, however often it is claimed, and a missing target adds no empty
    // entry.
    if (_target && !Exclusions(TargetedEnemies()).Contains(_target)) TargetedEnemies().push_back(_target);
}

Ref<Enemy> TetherBeam::FindRandomInRange() const {
    const Exclusions held(TargetedEnemies());
    // Measured from the beam's node, not from the tower: a view 20 units wide gives a radius of
    // 10, compared as 100 against the squared distance.
    const float range = CameraManager::View().Width() / 2;
    const Vec2 centre = Position();

    EnemyList enemies;
    Spawner()->FindAliveEnemies(enemies, CanHitStealth());
    std::erase_if(enemies, [&](const Ref<Enemy>& enemy) {
        return base::SqrLength(enemy->Position() - centre) > range * range || held.Contains(enemy);
    });
    KeepRandom(enemies, 1);
    return enemies.empty() ? Ref<Enemy>() : enemies.front();
}

void TetherBeam::Fire(bool mayCarryField) {
    // The seed only shapes the drawn line. Hits are judged by the trailing end, so it has no
    // effect on them.
    _curve.seed = engine::Engine::CosmeticRandom().Value() * kMaxCurveSeed;
    // The target is claimed before the start delay, so beams fired in the meantime already see it
    // as taken. Stopping the old routines keeps a second shot from ticking twice.
    HoldTarget();
    StopAllRoutines();
    StartRoutine(AttackRoutine(mayCarryField));
}

engine::Routine TetherBeam::AttackRoutine(bool mayCarryField) {
    co_await engine::Delay(_startDelay);
    Show();
    if (mayCarryField && _acter->StatContains(eStat::T_1005_COMBO_DISRUPTION)) {
        _comboField = Launch<Missile_Tower4_3>(Missile_Tower4_3::kTemplate, Position());
        _comboField->StartField();
    }
    // The duration is read anew on each pass, which is how AddDuration lengthens a running beam. A
    // duration of 2 with an interval of 0.5 gives ticks at 0, 0.5, 1 and 1.5. A tick that comes
    // before the beam has reached its enemy is lost, but its time still counts.
    for (float timer = 0.f; timer < _duration && UpdateTarget(); timer += _interval) {
        if (IsBeamReachedTarget()) Attack(_target);
        co_await engine::Delay(_interval);
    }
    ForceEnd();
}

void TetherBeam::Show() {
    _isDraw = true;
    // The target may have moved during the delay, so the end is set anew. The line is drawn before
    // the effects are switched on, because drawing also puts them in their places.
    _smoothedEnd = Position();
    UpdateCurvedLine();
    if (_endPointFx) _endPointFx->SetActive(true);
    if (_startPointFX) _startPointFX->SetActive(true);
}

bool TetherBeam::DoBehaviour() {
    if (!FollowMissileBase::DoBehaviour()) return false;
    if (!_isDraw) return true;
    // The end covers a share of the remaining gap each frame: at 60 frames a second and a factor
    // of 10, about a sixth. A fast enemy can thus outrun the beam and escape ticks.
    _smoothedEnd = base::Lerp(_smoothedEnd, Position(), Time::DeltaTime() * _endFollowLerp);
    UpdateCurvedLine();
    if (_comboField) _comboField->SetPosition(Position());
    return true;
}

void TetherBeam::DrawCurve(Vec2 start, Vec2 firstControl, float wobbleScale) {
    _positionBuffer.resize(_segmentCount);
    _curve.Trace(_positionBuffer, start, firstControl, _smoothedEnd, wobbleScale, static_cast<float>(Time::Now()));
    for (const auto& line : _lineRenderers) line->points = _positionBuffer;
    if (_endPointFx) _endPointFx->SetPosition(_smoothedEnd);
    if (_startPointFX) _startPointFX->SetPosition(start);
}

// Returns whether there is an enemy to strike, replacing a lost one first. False ends the attack
// loop.
bool TetherBeam::UpdateTarget() {
    if (!_acter) {
        DespawnSelf();
        return false;
    }
    if (IsTargetAliveAndValid()) return true;

    std::erase(TargetedEnemies(), _target);
    // The growth belongs to one enemy unless the card carries it over to the next.
    if (!_acter->StatContains(eStat::T_1005_HIT_STACK_PERSIST)) _accumulate = 1.f;
    if (!SetTarget(FindNextTarget())) return false;

    HoldTarget();
    // Node and drawn end both jump to the new enemy. The distance between them is then zero, so
    // the tick that found the enemy can hit it at once instead of waiting for the beam to trail
    // over.
    SetPosition(_target->Position());
    _smoothedEnd = Position();
    if (_isDraw && _endPointFx) {
        // Its sparks start over on the new enemy.
        _endPointFx->SetActive(false);
        _endPointFx->SetActive(true);
    }
    return true;
}

bool TetherBeam::IsBeamReachedTarget() const {
    return _target &&
           base::Distance(_smoothedEnd, _target->Position()) <= std::max(_target->ColliderRadius(), kMinReach);
}

void TetherBeam::RaiseStack() {
    constexpr eStat kStack = eStat::T_1005_HIT_SAMETARGET_STACK_PCT;
    constexpr eStat kHigherCap = eStat::T_1005_ADD_DAMAGE_STACK_LIMIT;
    if (!_acter->StatContains(kStack) && !_acter->StatContains(kHigherCap)) return;
    // Either card alone is enough, and their rates add up to the cap. With a step of 0.2 and a cap
    // of 1.5 the factor runs 1.2, 1.4, 1.5 and stays there.
    const float cap = static_cast<float>(_acter->GetStatRate(kStack) + _acter->GetStatRate(kHigherCap));
    _accumulate = std::min(_accumulate + _stackStep, cap);
}

void TetherBeam::HitTarget(bool explodes) {
    // The stack rises first, so even the first hit on an enemy is strengthened. The hit itself
    // comes last because it can kill the enemy and clear _target, which the lines before it need.
    RaiseStack();
    if (explodes) Launch(Missile_Tower4_1::kTemplate, _target->Position(), _target);
    Damage damage = GetDamage({.damage = _accumulate});
    if (_acter->StatContains(eStat::T_1005_HIT_APPLY_VULNERABLE)) AddBuff(damage, eBuff::VULNERABLE);
    _target->Hit(damage, Position());
}

// The main beam

void Missile_Tower4::Init(Ref<Acter> acter, Ref<Enemy> target) {
    TetherBeam::Init(acter, target);
    // Init clears the token, so whoever fires the beam has to set it afterwards.
    AttackToken = 0;
    // Kept apart from the running duration, so that bonuses for kills are shares of the original
    // time and do not compound.
    _baseDuration = _duration;
    _killAddedDuration = 0.f;
    _pulseBaseRange = 0.f;
    _pulseScaleAccum = 0.f;
}

void Missile_Tower4::OnDisable() {
    DespawnSubBeams();
    DespawnSurgePulse();
    const Ref<Tower4> tower = _acter.As<Tower4>();
    // The flag is taken down as it is read, so one shot notifies the tower once at most. Other
    // towers that fire this beam fail the cast and are not notified.
    if (std::exchange(_isFirst, false) && tower) tower->NotifyBeamEnded(AttackToken);
    TetherBeam::OnDisable();
}

void Missile_Tower4::FireLaser(Ref<Node> startPoint, Vec2 /*direction*/, bool isFirst, float curveBias) {
    // The start follows this node. The fixed place of an earlier shot must go, since it would take
    // precedence when the line is drawn.
    _startPoint = startPoint;
    _fixedStartPos.reset();
    FireLaserInternal(isFirst, curveBias);
}

void Missile_Tower4::FireLaser(Vec2 fixedStartPos, Vec2 /*direction*/, bool isFirst, float curveBias) {
    _startPoint = {};
    _fixedStartPos = fixedStartPos;
    FireLaserInternal(isFirst, curveBias);
}

void Missile_Tower4::FireLaserInternal(bool isFirst, float curveBias) {
    _isFirst = isFirst;
    _curve.bias = curveBias;
    // The next drawing computes the point again, by then with the seed that Fire picks.
    _cachedP1.reset();
    // Fire claims the main target first, so the searches for branch targets leave it out.
    Fire(isFirst);
    if (isFirst) SpawnSubBeams();
}

void Missile_Tower4::UpdateCurvedLine() {
    const Vec2 start = _fixedStartPos.value_or(_startPoint ? _startPoint->Position() : Position());
    if (!_cachedP1) _cachedP1 = _curve.FirstControlPoint(start, BeamEndPoint());
    // The wobble grows with the length: at 10 units, a twistAmp of 0.025 moves the middle up to a
    // quarter unit to each side.
    DrawCurve(start, *_cachedP1, base::Distance(start, BeamEndPoint()));
}

bool Missile_Tower4::UpdateTarget() {
    if (!IsTargetAliveAndValid()) {
        // The pulse belongs to the lost enemy. With its growth back at zero, the next pulse takes
        // its place from the new one.
        DespawnSurgePulse();
        _pulseScaleAccum = 0.f;
    }
    return TetherBeam::UpdateTarget();
}

Ref<Enemy> Missile_Tower4::FindNextTarget() const {
    return Spawner()->FindClosestEnemy(_acter->Position(), TargetedEnemies(), CanHitStealth(), true);
}

void Missile_Tower4::Attack(Ref<IDamageable>) {
    // A copy, because the hit can clear _target while the frozen check still needs the enemy.
    const Ref<Enemy> enemy = _target;
    HitTarget(_isFirst && _acter->StatContains(eStat::T_1005_HIT_MAIN_EXPLOSION));
    ShatterIfFrozen(*enemy);
    if (!_isFirst) return;

    UpdateSurgePulse();
    if (RollExtra(eStat::T_1005_HIT_CHAIN_LIGHTNING_CHANCE_PCT)) Missile_Tower7_2::LaunchFor(_acter, Position());
    if (RollExtra(eStat::T_1005_HIT_PULSE_WAVE_CHANCE_PCT)) {
        Missile_Tower9_3::Release(_acter, Position(), _target, CanHitStealth());
    }
}

bool Missile_Tower4::RollExtra(eStat card) const {
    return _acter->StatContains(card) && RollPercent(_acter->Item(card));
}

void Missile_Tower4::ShatterIfFrozen(Enemy& enemy) {
    constexpr eStat kCard = eStat::T_1005_MAXHP_REDUCE_RATE;
    // The tick's own hit may already have killed it. Otherwise a frozen enemy with 500 maximum
    // health and a rate of 0.1 takes another 50.
    if (!_acter->StatContains(kCard) || enemy.IsDead() || !enemy.BuffModule().HasBuff(eBuff::FRIEZE)) return;
    enemy.Hit(Damage({}, this, enemy.MaxHealth() * _acter->GetStatRate(kCard)), enemy.Position());
}

void Missile_Tower4::Kill(Ref<Enemy> enemy) {
    TetherBeam::Kill(enemy);
    constexpr eStat kCard = eStat::T_1005_KILL_DURATION_PCT;
    if (!_acter->StatContains(kCard)) return;

    // The second rate limits the total. With a base of 4 seconds, 0.1 for each kill and a limit of
    // 0.25, kills add 0.4, 0.4 and 0.2 seconds, then nothing.
    const double left = _baseDuration * _acter->GetStatRate(kCard, false) - _killAddedDuration;
    const float seconds = static_cast<float>(std::min(_baseDuration * _acter->GetStatRate(kCard), left));
    if (seconds <= 0) return;
    _killAddedDuration += seconds;
    AddDuration(seconds);
    // Branches have their own timers, so they need the same extra time to keep up with the main
    // beam.
    for (const auto& branch : _subBeams) {
        if (branch) branch->AddDuration(seconds);
    }
}

void Missile_Tower4::SpawnSubBeams() {
    DespawnSubBeams();
    int count = _acter->StatCount(eStat::T_1005_HIT_REFLECT_COUNT_ADD);
    if (_target && _target->IsSlowed()) count += _acter->StatCount(eStat::T_1005_REFRACT_ADD);

    for (int index = 0; index < count; ++index) {
        // Each branch claims its enemy when fired, before the next search, so the branches spread
        // out. If neither search finds one, the remaining branches are dropped.
        Ref<Enemy> target = FindRandomInRange();
        if (!target) target = _acter->RequestNextTarget(TargetedEnemies(), false);
        if (!target) return;
        const auto branch = Launch<Missile_Tower4_2>(Missile_Tower4_2::kTemplate, Position(), target);
        branch->FireLaser(this);
        _subBeams.push_back(branch);
    }
}

void Missile_Tower4::DespawnSubBeams() {
    for (const auto& branch : _subBeams) {
        if (branch) branch->ForceEnd();
    }
    _subBeams.clear();
}

void Missile_Tower4::UpdateSurgePulse() {
    constexpr eStat kCard = eStat::T_1005_PULSE_MATRIX_SURGE_PCT;
    if (!_acter->StatContains(kCard) || !_target) return;

    // A living pulse grows with each tick up to the limit. A base range of 2, a rate of 0.1 and a
    // limit of 0.3 give 2.2, 2.4 and 2.6.
    if (_surgePulse) {
        const double grown = _pulseScaleAccum + _acter->GetStatRate(kCard);
        _pulseScaleAccum = static_cast<float>(std::min(grown, _acter->GetStatRate(kCard, false)));
        _surgePulse->ApplyRange(_pulseBaseRange * (1 + _pulseScaleAccum));
        return;
    }
    // A pulse that ran out while the enemy is still held comes back at the same place and size, as
    // the growth has not been reset.
    if (_pulseScaleAccum <= 0) _surgePulseOrigin = _target->Position();
    const auto pulse = Spawn<Missile_Tower10_2>("Tower10_Missile_2", _surgePulseOrigin);
    _surgePulse = pulse;
    pulse->SetDuration(_duration);
    if (_pulseBaseRange > 0) pulse->SetExternalRange(_pulseBaseRange * (1 + _pulseScaleAccum));
    pulse->Init(_acter, {});
    // The first pulse uses its own range, which is read after its Init and then serves as the base
    // for later sizes.
    if (_pulseBaseRange <= 0) _pulseBaseRange = pulse->GetBaseRange();
}

void Missile_Tower4::DespawnSurgePulse() {
    // The reference is emptied before the pulse is ended, so nothing that runs meanwhile finds it
    // here.
    if (const auto pulse = std::exchange(_surgePulse, {})) pulse->ForceDespawn();
}

// Branches

// A branch's wobble is in world units, and the main beam's a share of its length.
Missile_Tower4_2::Missile_Tower4_2() {
    _curve.twistAmp = 0.12f;
    _curve.noiseAmp = 0.06f;
}

void Missile_Tower4_2::FireLaser(Ref<Missile_Tower4> mainBeam) {
    _mainBeam = mainBeam;
    Fire(true);
}

bool Missile_Tower4_2::DoBehaviour() {
    // Checked before anything else, since the pull further down uses the main beam without asking
    // again.
    if (!_mainBeam) {
        ForceEnd();
        return false;
    }
    if (!TetherBeam::DoBehaviour()) return false;
    if (_isDraw) UpdatePull();
    return true;
}

void Missile_Tower4_2::UpdateCurvedLine() {
    const Vec2 start = _mainBeam ? _mainBeam->BeamEndPoint() : Position();
    // Both ends of a branch move, so its first control point is computed for each drawing and not
    // kept as the main beam does.
    DrawCurve(start, _curve.FirstControlPoint(start, BeamEndPoint()), 1.f);
}

Ref<Enemy> Missile_Tower4_2::FindNextTarget() const {
    const Ref<Enemy> nearby = FindRandomInRange();
    // A random enemy nearby is preferred. The closest one is the fallback, and may be farther away
    // than the random search looks.
    return nearby ? nearby : Spawner()->FindClosestEnemy(Position(), TargetedEnemies(), CanHitStealth(), true);
}

void Missile_Tower4_2::Attack(Ref<IDamageable>) {
    HitTarget(_acter->StatContains(eStat::T_1005_HIT_REFLECT_EXPLOSION));
}

void Missile_Tower4_2::UpdatePull() {
    if (!_acter->StatContains(eStat::T_1005_HIT_REFLECT_START_PULL) || _target->IsBoss()) return;
    // Without a value for this stat the speed is zero and nothing is pulled. A speed of 3 moves
    // the enemy 0.05 units in a frame of 1/60 second.
    const float speed = ResolveSpecStat(eStat::TOWER4_FULL_POWER, 0.f);
    const Vec2 offset = _mainBeam->Position() - _target->Position();
    if (speed <= 0 || base::SqrLength(offset) <= kPullRestDistanceSqr) return;
    _target->MoveWithReaction(base::Normalized(offset) * (speed * Time::DeltaTime()));
}

// The strike

void Missile_Tower4_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    AreaStrikeMissile::Init(acter, target);
    // The strike starts by itself, so launching it is enough. The field below waits for StartField
    // instead.
    StartAttackRoutine();
}

engine::Routine Missile_Tower4_1::AttackRoutine() {
    for (float elapsed = 0.f; elapsed < kStrikeSwellSeconds; elapsed += Time::DeltaTime()) {
        // The swelling is fast at first: after 0.25 of the 0.5 seconds the scale is already 0.75.
        GetNode()->SetLocalScale(engine::Evaluate(engine::Ease::OutQuad, elapsed / kStrikeSwellSeconds));
        co_await engine::NextFrame();
    }
    Attack({});
    DespawnSelf();
}

// The field

void Missile_Tower4_3::Init(Ref<Acter> acter, Ref<Enemy>) {
    SlowingField::Init(acter, {});
    SetRange(ResolveSpecStat(eStat::TOWER4_COMBO_FIELD_RANGE, 1.f));
    interval = ResolveSpecStat(eStat::TOWER4_COMBO_FIELD_INTERVAL, 0.2f);
}

void Missile_Tower4_3::StartField() {
    // Striking and slowing run side by side as separate routines.
    StartAttackRoutine();
    StartRoutine(KeepSlowing());
}

engine::Routine Missile_Tower4_3::AttackRoutine() {
    // It has no end of its own. The beam that launched the field despawns it when it is disabled.
    while (true) {
        Attack({});
        co_await engine::Delay(interval);
    }
}

}  // namespace game
