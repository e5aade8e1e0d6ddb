// The hovering core that carries every placed tower. It keeps beside the hero and acts out its towers' attacks: a held
// pose while a lasting one runs, a jolt for the others. It is never given a receipt, and so never fires itself.
#pragma once

#include "game/battle/units/acter.h"

namespace game {

class Character;
class UnitAnimModule;

class MasterTower final : public Acter {
public:
    void Bind(engine::Binder& binder) override;
    void Init(TowerReceiptPtr receipt) override;
    void Start() override;

    /// Makes it ready for a new battle.
    void InitAnim();
    /// Of these two entrances only the first that is asked for plays.
    void PlayStartAnimation() { PlayEntrance(ANIM_START, /*loop=*/false); }
    void PlayIdleAnimation() { PlayEntrance(ANIM_IDLE, /*loop=*/true); }
    void EndAnimationCreateMasterTower() { _createTowerTr->SetActive(true); }

    void SetFollowTarget(Ref<Character> hero) { _followTarget = hero; }
    void RegisterTower(Ref<Acter> tower);
    void RegisterAttackingTower(Ref<Acter> tower);
    void UnregisterAll();
    /// The parent of the towers. Hidden during the entrance.
    Ref<Node> CreateTowerTr() const { return _createTowerTr; }

private:
    enum class eAnimState { Idle, Start, Move, Attack };

    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_START = "Start";
    static constexpr std::string_view ANIM_MOVE = "Move";
    static constexpr std::string_view ANIM_ATTACK = "Attack";

    void Tick() override;
    void Follow();
    float ChooseSlot(float heroX) const;
    void Hover();

    void PlayEntrance(std::string_view animation, bool loop);
    void OnStartAnimComplete();
    void LoopAnimState(eAnimState state);
    void Relax() { LoopAnimState(_isMoving ? eAnimState::Move : eAnimState::Idle); }
    void OnBlockingAttackStateChanged(bool isAttacking);
    void OnTowerAttackExecuted();

    Ref<Node> _createTowerTr;
    Ref<UnitAnimModule> _animModule;
    float _followSpeedRatio = 0.6f;
    float _moveBoundaryPadding = 0.5f;
    float _offsetDistance = 1.5f;
    float _hoverAmplitude = 0.12f;
    float _hoverFrequency = 0.8f;

    Ref<Character> _followTarget;
    std::vector<Ref<Acter>> _registeredTowers;
    eAnimState _animState = eAnimState::Idle;
    int _attackingCount = 0;
    bool _isMoving = false;
    bool _startPlayed = false;
    float _screenBoundsMinX = 0;
    float _screenBoundsMaxX = 0;
    float _hoverTime = 0;
    float _baseY = 0;
};

}  // namespace game
