/*
 * Keeps the dome's displayed health and its list of shields, and draws both. Health changes go
 * through UpdateView and shield changes through RefreshShieldView, which UpdateView also calls, so
 * the number and the shield bar follow either. Init comes first, since the maximum that limits
 * healing is 0 until then.
 */
#include "game/battle_ui/hud/hp_slider_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/shell/widgets/ui_custom_slider.h"

namespace game {

QS_COMPONENT(HPSliderView);

void HPSliderView::Bind(engine::Binder& binder) {
    binder.Link("sliderAmount", sliderAmount);
    binder.Link("sliderShield", sliderShield);
    binder.Link("txtHp", txtHp);
    binder.Link("txtImmuneCount", _txtImmuneCount);
    binder.Link("objImmuneCount", _objImmuneCount);
    binder.Link("objInvincible", _objInvincible);
}

void HPSliderView::Init() {
    const Ref<Dome> dome = InGameManager::Inst()->Dome();
    const auto health = static_cast<float>(dome->MaxHealth());
    // Cleared before UpdateView, whose redraw would otherwise still count the old shields.
    _shields.clear();
    UpdateView(health, health);
    RefreshImmuneCount(dome->DamageImmuneRemain());
    RefreshInvincible(dome->IsInvincibleActive());
}

void HPSliderView::UpdateDomeHP(float addDamage) {
    // The result stays within 0 and the maximum: 80 of 100 healed by 30 shows 100.
    UpdateView(base::Clamp(currentHp + addDamage, 0, maxHp), maxHp);
}

void HPSliderView::ResetDomeHP() {
    _shields.clear();
    UpdateView(0, maxHp);
}

void HPSliderView::SetShield(std::string_view sourceKey, float amount) {
    // The old entry is removed and the new one goes to the back, so a source has one shield and
    // amounts do not add up.
    std::erase_if(_shields, [&](const ShieldEntry& shield) { return shield.key == sourceKey; });
    if (amount > 0) _shields.push_back({std::string(sourceKey), amount});
    RefreshShieldView();
}

float HPSliderView::ConsumeShield(float damage) {
    if (damage <= 0) return 0;
    if (_shields.empty()) return damage;

    for (ShieldEntry& shield : _shields) {
        // With shields of 30 and 50, damage of 60 empties the first and leaves 20 in the second,
        // and 0 is returned. Damage of 100 empties both and returns 20.
        const float absorbed = std::min(damage, shield.amount);
        shield.amount -= absorbed;
        damage -= absorbed;
    }
    // Spent shields go after the loop, since erasing inside it would upset the iteration.
    std::erase_if(_shields, [](const ShieldEntry& shield) { return shield.amount <= 0; });
    RefreshShieldView();
    return damage;
}

float HPSliderView::TotalShield() const {
    float total = 0;
    for (const ShieldEntry& shield : _shields) total += shield.amount;
    return total;
}

void HPSliderView::RefreshImmuneCount(int count) {
    _objImmuneCount->SetActive(count > 0);
    _txtImmuneCount->SetText(std::to_string(count));
}

void HPSliderView::UpdateView(float cur, float max) {
    currentHp = cur;
    maxHp = max;
    sliderAmount->SetValue(cur, max);
    RefreshShieldView();
}

void HPSliderView::RefreshShieldView() {
    const float total = TotalShield();
    sliderShield->SetActive(total > SHIELD_EPSILON);
    // The shield is measured against maximum health, on the same scale as the health bar.
    if (total > SHIELD_EPSILON) sliderShield->SetValue(total, maxHp);
    RefreshHpText();
}

void HPSliderView::RefreshHpText() {
    using framework::Utils::GetThousandCommaText;
    std::string text = GetThousandCommaText(currentHp);
    if (const float shield = TotalShield(); shield > SHIELD_EPSILON) {
        text += base::Format("<color=#{0}>({1})</color>", SHIELD_TEXT_COLOR, GetThousandCommaText(shield));
    }
    txtHp->SetText(std::move(text));
}

}  // namespace game
