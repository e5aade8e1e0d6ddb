// Explains the selected skin's skill beside its icon: the icon, the title, the description with its numbers and the
// skin's level in stars. It pops in, and the next tap anywhere closes it.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/save/skin_tables.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SkinSkillToolTip final : public engine::Component {
public:
    static constexpr float SHOW_DURATION = 0.2f;
    static constexpr float HIDE_DURATION = 0.15f;

    void Bind(engine::Binder& binder) override;
    /// It is authored active, so that it is awake before its first opening.
    void Awake() override { GetNode()->SetActive(false); }
    void LateUpdate() override;

    /// Hides it for a skin without an ability.
    void Show(eSkinCategory category, int skinId);
    void Hide();
    static int GetLevel(eSkinCategory category, int skinId);

private:
    void UpdateIcon(eSkinCategory category, int skinId);
    void UpdateStars(eSkinCategory category, int skinId);

    Ref<engine::Image> _imgIcon;
    Ref<engine::Text> _txtTitle;
    Ref<engine::Text> _txtDesc;
    std::vector<Ref<Node>> _goStars;
    std::vector<float> _values;
    int64_t _shownFrame = 0;
    engine::Tween _tween;
};

}  // namespace game
