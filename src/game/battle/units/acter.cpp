/*
 * Runs a unit's attack cycle. Each Tick counts down the timers, keeps or seeks a target, turns the
 * gun and attacks when CanFire allows. An attack takes a new token and sets the interval; an
 * active phase holds that interval still until StartCooldown is called with the same token,
 * directly or by the anchor timer. Stat readings go through the StatModule that Bind fetches.
 */
#include "game/battle/units/acter.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "framework/utils/kiv.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/helpers/pool_names.h"
#include "game/projectiles/missile_base.h"

namespace game {
namespace {

constexpr double kMaxCooldownCut = 0.9;
/// The share of the remaining turn that a gun makes in a second.
constexpr float kTurnSpeed = 4.f;
/// Seconds that attack tracking waits for the attack's projectile to appear.
constexpr float kTrackingPatience = 3.f;

bool IsInFlight(Ref<MissileBase> missile) {
    return missile && missile->IsActiveInHierarchy();
}

}  // namespace

void Acter::Bind(engine::Binder& binder) {
    binder.OptionalLink("gunRoot", _gunRoot);
    binder.Link("guns", _guns);
    binder.Field("isLookTarget", _isLookTarget);
    binder.Field("isCheckTowerAttack", _isCheckTowerAttack);
    binder.Field("canDetectStealth", _canDetectStealth);
    StatModule = binder.Require<ActorStatModule>();
}

// Resets targets, timers and counters, so nothing of an earlier use carries over into them. The
// receipt is set first because the modules are handed it.
void Acter::Init(TowerReceiptPtr receipt) {
    Receipt = std::move(receipt);
    _isFiring = _cooldownStarted = _cooldownDeferred = IsEliteLockEnabled = false;
    _fireInterval = _pendingCooldownReduce = _anchorTimer = TotalDamage = 0;
    _gunIndex = _skinBonusAttackCounter = 0;
    SetTargetEnemy({});

    _modules = GetComponentsInChildren<ActorModuleBase>();
    for (const Ref<ActorModuleBase> module : _modules) module->Init(Receipt);
}

void Acter::Clear() {
    for (const Ref<ActorModuleBase> module : _modules) {
        if (module) module->Clear();
    }
    Receipt.reset();
}

eTowerType Acter::TowerType() const {
    return Receipt ? Receipt->specTower->tower_type : eTowerType::NONE;
}

// Stats

double Acter::Item(eStat stat, bool isMain) const {
    return isMain ? StatModule->Controller.Value(stat) : StatModule->Controller.ValueSub(stat);
}

double Acter::GetStatRate(eStat stat, bool isMain) const {
    return isMain ? StatModule->Controller.Rate(stat) : StatModule->Controller.RateSub(stat);
}

// Looks at the unit's own level only: a stat granted by a parent model alone has a value in Item
// but is absent here.
bool Acter::StatContains(eStat stat) const {
    return StatModule->Controller.Contains(stat);
}

bool Acter::RollChance(eStat stat) const {
    const double rate = GetStatRate(stat);
    return rate > 0 && rate > engine::Engine::Random().Value();
}

bool Acter::RollPercent(eStat stat) const {
    return StatContains(stat) && engine::Engine::Random().Range(0, 100) < StatCount(stat);
}

double Acter::GetDamage(eAttackType type, eElement element, double additionalDmgPct) const {
    return StatModule->GetFinalDmg(type, element, additionalDmgPct);
}

double Acter::DPS() const {
    const double seconds = Facade::InGameData()->PlayTime.Seconds();
    return seconds > 0 ? TotalDamage / seconds : 0;
}

// The fire loop

void Acter::Tick() {
    // Runs before the firing check, because the end of the anchor is what clears _isFiring; the
    // same Tick may then attack again.
    if (_anchorTimer > 0) {
        _anchorTimer -= Time::DeltaTime();
        if (_anchorTimer <= 0) StartCooldown(_anchorToken);
    }
    if (!_cooldownDeferred) _fireInterval -= Time::DeltaTime();
    if (_isFiring) return;

    UpdateTargeting();
    if (CanFire()) ExecuteAttack();
}

// BeginAttack comes first so that an anchor of the previous attack no longer fits the token. The
// extra shot belongs to the same attack and adds no cooldown.
void Acter::ExecuteAttack() {
    BeginAttack();
    OnAttackExecuted.Dispatch();
    PrepareAttack();
    MissileFire();
    if (RollPercent(eStat::EXTRA_SHOT_CHANCE)) MissileFire();
}

void Acter::PrepareAttack() {
    BeginAttackTracking();
    EvaluateSkinExtraTurn();
    _fireInterval = std::max(Facade::Spec()->GetOption("FIRE_INTERVAL_MIN"), FireIntervalMax());
}

void Acter::MissileFire() {
    _missile = Launch("Hero_Missile", NextMuzzle()->Position(), GunRotation());
}

void Acter::EvaluateSkinExtraTurn() {
    _skinExtraCount = 0;
    const int extraShots = StatCount(StatHelper::Get4thHitAddAttackStat(TowerType()));
    const int period = SpecCall::OptionInt(eOption::CHARACTER_SKIN_BONUS_ATTACK_COUNT);
    // The counter moves only when the first two tests pass. With a period of 4 and 2 extra shots,
    // three attacks leave the count at 0, and the fourth sets it to 2 and starts over.
    if (extraShots < 1 || period < 1 || ++_skinBonusAttackCounter < period) return;
    _skinBonusAttackCounter = 0;
    _skinExtraCount = extraShots;
}

// The pause comes before each shot, the first too: 3 shots at a delay of 0.1 fire at about 0.1,
// 0.2 and 0.3 seconds. The callback is taken by value because the routine still needs it after the
// caller has moved on.
engine::Routine Acter::FireExtraShots(int count, std::function<void(int)> fire) {
    const double delay = SpecCall::Option(eOption::CHARACTER_SKIN_BONUS_ATTACK_DELAY);
    for (int shot = 0; shot < count; ++shot) {
        if (delay > 0) co_await engine::Delay(delay);
        fire(shot);
    }
}

void Acter::BeginAttackTracking() {
    if (!_isCheckTowerAttack) return;
    AttackStateRelay.Dispatch(true);
    StartRoutine(TrackAttack());
}

engine::Routine Acter::TrackAttack() {
    // The missile held as the routine starts, so that an older one still flying does not end the
    // wait below.
    const engine::SpawnRef<MissileBase> previous = _missile;
    // Past the deadline the routine goes on without a new missile, so the relay is not left at
    // true for want of one.
    const double deadline = Time::Now() + kTrackingPatience;
    co_await engine::WaitUntil(
        [&] { return (IsInFlight(_missile) && _missile != previous.Get()) || Time::Now() >= deadline; });

    const engine::SpawnRef<MissileBase> tracked = _missile;
    co_await engine::WaitWhile([&] { return IsInFlight(tracked.Get()); });
    AttackStateRelay.Dispatch(false);
}

// Targets

Ref<EnemySpawner> Acter::Spawner() {
    return InGameManager::Inst()->EnemySpawner();
}

void Acter::SetTargetEnemy(Ref<Enemy> enemy) {
    _targetEnemy = enemy;
    // Kept beside the enemy so that IsTargetAlive can ask whether it is still alive under the same
    // receipt.
    _targetReceipt = enemy ? enemy->Receipt() : nullptr;
}

bool Acter::IsTargetAlive() const {
    return _targetEnemy && _targetEnemy->IsAliveAs(_targetReceipt) && (_canDetectStealth || !_targetEnemy->IsStealth());
}

bool Acter::IsInRange(const Enemy& enemy) const {
    // The collider counts: range 5 and radius 0.5 reach an enemy 5.4 away, as 29.16 <= 30.25.
    // Comparing squares saves the root.
    const float reach = enemy.ColliderRadius() + static_cast<float>(AttackRange());
    return base::SqrLength(enemy.Position() - Position()) <= reach * reach;
}

Ref<Enemy> Acter::RequestNextTarget(const EnemyList& excludedEnemies, bool onlyOnScreen) const {
    const auto range = static_cast<float>(AttackRange());
    return IsEliteLockEnabled
               ? Spawner()->FindElitePriorityEnemy(Position(), range, excludedEnemies, _canDetectStealth, onlyOnScreen)
               : Spawner()->FindEnemy(Position(), range, excludedEnemies, _canDetectStealth, onlyOnScreen);
}

void Acter::UpdateTargeting() {
    if (!IsTargetValid()) FindEnemy();
    if (_targetEnemy && _isLookTarget) LookEnemy();
}

void Acter::FindEnemy() {
    SetTargetEnemy(RequestNextTarget({}, /*onlyOnScreen=*/true));
}

void Acter::LookEnemy() {
    if (!_gunRoot) return;
    const float wanted = base::HeadingOf(_targetEnemy->Position() - Position());
    // Eases in: a frame of 0.05 seconds covers a fifth of the remaining angle.
    _gunRoot->SetRotation(base::LerpAngle(_gunRoot->Rotation(), wanted, kTurnSpeed * Time::DeltaTime()));
}

// The cooldown

double Acter::CooldownFactor(eStat cut) const {
    // A rate of 0.3 gives 0.7, and 1.2 is capped and gives 0.1, so cuts alone never bring the
    // interval to 0. A negative rate lengthens it.
    return 1 - std::min(kMaxCooldownCut, GetStatRate(cut));
}

double Acter::BaseFireInterval() const {
    return Item(eStat::ATK_DELAY) * CooldownFactor(eStat::CD_SPEED_RATE);
}

int Acter::BeginAttack() {
    _cooldownStarted = false;
    _pendingCooldownReduce = 0;
    return ++_attackToken;
}

// If this attack's cooldown has already started it keeps running, but _isFiring still blocks new
// attacks until StartCooldown is called again.
int Acter::BeginActivePhase() {
    _isFiring = true;
    if (!_cooldownStarted) _cooldownDeferred = true;
    return _attackToken;
}

void Acter::ScheduleAnchor(double sec, int token) {
    // Tick only acts on a timer above 0, so a zero duration would never end the active phase; the
    // cooldown starts at once instead.
    if (sec <= 0) {
        framework::kiv::LogFormat("[Cooldown] 앵커 지속시간이 0 — 스펙 확인 필요 ({0})",
                                  Receipt ? base::EnumName(TowerType()) : "");
        StartCooldown(token);
        return;
    }
    _anchorTimer = sec;
    _anchorToken = token;
}

void Acter::StartCooldown(int token) {
    if (token != _attackToken) return;
    _cooldownDeferred = _isFiring = false;
    // A repeated call for the same attack still lifts the flags above, then leaves the timer and
    // the interval alone.
    if (std::exchange(_cooldownStarted, true)) return;

    _anchorTimer = 0;
    if (_pendingCooldownReduce > 0) {
        _fireInterval = std::max(0.0, _fireInterval - std::exchange(_pendingCooldownReduce, 0));
    }
}

void Acter::ReduceCurrentCooldown(double sec) {
    // While the interval stands still, cuts are saved up for StartCooldown: 3 seconds with 1 saved
    // become 2. BeginAttack discards any left over.
    if (_cooldownDeferred) {
        _pendingCooldownReduce += sec;
    } else if (_fireInterval > 0) {
        _fireInterval = std::max(0.0, _fireInterval - sec);
    }
}

void Acter::SetInitialCooldownProgress(double progress) {
    _fireInterval = (1 - base::Clamp(progress, 0, 1)) * FireIntervalMax();
}

double Acter::GetCooldownProgress() const {
    const double full = FireIntervalMax();
    // The interval runs below 0 while a ready unit waits, and can exceed the full one through the
    // floor in PrepareAttack; the clamp covers both.
    return full > 0 ? base::Clamp(1 - _fireInterval / full, 0, 1) : 1;
}

// Guns and projectiles

Ref<Node> Acter::FirstMuzzle() const {
    // Prefers the first gun, then the gun root, then the unit's own node. Unlike NextMuzzle it
    // does not pass the turn on.
    if (!_guns.empty()) return _guns.front();
    return _gunRoot ? _gunRoot : Ref<Node>(GetNode());
}

Ref<Node> Acter::NextMuzzle() {
    if (_guns.empty()) return GetNode();
    return _guns[std::exchange(_gunIndex, (_gunIndex + 1) % static_cast<int>(_guns.size()))];
}

void Acter::AimGun(Vec2 from, Vec2 to) {
    if (_gunRoot) _gunRoot->SetRotation(base::HeadingOf(to - from));
}

float Acter::GunRotation() const {
    return _gunRoot ? _gunRoot->Rotation() : Rotation();
}

float Acter::SpreadOffset(int index, float gap) {
    // Fans out from the middle: indexes 0 to 4 give 0, gap, -gap, twice the gap and minus twice
    // the gap.
    return static_cast<float>((index + 1) / 2) * (index % 2 == 1 ? gap : -gap);
}

Ref<Node> Acter::SpawnMissileNode(std::string_view name, Vec2 position, float rotation) {
    return engine::Pool::Get(base::EnumName(ePoolType::MISSILE))
        .Spawn(name, {.position = position, .rotation = rotation, .parent = InGameManager::Inst()->TrProjectile});
}

Ref<MissileBase> Acter::Launch(std::string_view name, Vec2 position, float rotation, Ref<Enemy> target) {
    const Ref<MissileBase> missile = SpawnMissile<MissileBase>(name, position, rotation);
    missile->Init(this, target);
    return missile;
}

}  // namespace game
