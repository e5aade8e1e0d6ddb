// The dome's health bar. It also holds the dome's shields: every hit on the dome passes through ConsumeShield first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

class UICustomSlider;

class HPSliderView final : public engine::Component {
public:
    /// A total at or below this is no shield.
    static constexpr float SHIELD_EPSILON = 0.01f;
    static constexpr std::string_view SHIELD_TEXT_COLOR = "4DA6FF";

    void Bind(engine::Binder& binder) override;

    /// Takes the battle's dome, at full health and without shields.
    void Init();
    /// Positive for healing.
    void UpdateDomeHP(float addDamage);
    /// The dome has fallen.
    void ResetDomeHP();
    float ShownHp() const { return currentHp; }

    /// Replaces the source's shield, which is then spent last. An amount of 0 removes it.
    void SetShield(std::string_view sourceKey, float amount);
    /// Spends the oldest shields first, and returns the damage that gets through.
    float ConsumeShield(float damage);
    float TotalShield() const;

    void RefreshImmuneCount(int count);
    void RefreshInvincible(bool active) { _objInvincible->SetActive(active); }

private:
    struct ShieldEntry {
        std::string key;
        float amount;
    };

    void UpdateView(float cur, float max);
    void RefreshShieldView();
    void RefreshHpText();

    Ref<UICustomSlider> sliderAmount;
    Ref<UICustomSlider> sliderShield;
    Ref<engine::Text> txtHp;
    Ref<engine::Text> _txtImmuneCount;
    Ref<Node> _objImmuneCount;
    Ref<Node> _objInvincible;

    float maxHp = 0;
    float currentHp = 0;
    std::vector<ShieldEntry> _shields;
};

}  // namespace game
