// A unit body that is an Animator, on the same node. Its clips decide for themselves whether they loop, and each
// reports its completion once, at the end of its first pass.
#pragma once

#include <string>

#include "game/battle_ui/animation/anim_model_base.h"

namespace engine {
class Animator;
}

namespace game {

class AnimModelAnimator final : public AnimModelBase {
public:
    void Bind(engine::Binder& binder) override;
    void LateUpdate() override;

    bool Valid() const { return static_cast<bool>(_animator); }
    void Init(Ref<UnitAnimModule> unitAnim) override;
    void SetTimeScale(float time) override;
    float GetTimeScale() const override;
    float GetProgress() const override;
    void PlayAnimation(std::string_view keyName, bool isLoop, double timeScale, int trackIndex = 0) override;

    void OnEvent(const std::string& keyName);
    void OnAttackEvent() { OnEvent("Attack"); }

private:
    void ArmCompletion();

    Ref<engine::Animator> _animator;
    float _prevNormalizedItem = 0;
    bool _isTriggeredCompleteEvent = false;
    int64_t _armedInFrame = -1;
};

}  // namespace game
