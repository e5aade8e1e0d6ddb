// The toasts that only show something: a line of text, the battle's banner, and a change of attack power.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/tween.h"
#include "game/shell/toasts/toast_base.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// Refusals and notices.
class PopupToast final : public ToastBase {
public:
    static constexpr eToastType kType = eToastType::NORMAL;
    static constexpr float kUsualSeconds = 2.4f;

    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    void SetData(std::string_view msg, float hideDelay = kUsualSeconds);

private:
    Ref<Node> trNormal;
    Ref<engine::Text> txtNormal;
    engine::Tween _runNormal;
    engine::Tween _seqNormal;
};

/// Announces the start of a battle, a wave or a boss.
class PopupBossToast final : public ToastBase {
public:
    enum class eBossToastBg { NORMAL, GAME_START, BOSS };
    static constexpr eToastType kType = eToastType::BOSS;

    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    void SetData(std::string_view msg, eBossToastBg bgType, float hideDelay);

private:
    void ShowBackground(Ref<Node> shown);

    Ref<Node> _bgNormal;
    Ref<Node> _bgGameStart;
    Ref<Node> _bgBoss;
    Ref<engine::Text> txtNormal;
    Ref<engine::Animator> _animator;
    engine::Tween _runNormal;
};

/// Counts from the old attack power to the new.
class PopupAtkPowerToast final : public ToastBase {
public:
    static constexpr eToastType kType = eToastType::ATK_POWER;
    static constexpr Color ColorPositive = Color::FromRgb(0x53FF51);
    static constexpr Color ColorNegative = Color::FromRgb(0xFF3E4F);

    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    void SetData(int64_t prevAtk, int64_t curAtk);

private:
    void ShowDifference(double diff);

    Ref<Node> trNormal;
    Ref<engine::Text> txtAtk;
    Ref<engine::Text> txtDiff;
    Ref<engine::Animator> animMain;
    float countUpDuration = 0.6f;
    float showDuration = 2.f;
    float fadeOutDuration = 0.4f;
    engine::Tween _seq;
};

}  // namespace game
