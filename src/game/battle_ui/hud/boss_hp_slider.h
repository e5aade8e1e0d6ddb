// A boss's health as ten lines, one behind the other, each in its own colour. Of several bosses it shows the latest,
// and goes back to the one before when that dies.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class EnemyBoss;

class BossHPSlider final : public engine::Component {
public:
    static constexpr int LINE_COUNT = 10;

    void Bind(engine::Binder& binder) override;

    void Reset();
    void Register(Ref<EnemyBoss> boss);
    void Unregister(Ref<EnemyBoss> boss);
    void RefreshMaxHealth();

private:
    void ShowLatestBoss();
    void OnBossHit(double damage);
    Color LineColor(int line) const;

    Ref<engine::Slider> _slider;
    Ref<engine::Image> _fillImage;
    Ref<engine::Image> _backgroundImage;
    Ref<engine::Text> _nameText;
    Ref<engine::Text> _lineCountText;
    std::vector<Color> _lineColors;
    Color _lastLineColor{0.2f, 0.2f, 0.2f, 1};

    std::vector<Ref<EnemyBoss>> _bosses;
    Ref<EnemyBoss> _boss;
    double _maxHpPerLine = 0;
    /// What is left of the current line.
    double _currentHp = 0;
    int _currentLine = 0;
};

}  // namespace game
