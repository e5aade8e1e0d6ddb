/*
 * Fires blades, homing missiles, lasers and beams for the four basic towers. MissileFire works out
 * angles and targets from the stats and launches the whole attack in one call, with no coroutine.
 * The skin's extra shots multiply the count for Tower and Tower2, while Tower3 and Tower4 aim them
 * at other enemies through a growing list of those already taken. Tower3 schedules its cooldown by
 * the laser's duration, and Tower4 hands the token of its active phase to the main beam.
 */
#include "game/battle/units/basic_towers.h"

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/tower2_missiles.h"
#include "game/projectiles/towers/tower3_missiles.h"
#include "game/projectiles/towers/tower4_missiles.h"

namespace game {
namespace {

/// From the x axis, as angles of aim are measured.
constexpr float kStraightUp = 90.f;
/// A bonus laser with nobody to aim at fans out by this many degrees.
constexpr float kVoidSpreadStep = 25.f;
/// A bonus laser closer to the main one than this would be hidden by it.
constexpr float kLeastLaserSeparation = 5.f;
constexpr float kOffsetLaserStep = 15.f;
constexpr float kWidestOffsetFan = 120.f;

constexpr float BONUS_CURVE_BIAS_BASE = 0.8f;
constexpr float BONUS_CURVE_BIAS_STEP = 0.6f;

// The target must not be null. The beam is placed at the enemy, and the tower's end of it is given
// later through FireLaser.
Ref<Missile_Tower4> SpawnBeam(Ref<Acter> tower, Ref<Enemy> target, float rotation) {
    const auto beam = Acter::SpawnMissile<Missile_Tower4>("Tower4_Missile", target->Position(), rotation);
    beam->Init(tower, target);
    return beam;
}

}  // namespace

QS_COMPONENT(Tower);
QS_COMPONENT(Tower2);
QS_COMPONENT(Tower3);
QS_COMPONENT(Tower4);

// Blades

void Tower::Init(TowerReceiptPtr receipt) {
    _isLookTarget = false;
    Acter::Init(std::move(receipt));
}

void Tower::MissileFire() {
    if (!_targetEnemy) return;
    const Vec2 muzzle = FirstMuzzle()->Position();
    const float heading = base::HeadingOf(_targetEnemy->Position() - muzzle);
    // The skin multiplies the blades and doesn't just add to them: 2 from the stat and 1 from the
    // skin make (2 + 1) * (1 + 1) = 6.
    const int blades = (StatCount(eStat::T_1002_SHOT_COUNT_ADD) + 1) * (_skinExtraCount + 1);
    const auto gap = static_cast<float>(Item(eStat::T_1002_SHOT_SPREAD_ANGLE));

    const int volleys = RollChance(eStat::T_1002_DOUBLEFIRE_CHANCE) ? 2 : 1;
    // A second volley repeats the same angles at the same moment, so it doubles the blades without
    // widening the spread.
    for (int volley = 0; volley < volleys; ++volley) {
        for (int blade = 0; blade < blades; ++blade) {
            _missile = Launch("Tower1_Missile", muzzle, heading + SpreadOffset(blade, gap), _targetEnemy);
        }
    }
}

// Homing missiles

void Tower2::Bind(engine::Binder& binder) {
    Acter::Bind(binder);
    binder.Field("spreadOffset", _spreadOffset);
}

int Tower2::FireCount() const {
    return StatCount(eStat::T_1003_SHOT_COUNT_ADD) + StatCount(eStat::T_1003_MISSILE_ADD_DMG);
}

void Tower2::MissileFire() {
    const Vec2 muzzle = NextMuzzle()->Position();
    EnemyList targets;
    // Targets come from all living enemies in range, and the tower's own target gets no
    // preference.
    Spawner()->FindAliveEnemies(targets, CanDetectStealth());
    std::erase_if(targets, [this](Ref<Enemy> enemy) { return !IsInRange(*enemy); });
    // Also guards the modulo below against an empty list.
    if (targets.empty()) return;
    // Shuffled once and then walked in a circle, so nobody gets a second missile before everyone
    // has had one: 5 missiles on 3 enemies fall 2, 2 and 1.
    engine::Engine::Random().Shuffle(targets);

    const int count = FireCount() * (_skinExtraCount + 1);
    const float middle = static_cast<float>(count - 1) / 2;
    const float rotation = GunRotation();
    for (int i = 0; i < count; ++i) {
        // Places the missiles evenly about the muzzle: 4 missiles with an offset of 0.5 stand at
        // -0.75, -0.25, 0.25 and 0.75.
        const float side = (static_cast<float>(i) - middle) * _spreadOffset;
        // A gun rotation of 0 points up, while DirectionOf measures from the x axis. Without the
        // 90 degrees added, the direction runs across the line of fire, which sets the missiles
        // side by side.
        const auto missile =
            SpawnMissile<Missile_Tower2>("Tower2_Missile", muzzle + base::DirectionOf(rotation) * side, rotation);
        missile->SetArcParams(-side, middle * _spreadOffset);
        missile->Init(this, targets[i % targets.size()]);
        _missile = missile;
    }
}

void Tower2::OnDeathBombTriggered(Vec2 pos) {
    SpawnMissile<Missile_Tower2_5>("Tower2_Missile_5", pos)
        ->Init(this, {}, pos, static_cast<float>(Item(eStat::T_1003_DEATH_EXPLOSION_SCALE)));
}

// Lasers

double Tower3::CalcDuration(Ref<Acter> unit) {
    // The percentage applies to the flat seconds too: 2 s plus 1 s at a rate of 0.5 gives 4.5 s.
    return (unit->Item(eStat::ATK_DURATION) + unit->Item(eStat::T_1004_DURATION_SEC)) *
           (1 + unit->GetStatRate(eStat::T_1004_DURATION_PCT));
}

double Tower3::FireIntervalMax() const {
    return BaseFireInterval() * CooldownFactor(eStat::T_1004_COOLDOWN_PCT);
}

void Tower3::MissileFire() {
    ScheduleAnchor(MainDuration(), BeginActivePhase());
    // Must precede the lasers, since the main, sweep and offset ones all read the gun's rotation.
    // Without a target they keep the old one.
    if (_targetEnemy) AimGun(Position(), _targetEnemy->Position());

    _missile = FireLaserAtAngle(GunRotation() + kStraightUp);
    FireSkinExtraMainLasers();
    FireSweepLasers();
    FireOffsetLasers();
}

// Takes an angle from the x axis and turns it back into a rotation for the spawn: 90 gives a
// rotation of 0 and a laser straight up.
Ref<MissileBase> Tower3::FireLaserAtAngle(float angleDeg) {
    const auto laser = SpawnMissile<Missile_Tower3>("Tower3_Missile", Position(), angleDeg - kStraightUp);
    laser->Init(this, MainDuration(), {});
    laser->FireLaser(Position(), base::DirectionOf(angleDeg), 0);
    return laser;
}

void Tower3::FireSkinExtraMainLasers() {
    if (_skinExtraCount < 1 || !_targetEnemy) return;
    const float mainAngle = AngleToTargetDeg(*_targetEnemy);
    EnemyList aimedAt{_targetEnemy};
    int fannedOut = 0;
    for (int shot = 0; shot < _skinExtraCount; ++shot) {
        if (const Ref<Enemy> target = PickSkinExtraTarget(mainAngle, aimedAt)) {
            aimedAt.push_back(target);
            FireLaserAtAngle(AngleToTargetDeg(*target));
        } else {
            // Counts from 1, which leaves index 0 to the main laser. Only lasers without an enemy
            // advance it, so the fan has no gaps.
            FireLaserAtAngle(mainAngle + SpreadOffset(++fannedOut, kVoidSpreadStep));
        }
    }
}

// The list is a copy: enemies turned down here stay open to the caller's next pick, and adding
// them makes the loop end. With the main laser at 90 and enemies at 92 and 97, the one at 97 wins.
// If there is only the one at 92, it is returned after all, and the result is null only when there
// is no candidate.
Ref<Enemy> Tower3::PickSkinExtraTarget(float mainAngle, EnemyList tried) const {
    Ref<Enemy> nearest;
    while (const Ref<Enemy> candidate = RequestNextTarget(tried, /*onlyOnScreen=*/true)) {
        if (std::abs(base::DeltaAngle(mainAngle, AngleToTargetDeg(*candidate))) >= kLeastLaserSeparation) {
            return candidate;
        }
        if (!nearest) nearest = candidate;
        tried.push_back(candidate);
    }
    return nearest;
}

float Tower3::AngleToTargetDeg(const Enemy& target) const {
    // A squared length, so it means a distance of 0.001. Closer than that, the offset gives no
    // usable direction.
    constexpr float kSameSpot = 1e-6f;
    const Vec2 offset = target.Position() - Position();
    return base::SqrLength(offset) <= kSameSpot ? kStraightUp : base::AngleOf(offset);
}

void Tower3::FireSweepLasers() {
    const bool isRoundTrip = Item(eStat::T_1004_ADD_VULNERABLE_LASER) > 0;
    // Either stat is enough for a sweep, and the first one also makes it a round trip.
    if (!isRoundTrip && Item(eStat::T_1004_SWEAP_LASER_ADD) <= 0) return;

    const auto sweep = [&] {
        const float duration = MainDuration();
        const auto laser = SpawnMissile<Missile_Tower3_1>("Tower3_Missile_1", Position(), GunRotation());
        laser->Init(this, duration, {});
        laser->FireLaser(Position(), duration, duration, isRoundTrip);
    };
    sweep();
    if (RollChance(eStat::T_1004_SWEEP_CHANCE)) sweep();
}

void Tower3::FireOffsetLasers() {
    const int count = StatCount(eStat::T_1004_OFFSET_LASER_ADD);
    if (count < 1) return;

    std::vector<float> offsets;
    MissileAngleHelper::FillIndividualAngles(offsets, count,
                                             static_cast<float>(Item(eStat::T_1004_OFFSET_LASER_SPREAD)),
                                             kOffsetLaserStep, kWidestOffsetFan);
    for (const float offset : offsets) {
        const auto laser = SpawnMissile<Missile_Tower3_2>("Tower3_Missile_2", Position(), GunRotation() + offset);
        laser->Init(this, MainDuration(), {});
        // The spawn rotation already includes the offset, so the laser's own up direction is its
        // line of fire.
        laser->FireLaser(Position(), laser->Up(), 0);
    }
}

// The tether

double Tower4::FireIntervalMax() const {
    return BaseFireInterval() * CooldownFactor(eStat::T_1005_COOLDOWN_PCT);
}

void Tower4::ExecuteAttack() {
    BeginAttack();
    PrepareAttack();
    MissileFire();
}

void Tower4::MissileFire() {
    // The beam's first tick may kill, which clears the tower's target.
    const Ref<Enemy> mainTarget = _targetEnemy;
    // The enemies that beams hold stay held: other towers' beams and this tower's side beams may still be on them.
    const int token = BeginActivePhase();

    const Ref<Missile_Tower4> beam = SpawnBeam(this, mainTarget, GunRotation());
    // Set before FireLaser, whose first tick may already kill. Extra and side beams are given no
    // token.
    beam->AttackToken = token;
    beam->FireLaser(GetNode(), beam->Up(), /*isFirst=*/true, 0.f);
    _missile = beam;

    FireSkinExtraMainLasers(mainTarget);
    if (StatContains(eStat::T_1005_B_TIER_BEAM_ADD)) FireSideBeam(mainTarget, base::kLeft);
    if (RollChance(eStat::T_1005_SECONDARY_CHANCE)) FireSideBeam(mainTarget, base::kRight);
}

void Tower4::FireSkinExtraMainLasers(Ref<Enemy> mainTarget) {
    EnemyList aimedAt{mainTarget};
    // The tower's target is checked on each pass because a beam just fired may have killed it, and
    // then the rest are dropped.
    for (int shot = 0; shot < _skinExtraCount && _targetEnemy; ++shot) {
        const Ref<Enemy> other = RequestNextTarget(aimedAt, /*onlyOnScreen=*/true);
        if (other) aimedAt.push_back(other);
        const Ref<Enemy> target = other ? other : mainTarget;
        // Pairs of beams bend to opposite sides, each pair further out: 0.8, -0.8, 1.4, -1.4. This
        // keeps beams apart when several fall back on the main target.
        const float bias = BONUS_CURVE_BIAS_BASE + BONUS_CURVE_BIAS_STEP * static_cast<float>(shot / 2);
        SpawnBeam(this, target, GunRotation())
            ->FireLaser(GetNode(), target->Position() - Position(), /*isFirst=*/true, shot % 2 == 0 ? bias : -bias);
    }
}

void Tower4::FireSideBeam(Ref<Enemy> mainTarget, Vec2 side) {
    // Only the main target is ruled out, so the left and right beams may meet on one enemy. With
    // no other enemy there is no side beam, whereas a skin beam would go back to the main target.
    const Ref<Enemy> target = RequestNextTarget({mainTarget}, /*onlyOnScreen=*/true);
    if (!target) return;
    const Ref<Missile_Tower4> beam = SpawnBeam(this, target, GunRotation());
    beam->FireLaser(GetNode(), beam->Up() + side, /*isFirst=*/false, 0.f);
}

}  // namespace game
