/*
 * Shows the health of the latest registered boss as a stack of lines. Register and Unregister keep
 * a list with the newest boss at the end, and ShowLatestBoss moves the listeners to that one.
 * RefreshMaxHealth sets up the line state, and OnBossHit then counts it down with each hit.
 */
#include "game/battle_ui/hud/boss_hp_slider.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy_boss.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {
namespace {

constexpr int kLastLine = BossHPSlider::LINE_COUNT - 1;
constexpr Color kPlainLineColor = Color::FromRgb(0xFFEB04);

}  // namespace

QS_COMPONENT(BossHPSlider);

void BossHPSlider::Bind(engine::Binder& binder) {
    binder.Link("slider", _slider);
    binder.Link("fillImage", _fillImage);
    binder.Link("backgroundImage", _backgroundImage);
    binder.Link("nameText", _nameText);
    binder.Link("lineCountText", _lineCountText);
    binder.Field("lineColors", _lineColors);
    binder.Field("lastLineColor", _lastLineColor);
}

void BossHPSlider::Reset() {
    _bosses.clear();
    ShowLatestBoss();
}

void BossHPSlider::Register(Ref<EnemyBoss> boss) {
    // A boss that registers again moves to the end instead of being listed twice.
    std::erase(_bosses, boss);
    _bosses.push_back(boss);
    ShowLatestBoss();
}

void BossHPSlider::Unregister(Ref<EnemyBoss> boss) {
    std::erase(_bosses, boss);
    if (boss == _boss) ShowLatestBoss();
}

void BossHPSlider::ShowLatestBoss() {
    // The listeners come off before `_boss` changes, or the former boss's hits would still drain
    // this bar.
    if (_boss) {
        _boss->OnHit.RemoveListeners(this);
        _boss->OnMaxHealthChange.RemoveListeners(this);
    }
    _boss = _bosses.empty() ? nullptr : _bosses.back();
    SetActive(static_cast<bool>(_boss));
    if (!_boss) return;

    _boss->OnHit.AddListener(this, &BossHPSlider::OnBossHit);
    _boss->OnMaxHealthChange.AddListener(this, &BossHPSlider::RefreshMaxHealth);
    _nameText->SetKey(base::Format("Enemy_Name_{0}", _boss->Spec()->uid));
    RefreshMaxHealth();
}

void BossHPSlider::RefreshMaxHealth() {
    if (!_boss) return;
    _currentLine = 0;
    _currentHp = _maxHpPerLine = _boss->MaxHealth() / LINE_COUNT;
    // Health already lost is replayed as one hit. At 650 of 1000 a line holds 100, and the 350
    // lost leave line index 3 half full, shown as x7.
    OnBossHit(_boss->MaxHealth() - _boss->Health());
}

void BossHPSlider::OnBossHit(double damage) {
    // A line at exactly 0 gives way to the next full one. The last line has none to borrow from,
    // so it stops at 0.
    for (_currentHp -= damage; _currentHp <= 0 && _currentLine < kLastLine; ++_currentLine) _currentHp += _maxHpPerLine;
    _currentHp = std::max(_currentHp, 0.0);

    _slider->SetValue(static_cast<float>(_currentHp / _maxHpPerLine));
    _fillImage->SetColor(LineColor(_currentLine));
    _backgroundImage->SetColor(_currentLine == kLastLine ? _lastLineColor : LineColor(_currentLine + 1));
    _lineCountText->SetText(base::Format("x{0}", LINE_COUNT - _currentLine));
}

Color BossHPSlider::LineColor(int line) const {
    return _lineColors.empty() ? kPlainLineColor : _lineColors[line % _lineColors.size()];
}

}  // namespace game
