// How an enemy comes down by itself, and which way its body faces.

#include <algorithm>
#include <cmath>

#include "game/battle/stats/stat_id.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_module_view.h"
#include "game/enemies/enemy_move_controller.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

constexpr float DomeRotationSpeed = 8.f;
constexpr float kUprightWithinDegrees = 0.5f;
constexpr float kLeastSqrCourse = 1e-4f;
constexpr float kLeastSqrMovement = 1e-7f;

void LeanTowards(Node& body, float degrees) {
    // Covers a share of the angle that is left: 16 percent in a frame of 0.02 s. It slows down
    // towards the end and does not quite arrive.
    body.SetRotation(base::LerpAngle(body.Rotation(), degrees, Time::DeltaTime() * DomeRotationSpeed));
}

}  // namespace

void Enemy::InitMoveController() {
    // A move type without a row falls back to coming straight down.
    if (const TEnemyMovePattern* pattern = Facade::Spec()->TEnemyMovePattern().Get(_spec->move_type)) {
        _moveController.Init(*pattern, ColliderRadius());
    } else {
        _moveController.InitStraight();
    }
}

void Enemy::ResetMoveState() {
    _moveController.ResetState();
}

float Enemy::Speed() const {
    // Slowing by more than 100 percent stops the enemy and does not send it backwards.
    return std::max(0.f, _spec->speed * (1.f + static_cast<float>(BuffRate(eStat::SPEED_RATE))));
}

Vec2 Enemy::Course() const {
    return _moveController.GetVelocity(Speed(), Position());
}

Vec2 Enemy::CurrentVelocity() const {
    if (_state != eEnemyState::PALY || !_spec) return {};
    const Vec2 position = Position();
    // At the rim, or in any state but PALY, the enemy counts as standing still.
    return Battlefield::RimY(position.x) < position.y - ColliderRadius() ? Course() : Vec2{};
}

bool Enemy::IsAboveDome() const {
    const Vec2 position = Position();
    return Battlefield::RimY(position.x) < position.y + ColliderBottomOffset();
}

bool Enemy::IsDomeWithinAttackRange() const {
    const Vec2 position = Position();
    return position.y + ColliderBottomOffset() - Battlefield::RimY(position.x) <= _spec->attack_range;
}

// Asks for the memory that the next step will read, one cache line at a time from _statuses to
// _stealthModule. It relies on the order in which the class declares its members, so moving them
// changes what is fetched.
void Enemy::PrefetchStep() const {
    constexpr std::ptrdiff_t kLine = 64;
    const char* first = reinterpret_cast<const char*>(&_statuses);
    const char* last = reinterpret_cast<const char*>(&_stealthModule + 1) - 1;
    for (const char* line = first; line < last; line += kLine) __builtin_prefetch(line);
    // The first member need not start on a cache line, so the loop can miss the line that holds
    // the last byte.
    __builtin_prefetch(last);
    GetNode()->PrefetchPlace();
}

void Enemy::Step() {
    // A knockback has the say until it has died down.
    if (_reaction) return;
    const Vec2 position = Position();
    // The controller gives units per second, so the frame time is applied here.
    SetPosition(position + _moveController.GetMoveDelta(Speed(), position) * Time::DeltaTime());
}

// Either walks or attacks in a frame. An enemy that is lifted off the dome again goes back to
// walking, and straightens up as it does.
void Enemy::Move() {
    const bool isWalking = IsAboveDome();
    UpdateAttackRangeState(!isWalking);
    if (isWalking) {
        ResetDomeRotation();
        _view.Play(ePlayAni::Move);
        Step();
    } else {
        ApplyDomeRotation();
        Attack();
    }
}

void Enemy::ApplyDomeRotation() {
    if (UseMoveDirectionFacing() || _spec->attack_range > 0) return;
    // Worked out once and kept while the enemy stays on the dome, so small shifts do not make it
    // turn. Without a dome the direction is straight up.
    if (!_domeRotationAngle) {
        _domeRotationAngle = base::HeadingOf(Position() - Battlefield::DomeCenter().value_or(Position() + base::kDown));
    }
    LeanTowards(*_visualRoot, *_domeRotationAngle);
}

void Enemy::ResetDomeRotation() {
    if (!_domeRotationAngle) return;
    LeanTowards(*_visualRoot, 0);
    // Leaning alone would never quite end, so the last half degree is skipped. Dropping the angle
    // also lets the next landing work out its own.
    if (std::abs(base::DeltaAngle(_visualRoot->Rotation(), 0)) < kUprightWithinDegrees) {
        _visualRoot->SetRotation(0);
        _domeRotationAngle.reset();
    }
}

void Enemy::TrailBehind(Node& part, Vec2 course) {
    // A course near zero has no direction, so the part stays as it was.
    if (base::SqrLength(course) > kLeastSqrCourse) part.SetUp(-course);
}

void Enemy::ApplyMoveFacing() {
    // The first call only notes the position, since there is no movement to compare yet.
    if (const std::optional<Vec2> last = std::exchange(_facingPrevPos, Position())) Face(Position() - *last);
}

void Enemy::Face(Vec2 direction) {
    // Standing still keeps the last facing.
    if (base::SqrLength(direction) < kLeastSqrMovement) return;
    const Vec2 scale = _visualRoot->LocalScale();
    // Straight up or down, it stays mirrored as it is.
    const float side = direction.x != 0 ? base::Sign(direction.x) : base::Sign(scale.x) * FacingDefaultSign();
    // Mirroring takes care of left and right, and the rotation only of the slope. For a body drawn
    // facing right that moves straight left, the scale turns negative and 180 - 180 leaves no
    // rotation, so it is not upside down.
    _visualRoot->SetLocalScale({side * std::abs(scale.x) * FacingDefaultSign(), scale.y});
    _visualRoot->SetLocalRotation(base::AngleOf(direction) - (side < 0 ? 180.f : 0.f));
}

}  // namespace game
