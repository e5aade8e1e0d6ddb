#pragma once

#include <string_view>

#include "base/enum.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

/// The names are those of the animator's triggers.
QS_ENUM(ePlayAni, None, Idle, Move, Attack_Normal, Death, Start, Teleport_In, Teleport_Out, Attack_idle);

/// Turns what an enemy is doing into its animator's triggers. Asking for the same again costs nothing, and a template
/// may lack any of the clips, or the animator itself.
class EnemyModuleView {
public:
    void SetAnimator(Ref<engine::Animator> animator);
    Ref<engine::Animator> GetAnimator() const { return _animator; }

    void Play(ePlayAni ani) {
        if (ani != _playAni) Enter(ani);
    }
    void PlayAttackIdle() { Play(HasTrigger(ePlayAni::Attack_idle) ? ePlayAni::Attack_idle : ePlayAni::Idle); }
    bool HasTrigger(ePlayAni ani) const { return (_aniTriggerMask >> static_cast<int>(ani) & 1) != 0; }
    bool IsPlaying(ePlayAni ani) const;
    /// Seconds of the clip that was last asked for.
    float GetNextStateLength() const;
    void SetMoveSpeedRate(float rate);

private:
    void Enter(ePlayAni ani);
    void ApplyMoveSpeedRate();

    Ref<engine::Animator> _animator;
    unsigned _aniTriggerMask = 0;
    ePlayAni _playAni = ePlayAni::None;
    float _moveSpeedRate = 1.f;
};

}  // namespace game
