/*
 * Throws a field onto the battlefield, lets it wear down what it covers, and handles the blasts
 * and the turning beam that come with it. The field is inert while it flies; landing shows its
 * body and starts the attack routine, which strikes for the set duration and then triggers the
 * closing animation. Each strike deals damage first, then may teleport, pull, slow or blow up the
 * enemy, in that order. Slows and blasts are recorded by enemy life, since an enemy object can
 * come back with a new uid. OnDisable takes back the recorded slows and ends the beam.
 */
#include "game/projectiles/towers/tower5_missiles.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/acter.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/missile_helpers.h"

namespace game {

QS_COMPONENT(Missile_Tower5);
QS_COMPONENT(Missile_Tower5_1);
QS_COMPONENT(Missile_Tower5_2);
QS_COMPONENT(Missile_Tower5_3);

namespace {

constexpr std::string_view kClose = "Out";
constexpr float kMinPullDistance = 0.01f;
constexpr float kSwellSeconds = 0.2f;

// Tells one life of an enemy from the next: a stored uid that differs from this one belongs to an
// earlier life. An enemy without a receipt gives -1.
int64_t SpawnIdOf(const Enemy& enemy) {
    return enemy.Receipt() ? enemy.Receipt()->uid : -1;
}

}  // namespace

// The field

void Missile_Tower5::Bind(engine::Binder& binder) {
    SlowingField::Bind(binder);
    binder.Link("animator", _animator);
    binder.Link("temporaryProjectile", _temporaryProjectile);
    binder.Field("speed", _speed);
    // OnAnimEvent despawns the field on this event, so a clip that did not raise it would leave
    // the closed field standing.
    binder.WhenBuilt([this, &element = binder.GetElement()] {
        if (!_animator->Raises(kClose, kClose)) element.Fail("the clip Out must raise the event Out");
    });
}

// The listener is added here and not in Init, which runs at each launch and would add it again.
void Missile_Tower5::Awake() {
    SlowingField::Awake();
    _animator->OnEvent.AddListener(this, &Missile_Tower5::OnAnimEvent);
}

void Missile_Tower5::Init(Ref<Acter> acter, Vec2 landingPos, float fieldDuration) {
    SlowingField::Init(acter, {});
    _fullstackTriggered.clear();
    // Both ids go into the key, so two fields over the same enemy hold their slows apart and one
    // can lift its own without touching the other's.
    _slowKey = fmt::format("T5SlowStack_acter{0}_missile{1}", acter->InstanceId(), InstanceId());
    // The two cards add up. One of each gives 2: a blast at once and another after the delay.
    _fullStackExplosionCount =
        CardCount(eStat::T_1006_FULLSTACK_DISRUPTION_EXPLOSION) + CardCount(eStat::T_1006_FULLSTACK_DISRUPTION_AOE);

    duration = fieldDuration;
    interval =
        static_cast<float>(acter->Item(eStat::DAMAGE_INTERVAL)) * CardFactor(*acter, eStat::T_1006_TICK_INTERVAL_PCT);
    // The two rates are summed before they scale the range: 0.2 and 0.3 give 1.5, not 1.2 * 1.3.
    // The end explosion uses the same factor.
    _widthMultiplier = static_cast<float>(1 + acter->GetStatRate(eStat::T_1006_WIDTH_PCT) +
                                          acter->GetStatRate(eStat::T_1006_RANGE_PCT));
    SetRange(static_cast<float>(acter->Item(eStat::EXPLOSION_RANGE)) * _widthMultiplier);

    _root->SetActive(false);
    _temporaryProjectile->SetActive(true);
    _animator->Play("Move");
    StartRoutine(FlyTo(CorrectLandingPosition(landingPos)));
}

Vec2 Missile_Tower5::CorrectLandingPosition(Vec2 position) const {
    // The sides are settled first, because the dome's height is read at the corrected x. With a
    // view from -5 to 5 and a scale of 1, an x of 7 becomes 4; a dome height of -2 there then
    // keeps y at -1 or above.
    const base::Rect view = CameraManager::View();
    const float x = base::Clamp(position.x, view.min.x + _visualScale, view.max.x - _visualScale);
    return {x, std::max(position.y, InGameManager::Inst()->GetYOnDome(x) + _visualScale)};
}

engine::Routine Missile_Tower5::FlyTo(Vec2 landingPos) {
    const Vec2 start = Position();
    // Six units at speed 10 take 0.6 seconds. A speed of zero or less, or a start on the landing
    // point, gives 0, so the loop is skipped and nothing is divided by zero.
    const float travelTime = _speed > 0 ? base::Distance(start, landingPos) / _speed : 0.f;
    for (float elapsed = 0.f; elapsed < travelTime; elapsed += Time::DeltaTime()) {
        SetPosition(base::Lerp(start, landingPos, elapsed / travelTime));
        co_await engine::NextFrame();
    }
    // The last step of the loop falls short of the target, so the exact point is set here.
    SetPosition(landingPos);
    _temporaryProjectile->SetActive(false);
    _root->SetActive(true);
    _animator->SetTrigger("In");
    // Striking starts after landing, so the flight takes nothing from the field's duration.
    StartAttackRoutine();
}

engine::Routine Missile_Tower5::AttackRoutine() {
    if (_acter->StatContains(eStat::T_1006_BEAM_ADD)) {
        // The beam reaches to the field's _visualScale and strikes for the same duration. It does
        // not despawn by itself, so it goes on turning through the closing animation until
        // OnDisable ends it.
        _subBeam = Spawn<Missile_Tower5_3>(Missile_Tower5_3::kTemplate, Position());
        _subBeam->Init(_acter, _visualScale, duration);
        _subBeam->FireLaser();
    }
    // The steady slow and the stacking one exclude each other; StackSlow already counts the base
    // slow in its total.
    if (!_acter->StatContains(eStat::T_1006_HIT_SLOW_STACK_PCT)) StartRoutine(KeepSlowing());

    co_await StrikeForDuration();

    if (_acter->StatContains(eStat::T_1006_END_EXPLOSION)) {
        Spawn<Missile_Tower5_2>(Missile_Tower5_2::kTemplate, Position())->Init(_acter, _visualScale, _widthMultiplier);
    }
    _animator->SetTrigger(kClose);
}

void Missile_Tower5::OnAnimEvent(const std::string& key) {
    if (key == kClose) DespawnSelf();
}

// A slow is lifted only if the enemy still has the uid it was given under. A reused enemy is in a
// new life and never had it. The records are then cleared, so the next launch starts without them.
void Missile_Tower5::OnDisable() {
    for (const auto& [enemy, slow] : _appliedSlowPct) {
        if (enemy && SpawnIdOf(*enemy) == slow.uid) enemy->RemoveSlow(SlowKey(slow.uid));
    }
    _appliedSlowPct.clear();
    if (_subBeam) _subBeam->ForceDespawn();
    SlowingField::OnDisable();
}

void Missile_Tower5::Attack(Ref<IDamageable>) {
    // The argument is unused; the victims come from the detector. Damage is worked out anew for
    // each, because the paralysis roll and the slowness bonus are its own. The enemy is looked up
    // after the hit, which may have killed it, and a teleported one is spared the pull, the slow
    // and the blast of this tick.
    for (const auto& victim : Detect()) {
        Damage damage = TickDamage(*victim);
        HitWithFx(*victim, damage, eFx::FX_Tower5_Hit);

        const Ref<Enemy> enemy = LivingEnemy(*victim);
        if (!enemy || TryTeleport(*enemy)) continue;
        if (_acter->StatContains(eStat::T_1006_FOCUS_PULL)) ApplyFocusPull(*enemy);
        if (_acter->StatContains(eStat::T_1006_HIT_SLOW_STACK_PCT)) StackSlow(enemy);
        ExplodeIfFullyDisrupted(victim, enemy);
    }
}

Damage Missile_Tower5::TickDamage(IDamageable& victim) {
    Damage damage = GetDamage({});
    if (_acter->StatContains(eStat::HIT_T_1006_UNKNOWN_VALUE)) AddBuff(damage, eBuff::DISRUPT);
    if (RollPercent(_acter->Item(eStat::T_1006_HIT_PARALYZE_CHANCE_PCT))) AddBuff(damage, eBuff::FRIEZE);
    if (!_acter->StatContains(eStat::T_1006_SLOW_BONUS_DMG_MAX_PCT)) return damage;

    const Ref<Enemy> enemy = LivingEnemy(victim);
    const float referenceSpeed = static_cast<float>(_acter->Item(eStat::T_1006_SLOW_BONUS_BASE_SPEED));
    if (enemy && referenceSpeed > 0) {
        // With a reference speed of 2, an enemy at 0.5 has a slowness of 0.75, and a full rate of
        // 1 scales the damage by 1 + 0.5625. Squaring keeps light slows from counting for much.
        // The clamp gives an enemy faster than the reference no bonus rather than a penalty.
        const float slowness = base::Clamp01((referenceSpeed - enemy->Speed()) / referenceSpeed);
        damage.ScaleDamageRate(1 + _acter->GetStatRate(eStat::T_1006_SLOW_BONUS_DMG_MAX_PCT) * slowness * slowness);
    }
    return damage;
}

bool Missile_Tower5::TryTeleport(Enemy& enemy) {
    const std::optional<float> height = RollTeleportHeight(enemy);
    if (!height) return false;
    // The height is meant for the enemy's lower edge, so its radius is added to get the centre.
    const Vec2 destination{enemy.Position().x, *height + enemy.ColliderRadius()};

    constexpr eStat kCard = eStat::T_1006_TELEPORT_HP_DMG_PCT;
    if (_acter->StatContains(kCard)) {
        // The hit is a share of maximum health, held down by the card's second value times the
        // layer 1 damage. A rate of 0.1 on 5000 health asks for 500, but a second value of 3 with
        // 100 damage allows 300.
        const double cap = _acter->Item(kCard, false) * _acter->StatModule->GetLayer1Damage();
        enemy.Hit(Damage({}, this, std::min(_acter->GetStatRate(kCard) * enemy.MaxHealth(), cap)), enemy.Position());
    }
    // The hit above may have killed it. The result is true even then, so Attack goes on to the
    // next victim.
    if (!enemy.IsDead()) enemy.StartTeleportDodge(destination);
    return true;
}

std::optional<float> Missile_Tower5::RollTeleportHeight(const Enemy& enemy) const {
    constexpr eStat kToTop = eStat::T_1006_TELEPORT_TO_TOP;
    constexpr eStat kPastField = eStat::T_1006_HIT_TELEPORT_PCT;
    const bool mayReachTop = _acter->StatContains(kToTop);
    if ((!mayReachTop && !_acter->StatContains(kPastField)) || enemy.IsTeleporting()) return std::nullopt;

    // The top is rolled first and the place past the field only if that fails. Chances of 20 and
    // 30 percent thus give 20 and 24 percent.
    if (mayReachTop && RollPercent(_acter->Item(kToTop))) return CameraManager::screenTopEdgeY();
    if (RollPercent(_acter->Item(kPastField))) return Position().y + _visualScale;
    return std::nullopt;
}

void Missile_Tower5::ApplyFocusPull(Enemy& enemy) const {
    const float pull = ResolveSpecStat(eStat::TOWER5_FOCUS_PULL_SPEED, 0.f);
    if (pull <= 0 || enemy.IsBoss() || enemy.IsTeleporting()) return;
    if (base::Distance(enemy.Position(), Position()) < kMinPullDistance) return;
    // The dash lasts half a tick, so it is over before the next strike starts another.
    enemy.PullDash(base::MoveTowards(enemy.Position(), Position(), pull), interval / 2);
}

// Signs are dropped, so the values may be stored as negative changes of speed. With a base of 20,
// a step of 10 and a cap of 45, successive hits give 30, 40 and 45; the fourth finds 20 + 30 at or
// over the cap and returns.
void Missile_Tower5::StackSlow(Ref<Enemy> enemy) {
    constexpr eStat kCard = eStat::T_1006_HIT_SLOW_STACK_PCT;
    const float step = std::abs(static_cast<float>(_acter->Item(kCard)));
    const float cap = std::abs(static_cast<float>(_acter->Item(kCard, false)));
    const TBuff* slowRow = TBuff::GetFirstByType(eBuff::SLOW);
    const float baseSlow = slowRow ? std::abs(static_cast<float>(slowRow->arg1)) : 0.f;

    const int64_t uid = SpawnIdOf(*enemy);
    StackedSlow& stacked = _appliedSlowPct[enemy];
    // A new life starts again from zero instead of inheriting the stack of the last one.
    if (stacked.uid != uid) stacked = {.uid = uid};
    if (baseSlow + stacked.percent >= cap) return;
    stacked.percent += step;
    enemy->ApplySlow(std::min(baseSlow + stacked.percent, cap), SlowKey(uid));
}

std::string Missile_Tower5::SlowKey(int64_t uid) const {
    return fmt::format("{}_{}", _slowKey, uid);
}

void Missile_Tower5::ExplodeIfFullyDisrupted(Ref<IDamageable> victim, Ref<Enemy> enemy) {
    if (_fullStackExplosionCount <= 0 || !enemy->BuffModule().IsBuffMaxCount(eBuff::DISRUPT, _acter)) return;
    const int64_t uid = SpawnIdOf(*enemy);
    // A first entry goes on to the blast. For a known victim, exchange stores the current uid and
    // hands back the old one: the same uid returns here, while a reused enemy with a new uid sets
    // off a blast again.
    const auto [record, isNew] = _fullstackTriggered.try_emplace(victim, uid);
    if (!isNew && std::exchange(record->second, uid) == uid) return;

    Launch(Missile_Tower5_1::kTemplate, enemy->Position(), enemy);
    if (_fullStackExplosionCount > 1) StartRoutine(ExplodeLater(EnemyLife(enemy), _fullStackExplosionCount - 1));
}

engine::Routine Missile_Tower5::ExplodeLater(EnemyLife life, int count) {
    // The enemy is fetched after the wait, so a life that ended meanwhile gets no blast. The
    // remaining blasts go off together: a count of 3 means one at once and two here.
    co_await engine::Delay(static_cast<float>(_acter->Item(eStat::T_1006_FULLSTACK_EXPLOSION_DELAY)));
    const Ref<Enemy> enemy = life.Get();
    for (int index = 0; enemy && index < count; ++index) Launch(Missile_Tower5_1::kTemplate, enemy->Position(), enemy);
}

// The explosions

void Missile_Tower5_1::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Link("visualObj", _visualObj);
}

void Missile_Tower5_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    MissileBase::Init(acter, target);
    const float radius = ResolveSpecStat(eStat::TOWER5_FULLSTACK_EXPLOSION_SCALE, 1.f);
    if (_detector) _detector->SetPrimaryRange(radius);
    StartRoutine(Swell(radius));
}

// The blow lands when the picture has reached full size, not before. The easing is fast at first:
// halfway through, a radius of 2 is already drawn at 1.5.
engine::Routine Missile_Tower5_1::Swell(float radius) {
    for (float elapsed = 0.f; elapsed < kSwellSeconds; elapsed += Time::DeltaTime()) {
        _visualObj->GetNode()->SetLocalScale(radius * engine::Evaluate(engine::Ease::OutQuad, elapsed / kSwellSeconds));
        co_await engine::NextFrame();
    }
    _visualObj->GetNode()->SetLocalScale(radius);
    Attack({});
    while (_visualObj->IsAlive()) co_await engine::NextFrame();
    DespawnSelf();
}

void Missile_Tower5_1::Attack(Ref<IDamageable>) {
    const double factor = 1 + _acter->GetStatRate(eStat::T_1006_EXPLOSION_DMG_PCT);
    HitArea(GetDamage({.damage = factor, .attackType = eAttackType::EXPLOSION}));
}

void Missile_Tower5_2::Awake() {
    BlastMissile::Awake();
    // The unscaled radius is kept here because Init changes the detector's. Scaling that again at
    // each reuse would turn 2 into 3 and then 4.5 at a factor of 1.5.
    if (_detector) _baseRadius = _detector->GetPrimaryRange();
}

void Missile_Tower5_2::Init(Ref<Acter> acter, float visualScale, float radiusMultiplier) {
    BlastMissile::Init(acter, {});
    // The radius must be set before the strike, which happens at once; PlayOut comes after the
    // damage is done.
    SetRadius(_baseRadius * radiusMultiplier, visualScale);
    HitArea(GetDamage({.attackType = eAttackType::EXPLOSION}));
    PlayOut();
}

// The turning beam

void Missile_Tower5_3::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("fxStartPoint", _fxStartPoint);
    binder.Link("fxEndPoint", _fxEndPoint);
    binder.Link("beamBody", _beamBody);
    binder.Field("drawDelay", _drawDelay);
    binder.Field("rotationSpeed", _rotationSpeed);
}

void Missile_Tower5_3::Awake() {
    AreaStrikeMissile::Awake();
    // Init overwrites duration, so the template's own value is saved as the last fallback, behind
    // the override and the stat.
    _templateDuration = duration;
}

void Missile_Tower5_3::Init(Ref<Acter> acter, float circleRadius, std::optional<float> overrideDuration) {
    AreaStrikeMissile::Init(acter, {});
    duration = overrideDuration.value_or(ResolveSpecStat(eStat::ATK_DURATION, _templateDuration));
    interval = ResolveSpecStat(eStat::TOWER5_BEAM_TICK_INTERVAL, 0.2f);
    _rotationSpeed = ResolveSpecStat(eStat::TOWER5_BEAM_ROTATION_SPEED, _rotationSpeed);
    // The flag and the angle are reset here, so EnableSelfDespawn and SetStartAngle take effect
    // only when called after Init.
    _selfDespawn = false;
    _accumulatedZ = 0.f;
    _laserLength = circleRadius;
    // The detector takes the full length and SetExtent half of it: a radius of 3 gives a range of
    // 6 and tips at -3 and 3.
    if (_detector) _detector->SetPrimaryRange(2 * circleRadius);
    SetExtent(0.f);
}

engine::Routine Missile_Tower5_3::Extend() {
    // Counting from one frame's time gives the beam some length at once. It strikes only when
    // fully drawn. A delay of zero skips the loop and its division.
    for (float elapsed = Time::DeltaTime(); elapsed < _drawDelay; elapsed += Time::DeltaTime()) {
        SetExtent(_laserLength * elapsed / _drawDelay);
        co_await engine::NextFrame();
    }
    SetExtent(_laserLength);
    StartAttackRoutine();
}

void Missile_Tower5_3::SetExtent(float halfLength) {
    _beamBody->SetLocalScale({1.f, halfLength});
    _fxStartPoint->SetLocalPosition({0.f, -halfLength});
    _fxEndPoint->SetLocalPosition({0.f, halfLength});
}

engine::Routine Missile_Tower5_3::AttackRoutine() {
    co_await StrikeForDuration();
    if (_selfDespawn) ForceDespawn();
}

void Missile_Tower5_3::LateUpdate() {
    // The total is kept here and set whole each frame, which is how a start angle comes into
    // force. The beam turns while it is still being drawn.
    _accumulatedZ += _rotationSpeed * Time::DeltaTime();
    GetNode()->SetLocalRotation(_accumulatedZ);
}

}  // namespace game
