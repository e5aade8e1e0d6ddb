// The row of dots that shows which page of a horizontal scroll view is in sight. Links: `scrollRect`, `dots`.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Graphic;
class ScrollView;
}  // namespace engine

namespace framework {

class ScrollViewIndicator final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;

private:
    engine::Ref<engine::ScrollView> _scrollRect;
    std::vector<engine::Ref<engine::Graphic>> _dots;
    base::Color _activeColor = base::Color::White();
    base::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace framework
