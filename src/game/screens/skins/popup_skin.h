// The skin popups of the lobby. The hero, core and weapon popups each hold their category's panel; the dome popup holds
// the dome's promotion and its skins on two tabs. Opened with no data, each shows the skin that is worn:
//
//     PopupManager::Show(ePopupType::CHARACTER_SKIN);   // also WEAPON_SKIN, CORE_SKIN, DOME_SKIN
#pragma once

#include <vector>

#include "game/save/skin_tables.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Button;
}

namespace game {

class PanelDomePromotion;
class PanelSkin;

/// A tab of a skin popup: its button, its two looks and the panel that it shows.
class SkinTab final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    eSkinCategory Category() const { return _category; }
    Ref<engine::Button> Button() const;
    void SetSelected(bool isSelected);

private:
    eSkinCategory _category = eSkinCategory::CHARACTER;
    Ref<Node> goOn;
    Ref<Node> goOff;
    Ref<Node> panel;
};

/// Selects the tab at that index; the popups wire their buttons to it.
void BindSkinTabButtons(const std::vector<Ref<SkinTab>>& tabs, engine::Component* owner,
                        std::function<void(int)> select);

class PopupSkin final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;

    /// -1 for the skin that is worn.
    void SetData(int skinId);

private:
    void OnClickEffect();
    void OnClickStat();

    eSkinCategory _category = eSkinCategory::CHARACTER;
    int _entrySkinId = -1;
    Ref<PanelSkin> _panel;
};

class PopupDomeSkin final : public PopupBase {
public:
    enum class eTab { PROMOTION, SKIN };

    void Bind(engine::Binder& binder) override;
    void Show() override;

    /// Every opening starts on the promotion tab; the skin tab then shows this skin, -1 for the one worn.
    void SetData(int skinId);
    void SelectTab(int index);
    int SelectedTab() const { return _selectedTab; }

private:
    void BindTabButtons();
    void RefreshActivePanel();
    void OnClickStat();
    void OnClickEffect();

    int _entrySkinId = -1;
    int _selectedTab = -1;
    std::vector<Ref<SkinTab>> _tabs;
    Ref<Node> _goEffectBtn;
    Ref<PanelSkin> _panelSkin;
    Ref<PanelDomePromotion> _panelPromotion;
};

}  // namespace game
