/*
 * Keeps the animator in step with what the enemy is doing. The triggers it has are gathered once
 * into a bit mask, which later requests are checked against.
 */
#include "game/enemies/enemy_module_view.h"

#include "engine/animation/animator.h"

namespace game {

void EnemyModuleView::SetAnimator(Ref<engine::Animator> animator) {
    _animator = animator;
    _playAni = ePlayAni::None;
    _aniTriggerMask = 0;
    if (!animator) return;
    for (const base::EnumTable::Member& ani : EnumTableOf(_playAni).Members()) {
        // The value of each name is its bit, so ePlayAni can have no more members than the mask
        // has bits.
        if (animator->HasTrigger(ani.name)) _aniTriggerMask |= 1u << ani.value;
    }
}

void EnemyModuleView::Enter(ePlayAni ani) {
    // A trigger not yet used up would otherwise still fire after the new one.
    if (HasTrigger(_playAni)) _animator->ResetAllTriggers();
    if (HasTrigger(ani)) _animator->SetTrigger(base::EnumName(ani));
    // Kept even when the trigger is lacking, and set before the speed, which depends on it: only
    // Move follows the rate.
    _playAni = ani;
    ApplyMoveSpeedRate();
}

bool EnemyModuleView::IsPlaying(ePlayAni ani) const {
    return _animator && _animator->StateName() == base::EnumName(ani) && _animator->NormalizedTime() < 1;
}

float EnemyModuleView::GetNextStateLength() const {
    return _animator ? _animator->ClipLength(base::EnumName(_playAni)) : 0.f;
}

void EnemyModuleView::SetMoveSpeedRate(float rate) {
    _moveSpeedRate = rate;
    ApplyMoveSpeedRate();
}

void EnemyModuleView::ApplyMoveSpeedRate() {
    if (_animator) _animator->speed = _playAni == ePlayAni::Move ? _moveSpeedRate : 1.f;
}

}  // namespace game
