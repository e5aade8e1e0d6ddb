// The hero. Left alone he aims and fires by himself, leading his target. While a finger is down he follows its drag
// sideways and fires straight up. A card gives him a charge mode, which drains and refills as he shoots.
#pragma once

#include <string>

#include "framework/pattern/static.h"
#include "game/battle/units/acter.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Hero_Charge_Mode_Slider;
class UnitAnimModule;
struct TTowerAbility;

class Character final : public Acter {
public:
    /// During the opening and while cards are on offer.
    static inline framework::Static<bool> IsInputBlocked;

    void Bind(engine::Binder& binder) override;
    void Init(TowerReceiptPtr receipt) override;

    double FireIntervalMax() const override;
    eElement AttributeOverride() const override;
    float MoveSpeed() const { return _moveSpeed; }
    bool IsChargeMode() const { return _isChargeMode; }
    bool IsChargeFull() const { return _isChargeFull; }

    void ShowAttackRange(float range);
    void HideAttackRange();

    /// He neither aims nor fires until this has played.
    void PlayStartAnimation();
    void PlayIdleNoGunAnimation();
    void PlayEndGameAnimation(bool isWin);
    void CharAnimIdle();
    void CharAnimHold();
    void CharAnimMove();
    void CharAnimMoveEnd() { CharAnimIdle(); }

private:
    enum class eManualPhase { Auto, Idle, Moving };

    void ReadScatterTuning();
    void PlayTrack0(std::string_view key, bool loop);
    void OnTrack0Complete();

    void UpdateTargeting() override;
    void AimAutomatically();
    void FollowFinger(float fingerX);
    void EnterManualPhase(eManualPhase phase, float fingerX);
    void LookEnemy() override;
    void LookUpward();
    void SetFacingRight(bool isRight);
    Vec2 GetPredictedTargetPos() const;

    void ExecuteAttack() override;
    void MissileFire() override;
    void EjectShell();
    void FireBullets(Vec2 muzzle, Vec2 direction);
    void FireSideBullets(Vec2 muzzle, Vec2 direction);
    void FireComboShotgun(float heading);

    void OnAbilityAdded(const TTowerAbility& ability);
    void EnterChargeMode();
    void ExitChargeMode();
    void OnChargeFull() { _isChargeFull = true; }
    float FillSeconds() const;
    float DrainSeconds() const;

    Ref<UnitAnimModule> _unitAnimModule;
    Ref<Node> _flipRoot;
    Ref<Hero_Charge_Mode_Slider> _ChargeSlider;
    Ref<Node> _chargeEffect;
    Ref<Node> _attackRangeIndicator;
    Ref<Node> _EjectShellTr;
    /// Its place is also the muzzle.
    Ref<engine::ParticleSystem> _muzzleFlashParticle;
    float _missileGap = 0.1f;
    float _fireJitter = 0.05f;
    float _aimBoneDistance = 3.f;
    float _aimReleaseSmoothDuration = 0.25f;
    float _rangeIndicatorBaseRadius = 0.5f;
    float _autoAimMissileSpeed = 10.f;
    float _dragMoveMultiplier = 1.3f;
    float _velocityGain = 30.f;
    float _velocityDecay = 15.f;
    float _velocityThreshold = 0.02f;

    float _moveSpeed = 0;
    float _moveBoundaryPadding = 0;
    eManualPhase _manualPhase = eManualPhase::Auto;
    /// The finger's x is a fraction of the battle's width.
    float _dragStartNormX = 0;
    float _prevNormX = 0;
    float _charStartWorldX = 0;
    float _moveVelocity = 0;
    bool _isFacingRight = true;

    bool _currentTrack0Loop = false;
    bool _suppressIdleFallback = false;
    bool _isStartAnimPlaying = false;

    bool _fireToggle = false;
    int _comboShotgunCounter = 0;
    float _scatterSpreadAngle = 10.f;
    float _scatterSpeed = 15.f;

    float _chargeDuration = 30.f;
    float _dischargeDuration = 10.f;
    bool _isChargeMode = false;
    bool _isChargeFull = false;
    /// The gauge moves only while he has something to shoot at.
    bool _isAttackingActive = false;
};

}  // namespace game
