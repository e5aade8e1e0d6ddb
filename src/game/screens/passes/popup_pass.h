// The player's running passes: a tab for each kind that the opener names, and for the chosen one a panel of levels.
//
//     PopupManager::Show<PopupPass>(ePopupType::PASS)->SetData(passTypes);
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/gamedata/lobby_enums.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class PassPanel;

// One tab of the popup. Its kind comes from the layout, and a tap reports that kind to the
// function given to Init.
class PassTabButton final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void Init(std::function<void(ePassType)> onClick);
    void SetSelected(bool isSelected);
    void SetRedDot(bool isOn);
    ePassType PassType() const { return _passType; }

private:
    ePassType _passType = ePassType::Level;
    Ref<engine::Button> _button;
    Ref<Node> _goSelected;
    Ref<Node> _goNormal;
    Ref<Node> _goRedDot;
    std::function<void(ePassType)> _onClick;
};

class PopupPass final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    // The first kind in the span is the one selected. The span is copied, so the caller's array
    // may go afterwards. Returns the popup itself.
    Ref<PopupPass> SetData(std::span<const ePassType> types);
    void SelectType(ePassType type);
    void RefreshRedDots();
    void OnClickClose() { Hide(); }

    ePassType CurrentType() const { return _currentType; }

private:
    // Ties a kind of pass to the name of the template that its panel is built from.
    struct PanelPrefab {
        ePassType passType{};
        std::string templateName;
    };

    bool IsActiveType(ePassType type) const;
    Ref<PassPanel> GetOrSpawnPanel(ePassType type);

    std::vector<Ref<PassTabButton>> _tabButtons;
    std::vector<PanelPrefab> _panelPrefabs;
    Ref<Node> _panelParent;
    // Filled by SetData and emptied when the popup is disabled.
    std::vector<ePassType> _activeTypes;
    // Panels stay here when another tab is chosen; they are only deactivated.
    std::map<ePassType, Ref<PassPanel>> _spawnedPanels;
    ePassType _currentType = ePassType::Level;
};

}  // namespace game
