/*
 * Shows skin abilities by category and leads on to a skin popup when it closes. A selection
 * arrives by category from Show and SetData, or by index from a tab's button; both ways end in
 * SelectTab, which refuses a locked category before it changes anything. RefreshActivePanel then
 * works from the stored tab, and Hide reads the same tab to choose the popup that it opens.
 */
#include "game/screens/skins/popup_skin_effect.h"

#include "engine/scene/binder.h"
#include "game/gamedata/lobby_enums.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/screens/skins/panel_skin_effect.h"
#include "game/screens/skins/popup_skin.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

QS_COMPONENT(PopupSkinEffect);

void PopupSkinEffect::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("tabs", _tabs);
    binder.Link("panels", _panels);
    binder.Handler("OnClickClose", &PopupSkinEffect::Hide);
}

void PopupSkinEffect::Show() {
    PopupBase::Show();
    BindTabButtons();
    SelectTabByCategory(_entryCategory);
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::OPEN_SKIN_EFFECT);
}

void PopupSkinEffect::SetData(eSkinCategory category) {
    _entryCategory = category;
    BindTabButtons();
    SelectTabByCategory(category);
}

void PopupSkinEffect::BindTabButtons() {
    // A click on a locked tab is answered with a toast, unlike the selection made on opening,
    // which passes false.
    BindSkinTabButtons(_tabs, this, [self = Ref(this)](int index) { self->SelectTab(index, true); });
}

bool PopupSkinEffect::IsCategoryUnlocked(eSkinCategory category) {
    return category != eSkinCategory::DOME || PDManager::Data().Content->IsUnlocked(eContent::DomeUpgrade);
}

void PopupSkinEffect::SelectTabByCategory(eSkinCategory category) {
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        if (_tabs[i]->Category() != category) continue;
        // While the dome is locked, a request for DOME with its tab at index 2 selects index 0
        // instead, and silently, since the player has not clicked the tab.
        SelectTab(IsCategoryUnlocked(category) ? i : 0, false);
        return;
    }
    SelectTab(0, false);
}

void PopupSkinEffect::SelectTab(int index, bool showLockToast) {
    if (index < 0 || index >= std::ssize(_tabs)) return;
    const eSkinCategory category = _tabs[index]->Category();
    if (!IsCategoryUnlocked(category)) {
        if (showLockToast && category == eSkinCategory::DOME) {
            PDManager::Data().Content->CheckUnlockedOrShowToast(eContent::DomeUpgrade);
        }
        // Leaving before _selectedTab is written keeps the earlier tab and its panel in place.
        return;
    }
    _selectedTab = index;
    for (int i = 0; i < std::ssize(_tabs); ++i) _tabs[i]->SetSelected(i == index);
    RefreshActivePanel();
}

eSkinCategory PopupSkinEffect::GetSelectedCategory() const {
    // Until a tab has been selected the index is -1, and the answer is the hero's category.
    if (_selectedTab < 0 || _selectedTab >= std::ssize(_tabs)) return eSkinCategory::CHARACTER;
    return _tabs[_selectedTab]->Category();
}

void PopupSkinEffect::RefreshActivePanel() {
    const eSkinCategory category = GetSelectedCategory();
    // Panels are matched by category and not by index, so their order need not follow that of the
    // tabs.
    for (const Ref<PanelSkinEffect>& panel : _panels) {
        if (panel->Category() == category) panel->Refresh();
    }
}

// Back to the skin popup of the tab last shown, on the skin that is worn. Not while every popup is being closed at
// once: then the player is going elsewhere, or the scene is ending.
void PopupSkinEffect::Hide() {
    const eSkinCategory category = GetSelectedCategory();
    PopupBase::Hide();
    if (PopupManager::IsClosingAll()) return;
    switch (category) {
        case eSkinCategory::CHARACTER: PopupManager::Show<PopupSkin>(ePopupType::CHARACTER_SKIN)->SetData(-1); break;
        case eSkinCategory::CORE: PopupManager::Show<PopupSkin>(ePopupType::CORE_SKIN)->SetData(-1); break;
        case eSkinCategory::DOME: PopupManager::Show<PopupDomeSkin>(ePopupType::DOME_SKIN)->SetData(-1); break;
        case eSkinCategory::WEAPON: break;
    }
}

}  // namespace game
