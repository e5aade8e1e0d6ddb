#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Enemy;

/// An elite's health as ten lines, one over the other. Each is worth a tenth, and empties to show the next one's
/// colour.
class EnemyElite_Hp_Slider final : public engine::Component {
public:
    static constexpr int LINE_COUNT = 10;

    void Bind(engine::Binder& binder) override;
    /// Follows the enemy's hits for the rest of its life.
    void Register(Enemy& enemy);
    void Show(const Enemy& enemy);

private:
    Color GetFillColor(int line) const;
    Color GetBgColor(int line) const;

    Ref<engine::Image> _fillImage;
    Ref<engine::Image> _backgroundImage;
    Ref<engine::Text> _lineCountText;
    std::vector<Color> _lineColors;
    Color _lastLineColor{0.2f, 0.2f, 0.2f, 1.f};
    /// From 0, the first and full one.
    int _currentLine = -1;
};

}  // namespace game
