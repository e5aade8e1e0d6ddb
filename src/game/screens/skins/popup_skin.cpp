/*
 * Drives the skin popups from their buttons to their panels. Show and SetData both end in a
 * refresh, so a popup has content whether or not a skin id follows its opening. The plain popup
 * passes the id straight to its one panel, while the dome popup goes through SelectTab, which
 * stores the index, switches the tabs and then refreshes the panel of the chosen one.
 * BindSkinTabButtons is shared with the skin effect popup, which wires its own SelectTab to it.
 */
#include "game/screens/skins/popup_skin.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/screens/dome/panel_dome_promotion.h"
#include "game/screens/dome/popup_dome_owned_stats.h"
#include "game/screens/skins/panel_skin.h"
#include "game/screens/skins/popup_owned_stats.h"
#include "game/screens/skins/popup_skin_effect.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

QS_COMPONENT(SkinTab);
QS_COMPONENT(PopupSkin);
QS_COMPONENT(PopupDomeSkin);

void SkinTab::Bind(engine::Binder& binder) {
    binder.Field("category", _category);
    binder.Link("goOn", goOn);
    binder.Link("goOff", goOff);
    binder.Link("panel", panel);
}

Ref<engine::Button> SkinTab::Button() const {
    return GetComponent<engine::Button>();
}

void SkinTab::SetSelected(bool isSelected) {
    goOn->SetActive(isSelected);
    goOff->SetActive(!isSelected);
    // The panel may be null, and then the tab switches just its two looks.
    if (panel) panel->SetActive(isSelected);
}

void BindSkinTabButtons(const std::vector<Ref<SkinTab>>& tabs, engine::Component* owner,
                        std::function<void(int)> select) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const Ref<engine::Button> button = tabs[i]->Button();
        // The popups wire their buttons on Show and again on SetData, so the owner's earlier
        // listener has to go first; otherwise one click would run the selection more than once.
        button->onClick.RemoveListeners(owner);
        // The index is captured by value, so each button keeps the position that its tab had when
        // it was wired.
        button->onClick.AddListener(owner, [select, i] { select(i); });
    }
}

void PopupSkin::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Field("category", _category);
    binder.Link("panel", _panel);
    binder.Handler("OnClickEffect", &PopupSkin::OnClickEffect);
    binder.Handler("OnClickStat", &PopupSkin::OnClickStat);
    binder.Handler("OnClickClose", &PopupSkin::Hide);
}

void PopupSkin::Show() {
    PopupBase::Show();
    _panel->Refresh(_entrySkinId);
}

void PopupSkin::SetData(int skinId) {
    _entrySkinId = skinId;
    _panel->Refresh(skinId);
}

void PopupSkin::OnClickEffect() {
    // This popup is hidden before the next one opens, so the category is copied out beforehand.
    const eSkinCategory category = _category;
    Hide();
    PopupManager::Show<PopupSkinEffect>()->SetData(category);
}

void PopupSkin::OnClickStat() {
    PopupManager::Show<PopupOwnedStats>()->SetData(_category);
}

void PopupDomeSkin::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("tabs", _tabs);
    binder.Link("goEffectBtn", _goEffectBtn);
    binder.Link("panelSkin", _panelSkin);
    binder.Link("panelPromotion", _panelPromotion);
    binder.Handler("OnClickEffect", &PopupDomeSkin::OnClickEffect);
    binder.Handler("OnClickStat", &PopupDomeSkin::OnClickStat);
    binder.Handler("OnClickClose", &PopupDomeSkin::Hide);
}

void PopupDomeSkin::Show() {
    PopupBase::Show();
    BindTabButtons();
    SelectTab(static_cast<int>(eTab::PROMOTION));
}

void PopupDomeSkin::SetData(int skinId) {
    _entrySkinId = skinId;
    BindTabButtons();
    SelectTab(static_cast<int>(eTab::PROMOTION));
}

void PopupDomeSkin::BindTabButtons() {
    BindSkinTabButtons(_tabs, this, [self = Ref(this)](int index) { self->SelectTab(index); });
}

void PopupDomeSkin::SelectTab(int index) {
    // An index outside the tabs changes nothing: the tab selected before stays lit and its panel
    // is not refreshed.
    if (index < 0 || index >= std::ssize(_tabs)) return;
    _selectedTab = index;
    for (int i = 0; i < std::ssize(_tabs); ++i) _tabs[i]->SetSelected(i == index);
    RefreshActivePanel();
}

void PopupDomeSkin::RefreshActivePanel() {
    const bool isSkinTab = _selectedTab == static_cast<int>(eTab::SKIN);
    _goEffectBtn->SetActive(isSkinTab);
    if (_selectedTab == static_cast<int>(eTab::PROMOTION)) {
        _panelPromotion->InitData();
        _panelPromotion->UpdateView();
    } else if (isSkinTab) {
        _panelSkin->Refresh(_entrySkinId);
    }
}

void PopupDomeSkin::OnClickStat() {
    // The stats follow the open tab: the promotion has a popup of its own, and the skin tab uses
    // the one shared with the other categories.
    if (_selectedTab == static_cast<int>(eTab::PROMOTION)) {
        PopupManager::Show(ePopupType::DOME_OWNEDSTAT);
    } else {
        PopupManager::Show<PopupOwnedStats>()->SetData(eSkinCategory::DOME);
    }
}

void PopupDomeSkin::OnClickEffect() {
    Hide();
    PopupManager::Show<PopupSkinEffect>()->SetData(eSkinCategory::DOME);
}

}  // namespace game
