/*
 * Fires a shell that bursts on what it hits, and runs the cones, drones and pellets that belong to
 * it. A hit deals the direct damage first and then spawns a cone at the shell's own position; this
 * strikes at once and uses its list of struck enemies to place burns and drones, then scatters
 * mines. Cards add a second cone and a series of echoes at the victim's position. The shell and
 * its main cone count their kills apart and report them to the same cycle, the cone when it is
 * done and the shell when it is disabled.
 */
#include "game/projectiles/towers/tower6_missiles.h"

#include <algorithm>

#include "base/random.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/shared_missiles.h"
#include "game/projectiles/towers/tower3_missiles.h"

namespace game {

QS_COMPONENT(Missile_Tower6);
QS_COMPONENT(Missile_Tower6_1);
QS_COMPONENT(Missile_Tower6_3);
QS_COMPONENT(Missile_Tower6_4);
QS_COMPONENT(Missile_Tower6_5);

namespace {

using TTowerMissileExtensions::GetArg;

constexpr float kPelletRange = 3.5f;
constexpr float kUnitHitScale = 0.15f;
constexpr float kIgniteSeconds = 5.f;
constexpr float kIgniteTickSeconds = 0.5f;
constexpr Vec2 kMineMargin{0.5f, 0.5f};

/// The explosions take their size from the shell's row.
float ShellArg(eStat stat, float fallback) {
    return GetArg(TTowerMissile::GetByPrefabName(Missile_Tower6::kTemplate), stat, fallback);
}

// Serves the shell and its cone alike. The card multiplies the missile's own value: 2 with a rate
// of 0.5 gives 3, and a missile without knockback stays at 0.
double KnockbackOf(const MissileBase& missile) {
    return missile.ResolveSpecStat(eStat::KNOCKBACK, 0.f) *
           (1 + missile.GetActer()->GetStatRate(eStat::T_1007_KNOCKBACK_PCT));
}

void ShowBlast(eFx effect, Vec2 position, float rotation, float scale) {
    const Ref<Node> blast = FxManager::SpawnAuto(effect, position);
    blast->SetRotation(rotation);
    blast->SetLocalScale(scale);
}

}  // namespace

// The shell

void Missile_Tower6::Init(Ref<Acter> acter, Ref<Enemy> target) {
    NonTargetMissile::Init(acter, target);
    // This is the number of victims beyond the first. Attack tests it before lowering it, so 1
    // lets the shell strike two and 0 ends it at the first.
    penetrating = acter->StatCount(eStat::T_1007_BOMB_PENETRATE_COUNT) + acter->StatCount(eStat::PENETRATION_ADD);
    _myKillCount = 0;
}

float Missile_Tower6::MaxTravelDistance() const {
    return NonTargetMissile::MaxTravelDistance() * CardFactor(*_acter, eStat::T_1007_RANGE_PCT);
}

void Missile_Tower6::Attack(Ref<IDamageable> victim) {
    MarkHit(victim);
    // The place is read before the hit, which may kill the victim or knock it away. The lasers and
    // the bursts start from it.
    const Vec2 place = PositionOf(*victim);
    victim->Hit(GetDamage({.knockback = KnockbackOf(*this)}), Position());

    if (victim->Entity()) {
        // Lasers are launched only for a victim that has an entity. Whether it still lives is
        // asked after the hit, for each laser.
        const int lasers = CardCount(eStat::T_1007_HIT_SPAWN_DOOM_LASER);
        for (int laser = 0; laser < lasers; ++laser) Launch(Missile_Tower3_3::kTemplate, place, LivingEnemy(*victim));
    }
    Burst(victim, place);
    // It keeps its own count, so armour does not stop it.
    if (penetrating-- <= 0) DespawnSelf();
}

void Missile_Tower6::Burst(Ref<IDamageable> directHit, Vec2 victimPosition) {
    // The main cone opens from the shell and gets the cycle to report to; the bursts below start
    // from the victim's position.
    Spawn<Missile_Tower6_5>(Missile_Tower6_5::kTemplate, Position(), Rotation())
        ->InitMainExplosion(_acter, directHit, _cycle);

    if (_acter->StatContains(eStat::T_1007_CENTER_EXPLOSION)) {
        Launch(Missile_Tower6_4::kTemplate, victimPosition, {}, Rotation());
    }
    constexpr eStat kEchoes = eStat::T_1007_DELAYED_EXPLOSION;
    if (_acter->StatContains(kEchoes)) {
        // The card's first value is the delay and its second the number of echoes. This Init takes
        // no cycle, so the echoes report no kills to it and release no drones or mines.
        Spawn<Missile_Tower6_5>(Missile_Tower6_5::kTemplate, victimPosition, Rotation())
            ->Init(_acter, static_cast<float>(_acter->Item(kEchoes)), _acter->StatCount(kEchoes, false));
    }
}

// Kept apart from the cone's own count, so that the two reports to the cycle do not overlap.
void Missile_Tower6::Kill(Ref<Enemy> enemy) {
    NonTargetMissile::Kill(enemy);
    ++_myKillCount;
}

void Missile_Tower6::OnDisable() {
    // Moving the cycle out makes the report happen once per launch and leaves the disabled shell
    // with no hold on it. A shell that killed nothing reports 0.
    if (const Tower6::CyclePtr cycle = std::move(_cycle)) cycle->ReportKills(_myKillCount);
    NonTargetMissile::OnDisable();
}

// Its cone

void Missile_Tower6_5::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Link("coneDetector", _coneDetector);
}

// Both ways of starting a cone come through here. The count and the list are cleared because they
// would otherwise carry over from an earlier use.
void Missile_Tower6_5::SetupCommon(Ref<Acter> acter) {
    MissileBase::Init(acter, {});
    const float baseRadius =
        ShellArg(eStat::TOWER6_EXPLOSION_RADIUS_BASE_RANGE, static_cast<float>(acter->Item(eStat::EXPLOSION_RANGE)));
    _coneDetector->coneRadius = baseRadius * CardFactor(*acter, eStat::T_1007_EXPLOSION_RANGE_PCT);
    _coneDetector->coneAngle = ResolveSpecStat(eStat::TOWER6_EXPLOSION_CONE_ANGLE, _coneDetector->coneAngle);
    _killCount = 0;
    _struck.clear();
}

void Missile_Tower6_5::InitMainExplosion(Ref<Acter> acter, Ref<IDamageable> directHit, const Tower6::CyclePtr& cycle) {
    SetupCommon(acter);
    // The direct hit is noted before the explosion, whose detection drops the dead; an enemy
    // killed by the shell still releases its drones this way. If it is dead, the cone's position
    // stands in for its own.
    if (const Ref<Enemy> enemy = directHit->Entity())
        NoteStruck(enemy, enemy->IsDead() ? Position() : enemy->Position());
    // The explosion must come first, as it fills the list that Ignite and ReleaseDrones go
    // through. The kills are reported after these steps, before the cone despawns.
    DoExplosion();
    Ignite();
    ReleaseDrones();
    ScatterMines();
    if (cycle) cycle->ReportKills(_killCount);
    DespawnSelf();
}

void Missile_Tower6_5::Init(Ref<Acter> acter, float delay, int count) {
    SetupCommon(acter);
    StartRoutine(Echo(delay, count));
}

engine::Routine Missile_Tower6_5::Echo(float delay, int count) {
    // The wait comes before each blast, the first included: a delay of 0.5 and a count of 3 strike
    // at 0.5, 1 and 1.5 seconds. A count of 0 only despawns the cone.
    for (int echo = 0; echo < count; ++echo) {
        co_await engine::Delay(delay);
        DoExplosion();
    }
    DespawnSelf();
}

void Missile_Tower6_5::Kill(Ref<Enemy> enemy) {
    MissileBase::Kill(enemy);
    ++_killCount;
}

void Missile_Tower6_5::DoExplosion() {
    Detect();
    // Removed before the damage is built, because the size of the buffer sets the crowd bonus.
    std::erase_if(DetectBuffer, [](const Ref<IDamageable>& victim) { return !LivingEnemy(*victim); });

    const float effectRange = ResolveSpecStat(eStat::TOWER6_EXPLOSION_FX_BASE_RANGE,
                                              static_cast<float>(_acter->Item(eStat::EXPLOSION_RANGE)));
    ShowBlast(eFx::FX_EnergyBlast_Hit, Position(), Rotation(),
              effectRange * CardFactor(*_acter, eStat::T_1007_EXPLOSION_RANGE_PCT));

    // Built once for the whole blast, so the bonus does not shrink as enemies die during the loop.
    Damage damage = GetDamage({.damage = CrowdFactor(static_cast<int>(DetectBuffer.size())),
                               .attackType = eAttackType::EXPLOSION,
                               .knockback = KnockbackOf(*this)});
    for (const auto& victim : DetectBuffer) {
        // Asked again, since an earlier hit in this loop may have led to its death.
        const Ref<Enemy> enemy = LivingEnemy(*victim);
        if (!enemy) continue;
        const Vec2 place = enemy->Position();
        victim->Hit(damage, Position());
        ShowBlast(eFx::FX_EnergyBlast_Unit_Hit, place, Rotation(), kUnitHitScale);
        NoteStruck(enemy, place);
    }
}

double Missile_Tower6_5::CrowdFactor(int enemies) const {
    constexpr eStat kCard = eStat::T_1007_HIT_EXPDMG_STACK_PCT;
    const double perEnemy = _acter->GetStatRate(kCard);
    // A rate of 0.1 with a limit of 0.5 gives 1.3 for three enemies and 1.5 for eight. Without a
    // positive rate the factor is 1.
    return perEnemy > 0 ? 1 + std::min(perEnemy * enemies, _acter->GetStatRate(kCard, false)) : 1;
}

// The first note of an enemy wins, so a direct hit that the blast strikes again is listed once and
// keeps its first position. Listing it twice would double its drones.
void Missile_Tower6_5::NoteStruck(Ref<Enemy> enemy, Vec2 position) {
    const auto isSame = [&](const Struck& struck) { return struck.enemy == enemy; };
    if (std::none_of(_struck.begin(), _struck.end(), isSame)) _struck.push_back({enemy, position});
}

void Missile_Tower6_5::Ignite() const {
    constexpr eStat kCard = eStat::T_1007_IGNITE_MAXHP_RATE;
    if (!_acter->StatContains(kCard)) return;
    // The list may hold enemies that are already dead, so each is checked before the burn.
    for (const Struck& struck : _struck) {
        if (!struck.enemy->IsDead()) Inflict(*struck.enemy, eBuff::BURN);
        // The burn's first tick may have killed it.
        if (struck.enemy->IsDead()) continue;
        struck.enemy->ApplyMaxHpDot(kCard, _acter->GetStatRate(kCard), kIgniteSeconds, kIgniteTickSeconds);
    }
}

void Missile_Tower6_5::ReleaseDrones() const {
    const int drones = CardCount(eStat::T_1007_HIT_DRONE_COUNT_ADD);
    // The dead are not skipped: the drones need only the noted position. Three struck enemies and
    // a count of 2 release six.
    for (const Struck& struck : _struck) {
        for (int drone = 0; drone < drones; ++drone) Launch(Missile_Tower6_3::kTemplate, struck.position);
    }
}

void Missile_Tower6_5::ScatterMines() const {
    if (!_acter->StatContains(eStat::T_1007_MINE_ACTIVE)) return;
    base::Random& random = engine::Engine::Random();
    const float halfAngle = _coneDetector->coneAngle / 2;
    const int mines = _acter->StatCount(eStat::T_1007_FLOATMINE_COUNT_ADD);
    for (int mine = 0; mine < mines; ++mine) {
        // The angle is taken to both sides of the cone's axis: a cone of 90 gives turns from -45
        // to 45.
        const Vec2 direction = base::Rotate(_coneDetector->GetNode()->Right(), random.Range(-halfAngle, halfAngle));
        // The root spreads them evenly over the cone's area.
        const Vec2 spot = _coneDetector->Position() + direction * _coneDetector->coneRadius * std::sqrt(random.Value());
        // The spot is clamped after it is chosen, so near the screen's edge a mine may end up
        // outside the cone.
        Launch(Missile_Tower6_2::kTemplate, CameraManager::ClampInsideScreen(spot, kMineMargin));
    }
}

// The second cone

void Missile_Tower6_4::Bind(engine::Binder& binder) {
    BlastMissile::Bind(binder);
    binder.Link("coneDetector", _coneDetector);
}

void Missile_Tower6_4::Init(Ref<Acter> acter, Ref<Enemy> target) {
    BlastMissile::Init(acter, target);
    // Reach and picture come from the shell's row as two separate values, each 1 if the row has
    // none.
    SetRadius(ShellArg(eStat::TOWER6_EXPLOSION_RADIUS_BASE_RANGE, 1.f),
              ShellArg(eStat::TOWER6_EXPLOSION_FX_BASE_RANGE, 1.f));
    _coneDetector->coneAngle = ResolveSpecStat(eStat::TOWER6_EXPLOSION_CONE_ANGLE, 90.f);
    StartRoutine(ExplodeAfter(static_cast<float>(acter->Item(eStat::T_1007_CENTER_EXPLOSION_DELAY))));
}

engine::Routine Missile_Tower6_4::ExplodeAfter(float delay) {
    // The damage is built after the wait, so it follows the stats at the moment of the blast. A
    // delay of zero or less goes straight on to it.
    if (delay > 0) co_await engine::Delay(delay);
    HitArea(GetDamage({}));
    PlayOut();
}

// The small drone

void Missile_Tower6_3::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("fxObject", _fxObject);
    binder.Field("moveSpeed", _moveSpeed);
}

// The target is ignored, as the drone drifts freely. One size sets its picture, its detector and,
// halved, the start of its drift.
void Missile_Tower6_3::Init(Ref<Acter> acter, Ref<Enemy>) {
    AreaStrikeMissile::Init(acter, {});
    const float size = ResolveSpecStat(eStat::TOWER6_SMALL_DRONE_BASE_SIZE, 1.f);
    _drift = Drift::Start(size / 2);
    _fxObject->SetLocalScale(size);
    if (_detector) _detector->SetPrimaryRange(size);

    interval = static_cast<float>(acter->Item(eStat::DAMAGE_INTERVAL));
    // An interval of zero or less cannot space the strikes, so the drone's own default replaces
    // it. Interval and duration are both set before the attack routine starts.
    if (interval <= 0) interval = ResolveSpecStat(eStat::TOWER6_DRONE_DEFAULT_INTERVAL, 0.2f);
    duration = ResolveSpecStat(eStat::TOWER6_DRONE_ATK_DURATION, 0.f);
    StartAttackRoutine();
}

void Missile_Tower6_3::Update() {
    // Movement is scaled by frame time and runs apart from the attack routine, so the drone
    // strikes from wherever it has drifted.
    _drift.Advance(*GetNode(), _moveSpeed * Time::DeltaTime());
}

// The pellet

void Missile_Tower6_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    NonTargetMissile::Init(acter, target);
    // A range of 3.5 with a card factor of 1.2 lets the pellet fly 4.2.
    _maxDistance = ResolveSpecStat(eStat::TOWER6__MISSILE_1_SHOT_BASE_RANGE, kPelletRange) *
                   CardFactor(*acter, eStat::T_1007_SHOT_RANGE_PCT);
}

void Missile_Tower6_1::Attack(Ref<IDamageable> victim) {
    MarkHit(victim);
    // Read before the hit, so the effect appears where the pellet struck even if the victim is
    // moved or killed.
    const Vec2 place = PositionOf(*victim);
    victim->Hit(GetDamage({.damage = 1 + _acter->GetStatRate(eStat::T_1007_SHOT_ATK_PCT)}), Position());
    ShowBlast(eFx::FX_EnergyBlast_Unit_Hit, place, Rotation(), kUnitHitScale);
}

}  // namespace game
