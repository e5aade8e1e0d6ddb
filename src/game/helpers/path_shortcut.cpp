/*
 * Looks up a destination in a table, checks that it can be reached and is unlocked, closes the
 * open popups and then runs the route's function. Adding a destination means adding a row to the
 * table.
 */
#include "game/helpers/path_shortcut.h"

#include <algorithm>

#include "game/helpers/facade.h"
#include "game/lobby/hero/ui_lobby_hero.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/ui_lobby_bottom.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/shell/popups/popup_manager.h"

namespace game::PathShortcut {
namespace {

using Tab = UILobbyBottom::eViewType;
using HeroView = UILobbyHero::eViewType;

void GoTab(Tab tab) {
    LobbyUI::Inst()->Bottom()->Select(tab);
}

void GoHome(eStageType stageType) {
    // The type goes first, since SetCurrentStage checks the number against the stages of the
    // current type.
    Facade::CurrentStageType = stageType;
    Facade::SetCurrentStage(Facade::GetMaxSelectableStage(stageType));
    GoTab(Tab::TAB_3);
    LobbyUI::Inst()->OnShowPlayButtonArrow();
}

void GoHero(HeroView viewType) {
    GoTab(Tab::TAB_2);
    // The view can be selected only if the tab's content really is a UILobbyHero; otherwise the
    // player just lands on the tab.
    if (const auto hero = LobbyUI::Inst()->Bottom()->Hero().As<UILobbyHero>()) hero->SelectView(viewType);
}

struct Route {
    ePathType path;
    // The content that must be unlocked; nullopt leaves the route open to everyone.
    std::optional<eContent> gate;
    void (*go)();
    /// To a tab of the lobby, rather than a popup, which opens anywhere.
    bool isTab = true;
};

constexpr Route kRoutes[] = {
    {ePathType::STAGE_NORMAL, std::nullopt, [] { GoHome(eStageType::NORMAL); }},
    {ePathType::STAGE_ELITE, eContent::StageElite, [] { GoHome(eStageType::ELITE); }},
    {ePathType::CHIP_GACHA, eContent::Shop, [] { GoTab(Tab::TAB_1); }},
    {ePathType::PACKAGE, eContent::Shop, [] { GoTab(Tab::TAB_1); }},
    {ePathType::HERO_CHIP, eContent::Hero, [] { GoHero(HeroView::CHIP); }},
    {ePathType::HERO_EQUIPMENT, eContent::Hero, [] { GoHero(HeroView::EQUIPMENT); }},
    {ePathType::HERO_TRAIT, eContent::Hero, [] { GoHero(HeroView::TRAIT); }},
    {ePathType::TOWER, eContent::Skill, [] { GoTab(Tab::TAB_4); }},
    {ePathType::DUNGEON, eContent::Dungeon, [] { GoTab(Tab::TAB_5); }},
    {ePathType::PATROL, eContent::AutoPatrol, [] { PopupManager::Show(ePopupType::PATROL); }, false},
    {ePathType::ENERGY_REFILL, std::nullopt, [] { PopupManager::Show(ePopupType::ENERGY_REFILL); }, false},
    {ePathType::DOME, std::nullopt, [] { PopupManager::Show(ePopupType::DOME_SKIN); }, false},
};

}  // namespace

void Go(ePathType pathType) {
    const auto route = std::ranges::find(kRoutes, pathType, &Route::path);
    // A tab can be gone to only from the lobby, and not, say, from a reward that the start-up shows.
    if (route == std::end(kRoutes) || (route->isTab && !LobbyUI::IsInstantiated())) return;
    // Checked before anything is closed, so a locked destination leaves the player's popups open
    // under the toast.
    if (route->gate && !PDManager::Data().Content->CheckUnlockedOrShowToast(*route->gate)) return;
    // Has to come before the route runs, or it would close the popup that the route has just
    // opened.
    PopupManager::CloseAll();
    route->go();
}

}  // namespace game::PathShortcut
