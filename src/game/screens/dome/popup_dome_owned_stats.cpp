/*
 * Splits the dome's health and damage reduction by where they come from and adds up the totals. On
 * each Show, Refresh goes through the bound rows, asks GetValue for both stats of the row's
 * source, and hands them to the row to display. GetValue passes the request to one share function
 * per source, which reads the save data and spec tables afresh, so nothing is cached between
 * openings. The totals are sums over the rows, so a source without a row is missing from them too.
 */
#include "game/screens/dome/popup_dome_owned_stats.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/dome_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_dome.h"
#include "game/save/player_skin.h"

namespace game {

QS_COMPONENT(PopupDomeOwnedStats);
QS_COMPONENT(PopupDomeOwnedStats_Row);

namespace {

constexpr eStat STAT_HP = eStat::HP;
constexpr eStat STAT_REDUCE = eStat::DOME_DMG_REDUCE_ADD;

std::string Display(eStat stat, double value) {
    return StatHelper::GetValueForDisplay(stat, value, /*isAddSuffix=*/true, /*isAddPrefix=*/false);
}

// A stat that is absent from the map counts as 0, so callers can add the result without checking.
double ValueOf(const StatMap& stats, eStat stat) {
    const auto found = stats.find(stat);
    return found == stats.end() ? 0 : found->second.ValueMain;
}

double BaseShare(eStat stat) {
    // The base contributes health only. It is read from the tower row whose prefab name is the
    // dome's, with the fraction cut off: 1250.7 counts as 1250.
    if (stat != STAT_HP) return 0;
    for (const TTower& tower : Facade::Spec()->TTower().All()) {
        if (tower.prefab_name == PopupDomeOwnedStats::DOME_PREFAB_NAME) return std::trunc(tower.arg_a);
    }
    return 0;
}

// A promotion row holds the whole stats of its level.
double PromotionShare(eStat stat) {
    const int level = PDManager::Data().Dome->GetLevel();
    // Level 0 has no promotion row, so it contributes nothing.
    if (level <= 0) return 0;
    const TDomePromotion* row = SpecExtension::GetByLevel(Facade::Spec()->TDomePromotion(), level);
    if (!row) return 0;
    double sum = 0;
    const size_t count = std::min(row->statType.size(), row->statValue.size());
    for (size_t j = 0; j < count; ++j) {
        // Repeated entries of one stat add up: two health entries of 100 and 50 give 150.
        if (row->statType[j] == stat) sum += row->statValue[j];
    }
    return sum;
}

double SkinShare(eStat stat) {
    const PlayerDomeSkin& skins = *PDManager::Data().DomeSkin;
    double sum = 0;
    // Owned skins give their stats whether or not they are worn. Abilities count only for skins
    // set in an ability slot, and the check below passes over a slotted skin that isn't owned.
    for (const int skinId : skins.GetOwnedSkinIds()) sum += ValueOf(skins.GetStats(skinId), stat);
    StatMap abilities;
    for (const int skinId : skins.GetAbilityEquippedSkinIds()) {
        if (skins.HasSkin(skinId)) skins.FillAbilityStats(skinId, abilities);
    }
    return sum + ValueOf(abilities, stat);
}

double ScienceShare(eStat stat) {
    const PlayerDome& dome = *PDManager::Data().Dome;
    double sum = 0;
    for (const TDomeScience& science : Facade::Spec()->TDomeScience().All()) {
        if (science.statType != stat) continue;
        const int level = dome.GetScienceLevel(science.id);
        // A science counts only once it has a level and the dome has reached its needed level. One
        // that needs dome level 20 adds nothing at 19, even if its own level is 3.
        if (level > 0 && dome.GetLevel() >= science.needLevel) {
            sum += PlayerDome::GetScienceStatValue(science.id, level);
        }
    }
    // The percentage applies to promotion health alone, not to base, skin or chip health, and the
    // gain is counted under the sciences. With 2000 promotion health and 15 percent, this adds
    // 300.
    if (stat == STAT_HP) sum += dome.GetPromotionHp() * dome.GetScienceHpPercent() * 0.01;
    return sum;
}

// The chips raise the dome's health through the fortress stat.
double ChipShare(eStat stat) {
    const eStat chipStat = stat == STAT_HP ? eStat::FORTRESS_HP_ADD : stat;
    double sum = 0;
    for (const auto& [slotType, slot] : PDManager::Data().Chip->DicEquipped) {
        // Empty slots and empty chip places are passed over; the stats of each remaining equipped
        // chip are added up.
        if (!slot) continue;
        for (const auto& chip : slot->DicEquipped) {
            if (chip) sum += ValueOf(chip->DicEqStat, chipStat);
        }
    }
    return sum;
}

}  // namespace

void PopupDomeOwnedStats_Row::Bind(engine::Binder& binder) {
    // The source is bound to the row itself, so Refresh learns from each row which share to ask
    // for, and the order of the rows doesn't matter.
    binder.Field("source", _source);
    binder.Link("txtName", _txtName);
    binder.Link("txtHp", _txtHp);
    binder.Link("txtReduce", _txtReduce);
}

void PopupDomeOwnedStats_Row::SetData(eDomeStatSource source, double hp, double reduce) {
    _txtName->SetText(Localize(base::Format("DOME_STAT_SOURCE_{0}", source)));
    _txtHp->SetText(Display(STAT_HP, hp));
    _txtReduce->SetText(Display(STAT_REDUCE, reduce));
}

void PopupDomeOwnedStats::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("rows", _rows);
    binder.Link("txtTotalHp", _txtTotalHp);
    binder.Link("txtTotalReduce", _txtTotalReduce);
    binder.Handler("OnClickClose", &PopupDomeOwnedStats::Hide);
}

void PopupDomeOwnedStats::Show() {
    PopupBase::Show();
    Refresh();
}

void PopupDomeOwnedStats::Refresh() {
    double totalHp = 0;
    double totalReduce = 0;
    for (const Ref<PopupDomeOwnedStats_Row>& row : _rows) {
        const double hp = GetValue(row->Source(), STAT_HP);
        const double reduce = GetValue(row->Source(), STAT_REDUCE);
        row->SetData(row->Source(), hp, reduce);
        // The totals add the unrounded values rather than the displayed texts, so they can differ
        // slightly from a sum of the figures on screen.
        totalHp += hp;
        totalReduce += reduce;
    }
    _txtTotalHp->SetText(Display(STAT_HP, totalHp));
    _txtTotalReduce->SetText(Display(STAT_REDUCE, totalReduce));
}

double PopupDomeOwnedStats::GetValue(eDomeStatSource source, eStat stat) {
    switch (source) {
        case eDomeStatSource::BASE: return BaseShare(stat);
        case eDomeStatSource::PROMOTION: return PromotionShare(stat);
        case eDomeStatSource::SKIN: return SkinShare(stat);
        case eDomeStatSource::SCIENCE: return ScienceShare(stat);
        case eDomeStatSource::CHIP: return ChipShare(stat);
    }
    // Reached only by a source value without a case above; it then counts as 0 in its row and in
    // the totals.
    return 0;
}

}  // namespace game
