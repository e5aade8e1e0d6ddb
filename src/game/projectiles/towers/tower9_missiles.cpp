/*
 * Runs a drone from its spawning to its end, and settles the strikes of its bullets and pulses.
 * DoBehaviour first secures a target, then steps the movement states; FireVolley is reached from
 * there, launches the bullets, and counts towards both growth and the drone's last volley. Both
 * kinds of bullet hand their kills back to their parent, and a drone may answer one with a single
 * clone. Clone mark, pulse permission, parent and damage multiplier are all reset or overwritten
 * around Init, so they must be set after it.
 */
#include "game/projectiles/towers/tower9_missiles.h"

#include <algorithm>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/units/advanced_towers.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/tower7_missiles.h"

namespace game {

QS_COMPONENT(Missile_Tower9_1);
QS_COMPONENT(Missile_Tower9_2);
QS_COMPONENT(Missile_Tower9_3);
QS_COMPONENT(Missile_Tower9_4);

namespace {

// Forms count from 0, so this is both the highest form and the number of evolutions. The clip that
// leads out of form n sits at index n.
constexpr int kTopForm = 2;
constexpr std::string_view kEvolveClips[kTopForm] = {"Lv1to2", "Lv2to3"};
constexpr std::string_view kEvolveEnd = "EvolveEnd";
constexpr float kRestAfterEvolving = 0.2f;

// Compared with squared lengths, so it stands for a distance of 0.01.
constexpr float kOnThePointSqr = 0.0001f;
constexpr float kMinSwingPeriod = 0.01f;
constexpr float kMinSlowdownTime = 0.001f;
constexpr float kDefaultBulletRange = 30.f;

constexpr float kDefaultGuidedRange = 3.f;
constexpr float kGuidedOrbitSeconds = 0.5f;
constexpr float kGuidedTurnRate = 180.f;

}  // namespace

// The drone

void Missile_Tower9_1::Bind(engine::Binder& binder) {
    FollowMissileBase::Bind(binder);
    binder.Link("root", _root);
    binder.Link("dron", _dron);
    binder.Link("spawnAnimator", _spawnAnimator);
    binder.Link("droneAnimator", _droneAnimator);
    binder.Field("destroyAnimDuration", _destroyAnimDuration);
    binder.Field("spawnIdleDurationRange", _spawnIdleDurationRange);
    binder.Field("swingPeriod", _swingPeriod);
    binder.Field("swingMaxAngleDeg", _swingMaxAngleDeg);
    binder.Field("orbitDistance", _orbitDistance);
    binder.Field("slowdownTime", _slowdownTime);
    binder.Field("missileSpreadGap", _missileSpreadGap);
    binder.Field("attackSlowMultiplier", _attackSlowMultiplier);
    // EvolveAsClone waits for this event with no time limit. A clip that never raised it would
    // leave a clone evolving, and so motionless, for good.
    binder.WhenBuilt([this, &element = binder.GetElement()] {
        for (const std::string_view clip : kEvolveClips) {
            if (!_droneAnimator->Raises(kEvolveEnd, clip)) element.Fail("an evolution must raise the event EvolveEnd");
        }
    });
}

void Missile_Tower9_1::Awake() {
    FollowMissileBase::Awake();
    _droneAnimator->OnEvent.AddListener(this, &Missile_Tower9_1::OnAnimEvent);
}

void Missile_Tower9_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    FollowMissileBase::Init(acter, target);
    _fireTimeMax = ResolveSpecStat(eStat::Tower9_DRONE_FIRE_COOLDOWN, _fireTimeMax);
    _evo3SideAngle = ResolveSpecStat(eStat::TOWER9_EVO3_SIDE_ANGLE, _evo3SideAngle);
    // The pierce count is read from the bullet's own row, not from the drone's.
    _missile2PierceCount = static_cast<int>(TTowerMissileExtensions::GetArg(
        TTowerMissile::GetByPrefabName(Missile_Tower9_2::kTemplate), eStat::TOWER9_PIERCE_COUNT, _missile2PierceCount));

    // The sum may exceed an int, hence the saturating cast. Even a limit of 0 allows one volley,
    // because FireVolley compares only after it has fired.
    _attackCountMax =
        base::SaturateCast<int>(acter->Item(eStat::ATK_COUNT) + acter->Item(eStat::T_1010_ATTACK_COUNT_ADD));
    _shotCountAdd = CardCount(eStat::T_1010_SHOT_COUNT_ADD);
    constexpr eStat kAnger = eStat::T_1010_ATTACK_STACK_DMG_PCT;
    _angerStepPct = acter->StatContains(kAnger) ? acter->Item(kAnger) : 0;
    _angerStack = 0;
    _attackCount = _evolution = _evolutionAttackCount = 0;
    isCopy = _canPulse = _echoSpawned = _firstPulseFired = _isEvolving = false;

    _moveState = eMovementState::Spawning;
    _spawnIdleTimer = 0.f;
    _spawnIdleDuration = engine::Engine::Random().Range(_spawnIdleDurationRange.x, _spawnIdleDurationRange.y);
    _noTargetSinceTime.reset();
    _root->SetRotation(0.f);
    _spawnAnimator->SetTrigger("Start");
    _droneAnimator->SetTrigger("Start");
    FxManager::SpawnAuto(eFx::FX_Drone_Create, Position());
}

bool Missile_Tower9_1::DoBehaviour() {
    // DestroyRoutine needs this check: without it, a drone with no target would start the routine
    // again on each step while its end plays out.
    if (_isEvolving || _moveState == eMovementState::Destroying) return false;
    if (!UpdateTarget()) return false;
    UpdateMovement();
    return true;
}

// A live target is kept until it is lost. A replacement sends the drone into Approach from
// whatever state it was in, which drops the progress of the fire timer, but a volley follows as
// soon as it arrives.
bool Missile_Tower9_1::UpdateTarget() {
    if (IsTargetAliveAndValid()) return true;
    if (SetTarget(Spawner()->FindClosestEnemy(_dron->Position(), {}, CanHitStealth(), true))) {
        _noTargetSinceTime.reset();
        Approach();
        return true;
    }
    // The first search that finds nothing starts the clock. If that happens at 10 s, the drone
    // ends at 13 s unless a target turns up before then.
    if (!_noTargetSinceTime) _noTargetSinceTime = Time::Now();
    if (Time::Now() - *_noTargetSinceTime >= NoTargetGraceSec) StartRoutine(DestroyRoutine());
    return false;
}

// The sine undoes the arc sine, so the draw itself is the share of the greatest angle: with 30
// degrees, a draw of 0.5 hangs the drone 15 degrees from straight down.
void Missile_Tower9_1::Approach() {
    // The arc sine makes every point of the arc as likely as the next.
    _swingPhaseOffset = _swingMaxAngleDeg > 0 ? std::asin(engine::Engine::Random().Range(-1.f, 1.f)) : 0.f;
    _swingTimer = 0.f;
    _fireTime = 0.f;
    _moveState = eMovementState::Approaching;
}

void Missile_Tower9_1::UpdateMovement() {
    // After the approach the cycle is volley, Stopped, Swinging, SlowingDown, volley. Stopped
    // lasts a single step and restarts the fire timer. With a cooldown of 2 s and a slowdown of
    // 0.3 s, the drone swings at full tempo until 1.7 s.
    switch (_moveState) {
        case eMovementState::Spawning:
            _spawnIdleTimer += Time::DeltaTime();
            if (_spawnIdleTimer >= _spawnIdleDuration) Approach();
            break;
        case eMovementState::Approaching:
            // A tempo of 0 freezes the swing, so the drone flies to a fixed place on the arc
            // instead of chasing a moving one.
            if (UpdateSwingPosition(0.f)) FireVolley();
            break;
        case eMovementState::Swinging:
            _fireTime += Time::DeltaTime();
            UpdateSwingPosition(1.f);
            if (_fireTime >= _fireTimeMax - _slowdownTime) _moveState = eMovementState::SlowingDown;
            break;
        case eMovementState::SlowingDown: {
            _fireTime += Time::DeltaTime();
            // Falls from 1 to 0 over the slowdown. With the same 2 s and 0.3 s, 1.85 s leaves a
            // share of 0.5, and a slow multiplier of 0.2 then gives a tempo of 0.6.
            const float shareLeft = (_fireTimeMax - _fireTime) / std::max(_slowdownTime, kMinSlowdownTime);
            UpdateSwingPosition(base::Lerp(_attackSlowMultiplier, 1.f, shareLeft));
            if (_fireTime >= _fireTimeMax) FireVolley();
            break;
        }
        case eMovementState::Stopped:
            UpdateSwingPosition(_attackSlowMultiplier);
            _fireTime = 0.f;
            _moveState = eMovementState::Swinging;
            break;
        case eMovementState::Destroying: break;
    }
}

// In radians: one period adds a full turn to the offset. With a period of 3 s, 0.75 s on the timer
// adds a quarter turn.
float Missile_Tower9_1::SwingArgument() const {
    return _swingPhaseOffset + _swingTimer * 2 * base::kPi / std::max(_swingPeriod, kMinSwingPeriod);
}

bool Missile_Tower9_1::UpdateSwingPosition(float tempo) {
    _swingTimer += Time::DeltaTime() * tempo;
    const Vec2 pivot = _target->Position();
    const Vec2 point =
        pivot + base::Rotate(base::kDown, _swingMaxAngleDeg * std::sin(SwingArgument())) * _orbitDistance;
    // The step is capped by the drone's speed, so it can trail behind a fast target. The swing
    // timer runs on regardless.
    const Vec2 position = base::MoveTowards(Position(), point, _speed * Time::DeltaTime());
    SetPosition(position);
    // On top of the target there is no direction to face, so the last rotation stays.
    if (base::SqrLength(pivot - position) > kOnThePointSqr) _root->SetRotation(base::HeadingOf(pivot - position));

    if (base::SqrLength(point - position) >= kOnThePointSqr) return false;
    // Comes at most once between two calls of Init, on the first arrival with permission and card.
    // In the approach it goes off before the volley.
    if (!_firstPulseFired && _canPulse && _acter->StatContains(eStat::T_1010_RELEASE_FIRST_PULSE)) {
        _firstPulseFired = true;
        ReleasePulse();
    }
    return true;
}

void Missile_Tower9_1::ReverseSwingDirection() {
    // Folds the phase into the quarter turns around 0, where the sine rises. Pi minus the phase
    // has the same sine but a falling one: pi/6 and 5pi/6 both give 0.5. The drone thus keeps its
    // place on the arc and only its direction is chosen. The timer must go to 0, since its share
    // is now in the offset.
    const float phase = std::asin(std::sin(SwingArgument()));
    _swingPhaseOffset = _target && Position().x > _target->Position().x ? base::kPi - phase : phase;
    _swingTimer = 0.f;
}

void Missile_Tower9_1::FireVolley() {
    // Set before the shots, because DestroyRoutine, started below by the last volley, has to
    // overwrite it with Destroying.
    _moveState = eMovementState::Stopped;
    // Centres the row on the line of fire. With a gap of 0.2, one extra shot gives offsets of -0.1
    // and 0.1, and two give -0.2, 0 and 0.2.
    for (int shot = 0; shot <= _shotCountAdd; ++shot) AttackOnce(_missileSpreadGap * (shot - _shotCountAdd / 2.f), 0.f);
    if (_evolution == kTopForm) {
        AttackOnce(0.f, _evo3SideAngle / 2);
        AttackOnce(0.f, -_evo3SideAngle / 2);
    }
    // Growth comes after the shots, so new anger and a new form first tell in the next volley.
    if (!isCopy) GrowWithVolley();
    if (++_attackCount >= _attackCountMax) StartRoutine(DestroyRoutine());
}

void Missile_Tower9_1::AttackOnce(float sideOffset, float angleOffset) {
    // Rolled for each shot, so extra shots and side shots bring extra chances.
    if (!isCopy && RollPercent(_acter->Item(eStat::T_1010_HIT_ADD_LASER_CHANCE))) FireIceBarrage();

    // Its own pulse may just have killed the target, which is then parked far away.
    const Vec2 muzzle = _dron->Position();
    const Vec2 aim = IsTargetAliveAndValid() ? base::Normalized(_target->Position() - muzzle) : base::kUp;
    const auto bullet =
        Launch<Missile_Tower9_2>(Missile_Tower9_2::kTemplate, muzzle + base::Perpendicular(aim) * sideOffset, _target,
                                 base::HeadingOf(aim) + angleOffset);

    const double formBonus = ResolveSpecStat(eStat::Tower9_EVOLUTION_DMG_PCT, 0.f) * _evolution;
    bullet->SetParent(this);
    // Anger and form multiply each other. An anger of 50 and a bonus of 20 per form, in the top
    // form, give 1.5 * 1.4 = 2.1.
    bullet->SetDamageMultiplier((1 + _angerStack / 100) * (1 + formBonus / 100));
    // The leading 1 is the first hit. An evolved drone with a pierce count of 2 and no cards fires
    // bullets that hit three times.
    bullet->setPenetrating(1 + (_evolution > 0 ? _missile2PierceCount : 0) +
                           _acter->StatCount(eStat::T_1010_PENETRATION_ADD) +
                           _acter->StatCount(eStat::PENETRATION_ADD));
}

// Neither counts towards the last volley nor adds to growth, and leaves the movement state alone.
void Missile_Tower9_1::Attack(Ref<IDamageable>) {
    AttackOnce(0.f, 0.f);
    if (!isCopy && _canPulse && _acter->RollChance(eStat::T_1010_PULSEWAVE_CHANCE)) ReleasePulse();
}

void Missile_Tower9_1::FireIceBarrage() const {
    const int chains = _acter->StatCount(eStat::T_1010_ICE_BARRAGE_COUNT);
    for (int chain = 0; chain < chains; ++chain) Missile_Tower7_2::LaunchFor(_acter, _dron->Position());
}

void Missile_Tower9_1::ReleasePulse() const {
    Launch(Missile_Tower9_3::kTemplate, Position(), {}, _root->Rotation());
}

void Missile_Tower9_1::GrowWithVolley() {
    _angerStack += _angerStepPct;
    ++_evolutionAttackCount;
    // The card must be present as well as its count reached, so a missing card cannot pass as a
    // threshold.
    const auto hasEarned = [&](eStat card) {
        return _acter->StatContains(card) && _evolutionAttackCount >= _acter->Item(card);
    };
    // Only the first evolution can come by chance; the second has to be earned. Counting restarts
    // at each form, so thresholds of 5 and 3 are met at the fifth and the eighth volley if the
    // roll never succeeds.
    if (_evolution == 0) {
        if (_acter->RollChance(eStat::T_1010_EVOLVE_CHANCE) || hasEarned(eStat::T_1010_EVO2_AFTER_ATK_COUNT)) {
            SetEvolution(1);
        }
    } else if (hasEarned(eStat::T_1010_EVO3_AFTER_ATK_COUNT)) {
        SetEvolution(kTopForm);
    }
}

void Missile_Tower9_1::SetEvolution(int level) {
    // A form is never lowered. Going straight from 0 to 2 plays only the clip into the top form,
    // which is why EvolveAsClone climbs one level at a time.
    if (level <= _evolution) return;
    _evolution = std::min(level, kTopForm);
    _evolutionAttackCount = 0;
    _droneAnimator->SetTrigger(kEvolveClips[_evolution - 1]);
}

engine::Routine Missile_Tower9_1::EvolveAsClone() {
    // The higher card wins when both are held. With neither, the loop is skipped and the clone
    // acts at once.
    const int form = _acter->StatContains(eStat::T_1010_UPGRADE_CLONE_MECCA_V3)   ? kTopForm
                     : _acter->StatContains(eStat::T_1010_UPGRADE_CLONE_MECCA_V2) ? 1
                                                                                  : 0;
    _isEvolving = true;
    while (_evolution < form) {
        // Cleared before the trigger, so that the end of an earlier clip is not taken for the end
        // of this one.
        _evolveAnimDone = false;
        SetEvolution(_evolution + 1);
        while (!_evolveAnimDone) co_await engine::NextFrame();
        co_await engine::Delay(kRestAfterEvolving);
    }
    _isEvolving = false;
}

void Missile_Tower9_1::OnAnimEvent(const std::string& key) {
    if (key == kEvolveEnd) _evolveAnimDone = true;
}

void Missile_Tower9_1::Kill(Ref<Enemy> enemy) {
    FollowMissileBase::Kill(enemy);
    // The exchange stands last, so the one echo is used up only by a drone that really launches
    // it.
    if (isCopy || !_acter->StatContains(eStat::T_1010_KILL_SPAWN_ECHO) || std::exchange(_echoSpawned, true)) return;
    const auto echo = Launch<Missile_Tower9_1>(kTemplate, Position());
    echo->SetAsClone();
    echo->SetCanPulse(_canPulse);
    echo->StartCloneEvolve();
}

engine::Routine Missile_Tower9_1::DestroyRoutine() {
    // Set before the first wait, so that no further movement or volley happens while the animation
    // plays.
    _moveState = eMovementState::Destroying;
    if (_canPulse && _acter->StatContains(eStat::T_1010_SPAWN_PULSE_WAVE)) ReleasePulse();
    _spawnAnimator->SetTrigger("Destroy");
    FxManager::SpawnAuto(eFx::FX_Drone_Destroy, Position());
    if (_destroyAnimDuration > 0) co_await engine::Delay(_destroyAnimDuration);

    if (!isCopy && _acter->StatContains(eStat::T_1010_DEATH_BURN_ZONE)) Launch("Tower2_Missile_2", Position());
    // Drones can serve an acter that is not a Tower9. The cast is then null and there is nothing
    // to recall.
    if (const Ref<Tower9> tower = _acter.As<Tower9>()) tower->TryStoreRecall();
    DespawnSelf();
}

Ref<Enemy> Missile_Tower9_1::FindNearestEnemyInDroneRange() const {
    constexpr eStat kRange = eStat::T_1010_ICE_BARRAGE_RANGE;
    const float range = _acter->StatContains(kRange) ? static_cast<float>(_acter->Item(kRange)) : kDefaultGuidedRange;
    // Only the nearest enemy is tested against the screen. If it is outside, the result is empty
    // even when a farther one is visible.
    const Ref<Enemy> nearest = Spawner()->FindEnemy(_dron->Position(), range, {}, CanHitStealth(), false);
    return nearest && CameraManager::IsOnScreen(nearest->Position()) ? nearest : Ref<Enemy>();
}

// The bullet

void Missile_Tower9_2::Init(Ref<Acter> acter, Ref<Enemy> target) {
    NonTargetMissile::Init(acter, target);
    _maxRange = ResolveSpecStat(eStat::Tower9_BULLET_MAX_RANGE, kDefaultBulletRange);
    _dmgMultiplier = 1;
}

void Missile_Tower9_2::Attack(Ref<IDamageable> victim) {
    // A victim refused here takes no damage and uses up none of the bullet's hits.
    if (!MarkHit(victim)) return;
    victim->Hit(GetDamage({.damage = _dmgMultiplier}), Position());
    FxManager::SpawnAuto(eFx::FX_Drone_Hit, Position());

    const double injuredSeconds = _acter->Item(eStat::T_1010_INJURED_SEC);
    // Checked after the hit, so a victim that the hit has killed gets no buff.
    if (const Ref<Enemy> enemy = LivingEnemy(*victim); enemy && injuredSeconds > 0) {
        enemy->BuffModule().RegisterBuff(BuffData(TBuff::GetInjuredSpec(injuredSeconds), _acter));
    }
    if (++_penetrating >= penetrating) DespawnSelf();
}

void Missile_Tower9_2::Kill(Ref<Enemy> enemy) {
    NonTargetMissile::Kill(enemy);
    // This is how a bullet's kill reaches the drone and can bring out its echo.
    if (_parentMissile) _parentMissile->Kill(enemy);
}

// The pulse

void Missile_Tower9_3::Release(Ref<Acter> acter, Vec2 position, Ref<Enemy> excluded, bool canHitStealth) {
    // The search radius is the cone's own, so whatever is picked lies within its reach.
    const Ref<Enemy> aim = PulseWaveHelper::PickRandomEnemyInRange(position, PulseWaveHelper::GetConeRadius(acter),
                                                                   excluded, canHitStealth);
    const Vec2 offset = aim ? aim->Position() - position : Vec2{};
    // Without an enemy, or with one on the very spot, there is no direction to take, so a random
    // one is drawn.
    const float heading =
        base::SqrLength(offset) > kOnThePointSqr ? base::HeadingOf(offset) : engine::Engine::Random().Range(0.f, 360.f);
    Spawn(kTemplate, position, heading)->Init(acter, {});
}

void Missile_Tower9_3::Init(Ref<Acter> acter, Ref<Enemy> target) {
    BlastMissile::Init(acter, target);
    // The whole strike happens inside Init: the radius and the slow must be in place before
    // HitArea, and position and heading before Init is called.
    SetRadius(PulseWaveHelper::GetConeRadius(acter));
    Damage damage = GetDamage({});
    if (acter->StatContains(eStat::T_1010_HIT_PULSE_APPLY_SLOW)) AddBuff(damage, eBuff::SLOW);
    HitArea(damage);
    PlayOut();
}

// The homing bullet

void Missile_Tower9_4::Init(Ref<Acter> acter, Ref<Enemy> target) {
    _orbitDuration = kGuidedOrbitSeconds;
    _parentMissile = {};
    TargetMissile::Init(acter, target);
    _rotationSpeed = kGuidedTurnRate;
}

Ref<Enemy> Missile_Tower9_4::GetReplacementTarget() const {
    // Null without a parent or when the parent is not a drone. The search then falls back to one
    // without the drone's range.
    const Ref<Missile_Tower9_1> drone = _parentMissile.As<Missile_Tower9_1>();
    const Ref<Enemy> nearby = drone ? drone->FindNearestEnemyInDroneRange() : Ref<Enemy>();
    return nearby ? nearby : Spawner()->FindEnemy({}, CanHitStealth(), true);
}

void Missile_Tower9_4::Attack(Ref<IDamageable> victim) {
    victim->Hit(GetDamage({}), Position());
    FxManager::SpawnAuto(eFx::FX_Drone_Hit, Position());
    DespawnSelf();
}

void Missile_Tower9_4::Kill(Ref<Enemy> enemy) {
    TargetMissile::Kill(enemy);
    if (_parentMissile) _parentMissile->Kill(enemy);
}

}  // namespace game
