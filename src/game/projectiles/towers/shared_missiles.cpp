/*
 * Sets up and runs a mine that lies in wait and explodes, a storm that strikes its area at
 * intervals, and a drone that does the same while it bounces about. Each setup runs the base Init,
 * resolves its numbers with a fallback for missing stats, and then hands over to the base class,
 * through Lay for the mine and StartAttackRoutine for the other two. Duration, interval and
 * detector range are therefore settled before the routine starts.
 */
#include "game/projectiles/towers/shared_missiles.h"

#include "base/random.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/acter.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/missile_helpers.h"

namespace game {

QS_COMPONENT(Missile_Tower6_2);
QS_COMPONENT(Missile_Tower7_3);
QS_COMPONENT(Missile_Tower8_1);

namespace {

constexpr float kIgniteSeconds = 5.f;
constexpr float kIgniteTick = 0.5f;

}  // namespace

void Missile_Tower6_2::Init(Ref<Acter> acter, Ref<Enemy> target) {
    MineMissile::Init(acter, target);
    Lay(ResolveSpecStat(eStat::TOWER6_MINE_BASE_RADIUS, 1.f), ResolveSpecStat(eStat::TOWER6_MINE_ARM_DELAY, 1.f),
        ResolveSpecStat(eStat::TOWER6_MINE_DESPAWN_DELAY, 0.f));
}

void Missile_Tower6_2::Explode() {
    FxManager::SpawnAuto(eFx::FX_EnergyMine_Explosion, Position())->SetLocalScale(_finalExplosionRadius);
    // The damage is a factor: 1 is the plain hit, and a card rate of 0.5 makes it 1.5. The
    // knockback cards multiply each other, so 25 and 20 percent turn a knockback of 2 into 2 *
    // 1.25 * 1.2 = 3.
    Damage damage = GetDamage({
        .damage = 1 + _acter->GetStatRate(eStat::T_1007_FLOATMINE_DMG_PCT),
        .attackType = eAttackType::EXPLOSION,
        .knockback = ResolveSpecStat(eStat::KNOCKBACK, 0.f) * CardFactor(*_acter, eStat::T_1007_KNOCKBACK_PCT) *
                     CardFactor(*_acter, eStat::T_1007_FLOATMINE_KNOCKBACK_PCT),
    });

    const double igniteRate = _acter->GetStatRate(eStat::T_1007_IGNITE_MAXHP_RATE);
    for (const auto& victim : Detect()) {
        victim->Hit(damage, Position());
        // Asked after the hit, so that an enemy killed by the blast is not set on fire as well.
        const Ref<Enemy> survivor = LivingEnemy(*victim);
        if (!survivor || igniteRate <= 0) continue;
        Inflict(*survivor, eBuff::BURN);
        survivor->ApplyMaxHpDot(eStat::T_1007_IGNITE_MAXHP_RATE, igniteRate, kIgniteSeconds, kIgniteTick);
    }
}

void Missile_Tower7_3::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    _area.Bind(binder, "particle");
}

void Missile_Tower7_3::InitCore(Ref<Acter> acter, Ref<Enemy> target, bool useBuffLife) {
    AreaStrikeMissile::Init(acter, target);
    const float lifeTime = ResolveSpecStat(eStat::TOWER7_ICE_STORM_LIFE_TIME, 0.f);
    // A storm started by a debuff lasts as long as an ordinary one when it has no stat of its own.
    duration = useBuffLife ? ResolveSpecStat(eStat::TOWER7_ICE_STORM_BUFF_LIFE_TIME, lifeTime) : lifeTime;
    interval = ResolveSpecStat(eStat::DAMAGE_INTERVAL, 0.5f);
    _area.Scale(*_detector, ResolveSpecStat(eStat::EXPLOSION_RANGE, 0.f));
    StartAttackRoutine();
}

void Missile_Tower8_1::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("fxObject", _fxObject);
    binder.Field("moveSpeed", _moveSpeed);
}

void Missile_Tower8_1::Init(Ref<Acter> acter, Ref<Enemy> target) {
    AreaStrikeMissile::Init(acter, target);
    _direction = engine::Engine::Random().OnUnitCircle();
    _moveSpeed = ResolveSpecStat(eStat::TOWER8_DRONE_MOVE_SPEED, _moveSpeed);

    const float size = ResolveSpecStat(eStat::TOWER8_SMALL_DRONE_BASE_SIZE, 1.f);
    _objectRadius = size / 2;
    _fxObject->SetLocalScale(size);
    _detector->SetPrimaryRange(size);

    interval = static_cast<float>(acter->Item(eStat::DAMAGE_INTERVAL));
    // The unit's own interval comes first, then the projectile's stat, and 0.2 when both are
    // missing.
    if (interval <= 0) interval = ResolveSpecStat(eStat::TOWER8_SMALL_DRONE_DEFAULT_INTERVAL, 0.2f);
    duration = ResolveSpecStat(eStat::TOWER8_SMALL_DRONE_ATK_DURATION, 5.f) *
               CardFactor(*acter, eStat::T_1009_SMALL_DURATION_SEC);
    StartAttackRoutine();
}

void Missile_Tower8_1::Update() {
    Vec2 position = Position() + _direction * (_moveSpeed * Time::DeltaTime());
    const base::Rect screen = CameraManager::View();
    // The floor is the dome's height at the drone's x, so it shifts as the drone moves sideways.
    // The radius keeps the whole body inside, not just its centre.
    const Vec2 low = Vec2(screen.min.x, InGameManager::Inst()->GetYOnDome(position.x)) + _objectRadius;
    const Vec2 high = screen.max - _objectRadius;

    for (const int axis : {0, 1}) {
        // Only movement towards the crossed edge is turned round, so a drone that is already
        // heading back does not flip again. With a high x of 4, a drone at 4.1 going right is put
        // back to 4 and goes left. When the dome rises under a climbing drone, the clamp below
        // lifts it without turning it.
        const bool isLeaving = _direction[axis] > 0 ? position[axis] > high[axis] : position[axis] < low[axis];
        if (isLeaving) _direction[axis] = -_direction[axis];
        position[axis] = base::Clamp(position[axis], low[axis], high[axis]);
    }
    SetPosition(position);
}

void Missile_Tower8_1::Attack(Ref<IDamageable>) {
    HitArea(GetDamage({.damage = 1 + _acter->GetStatRate(eStat::T_1009_SMALL_ATK_PCT)}));
}

}  // namespace game
