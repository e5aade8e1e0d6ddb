// A button that wobbles or squashes when it is pressed, and can repeat its click, ever faster, while it is held.
#pragma once

#include "base/enum.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "game/prelude.h"

namespace game {

QS_ENUM(eButtonPressType, Scale, Jelly, None);

class UCButton final : public engine::Button {
public:
    static constexpr float KEEP_DELAY_TIME = 0.3f;
    static constexpr float KEEP_PRESS_CLICK_TIME = 0.05f;
    static constexpr float JELLY_GAP_DURATION = 0.1f;

    void Bind(engine::Binder& binder) override;
    void Awake() override { _originScale = GetTransform()->LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateKeepClick(); }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    eButtonPressType PressType() const { return pressType; }
    /// The press under way will neither click nor repeat.
    void Cancel();
    void ResetClick();
    void KillAnimation() { _sequence.Stop(); }

    engine::Event<> onStartClick;
    engine::Event<> onResetClick;
    bool IsLongPressing = false;

private:
    Ref<Node> GetTransform() const { return animTarget ? animTarget : GetNode(); }
    void Animate();
    void BackToNormal();
    /// Goes through multiples of the resting scale.
    void PlaySteps(std::initializer_list<Vec2> factors, float secondsEach);
    void UpdateKeepClick();
    void RepeatClick();

    bool isKeepClick = false;
    eButtonPressType pressType = eButtonPressType::Jelly;
    float pressScaleX = 0.9f;
    float pressScaleY = 1.1f;
    Ref<Node> animTarget;

    bool _isPress = false;
    bool _isCancel = false;
    int _keepCount = 0;
    float _checkDelayKeepTime = 0;
    float _checkPressTime = 0;
    engine::Tween _sequence;
    Vec2 _originScale{1, 1};
};

}  // namespace game
