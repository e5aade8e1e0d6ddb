// Explains one trait. If it is the next of the chain, it is bought here.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct TTrait;
class UIConditionalButton;

class PopupTraitInfo final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;

    void SetData(const TTrait* trait);

private:
    void UpdateView();
    void Describe();
    void UpdateUpgrade();
    void OnClickUpgrade();
    void OnClickLink(const std::string& linkId, Vec2 position);

    Ref<Node> goNormal;
    Ref<Node> goSpecial;
    Ref<engine::Image> imgIcon;
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtStatValue;
    Ref<Node> goUpgrade;
    Ref<engine::Text> txtGold;
    Ref<engine::Text> txtTraitStone;
    Ref<UIConditionalButton> btnUpgrade;
    const TTrait* spec = nullptr;
};

}  // namespace game
