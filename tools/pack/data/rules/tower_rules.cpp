// Towers, their levels, the ability cards and the projectiles' tuning.

#include <algorithm>
#include <set>

#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

/// `taken` starts as the stats that the row has columns of their own for.
template <class Row>
void CheckSlots(Checker& check, const Row& row, std::set<eStat> taken) {
    // The column to blame is derived by counting: the last letter moves on with each slot, so the
    // third is "stat_c". `Slots()` must therefore return the slots in the order of their columns.
    std::string column = "stat_a";
    for (const StatSlot& slot : row.Slots()) {
        // An empty slot is accepted before the insertion, so several may be NONE. For the others
        // the insertion fails if the stat has a column of its own or stood in an earlier slot.
        check.That(slot.stat == eStat::NONE || taken.insert(slot.stat).second, {row, column},
                   "the row already has the stat {}", base::EnumName(slot.stat));
        ++column.back();
    }
}

// NONE counts as placeable here, but `CheckTowers` reports any row of that type.
bool IsPlaceable(eTowerType type) {
    return type != eTowerType::HERO && type != eTowerType::DOME;
}

void CheckTower(Checker& check, const TTower& tower) {
    const std::string kind = base::EnumName(tower.tower_type);
    // The set is passed by value, so each row starts with just these stats taken and rows do not
    // affect one another.
    CheckSlots(check, tower, {eStat::ATK, eStat::TOWER_ATK, eStat::ATK_RANGE, eStat::ATK_DELAY, eStat::KNOCKBACK});
    check.Text({tower, "name"}, tower.name);
    check.Text({tower, "desc"}, tower.desc);
    check.Text({tower, "attribute"}, "ELEMENT_" + base::EnumName(tower.attribute));
    check.Text({tower, "rangeType"}, fmt::format("UIRANGETYPE_{}", tower.rangeType));
    check.Sprite({tower, "icon"}, tower.icon);
    check.Template({tower, "prefab_name"}, tower.prefab_name);

    // The hero alone has no rows in TTowerLevelUp to ask for; the dome is levelled like the
    // towers.
    if (tower.tower_type != eTowerType::HERO) {
        const auto levels = SpecExtension::GetByTowerType(check.TTowerLevelUp(), tower.tower_type);
        check.Consecutive("TTowerLevelUp", kind + " level", ColumnOf(levels, &TTowerLevelUp::level));
    }
    // A card refers to the tower by its id in `arg_a`, whereas TTowerInfo is looked up by the
    // tower's type.
    if (IsPlaceable(tower.tower_type)) {
        const auto cards = SpecExtension::GetByMainType(check.TItem(), eItemMainType::TOWER_CARD);
        check.Needs(std::ranges::count(cards, tower.id, &TItem::arg_a) > 0, "TItem", "a tower card for {}", kind);
        check.Needs(SpecExtension::GetByTowerType(check.TTowerInfo(), tower.tower_type), "TTowerInfo", "a row for {}",
                    kind);
    } else {
        const std::string_view name = tower.tower_type == eTowerType::HERO ? "Hero" : "Dome";
        check.That(tower.prefab_name == name, {tower, "prefab_name"}, "the battle finds this row by the name {}", name);
    }
}

void CheckTowers(Checker& check) {
    const auto towers = check.TTower().All();
    for (const eTowerType type : base::EnumValues<eTowerType>()) {
        // Each type but NONE must have exactly one row, so both a duplicate and a newly added type
        // without a row are reported.
        const int expected = type == eTowerType::NONE ? 0 : 1;
        check.Needs(std::ranges::count(towers, type, &TTower::tower_type) == expected, "TTower", "exactly {} row of {}",
                    expected, base::EnumName(type));
    }
    check.Needs(std::ranges::count(towers, 0, &TTower::sort) > 0, "TTower", "a row with sort 0, for the tutorial");
    for (const TTower& tower : towers) CheckTower(check, tower);

    for (const TTowerLevelUp& level : check.TTowerLevelUp().All()) {
        // Fewer stats are taken than for a tower: a level has no knockback column, so KNOCKBACK
        // may stand in one of its slots.
        CheckSlots(check, level, {eStat::ATK, eStat::ATK_RANGE, eStat::ATK_DELAY});
        check.That(level.attack > 0, {level, "attack"}, "is a factor, and must be above 0");
        // An id of 0 means that the level brings no card.
        check.That(level.card_id == 0 || check.TTowerAbility().Get(level.card_id), {level, "card_id"},
                   "TTowerAbility has no id {}", level.card_id);
        // The stats' texts are only needed for a level that is announced, so the others may have
        // stats without one.
        if (!level.uiNotice) continue;
        check.StatText({level, "stat_a"}, level.stat_a);
        check.StatText({level, "stat_b"}, level.stat_b);
    }
}

// Searches the needed cards depth first for `id`. If 5 needs 7 and 7 needs 5, the search for 5
// goes to 7 and finds 5 there. `seen` ends loops that do not contain `id`, such as 5 to 7 to 8 to
// 7; those are reported when 7 and 8 have their turn. A need without a row ends its branch.
bool Requires(const Checker& check, const TTowerAbility& card, int id, std::set<int>& seen) {
    return std::ranges::any_of(card.need_abilities, [&](int needed) {
        const TTowerAbility* earlier = check.TTowerAbility().Get(needed);
        return needed == id || (earlier && seen.insert(needed).second && Requires(check, *earlier, id, seen));
    });
}

void CheckCards(Checker& check) {
    for (const TTowerAbility& card : check.TTowerAbility().All()) {
        CheckSlots(check, card, {});
        check.That(card.weight > 0, {card, "weight"}, "must be above 0");
        // A card of rank 0 is no upgrade, so its `max_count` may be 0.
        check.That(card.rank == 0 || card.max_count >= 1, {card, "max_count"}, "an upgrade with 0 is never offered");
        check.Text({card, "id"}, fmt::format("TowerAbility_Name_{}", card.id));
        check.Text({card, "id"}, fmt::format("TowerAbility_Desc_{}", card.id),
                   static_cast<int>(card.DescArguments().size()));
        check.Sprite({card, "icon"}, card.icon);

        for (const int needed : card.need_abilities) {
            check.That(needed == 0 || check.TTowerAbility().Get(needed), {card, "need_abilities"},
                       "TTowerAbility has no id {}", needed);
        }
        // Must be new for each card: ids left from another search would cut this one short and
        // hide a loop.
        std::set<int> seen;
        check.That(!Requires(check, card, card.id, seen), {card, "need_abilities"}, "the card needs itself in the end");
    }
}

void CheckMissiles(Checker& check) {
    // Holds views of the rows' own strings, so the rows must outlive it. Of two equal names the
    // later row is blamed.
    std::set<std::string_view> names;
    for (const TTowerMissile& missile : check.TTowerMissile().All()) {
        CheckSlots(check, missile, {});
        check.That(names.insert(missile.prefab_name).second, {missile, "prefab_name"}, "an earlier row has this name");
        check.Template({missile, "prefab_name"}, missile.prefab_name);
    }
}

const Rules kRules{CheckTowers, CheckCards, CheckMissiles};

}  // namespace
}  // namespace pack
