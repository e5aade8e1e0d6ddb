// The hero's chain of traits as a list that winds down the screen, one node a level. It opens on the level just
// reached, and glides on to the next one after each purchase.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class GridView;
class Text;
}  // namespace engine

namespace game {

class LobbyHeroTraitView final : public engine::Component {
public:
    /// The four nodes that make the chain zig-zag; level n uses the one of (n - 1) mod 4.
    enum class eSlotType { CENTER_LEFT, LEFT, CENTER_RIGHT, RIGHT };

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Init();
    void InitData();
    void UpdateView();
    void OnLevelUp();
    void PlayUnlockFxForCurrentLevel();

    static std::string_view TemplateOf(int index);

private:
    Ref<Node> OnGetItem(int index);
    void OnClickAbilityInfo();
    engine::Routine SnapFocus();
    engine::Routine ScrollToNextLevel();
    float FocusOffset() const;
    void SortSlotsByLevel();

    Ref<engine::GridView> grid;
    Ref<engine::Text> _txtLevel;
    engine::Tween _scrollTween;
};

}  // namespace game
