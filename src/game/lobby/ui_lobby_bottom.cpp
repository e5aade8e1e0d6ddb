/*
 * Turns the choice of a tab into a change of view. A choice passes through the tab controller to
 * OnTabSelect, which looks up the tab's row in one table, refuses locked content, then shows the
 * view, dresses the top bar and tells the tutorial. Awake has to run before Init or Select, since
 * it creates the controller that both use.
 */
#include "game/lobby/ui_lobby_bottom.h"

#include "engine/scene/binder.h"
#include "game/gamedata/lobby_enums.h"
#include "game/lobby/home/ui_lobby_home.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/lobby/ui_lobby_top.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/shell/widgets/uc_tab.h"

namespace game {
namespace {

struct Tab {
    std::string_view link;
    // Empty for a tab that is never locked.
    std::optional<eContent> needs;
    eLobbyType topBar;
    eTutorialEvent opened;
};

/// By eViewType.
constexpr Tab kTabs[] = {
    {"shopView", eContent::Shop, eLobbyType::Shop, eTutorialEvent::OPEN_SHOP},
    {"heroView", eContent::Hero, eLobbyType::Hero, eTutorialEvent::OPEN_HERO},
    {"homeView", std::nullopt, eLobbyType::Home, eTutorialEvent::OPEN_HOME},
    {"towerView", eContent::Skill, eLobbyType::Tower, eTutorialEvent::OPEN_TOWER},
    {"dungeonView", eContent::Dungeon, eLobbyType::Dungeon, eTutorialEvent::OPEN_DUNGEON},
};

}  // namespace

QS_COMPONENT(UILobbyBottom);

void UILobbyBottom::Bind(engine::Binder& binder) {
    for (size_t i = 0; i < _views.size(); ++i) binder.Link(kTabs[i].link, _views[i]);
    binder.Link("tabGroup", tabGroup);
}

void UILobbyBottom::Awake() {
    const auto onSelect = [this](eViewType viewType) { OnTabSelect(viewType); };
    tabView = std::make_shared<TabViewController<eViewType>>(tabGroup, onSelect, eViewType::TAB_3);
}

void UILobbyBottom::Init() {
    tabView->SelectTab();
}

void UILobbyBottom::Select(eViewType viewType) {
    tabView->SelectTab(viewType);
}

Ref<UILobbyHome> UILobbyBottom::Home() const {
    return View(eViewType::TAB_3).As<UILobbyHome>();
}

void UILobbyBottom::RefreshHome() const {
    // A hidden home view can wait, since OnTabSelect calls Show on it when its tab is chosen.
    if (Home()->GetNode()->IsActiveInHierarchy()) Home()->Show();
}

void UILobbyBottom::RefreshTower() const {
    if (const auto tower = View(eViewType::TAB_4); tower->GetNode()->IsActiveInHierarchy()) tower->UpdateView();
}

void UILobbyBottom::OnTabSelect(eViewType viewType) {
    const Tab& tab = kTabs[static_cast<size_t>(viewType)];
    // Leaves before anything changes, so the old view, the top bar and the tutorial stay as they
    // were.
    if (tab.needs && !PDManager::Data().Content->IsUnlocked(*tab.needs)) return;
    // Activated before Show, so that the entrance plays on an active node.
    SetActiveView(View(viewType));
    View(viewType)->Show();
    LobbyUI::Inst()->Top()->SetLobbyType(tab.topBar);
    TutorialManager::Inst()->GenerateEvent(tab.opened);
}

void UILobbyBottom::SetActiveView(Ref<UILobbyContentBase> shown) const {
    // One pass that compares with the chosen view, so selecting the current tab again does not
    // switch it off in between.
    for (const Ref<UILobbyContentBase>& view : _views) view->GetNode()->SetActive(view == shown);
}

}  // namespace game
