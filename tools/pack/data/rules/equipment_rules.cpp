// Equipment, its options, and chips.

#include <algorithm>
#include <set>

#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

// Checks that equipment and chips can be started with, rolled, merged and refined without running
// into a missing row. CheckEquipment and CheckChips share CheckDescribed, which goes from the
// items of a family to the table that describes them; CheckOptions follows each tier to its
// options and prices. The chip rules first sort all chips by slot and rarity, and judge the groups
// only when the whole table has been read. This constant is the lowest rarity at which a chip
// needs a second kind beside it.
constexpr int kFirstRefinedRarity = static_cast<int>(eRarity::LEGENDARY);

/// Every item of the family has a row in the table that describes it.
template <class Row>
void CheckDescribed(Checker& check, eItemMainType family, SpecData<int, Row> table) {
    std::set<std::string> described;
    // Items are known by the text in type_string and rows by an enum, so the enum is turned into
    // its name before the two are compared.
    for (const Row& row : table.All()) described.insert(base::EnumName(row.item_id));
    for (const TItem* item : SpecExtension::GetByMainType(check.TItem(), family)) {
        check.That(described.contains(item->type_string), {*item, "type_string"}, "{} has no row for it",
                   base::TypeName<Row>());
    }
}

void CheckEquipment(Checker& check) {
    CheckDescribed(check, eItemMainType::EQUIPMENT, check.TEquipment());
    check.Consecutive("TEquipmentLevel", "level", ColumnOf(check.TEquipmentLevel().All(), &TEquipmentLevel::level), 0);
    for (const eEquipmentType slot : base::EnumValues<eEquipmentType>()) {
        const std::string name = base::EnumName(slot);
        check.Needs(check.TItem().Get(fmt::format("EQ_{}_1_1", name)), "TItem", "the starting piece EQ_{}_1_1", name);
        check.Needs(SpecExtension::GetByEquipmentType(check.TEquipmentLevelMaterial(), slot), "TEquipmentLevelMaterial",
                    "a row for the slot {}", name);
    }
}

template <class Row>
void CheckDrawTable(Checker& check, SpecData<int, Row> table) {
    // Get may find nothing, so the pointer is tested before the weight.
    const Row* one = table.Get(1);
    check.Needs(one && one->weight > 0, base::TypeName<Row>(), "the id 1 with a weight above 0");
}

void CheckOptions(Checker& check) {
    for (const TEquipmentOptionGrade& tier : check.TEquipmentOptionGrade().All()) {
        // A tier without options needs neither a group to draw from nor a price.
        if (tier.optionCount == 0) continue;
        // Rarity 5 and grade 2 give group 502. The groups stay distinct only while grades are
        // below 100.
        const int group = tier.rarity * 100 + tier.grade;
        check.That(!SpecExtension::GetByGroupId(check.TEquipmentOption(), group).empty(), {tier, "optionCount"},
                   "TEquipmentOption has no group {}", group);
        check.That(SpecExtension::GetByRarityGrade(check.TEquipmentOptionPrice(), tier.rarity, tier.grade),
                   {tier, "optionCount"}, "TEquipmentOptionPrice has no row for this rarity and grade");
        // Equal bounds are allowed. A start from 3 to 5 with a maximum of 9 passes; a start from 3
        // to 10 does not.
        check.That(tier.startMinValue <= tier.startMaxValue && tier.startMaxValue <= tier.maxOptionValue,
                   {tier, "startMaxValue"}, "must lie between startMinValue and maxOptionValue");
    }
    for (const TEquipmentOptionPrice& price : check.TEquipmentOptionPrice().All()) {
        check.Paired({price, "defaultPrice"}, price.defaultPrice.size(), price.currencyType.size());
        check.Paired({price, "lockPrice"}, price.lockPrice.size(), price.lockCurrencyType.size());
    }
    for (const TEquipmentOption& option : check.TEquipmentOption().All()) check.StatText({option, "stat"}, option.stat);
    CheckDrawTable(check, check.TEquipmentOptionSelectCount());
    CheckDrawTable(check, check.TEquipmentOptionSelectValue());
}

void CheckChips(Checker& check) {
    CheckDescribed(check, eItemMainType::CHIP, check.TChip());

    // The different sets of stats, by slot and rarity.
    std::map<std::pair<int, int>, std::set<std::set<eStat>>> kinds;
    int highestRarity = 0;
    for (const TChip& chip : check.TChip().All()) {
        check.Paired({chip, "value"}, chip.value.size(), chip.stat.size());
        for (const eStat stat : chip.stat) check.StatText({chip, "stat"}, stat);
        const TItem* item = SpecExtension::Get(check.TItem(), chip.item_id);
        // Slot and rarity come from the item, so without one the chip cannot be sorted in.
        if (!item) continue;
        // The inner set drops order and repeats: two chips with the same stats in another order
        // count as one kind.
        kinds[{item->arg_a, item->rarity}].emplace(chip.stat.begin(), chip.stat.end());
        // The highest rarity is taken over all slots, not per slot, so a slot whose chips end
        // earlier than the others is reported.
        highestRarity = std::max(highestRarity, item->rarity);
    }

    for (const auto& [place, statSets] : kinds) {
        const auto [slot, rarity] = place;
        // Looking one step ahead is enough, since the next rarity is then checked in its turn. If
        // the highest is 7 and slot 2 has a chip of rarity 4, slot 2 must also have one of rarity
        // 5, and so on up to 7.
        check.Needs(rarity == highestRarity || kinds.contains({slot, rarity + 1}), "TChip",
                    "a chip of slot {} and rarity {} to merge into", slot, rarity + 1);
        // Below LEGENDARY a single kind will do; from there on a slot and rarity need at least two
        // different sets of stats.
        check.Needs(rarity < kFirstRefinedRarity || statSets.size() > 1, "TChip",
                    "a second kind of chip of slot {} and rarity {} to refine into", slot, rarity);
    }
}

const Rules kRules{CheckEquipment, CheckOptions, CheckChips};

}  // namespace
}  // namespace pack
