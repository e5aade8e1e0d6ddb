// The abilities of the hero, core and dome skins, one tab each. The dome's tab stays locked until the dome can be
// upgraded. Closing it goes back to the skin popup of the tab last shown.
#pragma once

#include <vector>

#include "game/save/skin_tables.h"
#include "game/shell/popups/popup_base.h"

namespace game {

class PanelSkinEffect;
class SkinTab;

class PopupSkinEffect final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;
    void Hide() override;

    void SetData(eSkinCategory category);
    void SelectTab(int index, bool showLockToast = true);
    eSkinCategory GetSelectedCategory() const;
    int SelectedTab() const { return _selectedTab; }

private:
    static bool IsCategoryUnlocked(eSkinCategory category);
    void BindTabButtons();
    void SelectTabByCategory(eSkinCategory category);
    void RefreshActivePanel();

    std::vector<Ref<SkinTab>> _tabs;
    std::vector<Ref<PanelSkinEffect>> _panels;
    int _selectedTab = -1;
    eSkinCategory _entryCategory = eSkinCategory::CHARACTER;
};

}  // namespace game
