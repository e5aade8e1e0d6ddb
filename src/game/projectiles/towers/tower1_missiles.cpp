/*
 * Flies the blades, cuts what lies in their path and spawns what a hit or a kill sets off. Each
 * frame Update sweeps the coming step, hands every fresh target to Attack, and only then bounces
 * or moves the blade. Attack deals the damage, calls the hooks by which the blade types differ,
 * and spends pierce last, which may end the blade. A split is stored first and launched a frame
 * later, or at the despawn if that comes sooner.
 */
#include "game/projectiles/towers/tower1_missiles.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "game/battle/units/acter.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/shared_missiles.h"
#include "game/projectiles/towers/tower10_missiles.h"
#include "game/projectiles/towers/tower3_missiles.h"

namespace game {

QS_COMPONENT(Missile_Tower1);
QS_COMPONENT(Missile_Tower1_1);
QS_COMPONENT(Missile_Tower1_2);
QS_COMPONENT(Missile_Tower1_3);

void Missile_Tower1_Base::Bind(engine::Binder& binder) {
    RicochetMissile::Bind(binder);
    binder.Link("view", _view);
}

void Missile_Tower1_Base::Init(Ref<Acter> acter, Ref<Enemy> target) {
    RicochetMissile::Init(acter, target);
    _hasSplit = false;
    _pendingSplit.reset();
    _killPenetrateAdded = 0;
    // Added after the base Init, on top of the pierce that the blade already has.
    penetrating += acter->StatCount(eStat::T_1002_MISSILE_PENETRATION_ADD) + MainPenetrationAdd();
    AllowReflections(acter->StatCount(eStat::T_1002_REFLECTION));
    _hitRadius = ResolveSpecStat(eStat::TOWER1_DETECTED_RADIUS, 0.2f);
    _view->SetLocalScale(ResolveSpecStat(eStat::TOWER1_VIEW_SCALE, 1.f));
}

// The step is swept before it is made, so a fast blade can't jump over an enemy between two
// frames. Attack may end the blade during the sweep, hence the test before it goes on.
void Missile_Tower1_Base::Update() {
    const float step = StepLength();
    CutAlong(step);
    if (!IsActiveSelf() || TryReflect(step)) return;
    MoveForward(step);
    if (ShouldDespawn()) DespawnSelf();
}

void Missile_Tower1_Base::CutAlong(float step) {
    engine::Physics::CircleCastAll(Position(), _hitRadius, Up(), step, _enemyLayerMask, _castHits);
    for (const engine::RayHit& hit : _castHits) {
        if (const Ref<IDamageable> target = FreshTargetAt(hit)) Attack(target);
        // A blade whose pierce ran out on this hit leaves the remaining hits of the sweep alone.
        if (!IsActiveSelf()) return;
    }
}

// MarkHit refuses a target that is already marked, so one pass deals one hit. The split is
// requested before SpendPierce because that call can despawn the blade, and DespawnSelf launches
// only a split that is already stored.
void Missile_Tower1_Base::Attack(Ref<IDamageable> target) {
    if (!MarkHit(target)) return;

    Damage damage = GetDamage({
        .damage = GetHitDamageRate(*target) * (1 + _acter->GetStatRate(eStat::T_1002_DMG_KNOCKBACK)),
        .knockback = ResolveSpecStat(eStat::KNOCKBACK, 0.f) * CardFactor(*_acter, eStat::T_1002_KNOCKBACK_PCT),
    });
    if (_acter->StatContains(eStat::T_1002_APPLY_PHYS_PENETRATION)) AddBuff(damage, eBuff::PHYSICAL_PENETRATION);
    const Vec2 place = HitWithFx(*target, damage, eFx::FX_Shuriken_Unit_Hit);

    if (target->Entity() && RollCard(eStat::T_1002_HIT_SPAWN_DOOM_LASER_PCT))
        Launch(Missile_Tower3_3::kTemplate, place);
    OnHit();
    if (!std::exchange(_hasSplit, true)) OnFirstHitSplit(target);
    SpendPierce();
}

void Missile_Tower1_Base::DespawnSelf() {
    FlushSplit();
    RicochetMissile::DespawnSelf();
}

void Missile_Tower1_Base::SpawnSplit(std::string_view templateName, int baseCount, Ref<IDamageable> excludeTarget) {
    if (baseCount <= 0) return;
    _pendingSplit = Split{templateName, baseCount, excludeTarget};
    FxManager::SpawnAuto(eFx::FX_1010101_ShurikenSplit, Position());
    StartRoutine(SpawnSplitDelayed());
}

engine::Routine Missile_Tower1_Base::SpawnSplitDelayed() {
    co_await engine::NextFrame();
    FlushSplit();
}

// Reached from both the delayed routine and DespawnSelf. Whichever comes first empties
// _pendingSplit, so the other finds nothing and the fan appears once.
void Missile_Tower1_Base::FlushSplit() {
    if (!_pendingSplit) return;
    const Split split = *std::exchange(_pendingSplit, std::nullopt);

    // The two rates are added and rolled once: 20 and 10 make one roll of 30 percent. Success adds
    // the bonus blades and doubles the spread angle, but not the gap between blades.
    const bool isBonus = RollPercent(BonusSplitRateAdd() + _acter->StatCount(eStat::T_1002_BONUS_SPLIT_RATE));
    const int count = split.baseCount + (isBonus ? _acter->StatCount(eStat::T_1002_BONUS_SPLIT_COUNT) : 0);
    const float spread = static_cast<float>(_acter->Item(eStat::T_1002_SPLIT_SPREAD_ANGLE)) * (isBonus ? 2 : 1);
    const Vec2 gap = GetNode()->Right() * static_cast<float>(_acter->Item(eStat::T_1002_SPLIT_SPREAD_DISTANCE));
    const Vec2 origin = Position() + Up() * (StepLength() / 2);

    for (int index = 0; index < count; ++index) {
        // Centres the row on the origin: three blades stand at 1, 0 and -1 gaps, four at 1.5, 0.5,
        // -0.5 and -1.5.
        const Vec2 position = origin + gap * ((count - 1) / 2.f - index);
        const float heading = Rotation() + MissileAngleHelper::FanAngle(index, count, spread);
        // The new blades start at the enemy that was just cut. Unless it is marked, they would
        // spend their own first hit on it.
        Launch<Missile_Tower1_Base>(split.templateName, position, _target, heading)
            ->AddIgnoreTarget(split.excludeTarget);
    }
}

void Missile_Tower1_Base::Kill(Ref<Enemy> enemy) {
    RicochetMissile::Kill(enemy);
    GainPierceFromKill();
    TrySpawnKillBolt(enemy);
}

// The card holds two numbers: the gain for one kill and, read with false, the most that one flight
// may gain. With a gain of 2 and a limit of 5, successive kills add 2, 2, 1 and then nothing.
void Missile_Tower1_Base::GainPierceFromKill() {
    constexpr eStat kCard = eStat::T_1002_KILL_PENETRATE_ADD;
    if (!_acter->StatContains(kCard)) return;
    const int room = _acter->StatCount(kCard, false) - _killPenetrateAdded;
    if (room <= 0) return;
    const int gain = std::min(_acter->StatCount(kCard), room);
    penetrating += gain;
    _killPenetrateAdded += gain;
}

// The roll comes first, so enemies are searched for only when it succeeds. One bolt leaves the
// blade's position for each enemy picked.
void Missile_Tower1_Base::TrySpawnKillBolt(Ref<Enemy> triggerEnemy) const {
    if (!RollCard(eStat::T_1002_KILL_BOLT_CHANCE_PCT)) return;
    const float range = static_cast<float>(_acter->Item(eStat::T_1002_KILL_BOLT_RANGE));
    const int count = _acter->StatCount(eStat::T_1002_KILL_BOLT_COUNT);
    for (const auto& enemy : PickEnemiesInCircle(Position(), range, count, triggerEnemy, false)) {
        Launch(Missile_Tower10_3::kTemplate, Position(), enemy);
    }
}

// The card's rate is a ceiling, not a factor. At 80 percent health the sum is 1.3, which a rate of
// 1.2 cuts to 1.2. Targets that are no enemy, or have no maximum health, take the plain rate of 1.
double Missile_Tower1::GetHitDamageRate(IDamageable& target) const {
    constexpr eStat kCard = eStat::T_1002_WEAKNESS_STRIKE_MAX_PCT;
    const Ref<Enemy> enemy = target.Entity();
    if (!_acter->StatContains(kCard) || !enemy || enemy->MaxHealth() <= 0) return 1;
    // Nothing more at half health, and half as much again at full health.
    return base::Clamp<double>(base::Clamp01(enemy->HealthRatio()) + 0.5f, 1, _acter->GetStatRate(kCard));
}

void Missile_Tower1::OnHit() {
    if (_acter->StatContains(eStat::T_1002_APPLY_EXPLOSION)) {
        // Uses Spawn and the longer Init, because the Init with two arguments sets the count to 0.
        Spawn<Missile_Tower1_3>("Tower1_Missile_3", Position())->Init(_acter, _penetrating, {});
    }
    const int mines = CardCount(eStat::T_1002_HIT_SPAWN_MINE_COUNT);
    for (int mine = 0; mine < mines; ++mine) Launch(Missile_Tower6_2::kTemplate, Position());
}

void Missile_Tower1::OnFirstHitSplit(Ref<IDamageable> target) {
    SpawnSplit("Tower1_Missile_1", _acter->StatCount(eStat::T_1002_PENETRATE_SPLIT_COUNT), target);
}

int Missile_Tower1::BonusSplitRateAdd() const {
    return _acter->StatCount(eStat::T_1002_BONUS_SPLIT_RATE_ADD);
}

int Missile_Tower1::MainPenetrationAdd() const {
    return _acter->StatCount(eStat::T_1002_MAIN_MISSILE_PENETRATION_ADD);
}

// Each generation names the next template and reads its own card. The blades launched here have no
// override, which ends the chain.
void Missile_Tower1_1::OnFirstHitSplit(Ref<IDamageable> target) {
    SpawnSplit("Tower1_Missile_2", _acter->StatCount(eStat::T_1002_SMALL_PENETRATE_SPLIT_COUNT), target);
}

void Missile_Tower1_3::Init(Ref<Acter> acter, int penetrateCount, Ref<Enemy> target) {
    BlastMissile::Init(acter, target);
    // Growth is linear: a rate of 0.1 and a count of 3 give 1.3. A count of 0 leaves size and
    // damage unchanged.
    const auto growth = [&](eStat card) { return 1 + acter->GetStatRate(card) * penetrateCount; };
    const float size = static_cast<float>(growth(eStat::T_1002_EXPLOSION_RANGE_PER_PENETRATE_PCT));
    SetRadius(ResolveSpecStat(eStat::TOWER1_EXPLOSION_RADIUS, 1.f) * size,
              ResolveSpecStat(eStat::TOWER1_EXPLOSION_FX_SCALE, 1.f) * size);

    const double factor = growth(eStat::T_1002_EXPLOSION_DMG_PER_PENETRATE_PCT);
    // The burst strikes once, here in Init, so the radius must be set before Detect looks for
    // victims.
    for (const auto& victim : Detect()) {
        victim->Hit(GetDamage({.damage = factor, .attackType = eAttackType::EXPLOSION}), Position());
    }
    PlayOut();
}

}  // namespace game
