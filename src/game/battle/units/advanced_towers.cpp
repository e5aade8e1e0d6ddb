/*
 * Turns the attacks of seven towers into missiles, fields and drones. MissileFire starts a volley,
 * and where shots follow one another in time it hands them to a coroutine that looks for targets
 * again as enemies die. Tower5 to Tower10 open an active phase and carry its token to the point
 * where the cooldown may begin: a chosen shot, the end of a field's time, or the landing of a
 * cloud. Tower11 opens no phase. Where a tower has _groupTargets, it is reset at the start of an
 * attack and told of targets as they are picked, so that extra shots can look for other enemies.
 */
#include "game/battle/units/advanced_towers.h"

#include <algorithm>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/tower5_missiles.h"
#include "game/projectiles/towers/tower6_missiles.h"
#include "game/projectiles/towers/tower7_missiles.h"
#include "game/projectiles/towers/tower8_missiles.h"
#include "game/projectiles/towers/tower9_missiles.h"

namespace game {

QS_COMPONENT(Tower5);
QS_COMPONENT(Tower6);
QS_COMPONENT(Tower7);
QS_COMPONENT(Tower8);
QS_COMPONENT(Tower9);
QS_COMPONENT(Tower10);
QS_COMPONENT(Tower11);

namespace {

// Bounds the search in FindRandomEmptySpot, which could otherwise run forever when the view is too
// small for the wanted distance.
constexpr int kEmptySpotTries = 20;
/// How far above its tower a bolt begins to sweep.
constexpr float kBoltStartHeight = 1.f;
constexpr Vec2 kDroneLift{0.f, 0.5f};
constexpr float kStrayWellAngle = 60.f;

base::Random& Random() {
    return engine::Engine::Random();
}

}  // namespace

// Webs

void Tower5::Init(TowerReceiptPtr receipt) {
    _isLookTarget = false;
    // Old spots would still push new webs away if Init ran on a tower that had fired before.
    _fieldSpots.clear();
    Acter::Init(std::move(receipt));
}

double Tower5::FireIntervalMax() const {
    return BaseFireInterval() * CooldownFactor(eStat::T_1006_COOLDOWN_PCT);
}

// Also serves as the radius when fields are spaced: callers ask for centres at least twice this
// far apart.
float Tower5::FieldVisualScale() const {
    return static_cast<float>(Item(eStat::EXPLOSION_RANGE)) * CardFactor(*this, eStat::T_1006_WIDTH_PCT);
}

// Flat seconds are added before the percentage, so they grow with it: 4 s plus 1 s at a rate of
// 0.2 gives 6 s.
float Tower5::FieldDuration() const {
    const double seconds = Item(eStat::ATK_DURATION) + Item(eStat::T_1006_DURATION_SEC);
    return static_cast<float>(seconds * (1 + GetStatRate(eStat::T_1006_DURATION_PCT)));
}

void Tower5::MissileFire() {
    // Must come before BeginActivePhase, so that no phase is opened for an attack that throws
    // nothing.
    if (!_targetEnemy) return;
    ScheduleAnchor(FieldDuration(), BeginActivePhase());
    _groupTargets.Reset();

    const Vec2 primaryPos = _targetEnemy->Position();
    SpawnWebField(_targetEnemy);
    const int extra = _skinExtraCount;
    // The lambda holds its own copy of extra, because a routine can go on after this call has
    // returned.
    StartRoutine(FireExtraShots(extra, [this, extra](int index) { ThrowExtraField(index, extra); }));
    if (StatContains(eStat::T_1006_ADD_FORCE_FIELD)) ThrowSecondField(primaryPos);
}

// Keeps clear of the live fields, those of earlier attacks included. If no enemy stands far enough
// away, the index of the shot decides the slot, so the field is thrown in either case.
void Tower5::ThrowExtraField(int index, int count) {
    const float radius = FieldVisualScale();
    const Ref<Enemy> target =
        FallbackSpotPicker::FindSeparatedTarget(this, &_groupTargets, ResolveLiveSpots(), 2 * radius, true);
    if (target) return SpawnWebField(target);
    SpawnWebFieldAt(FallbackSpotPicker::PickSlot(index, count, radius));
}

// Measures only from the first web of this attack, not from other live fields. Without a suitable
// enemy it takes a random spot.
void Tower5::ThrowSecondField(Vec2 primaryPos) {
    const float radius = FieldVisualScale();
    const float separation = 2 * radius;
    const Ref<Enemy> target =
        FallbackSpotPicker::FindSeparatedTarget(this, &_groupTargets, {&primaryPos, 1}, separation, true);
    if (target) return SpawnWebField(target);
    // The search compares squared lengths, hence the square here: a radius of 1.5 gives a
    // separation of 3 and passes 9.
    SpawnWebFieldAt(FindRandomEmptySpot(primaryPos, radius, separation * separation));
}

void Tower5::SpawnWebField(Ref<Enemy> target) {
    _groupTargets.Record(target);
    SpawnWebFieldAt(target->Position());
}

// The webs of this tower all pass through here, which keeps _fieldSpots complete. The missile
// starts at the tower and is given the spot through Init.
void Tower5::SpawnWebFieldAt(Vec2 position) {
    RecordFieldSpot(position);
    SpawnMissile<Missile_Tower5>(Missile_Tower5::kTemplate, Position())->Init(this, position, FieldDuration());
}

Vec2 Tower5::FindRandomEmptySpot(Vec2 primaryPos, float visualScale, float minSeparationSqr) {
    const base::Rect view = CameraManager::View();
    Vec2 spot{};
    for (int attempt = 0; attempt < kEmptySpotTries; ++attempt) {
        // The view is narrowed by the field's size on both sides so that the field fits inside:
        // with a view from 0 to 10 and a scale of 2, x falls between 2 and 8.
        spot.x = Random().Range(view.min.x + visualScale, view.max.x - visualScale);
        spot.y = Random().Range(view.min.y + visualScale, view.max.y - visualScale);
        if (base::SqrLength(spot - primaryPos) >= minSeparationSqr) break;
    }
    // If no try was far enough from primaryPos, this is the spot of the last try, so a caller
    // can't rely on the distance.
    return spot;
}

void Tower5::PruneExpiredSpots() {
    std::erase_if(_fieldSpots, [](const FieldSpot& spot) { return spot.ExpireAt <= Time::Now(); });
}

void Tower5::RecordFieldSpot(Vec2 position) {
    PruneExpiredSpots();
    // The time counts from the throw. Pruning first keeps the list from growing over a long
    // battle.
    _fieldSpots.push_back({position, Time::Now() + FieldDuration()});
}

// The span points into _liveSpotBuffer, so it holds only until the next call. Use it at once and
// don't keep it across a delay.
std::span<const Vec2> Tower5::ResolveLiveSpots() {
    PruneExpiredSpots();
    _liveSpotBuffer.clear();
    for (const FieldSpot& spot : _fieldSpots) _liveSpotBuffer.push_back(spot.Pos);
    return _liveSpotBuffer;
}

// Shells

void Tower6::Init(TowerReceiptPtr receipt) {
    Acter::Init(std::move(receipt));
    _shellFireCount = 0;
}

double Tower6::AttackRange() const {
    return Acter::AttackRange() * (1 + GetStatRate(eStat::T_1007_RANGE_PCT));
}

void Tower6::MissileFire() {
    const int token = BeginActivePhase();
    // A new cycle for each attack: late kills by shells of an earlier attack count toward that
    // attack and can't swell this one's scatter.
    StartRoutine(RunAttackCycle(std::make_shared<AttackCycle>(AttackCycle{.BaseAngle = GunRotation()}), token));
}

// The cycle is taken by value so that the coroutine keeps it alive across its delays. One muzzle
// serves all bursts of the attack.
engine::Routine Tower6::RunAttackCycle(CyclePtr cycle, int token) {
    const Ref<Node> muzzle = NextMuzzle();
    const int bursts = StatCount(eStat::T_1007_SHOT_COUNT_ADD) + 1;
    const int shells = 1 + _skinExtraCount;
    // The stat is in milliseconds, while Delay takes seconds.
    const float wait = static_cast<float>(Item(eStat::TOWR6_BURST_DELAY_MS) / 1000);

    for (int burst = 0; burst < bursts; ++burst) {
        // The target may have died during the last wait. If no other is found, the gun stays as it
        // is and the burst goes that way.
        RetargetToClosest();
        if (_targetEnemy) AimGun(muzzle->Position(), _targetEnemy->Position());
        cycle->BaseAngle = GunRotation();
        FireBurst(cycle, muzzle->Position(), shells);
        // The cooldown runs from the first burst, so later bursts use up part of it instead of
        // delaying it.
        if (burst == 0) StartCooldown(token);
        FireExtraShellsIfDue(cycle, muzzle->Position());
        // The wait also follows the last burst. It gives those shells time to kill before the
        // scatter is counted.
        if (wait > 0) co_await engine::Delay(wait);
    }
    FireDelayedScatter(*cycle);
}

void Tower6::FireBurst(const CyclePtr& cycle, Vec2 muzzle, int shells) {
    const float gap = static_cast<float>(Item(eStat::TOWR6_SHOT_SPREAD_ANGLE));
    for (int shell = 0; shell < shells; ++shell) {
        _missile = FireShell(cycle, muzzle, cycle->BaseAngle + SpreadOffset(shell, gap));
    }
}

// The count runs on across attacks: with every at 3 and two bursts an attack, extra shells come
// with the first burst of the second attack and the second burst of the third. It also advances
// while the stat is absent. The test for zero must stay ahead of the modulo.
void Tower6::FireExtraShellsIfDue(const CyclePtr& cycle, Vec2 muzzle) {
    const int every = StatCount(eStat::T_1007_EXTRASHELL_EVERY);
    ++_shellFireCount;
    if (every <= 0 || _shellFireCount % every != 0) return;
    for (int shell = 0; shell < EXTRA_SHELL_COUNT; ++shell) FireShell(cycle, muzzle, cycle->BaseAngle);
}

Ref<MissileBase> Tower6::FireShell(const CyclePtr& cycle, Vec2 muzzle, float angle) {
    const auto shell = SpawnMissile<Missile_Tower6>(Missile_Tower6::kTemplate, muzzle, angle);
    shell->Init(this, {});
    shell->SetCycle(cycle);
    return shell;
}

void Tower6::FireDelayedScatter(const AttackCycle& cycle) {
    RetargetToClosest();
    const float aim = _targetEnemy ? base::HeadingOf(_targetEnemy->Position() - Position()) : cycle.BaseAngle;
    // Kills turn into pellets up to a cap. With 2 per kill, 3 kills and a cap of 5, 6 is cut to 5,
    // and the flat stat is added on top, outside the cap. Kills reported after this point no
    // longer matter.
    const int earned = base::Clamp(StatCount(eStat::T_1007_KILL_SCATTER_STACK_ADD) * cycle.AccumulatedKillStack, 0,
                                   StatCount(eStat::T_1007_KILL_SCATTER_STACK_ADD, false));
    const int count = earned + StatCount(eStat::T_1007_SCATTER_COUNT_ADD);
    // The pellets spread evenly from edge to edge of the fan: 5 pellets at an angle of 10 give a
    // fan of 50 and offsets of -25, -12.5, 0, 12.5 and 25.
    const float fan = count * static_cast<float>(Item(eStat::TOWR6_SCATTER_SPREAD_ANGLE));

    for (int index = 0; index < count; ++index) {
        const float share = count > 1 ? static_cast<float>(index) / (count - 1) : 0.f;
        const auto pellet =
            SpawnMissile<Missile_Tower6_1>(Missile_Tower6_1::kTemplate, Position(), aim + fan * (share - 0.5f));
        pellet->Speed = static_cast<float>(Item(eStat::TOWR6_SCATTER_SPEED));
        pellet->Init(this, {});
    }
}

void Tower6::RetargetToClosest() {
    if (!IsTargetAlive()) SetTargetEnemy(Spawner()->FindClosestEnemy(Position(), {}, CanDetectStealth(), true));
}

// Bolts

void Tower7::Init(TowerReceiptPtr receipt) {
    _isLookTarget = false;
    Acter::Init(std::move(receipt));
}

double Tower7::FireIntervalMax() const {
    return BaseFireInterval() * CooldownFactor(eStat::T_1008_COOLDOWN_PCT);
}

void Tower7::MissileFire() {
    const int token = BeginActivePhase();
    // Reset once per attack and not per bolt, so that the extra bolts are picked with the targets
    // of the burst so far in mind.
    _groupTargets.Reset();
    StartRoutine(RunBurst(token));
}

engine::Routine Tower7::RunBurst(int token) {
    const int shots = StatCount(eStat::T_1008_THUNDERBOLT_ADD) + 1;
    const int extra = _skinExtraCount;
    const float wait = static_cast<float>(Item(eStat::TOWR7_THUNDERBOLT_DELAY));

    for (int shot = 0; shot < shots; ++shot) {
        // The wait stands before each later bolt, so the first leaves at once and nothing trails
        // the last.
        if (shot > 0 && wait > 0) co_await engine::Delay(wait);
        SpawnBolt(PickBoltTarget(shot));
        if (shot == 0) StartCooldown(token);
        // Started without being awaited: the extra bolts run beside the main burst and don't hold
        // up its next bolt.
        StartRoutine(FireExtraShots(extra, [this](int) { SpawnBolt(_groupTargets.AcquireDistinct(this, true)); }));
    }
}

Ref<Enemy> Tower7::PickBoltTarget(int shot) {
    const float range = static_cast<float>(AttackRange());
    // The list is fetched anew for each shot, so places shift as enemies die. With A, B and C,
    // shots 0 to 3 take A, B, C, A, but if A is dead by shot 1, that shot takes C.
    Spawner()->FindEnemiesInRange(_enemiesInRange, Position(), range, CanDetectStealth(), true);
    // Also guards the modulo below against an empty list.
    if (_enemiesInRange.empty()) return {};
    const Ref<Enemy> target = _enemiesInRange[shot % _enemiesInRange.size()];
    _groupTargets.Record(target);
    return target;
}

void Tower7::SpawnBolt(Ref<Enemy> target) {
    const auto bolt = SpawnMissile<Missile_Tower7_1>(Missile_Tower7_1::kTemplate, Position());
    bolt->Init(this, target);

    const base::Rect view = CameraManager::View();
    // The bolt has to exist before its column is chosen, because its own detector radius sets the
    // margin to the edge of the view.
    const float margin = bolt->EffectiveDetectorRadius() / 2;
    const float column = target ? target->Position().x : Random().Range(view.min.x + margin, view.max.x - margin);
    // Only the target's x is used. The height comes from the tower, so the bolt starts below
    // enemies that are further up.
    bolt->EnterTransit({column, Position().y + kBoltStartHeight});
}

// Clouds

double Tower8::CloudDuration(const Acter& unit) {
    // Unlike Tower5's fields, the flat seconds stay outside the percentage: 4 s at a rate of 0.2
    // plus 1 s flat gives 5.8 s.
    return unit.Item(eStat::T_1009_DURATION_SEC_ADD) +
           unit.Item(eStat::ATK_DURATION) * (1 + unit.GetStatRate(eStat::T_1009_DURATION_SEC));
}

void Tower8::Init(TowerReceiptPtr receipt) {
    _isLookTarget = false;
    _lastCloudPos.reset();
    Acter::Init(std::move(receipt));
}

double Tower8::FireIntervalMax() const {
    return BaseFireInterval() * CooldownFactor(eStat::T_1009_COOLDOWN_PCT);
}

void Tower8::MissileFire() {
    const int token = BeginActivePhase();
    _groupTargets.Reset();
    _groupTargets.Record(_targetEnemy);
    // The base cloud takes the token with it and brings it back through NotifyCloudLanded, so no
    // cooldown is started here. Extra clouds get 0 in its place.
    FireCloud(_targetEnemy, true, token);
    StartRoutine(FireExtraShots(_skinExtraCount,
                                [this](int) { FireCloud(_groupTargets.AcquireDistinct(this, true), false, 0); }));
}

void Tower8::FireCloud(Ref<Enemy> target, bool isBase, int token) {
    const Vec2 muzzle = NextMuzzle()->Position();
    if (target) _lastCloudPos = target->Position();
    // With a target the cloud sets out from the muzzle. Without one it forms where the last target
    // stood when it was thrown at, or at the muzzle if there has been none since Init.
    const Vec2 start = target ? muzzle : _lastCloudPos.value_or(muzzle);

    const auto cloud = SpawnMissile<Missile_Tower8>(Missile_Tower8::kTemplate, start);
    cloud->Init(this, target);
    cloud->AttackToken = token;
    cloud->SuppressPostAttack = !isBase;
}

// Drones

void Tower9::Bind(engine::Binder& binder) {
    Acter::Bind(binder);
    binder.Link("animator", _animator);
    binder.Link("dropPoint", _dropPoint);
}

void Tower9::Init(TowerReceiptPtr receipt) {
    // The row must be read before the receipt is moved into Acter::Init.
    const TTower& row = *receipt->specTower;
    // A row whose stat_c is something else gives no delay, and the whole flight then starts at
    // once.
    _droneSpawnDelay = row.stat_c == eStat::DRON_SPAWN_DELAY ? static_cast<float>(row.arg_c) : 0.f;
    _isLookTarget = false;
    _recallStock = 0;
    Acter::Init(std::move(receipt));
}

void Tower9::TryStoreRecall() {
    if (!StatContains(eStat::T_1010_RECALL_CHANCE_PCT)) return;
    // A roll below the stat stores one drone, so a chance of 0 never does.
    if (Random().Range(0, 100) >= Item(eStat::T_1010_RECALL_CHANCE_PCT)) return;
    _recallStock = std::min(_recallStock + 1, StatCount(eStat::T_1010_RECALL_MAX_STORE));
}

void Tower9::MissileFire() {
    const int token = BeginActivePhase();
    // The stock is emptied as it is spent, so a recall earned while this flight is under way goes
    // to the next. With 1 from the stat and 2 in stock, 3 + 1 + 2 makes 6 drones.
    const int count = BASE_DRONE_COUNT + StatCount(eStat::T_1010_PROJECTILE_COUNT_ADD) + std::exchange(_recallStock, 0);
    _animator->Play("Attack");
    StartRoutine(SpawnDronesRoutine(token, count, _skinExtraCount));
}

engine::Routine Tower9::SpawnDronesRoutine(int token, int count, int skinExtra) {
    for (int index = 0; index < count; ++index) {
        if (index > 0 && _droneSpawnDelay > 0) co_await engine::Delay(_droneSpawnDelay);
        const Ref<Missile_Tower9_1> drone = SpawnDrone({});
        // Only the counted drones are given a form. Skin extras come on top and don't advance the
        // index: 6 drones with one extra each make 12.
        drone->SetInitialEvolution(GetSpawnEvolution(index));
        // The cooldown starts with the third drone, so a larger flight doesn't lengthen the time
        // between attacks.
        if (index == BASE_DRONE_COUNT - 1) StartCooldown(token);

        for (int extra = 0; extra < skinExtra; ++extra) {
            SpawnDrone(Vec2{Random().Range(-EXTRA_DRONE_SPREAD_X, EXTRA_DRONE_SPREAD_X),
                            Random().Range(-EXTRA_DRONE_SPREAD_Y, EXTRA_DRONE_SPREAD_Y)});
        }
    }
    _animator->Play("Idle");
    StartCooldown(token);
}

Ref<Missile_Tower9_1> Tower9::SpawnDrone(Vec2 offset) {
    // This changes the tower's own target, which the next pick then passes over: with two enemies,
    // drones go to them in turn.
    SetTargetEnemy(PickDroneTarget());
    const auto drone =
        SpawnMissile<Missile_Tower9_1>(Missile_Tower9_1::kTemplate, _dropPoint->Position() + kDroneLift + offset);
    drone->Init(this, _targetEnemy);
    drone->SetCanPulse(HasAnyPulseAbility());
    return drone;
}

Ref<Enemy> Tower9::PickDroneTarget() const {
    const Ref<Enemy> other = Spawner()->FindLowestYEnemy(_targetEnemy, CanDetectStealth(), true);
    // A lone enemy is passed over by the first search, so the second runs without an exception.
    return other ? other : Spawner()->FindLowestYEnemy({}, CanDetectStealth(), true);
}

// The index counts from 0, and a threshold of 0 means the stat is absent. With thresholds of 3 and
// 5 and a chance of 30, drones 0 to 2 start in form 0, drones 3 and 4 in form 1, and later ones in
// form 2 on a roll below 30, otherwise in form 1.
int Tower9::GetSpawnEvolution(int index) const {
    const auto isPast = [&](eStat first) { return StatCount(first) != 0 && index >= StatCount(first); };
    if (isPast(eStat::T_1010_SPAWN_EVO3_ATK_COUNT)) {
        return Random().Range(0, 100) < Item(eStat::T_1010_EVO3_SPAWN_CHANCE) ? 2 : 1;
    }
    return isPast(eStat::T_1010_SPAWN_EVO2_ATK_COUNT) ? 1 : 0;
}

bool Tower9::HasAnyPulseAbility() const {
    return StatContains(eStat::T_1010_RELEASE_FIRST_PULSE) || StatContains(eStat::T_1010_SPAWN_PULSE_WAVE);
}

// The railgun

void Tower10::Init(TowerReceiptPtr receipt) {
    _isLookTarget = false;
    Acter::Init(std::move(receipt));
}

double Tower10::FireIntervalMax() const {
    return BaseFireInterval() * CooldownFactor(eStat::T_1011_RAILGUN_COOLDOWN_PCT);
}

void Tower10::MissileFire() {
    const int token = BeginActivePhase();
    _groupTargets.Reset();
    StartRoutine(RunBurst(token));
}

engine::Routine Tower10::RunBurst(int token) {
    const int shots = StatCount(eStat::T_1011_RAILGUN_SHOT_COUNT_ADD) + 1;
    const int extra = _skinExtraCount;
    // In seconds, whatever its name says.
    const float gap = static_cast<float>(Item(eStat::T_1011_RAILGUN_SHOT_DELAY_MS));

    for (int shot = 0; shot < shots; ++shot) {
        if (shot > 0 && gap > 0) co_await engine::Delay(gap);
        // The target may be lost during the gap, so it is checked before each slug and not just
        // once.
        if (!IsTargetValid()) FindEnemy();
        _groupTargets.Record(_targetEnemy);
        FireSlug(_targetEnemy);
        if (shot == 0) StartCooldown(token);
        StartRoutine(FireExtraShots(extra, [this](int) { FireSlug(_groupTargets.AcquireDistinct(this, true)); }));
    }
}

// Without a target nothing is launched and _missile keeps its old value, but the shot still counts
// toward the burst.
void Tower10::FireSlug(Ref<Enemy> target) {
    if (target) _missile = Launch("Tower10_Missile", FirstMuzzle()->Position(), 0.f, target);
}

// Gravity wells

void Tower11::Bind(engine::Binder& binder) {
    Acter::Bind(binder);
    binder.Field("targetSeparation", _targetSeparation);
}

void Tower11::MissileFire() {
    if (!_targetEnemy) return;
    _groupTargets.Reset();
    // Spots matter only within one volley, so they need no expiry times as Tower5's do.
    _fieldSpots.clear();

    const int casts = StatCount(eStat::T_1012_GRAVITY_EXTRA_CAST) + 1;
    for (int cast = 0; cast < casts; ++cast) {
        // Only the first cast takes the tower's own target. Later ones must find an enemy away
        // from the spots already used.
        SpawnGravityMissile(cast == 0 ? _targetEnemy : FindSeparatedTarget());
        StartRoutine(FireExtraShots(_skinExtraCount, [this](int) { SpawnGravityMissile(FindSeparatedTarget()); }));
    }
}

Ref<Enemy> Tower11::FindSeparatedTarget() {
    return FallbackSpotPicker::FindSeparatedTarget(this, &_groupTargets, _fieldSpots, _targetSeparation, false);
}

void Tower11::SpawnGravityMissile(Ref<Enemy> target) {
    // A stray well has no known destination, so it leaves no spot for others to avoid.
    if (target) {
        _groupTargets.Record(target);
        _fieldSpots.push_back(target->Position());
    }
    const std::string_view name = StatContains(eStat::T_1012_GRAVITY_TWIN) ? "Tower11_Missile_5" : "Tower11_Missile";
    const float rotation = target ? 0.f : Random().Range(-kStrayWellAngle, kStrayWellAngle);
    Launch(name, FirstMuzzle()->Position(), rotation, target);
}

}  // namespace game
