/*
 * Keeps the tower beside the hero, makes it hover, and picks its animation from what the
 * registered towers report. Each Tick first lets Follow set x and then Hover set y. The towers'
 * events change _attackingCount and _animState, and Relax falls back to Move or Idle by the
 * _isMoving that Follow left behind. InitAnim drops all registrations, so towers have to be
 * registered after it.
 */
#include "game/battle/units/master_tower.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "game/battle/units/character.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/unit_anim_module.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"

namespace game {
namespace {

// A change of x in one frame that is no larger than this counts as standing still.
constexpr float kLeastStep = 0.001f;

}  // namespace

QS_COMPONENT(MasterTower);

void MasterTower::Bind(engine::Binder& binder) {
    Acter::Bind(binder);
    binder.Link("createTower", _createTowerTr);
    binder.Link("animModule", _animModule);
    binder.Field("followSpeedRatio", _followSpeedRatio);
    binder.Field("moveBoundaryPadding", _moveBoundaryPadding);
    binder.Field("offsetDistance", _offsetDistance);
    binder.Field("hoverAmplitude", _hoverAmplitude);
    binder.Field("hoverFrequency", _hoverFrequency);
}

void MasterTower::Init(TowerReceiptPtr receipt) {
    Acter::Init(std::move(receipt));
    InitAnim();
}

void MasterTower::Start() {
    // The height Hover swings around. It is read once, because Hover overwrites y every frame and
    // a later reading would include the swing.
    _baseY = Position().y;
    _screenBoundsMinX = CameraManager::screenLeftEdgeX() + _moveBoundaryPadding;
    _screenBoundsMaxX = CameraManager::screenRigthEdgeX() - _moveBoundaryPadding;
}

void MasterTower::InitAnim() {
    UnregisterAll();
    _animModule->Init(/*fadeIn=*/false);
    _animModule->ApplyCoreSkin(PDManager::Data().CoreSkin->GetEquippedSkinId());
    _attackingCount = 0;
    _isMoving = _startPlayed = false;
}

void MasterTower::RegisterTower(Ref<Acter> tower) {
    tower->OnAttackExecuted.AddListener(this, &MasterTower::OnTowerAttackExecuted);
    _registeredTowers.push_back(tower);
}

void MasterTower::RegisterAttackingTower(Ref<Acter> tower) {
    tower->AttackStateRelay.AddListener(this, &MasterTower::OnBlockingAttackStateChanged);
    _registeredTowers.push_back(tower);
}

void MasterTower::UnregisterAll() {
    // The member is emptied before the walk, and towers destroyed in the meantime are passed over.
    for (const Ref<Acter> tower : std::exchange(_registeredTowers, {})) {
        if (!tower) continue;
        // The list does not tell which of the two Register methods added a tower, so both events
        // are cleared.
        tower->OnAttackExecuted.RemoveListeners(this);
        tower->AttackStateRelay.RemoveListeners(this);
    }
}

// Moving

void MasterTower::Tick() {
    // A laser's root must not wander, so it stands still while one burns.
    if (_followTarget && _attackingCount == 0) Follow();
    Hover();
    Acter::Tick();
}

void MasterTower::Follow() {
    const float heroX = _followTarget->Position().x;
    const Vec2 from = Position();
    // The farthest it may go this frame: a hero speed of 5, a ratio of 0.6 and a frame of 0.02 s
    // give 0.06.
    const float reach = _followTarget->MoveSpeed() * _followSpeedRatio * Time::DeltaTime();
    const float x =
        base::Clamp(base::MoveTowards(from.x, ChooseSlot(heroX), reach), _screenBoundsMinX, _screenBoundsMaxX);
    SetPosition({x, from.y});

    // Measured after the clamp, so a tower held at the boundary counts as standing.
    _isMoving = std::abs(x - from.x) > kLeastStep;
    // The entrance and the attack animations are left to end in their own way; only the resting
    // loops are swapped here.
    if (_animState == eAnimState::Idle || _animState == eAnimState::Move) Relax();

    const Vec2 scale = GetNode()->LocalScale();
    // Only the sign of the scale changes, so its size survives: negative while the hero is to the
    // right, positive otherwise.
    GetNode()->SetLocalScale({std::copysign(scale.x, heroX > x ? -1.f : 1.f), scale.y});
}

// Picks the side of the hero to stand on, staying on the present side where both fit. With bounds
// of -4.5 to 4.5 and an offset of 1.5, a hero at 4 has slots at 2.5 and 5.5, and only 2.5 fits. If
// neither fits, the hero's own x is the goal, which Follow clamps.
float MasterTower::ChooseSlot(float heroX) const {
    const float left = heroX - _offsetDistance;
    const float right = heroX + _offsetDistance;
    const auto fits = [this](float x) { return x >= _screenBoundsMinX && x <= _screenBoundsMaxX; };
    if (fits(left) && fits(right)) return Position().x <= heroX ? left : right;
    if (fits(left)) return left;
    return fits(right) ? right : heroX;
}

void MasterTower::Hover() {
    _hoverTime += Time::DeltaTime();
    // Computed from the base height and the total time, so no error adds up over frames. At a
    // frequency of 0.8 a full swing takes 1.25 s.
    SetPosition({Position().x, _baseY + _hoverAmplitude * std::sin(_hoverTime * _hoverFrequency * 2 * base::kPi)});
}

// Animation

void MasterTower::PlayEntrance(std::string_view animation, bool loop) {
    if (std::exchange(_startPlayed, true)) return;
    _animState = eAnimState::Start;
    _createTowerTr->SetActive(false);
    _animModule->OnAnimComplete = [this] { OnStartAnimComplete(); };
    _animModule->PlayAnimation(animation, loop, 1.f);
}

void MasterTower::OnStartAnimComplete() {
    EndAnimationCreateMasterTower();
    LoopAnimState(eAnimState::Idle);
}

void MasterTower::LoopAnimState(eAnimState state) {
    // Follow comes here every frame through Relax, so a state that already holds must not start
    // its animation again.
    if (std::exchange(_animState, state) == state) return;
    // Drops the callback of a one-shot animation, which would otherwise act on the loop started
    // below.
    _animModule->OnAnimComplete = {};
    const std::string_view resting = state == eAnimState::Move ? ANIM_MOVE : ANIM_IDLE;
    _animModule->PlayAnimation(state == eAnimState::Attack ? ANIM_ATTACK : resting, /*isLoop=*/true, 1.f);
}

void MasterTower::OnBlockingAttackStateChanged(bool isAttacking) {
    // A count, since lasting attacks may overlap: after two starts and one end it is 1 and the
    // pose holds. An end without a counted start stays at 0, where -1 would cancel out the next
    // start.
    _attackingCount = std::max(0, _attackingCount + (isAttacking ? 1 : -1));
    _attackingCount > 0 ? LoopAnimState(eAnimState::Attack) : Relax();
}

void MasterTower::OnTowerAttackExecuted() {
    if (_attackingCount > 0 || _animState == eAnimState::Start) return;
    // Set directly and not through LoopAnimState, whose early return would swallow a second shot
    // fired while the first jolt still plays.
    _animState = eAnimState::Attack;
    _animModule->OnAnimComplete = [this] { Relax(); };
    _animModule->PlayAnimation(ANIM_ATTACK, /*isLoop=*/false, 1.f);
}

}  // namespace game
