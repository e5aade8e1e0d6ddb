/*
 * Fills one popup list with stat rows and swaps its contents by tab. Choosing a tab sets the
 * title, rebuilds _listData from either the worn chips or the hero's current attacks, and then has
 * the grid redraw. The grid pulls its rows back through OnGetItem, which reads _listData by index,
 * so the item count given to the grid has to match that vector.
 */
#include "game/lobby/hero/popup_hero_stat_info.h"

#include <array>

#include "base/ordered_map.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_controller.h"
#include "game/battle/stats/stat_id.h"
#include "game/gamedata/localize.h"
#include "game/helpers/facade.h"
#include "game/lobby/hero/slot_stat.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_model.h"

namespace game {
namespace {

// Pure damage is no attack of its own, so it is left out.
constexpr std::array kAttackStats = {eStat::ATK,     eStat::POISON_ATK, eStat::ENERGY_ATK,
                                     eStat::ICE_ATK, eStat::MECH_ATK,   eStat::PHYSICS_ATK};

}  // namespace

QS_COMPONENT(PopupHeroStatInfo);

void PopupHeroStatInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("grid", grid);
    binder.Link("tabGroup", tabGroup);
    binder.Link("txtTitle", txtTitle);
}

void PopupHeroStatInfo::Awake() {
    grid->SetProvider([this](int index) { return OnGetItem(index); });
    // The count stays at zero until a tab is chosen, because _listData is still empty here.
    grid->SetItemCount(0);
}

void PopupHeroStatInfo::Show() {
    PopupBase::Show();
    // The controller is built on the first Show and kept, so the tab callback is hooked up once.
    // Later calls only select CHIP again.
    if (!_tabView) {
        _tabView = std::make_shared<TabViewController<eHeroStatTab>>(
            tabGroup, [this](eHeroStatTab tab) { OnTabSelect(tab); }, eHeroStatTab::CHIP);
    }
    _tabView->SelectTab(eHeroStatTab::CHIP);
}

void PopupHeroStatInfo::OnTabSelect(eHeroStatTab tab) {
    UpdateTitle(tab);
    InitData(tab);
    UpdateView();
}

void PopupHeroStatInfo::UpdateTitle(eHeroStatTab tab) {
    switch (tab) {
        case eHeroStatTab::CHIP: txtTitle->SetText(Localize("HeroStatInfo_Title_Chip")); break;
        case eHeroStatTab::ATTACK: txtTitle->SetText(Localize("HeroStatInfo_Title_Attack")); break;
        default: txtTitle->SetText(""); break;
    }
}

void PopupHeroStatInfo::InitData(eHeroStatTab tab) {
    _listData = tab == eHeroStatTab::ATTACK ? CurrentAttacks() : SumWornChips();
    // The count is set together with the new data, since OnGetItem indexes the list that was just
    // replaced.
    grid->SetItemCount(static_cast<int>(_listData.size()), /*resetPosition=*/true);
}

void PopupHeroStatInfo::UpdateView() {
    grid->RefreshShownItems();
}

Ref<Node> PopupHeroStatInfo::OnGetItem(int index) {
    if (index < 0 || index >= static_cast<int>(_listData.size())) return {};
    const StatDisplayData& entry = _listData[static_cast<size_t>(index)];
    const auto cell = grid->NewItem<SlotStat>("SlotStat");
    cell->SetData(entry.Stat, entry.Value);
    return cell->GetNode();
}

std::vector<PopupHeroStatInfo::StatDisplayData> PopupHeroStatInfo::SumWornChips() {
    // One running total per stat: two worn chips with 10 and 15 of the same stat give a single row
    // of 25.
    base::OrderedMap<eStat, double> sums;
    for (const auto& [type, slots] : PDManager::Data().Chip->DicEquipped) {
        // A type without slot data and a place without a chip add nothing.
        if (!slots) continue;
        for (const auto& chip : slots->DicEquipped) {
            if (!chip) continue;
            for (const auto& [stat, value] : chip->DicEqStat) sums[stat] += value.ValueMain;
        }
    }
    std::vector<StatDisplayData> list;
    for (const auto& [stat, value] : sums) list.push_back({stat, value});
    return list;
}

std::vector<PopupHeroStatInfo::StatDisplayData> PopupHeroStatInfo::CurrentAttacks() {
    std::vector<StatDisplayData> list;
    const StatController& stats = *Facade::Player->StatModule.Controller;
    // No filter on the value, so a kind of attack that stands at zero still gets its row.
    for (const eStat stat : kAttackStats) list.push_back({stat, stats.Value(stat)});
    return list;
}

}  // namespace game
