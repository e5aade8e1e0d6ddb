// Presents a skin that has just been unlocked or raised a level: its name, its picture, its stars and its stats at the
// level it has now. The first such popup of the hero, core or dome to close in the lobby starts that skin tutorial.
#pragma once

#include <vector>

#include "game/save/skin_tables.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
}

namespace game {

class SkinPreview;

class PopupUnlockSkin final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void HideComplete() override;

    void SetData(eSkinCategory category, int skinId);
    void UpdateView();

private:
    void StartSkinTutorial() const;

    eSkinCategory _category = eSkinCategory::CHARACTER;
    int _skinId = 0;
    Ref<engine::Text> _txtName;
    Ref<SkinPreview> _preview;
    Ref<Node> _goStarRoot;
    std::vector<Ref<Node>> _goStars;
    std::vector<Ref<engine::Text>> _stats;
};

}  // namespace game
