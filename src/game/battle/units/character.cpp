/*
 * Aims, animates and fires for the hero on top of Acter. UpdateTargeting chooses between automatic
 * aim and finger control, and _manualPhase carries that choice into MissileFire, which leads the
 * target only in the Auto phase. ExecuteAttack starts a shot: it settles the charge mode first,
 * because both the interval and the bullet depend on it. _isAttackingActive ties the charge gauge
 * to the shooting: a volley sets it, and UpdateTargeting clears it when no target is left. The
 * body's pose and the shot play on separate animation tracks, and the start animation holds back
 * both aiming and firing until it completes.
 */
#include "game/battle/units/character.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "engine/ui/input.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/hero_charge_mode_slider.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/effects/small_components.h"
#include "game/battle_ui/fx_manager.h"
#include "game/battle_ui/unit_anim_module.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/projectiles/flight_kinds.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

constexpr std::string_view kStart = "Start";
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kIdleNoGun = "Idle_NoGun";
constexpr std::string_view kHold = "Hold";
constexpr std::string_view kMove = "Move";
constexpr std::string_view kShoot = "Shoot";
constexpr std::string_view kWin = "Win";
constexpr std::string_view kLose = "Lose";
constexpr std::string_view kAimBone = "AIM";
constexpr int kBodyTrack = 0;
constexpr int kShootTrack = 1;

/// He turns round only when his aim is this far past straight up, so that a target overhead does not spin him.
constexpr float kTurnLeftAbove = 95.f;
constexpr float kTurnRightBelow = 85.f;
constexpr float kStillVelocity = 0.001f;

constexpr float kShellLifetime = 1.5f;
constexpr float kSideBulletOffset = 0.1f;
constexpr float kSideBulletAngle = 8.5f;
constexpr int kShotgunPellets = 5;

}  // namespace

QS_COMPONENT(Character);

void Character::Bind(engine::Binder& binder) {
    Acter::Bind(binder);
    binder.Link("unitAnimModule", _unitAnimModule);
    binder.Link("flipRoot", _flipRoot);
    binder.Link("chargeSlider", _ChargeSlider);
    binder.Link("chargeEffect", _chargeEffect);
    binder.Link("attackRangeIndicator", _attackRangeIndicator);
    binder.Link("ejectShell", _EjectShellTr);
    binder.Link("muzzleFlash", _muzzleFlashParticle);
    binder.Field("missileGap", _missileGap);
    binder.Field("fireJitter", _fireJitter);
    binder.Field("aimBoneDistance", _aimBoneDistance);
    binder.Field("aimReleaseSmoothDuration", _aimReleaseSmoothDuration);
    binder.Field("rangeIndicatorBaseRadius", _rangeIndicatorBaseRadius);
    binder.Field("autoAimMissileSpeed", _autoAimMissileSpeed);
    binder.Field("dragMoveMultiplier", _dragMoveMultiplier);
    binder.Field("velocityGain", _velocityGain);
    binder.Field("velocityDecay", _velocityDecay);
    binder.Field("velocityThreshold", _velocityThreshold);
}

// The receipt is moved away on the first line, so code further down must not read the parameter.
// The flags are reset before the start animation plays, because its completion handler reads
// _suppressIdleFallback.
void Character::Init(TowerReceiptPtr receipt) {
    Acter::Init(std::move(receipt));
    _isChargeMode = _isChargeFull = _isAttackingActive = _suppressIdleFallback = false;
    _comboShotgunCounter = 0;
    _manualPhase = eManualPhase::Auto;
    ReadScatterTuning();
    _moveSpeed = static_cast<float>(SpecCall::Option(eOption::HERO_MOVE_SPEED));
    _moveBoundaryPadding = static_cast<float>(SpecCall::Option(eOption::MOVE_BOUNDARY_PADDING));
    _chargeDuration = static_cast<float>(Item(eStat::HERO_CHARGE_MODE_COOLDOWN));
    _dischargeDuration = static_cast<float>(Item(eStat::HERO_DISCHARGE_DURATION));

    _chargeEffect->SetActive(false);
    _ChargeSlider->SetActive(false);
    HideAttackRange();
    SetFacingRight(true);

    _unitAnimModule->Init(/*fadeIn=*/false);
    // Set before PlayStartAnimation, since this callback is what clears _isStartAnimPlaying.
    // Without it he would neither aim nor fire.
    _unitAnimModule->OnAnimComplete = [this] { OnTrack0Complete(); };
    PlayStartAnimation();
    const PlayerData& save = PDManager::Data();
    _unitAnimModule->ApplySkin(save.CharacterSkin->GetEquippedSkinId(), save.WeaponSkin->GetEquippedSkinId());

    InGameManager::Inst()->OnAddedAbility().AddListener(this, &Character::OnAbilityAdded);
}

/// The combo shotgun borrows the shell tower's pellets, and with them its tuning.
void Character::ReadScatterTuning() {
    const auto towers = Facade::Spec()->TTower().All();
    const auto shellTower = std::ranges::find(towers, eTowerType::TOWER6, &TTower::tower_type);
    // With no TOWER6 row, the spread and speed keep the values they already had.
    if (shellTower == towers.end()) return;
    for (const auto& [stat, value] : shellTower->towerStats) {
        if (stat == eStat::TOWR6_SCATTER_SPREAD_ANGLE) _scatterSpreadAngle = static_cast<float>(value.ValueMain);
        if (stat == eStat::TOWR6_SCATTER_SPEED) _scatterSpeed = static_cast<float>(value.ValueMain);
    }
}

// The factors multiply. A base of 1 second with factors of 0.8 and 0.5 gives 0.4 seconds, and the
// second factor counts only in charge mode.
double Character::FireIntervalMax() const {
    return BaseFireInterval() * CooldownFactor(eStat::T_1001_COOLDOWN_PCT) *
           (_isChargeMode ? CooldownFactor(eStat::CHARGE_MODE_ACCELERATION_ATTACK_DURATION) : 1);
}

eElement Character::AttributeOverride() const {
    return StatContains(eStat::T_1001_UPGRADE_FIRE_SHOOT) ? eElement::POISON : eElement::NONE;
}

void Character::ShowAttackRange(float range) {
    // The base radius is the indicator's radius at scale 1. With the default of 0.5, a range of 3
    // needs a scale of 6.
    _attackRangeIndicator->SetLocalScale(range / _rangeIndicatorBaseRadius);
    _attackRangeIndicator->SetActive(true);
}

void Character::HideAttackRange() {
    _attackRangeIndicator->SetActive(false);
}

// Animation

void Character::PlayTrack0(std::string_view key, bool loop) {
    // Recorded here because OnTrack0Complete has no argument that tells it whether the finished
    // animation was a loop. Body animations should therefore start through this method.
    _currentTrack0Loop = loop;
    _unitAnimModule->PlayAnimation(key, loop, 1.f, kBodyTrack);
}

// A finished loop needs no follow-up. A one-shot falls back to idle, except after the win or lose
// pose, which has to stay on screen.
void Character::OnTrack0Complete() {
    if (_currentTrack0Loop) return;
    _isStartAnimPlaying = false;
    if (!_suppressIdleFallback) CharAnimIdle();
}

void Character::PlayStartAnimation() {
    _isStartAnimPlaying = true;
    PlayTrack0(kStart, /*loop=*/false);
}

void Character::PlayIdleNoGunAnimation() {
    PlayTrack0(kIdleNoGun, /*loop=*/true);
}

void Character::PlayEndGameAnimation(bool isWin) {
    // Set before the pose starts, so that its completion finds the flag. It stays set until the
    // next Init.
    _suppressIdleFallback = true;
    PlayTrack0(isWin ? kWin : kLose, /*loop=*/false);
}

void Character::CharAnimIdle() {
    PlayTrack0(kIdle, /*loop=*/true);
}

void Character::CharAnimHold() {
    PlayTrack0(kHold, /*loop=*/true);
}

void Character::CharAnimMove() {
    PlayTrack0(kMove, /*loop=*/true);
}

// Moving and aiming

void Character::UpdateTargeting() {
    if (_isStartAnimPlaying) return;
    if (!IsTargetValid()) FindEnemy();
    // This stops the charge gauge, whose callbacks read the flag. The next volley sets it again.
    if (!_targetEnemy) _isAttackingActive = false;

    const engine::Input& input = engine::Input::Get();
    // Blocked input and a pointer over the UI count as no finger at all, so a drag that slides
    // onto a button ends manual control.
    if (IsInputBlocked || !input.IsPointerDown() || input.IsPointerOverUi()) {
        AimAutomatically();
        return;
    }
    const Ref<engine::Camera> camera = CameraManager::MainCam();
    FollowFinger(camera->WorldToViewportPoint(camera->CanvasToWorldPoint(input.PointerPosition())).x);
    LookUpward();
}

void Character::AimAutomatically() {
    // The exchange makes this branch run once, on the first frame after the finger is gone.
    // Dropping the target forces a fresh search instead of returning to an old one.
    if (std::exchange(_manualPhase, eManualPhase::Auto) != eManualPhase::Auto) {
        CharAnimIdle();
        SetTargetEnemy({});
    }
    if (_targetEnemy && _isLookTarget) {
        LookEnemy();
    } else {
        CharAnimIdle();
        _unitAnimModule->ClearPendingAimBone(_aimReleaseSmoothDuration);
    }
}

// Takes the finger's x as a fraction of the view. The first frame of a touch only sets the
// starting values: _prevNormX equals fingerX, so the step is zero and he does not jump to the
// finger.
void Character::FollowFinger(float fingerX) {
    if (_manualPhase == eManualPhase::Auto) {
        _moveVelocity = 0;
        _prevNormX = fingerX;
        SetTargetEnemy({});
        EnterManualPhase(eManualPhase::Idle, fingerX);
    }

    // A leaky sum of the finger's travel tells a drag from the tremor of a finger at rest.
    const float step = fingerX - std::exchange(_prevNormX, fingerX);
    // With the default gain and decay at 60 frames a second, a quarter of the sum leaks away per
    // frame. A step of 0.001 gives 0.03, which leaks to 0.0225 and passes the threshold of 0.02.
    // If the finger then stops, the next frame gives about 0.017 and he holds still.
    _moveVelocity = base::Lerp(_moveVelocity + std::abs(step) * _velocityGain, 0.f, _velocityDecay * Time::DeltaTime());
    if (_moveVelocity < kStillVelocity) _moveVelocity = 0;
    const eManualPhase phase = _moveVelocity >= _velocityThreshold ? eManualPhase::Moving : eManualPhase::Idle;
    if (phase != _manualPhase) EnterManualPhase(phase, fingerX);
    if (phase != eManualPhase::Moving) return;

    const float left = CameraManager::screenLeftEdgeX() + _moveBoundaryPadding;
    const float right = CameraManager::screenRigthEdgeX() - _moveBoundaryPadding;
    // Measured from the anchors of the current drag, not added up frame by frame, so clamping at
    // an edge builds up no error. With the default multiplier of 1.3, a drag over a tenth of the
    // view moves him 13 percent of the walkable width.
    const float x = _charStartWorldX + (fingerX - _dragStartNormX) * _dragMoveMultiplier * (right - left);
    SetPosition({base::Clamp(x, left, right), Position().y});
    if (!base::Approximately(step, 0.f)) SetFacingRight(step > 0);
}

// Both anchors are taken again at a change of phase. A drag that resumes after a pause starts from
// where he stands, without a leap over the travel made while holding.
void Character::EnterManualPhase(eManualPhase phase, float fingerX) {
    _manualPhase = phase;
    _dragStartNormX = fingerX;
    _charStartWorldX = Position().x;
    phase == eManualPhase::Moving ? CharAnimMove() : CharAnimHold();
}

void Character::LookUpward() {
    _unitAnimModule->SetBoneWorldPosition(kAimBone, Position() + base::kUp * _aimBoneDistance, 0.f);
}

void Character::LookEnemy() {
    if (_isStartAnimPlaying || _unitAnimModule->GetCurrentTrackName(kBodyTrack) == kStart) return;
    const Vec2 aim = GetPredictedTargetPos();
    const float angle = base::AngleOf(aim - Position());
    // Between the two limits he keeps his side. Facing right, he stays so at 92 degrees and turns
    // at 96; then he turns back only below 85.
    if (_isFacingRight ? angle > kTurnLeftAbove : angle < kTurnRightBelow) SetFacingRight(!_isFacingRight);
    _unitAnimModule->SetBoneWorldPosition(kAimBone, aim, 0.f);
}

void Character::SetFacingRight(bool isRight) {
    _isFacingRight = isRight;
    _flipRoot->SetLocalScale({isRight ? 1.f : -1.f, _flipRoot->LocalScale().y});
}

// Needs a target; AimAutomatically and MissileFire test for one before they get here. The flight
// time depends on the meeting point and the meeting point on the flight time, so the guess is
// refined once. For a target 10 units straight above, moving sideways at 2, with a missile speed
// of 10, the first pass leads by 2 and the second by about 2.04.
Vec2 Character::GetPredictedTargetPos() const {
    const Vec2 now = _targetEnemy->Position();
    const Vec2 velocity = _targetEnemy->CurrentVelocity();
    const auto lead = [&](Vec2 guess) {
        return now + velocity * (base::Distance(Position(), guess) / _autoAimMissileSpeed);
    };
    return lead(lead(now));
}

// Shooting

void Character::ExecuteAttack() {
    if (_isStartAnimPlaying) return;
    BeginAttack();
    // Must come before FireIntervalMax and MissileFire, so that the shot that opens the charge
    // mode already has its interval and its bullet.
    if (_isChargeFull && !_isChargeMode) EnterChargeMode();

    _unitAnimModule->PlayAnimation(kShoot, /*isLoop=*/false, 1.f, kShootTrack);
    _muzzleFlashParticle->Play();
    _fireInterval = FireIntervalMax();
    MissileFire();
}

void Character::MissileFire() {
    _isAttackingActive = true;
    EjectShell();

    const Vec2 muzzle = _muzzleFlashParticle->Position();
    const bool isAiming = _manualPhase == eManualPhase::Auto && _targetEnemy;
    // The direction starts at the muzzle, not at his position, so the bullet's line passes through
    // the predicted point. Under finger control, or without a target, it is straight up.
    const Vec2 direction = isAiming ? base::Normalized(GetPredictedTargetPos() - muzzle) : base::kUp;
    FireBullets(muzzle, direction);
    if (StatContains(eStat::T_1001_APPLY_RANK_B_BULLET)) FireSideBullets(muzzle, direction);
    if (StatContains(eStat::T_1001_COMBO_SHOTGUN_TRIGGER)) FireComboShotgun(base::HeadingOf(direction));
}

void Character::EjectShell() {
    const Ref<Node> shell = FxManager::Spawn(eFx::FX_EjectShell, _EjectShellTr->Position(), kShellLifetime);
    if (const Ref<FlipObject> flip = shell ? shell->GetComponent<FlipObject>() : nullptr) {
        flip->SetXFlipObject(!_isFacingRight);
    }
}

void Character::FireBullets(Vec2 muzzle, Vec2 direction) {
    std::string_view bullet = StatContains(eStat::T_1001_UPGRADE_FIRE_SHOOT) ? "Hero_Missile_2" : "Hero_Missile";
    if (_isChargeMode) bullet = "Hero_Missile_5";

    // Both stats add bullets to the one he has from the start.
    const int count = 1 + StatCount(eStat::T_1001_SHOT_COUNT_ADD) + StatCount(eStat::T_1001_BULLET_ADD_DMG);
    // The toggle shifts the whole row to the other side on alternate volleys. Three bullets with a
    // gap of 0.1 and a jitter of 0.05 sit at -0.15, -0.05 and 0.05, then at -0.05, 0.05 and 0.15.
    const float jitter = std::exchange(_fireToggle, !_fireToggle) ? _fireJitter : -_fireJitter;
    const float middle = static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        const float side = jitter + (static_cast<float>(i) - middle) * _missileGap;
        _missile = Launch(bullet, muzzle + base::Perpendicular(direction) * side, base::HeadingOf(direction));
    }
}

void Character::FireSideBullets(Vec2 muzzle, Vec2 direction) {
    const std::string_view bullet =
        StatContains(eStat::T_1001_UPGRADE_FIRE_SHOOT) ? "Hero_Missile_4" : "Hero_Missile_3";
    // One sign drives both the offset and the turn, which makes the two bullets mirror images
    // about the line of fire.
    for (const float side : {1.f, -1.f}) {
        _missile = Launch(bullet, muzzle + base::Perpendicular(direction) * (side * kSideBulletOffset),
                          base::HeadingOf(direction) + side * kSideBulletAngle);
    }
}

void Character::FireComboShotgun(float heading) {
    // The stat's count is the number of volleys per blast. At 3, two volleys only count and the
    // third fires and starts over.
    if (++_comboShotgunCounter < StatCount(eStat::T_1001_COMBO_SHOTGUN_TRIGGER)) return;
    _comboShotgunCounter = 0;

    const float fan = kShotgunPellets * _scatterSpreadAngle;
    for (int i = 0; i < kShotgunPellets; ++i) {
        // Dividing by one less than the number of pellets puts a pellet on both edges of the fan.
        // A spread angle of 10 gives a fan of 50 degrees, with pellets at -25, -12.5, 0, 12.5 and
        // 25 from the heading.
        const float rotation = heading - fan / 2 + fan * static_cast<float>(i) / (kShotgunPellets - 1);
        const auto pellet = SpawnMissile<NonTargetMissile>("Tower6_Missile_1", Position(), rotation);
        pellet->Speed = _scatterSpeed;
        pellet->Init(this, {});
    }
}

// The charge mode

void Character::OnAbilityAdded(const TTowerAbility& ability) {
    if (ability.towerStats.contains(eStat::T_1001_APPLY_CHARGE_MODE)) {
        // The first charge is free: the gauge appears full, and the next attack enters the mode.
        _ChargeSlider->SetActive(true);
        _ChargeSlider->SetFull();
        _isChargeFull = true;
        return;
    }
    // The visible gauge doubles as the mark that the charge mode is unlocked. Until then there is
    // no fill or drain to adjust.
    if (!_ChargeSlider->IsActiveSelf()) return;

    const auto isShooting = [this] { return _isAttackingActive; };
    // Only the phase now running has to be adjusted. A card for the other phase takes effect by
    // itself, because the mode changes work out their seconds afresh.
    if (!_isChargeMode && ability.towerStats.contains(eStat::T_1001_CHARGE_SPEED)) {
        _ChargeSlider->UpdateFillSpeed(FillSeconds(), isShooting, [this] { OnChargeFull(); });
    }
    if (_isChargeMode && ability.towerStats.contains(eStat::T_1001_CHARGE_DURATION)) {
        _ChargeSlider->UpdateDrainSpeed(DrainSeconds(), isShooting, [this] { ExitChargeMode(); });
    }
}

// Entering and leaving form a loop: the end of the drain calls ExitChargeMode, the end of the fill
// sets _isChargeFull, and the next ExecuteAttack comes back here.
void Character::EnterChargeMode() {
    _isChargeFull = false;
    _isChargeMode = true;
    _chargeEffect->SetActive(true);
    _ChargeSlider->StartDrain(DrainSeconds(), [this] { return _isAttackingActive; }, [this] { ExitChargeMode(); });
    SoundManager::PlaySFX("SFX_ChangeMode");
}

void Character::ExitChargeMode() {
    _isChargeMode = _isChargeFull = false;
    _chargeEffect->SetActive(false);
    _ChargeSlider->StartFill(FillSeconds(), [this] { return _isAttackingActive; }, [this] { OnChargeFull(); });
}

float Character::FillSeconds() const {
    // The stat divides the time, so 30 seconds at a value of 2 become 15. The floor of 1 keeps a
    // missing or small value from slowing the fill or dividing by zero.
    return _chargeDuration / std::max(1.f, static_cast<float>(Item(eStat::T_1001_CHARGE_SPEED)));
}

float Character::DrainSeconds() const {
    // Here the stat multiplies, so 10 seconds at 1.5 become 15. The floor of 1 means it can only
    // lengthen the mode.
    return _dischargeDuration * std::max(1.f, static_cast<float>(Item(eStat::T_1001_CHARGE_DURATION)));
}

}  // namespace game
