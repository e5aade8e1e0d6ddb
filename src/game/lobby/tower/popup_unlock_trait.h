// Announces the ability card that a tower's level or a trait has unlocked.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct TTowerAbility;
struct TTrait;

class PopupUnlockTrait final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;
    void HideComplete() override;

    void SetData(const TTowerAbility* card);
    /// With the trait's own icon.
    void SetData(const TTrait* trait);

private:
    void UpdateView(const TTowerAbility* card, std::string_view iconName);
    void OnClickDetail();

    Ref<engine::Image> imgIcon;
    Ref<engine::Text> txtName;
    const TTowerAbility* specAbility = nullptr;
};

}  // namespace game
