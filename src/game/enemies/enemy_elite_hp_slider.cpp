/*
 * Draws an elite's health as a stack of ten lines. Registering shows the present health at once
 * and redraws it on each hit the enemy reports, while the colours and the count are set only when
 * another line comes to the front.
 */
#include "game/enemies/enemy_elite_hp_slider.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy.h"

namespace game {

QS_COMPONENT(EnemyElite_Hp_Slider);

void EnemyElite_Hp_Slider::Bind(engine::Binder& binder) {
    binder.Link("fillImage", _fillImage);
    binder.Link("backgroundImage", _backgroundImage);
    binder.Link("lineCountText", _lineCountText);
    binder.Field("lineColors", _lineColors);
    binder.Field("lastLineColor", _lastLineColor);
}

void EnemyElite_Hp_Slider::Register(Enemy& enemy) {
    SetActive(true);
    Show(enemy);
    enemy.OnHit.AddListener(this, [this, &enemy] { Show(enemy); });
}

void EnemyElite_Hp_Slider::Show(const Enemy& enemy) {
    const double linesLeft = std::max(0.0, enemy.Health() * LINE_COUNT / enemy.MaxHealth());
    const int lineCount = std::clamp(base::CeilToInt(linesLeft), 1, LINE_COUNT);
    // With 730 of 1000 health, 7.3 lines are left: "x8" is shown and the front line is filled to
    // 0.3. Exactly 7 gives a full line and "x7", and no health an empty last line.
    _fillImage->SetFillAmount(static_cast<float>(linesLeft - (lineCount - 1)));

    const int line = LINE_COUNT - lineCount;
    // The field starts at -1, so the first call gets past this and sets the colours.
    if (std::exchange(_currentLine, line) == line) return;
    _fillImage->SetColor(GetFillColor(line));
    _backgroundImage->SetColor(GetBgColor(line));
    _lineCountText->SetText("x" + std::to_string(lineCount));
}

Color EnemyElite_Hp_Slider::GetFillColor(int line) const {
    return _lineColors.empty() ? Color::FromRgb(0xFFEB04) : _lineColors[line % _lineColors.size()];
}

Color EnemyElite_Hp_Slider::GetBgColor(int line) const {
    return line + 1 < LINE_COUNT ? GetFillColor(line + 1) : _lastLineColor;
}

}  // namespace game
