// Options, items and boxes, and the rule that holds for every table: an item that is named has a row.

#include <algorithm>
#include <set>

#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/option_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

// Makes sure that options, currencies, items and boxes have the rows that other code and tables
// ask for by name. CheckNamedItemsExist is the widest rule: it works on the compiled cells of all
// tables, finds item columns by their enum and needs no list of them. The other functions use
// typed rows, and CheckItems passes each item to CheckFamily, as the meaning of arg_a depends on
// the family. CheckChests reads the prizes in table order and follows boxes inside boxes, to find
// those that lead back to themselves.
void CheckOptions(Checker& check) {
    // This key is asked for by its text, beside the names that come from eOption.
    std::vector<std::string> keys = {"FIRE_INTERVAL_MIN"};
    for (const eOption option : base::EnumValues<eOption>()) keys.push_back(base::EnumName(option));
    for (const std::string& key : keys) check.Needs(check.TOption().Get(key), "TOption", "the option {}", key);

    for (const char* price : {"CHIP_REFINE_5", "CHIP_REFINE_6", "CHIP_REFINE_7"}) {
        const TOption* option = check.TOption().Get(price);
        // Only the value is judged here, so a price without a row is passed over.
        if (option) check.That(option->value >= 1, {*option, "value"}, "must be at least 1: spending 0 fails");
    }
    if (const TOption* review = check.TOption().Get("IAP_INSPECTION")) {
        // The row may be missing altogether; only a value above 0 is a fault.
        check.That(review->value <= 0, {*review, "value"}, "would ship the game with its offers and tutorials off");
    }
}

// A cell holds one item or an array of them. Arrays are walked down to their numbers, and NONE is
// skipped because it names no item.
void CheckItemCell(Checker& check, const Blame& blame, const base::Json& cell) {
    if (cell.IsArray()) {
        for (const base::Json& item : cell.AsArray()) CheckItemCell(check, blame, item);
    } else if (const auto item = static_cast<eItem>(cell.AsInt()); item != eItem::NONE) {
        check.Item(blame, base::EnumName(item));
    }
}

void CheckNamedItemsExist(Checker& check) {
    for (const auto& [name, table] : check.Data().tables) {
        for (std::size_t index = 0; index < table.sheet->columns.size(); ++index) {
            const SpecColumn& column = table.sheet->columns[index];
            // The column's enum is recognised by the address of its table, so a new column of type
            // eItem is covered, in whichever table it stands, with no change here.
            if (column.enumeration != &EnumTableOf(eItem{})) continue;
            for (std::size_t row = 0; row < table.rows.size(); ++row) {
                // Origins run parallel to rows, and cells parallel to the sheet's columns, so the
                // same two indexes give both the value and the place to blame.
                CheckItemCell(check, {table.origins[row], column.name}, table.rows[row][index]);
            }
        }
    }
}

/// The save gives every player a record of these.
void CheckCurrencies(Checker& check) {
    using enum eItem;
    // Both ends are included, and a range may be a single member. The loop walks the numbers
    // between the ends, so a member added inside a range needs a currency row too, while one added
    // outside needs a new range.
    const std::pair<eItem, eItem> ranges[] = {{GEM, EXP},
                                              {TRAIT_STONE, DOME_SKIN_UPGRADE_7},
                                              {GACHA_KEY_NORMAL, DUNGEON_KEY_EQUIPMENT},
                                              {DUNGEON_KEY_SHIELD, DUNGEON_KEY_SHIELD},
                                              {PACKAGE_NEWBIE_1, PACKAGE_NEWBIE_5},
                                              {ASTRAL_VOW_CURRENCY, GUARDIAN_PACT_TOKEN}};
    for (const auto& [first, last] : ranges) {
        for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
            const std::string name = base::EnumName(static_cast<eItem>(id));
            const TItem* item = check.TItem().Get(name);
            // The pointer is null when this fails, so the type cannot be looked at.
            if (!check.Needs(item, "TItem", "the currency {}", name)) continue;
            check.That(item->main_type == eItemMainType::CURRENCY, {*item, "main_type"}, "must be CURRENCY");
        }
    }
}

void CheckFamily(Checker& check, const TItem& item) {
    const Blame argument(item, "arg_a");
    switch (item.main_type) {
        case eItemMainType::EQUIPMENT:
        case eItemMainType::CHIP:
            // Equipment and chips share their slots, so one enum serves both.
            check.That(base::IsEnumMember(static_cast<eEquipmentType>(item.arg_a)), argument, "is no slot from 1 to 6");
            break;
        case eItemMainType::TOWER_CARD:
            check.That(check.TTower().Get(item.arg_a), argument, "TTower has no id {}", item.arg_a);
            break;
        case eItemMainType::RANDOM_BOX:
            check.That(!SpecExtension::GetByGroupId(check.TChest(), item.arg_a).empty(), argument,
                       "TChest has no group {}", item.arg_a);
            break;
        case eItemMainType::SELECT_BOX:
            check.That(!SpecExtension::GetByGroupId(check.TSelectChest(), item.arg_a).empty(), argument,
                       "TSelectChest has no group {}", item.arg_a);
            break;
        case eItemMainType::PASS_UNLOCK:
            check.That(check.TPass().Get(item.arg_a), argument, "TPass has no id {}", item.arg_a);
            break;
        case eItemMainType::SHOP:
            // A shop item is tied to its product by name, and its arg_a is not looked at.
            check.That(check.TShop().Get(item.type_string), {item, "type_string"}, "TShop has no row of this name");
            break;
        // Families whose arg_a names nothing end here, and so does an item whose family was left
        // empty, which is the only thing reported.
        default: check.That(base::IsEnumMember(item.main_type), {item, "main_type"}, "is empty");
    }
}

void CheckItems(Checker& check) {
    for (const TItem& item : check.TItem().All()) {
        const std::optional<eItem> type = base::ParseEnum<eItem>(item.type_string);
        // A name that eItem lacks gives no type to build the text key from, so the rest of the row
        // is skipped.
        if (!check.That(type.has_value(), {item, "type_string"}, "eItem has no member \"{}\"", item.type_string))
            continue;
        check.That(base::IsEnumMember(static_cast<eRarity>(item.rarity)), {item, "rarity"}, "is not from 1 to 7");
        check.That(base::IsEnumMember(item.stack_type), {item, "stack_type"}, "is empty");
        check.Sprite({item, "icon"}, item.icon);
        CheckFamily(check, item);

        // The row is const, so the type goes into a copy, and NameKey is asked of that.
        TItem named = item;
        named.Type = *type;
        check.Text({item, "type_string"}, named.NameKey());
    }
}

/// The group of the box that a prize is, if it is one.
std::optional<int> InnerGroup(const Checker& check, const TChest& prize) {
    const TItem* item = SpecExtension::Get(check.TItem(), prize.reward_id);
    // A prize whose item has no row counts as no box, so the search ends there.
    return item && item->main_type == eItemMainType::RANDOM_BOX ? std::optional(item->arg_a) : std::nullopt;
}

// Searches depth first for a way from the prize back to the group. If group 10 holds a box of
// group 20, and 20 holds a box of 10, the first call notes 20 as opened and the second finds 10.
// No group is entered twice, so the search also ends when other boxes form a loop that leaves this
// group out.
bool LeadsTo(const Checker& check, const TChest& prize, int group, std::set<int>& opened) {
    const std::optional<int> inner = InnerGroup(check, prize);
    if (inner == group) return true;
    if (!inner || !opened.insert(*inner).second) return false;
    return std::ranges::any_of(SpecExtension::GetByGroupId(check.TChest(), *inner),
                               [&](const TChest* next) { return LeadsTo(check, *next, group, opened); });
}

void CheckChests(Checker& check) {
    std::map<int, int> currentSubGroup;
    std::set<std::pair<int, int>> begun;
    for (const TChest& prize : check.TChest().All()) {
        // The current sub-group is kept per group, so rows of different groups may be mixed
        // without harm.
        const auto [current, isFirst] = currentSubGroup.try_emplace(prize.group_id, prize.sub_group_id);
        // True where a run of one sub-group begins. For a group's first row try_emplace has
        // already stored the sub-group; after that, exchange stores the new one and returns the
        // old. Sub-groups 1, 1, 2, 1 begin three runs, and the third is reported because 1 has
        // begun before.
        if (isFirst || std::exchange(current->second, prize.sub_group_id) != prize.sub_group_id) {
            check.That(begun.emplace(prize.group_id, prize.sub_group_id).second, {prize, "sub_group_id"},
                       "the rows of a sub-group must stand together");
            check.That(prize.sub_group_prob > 0, {prize, "sub_group_prob"},
                       "the first row of a sub-group needs a weight");
        }
        check.That(prize.prob > 0, {prize, "prob"}, "must be above 0");
        check.That(prize.reward_id != eItem::NONE && prize.reward_count > 0, {prize, "reward_count"}, "grants nothing");

        // Each prize gets a fresh set, since groups opened on the way from one prize say nothing
        // about another.
        std::set<int> opened;
        check.That(!LeadsTo(check, prize, prize.group_id, opened), {prize, "reward_id"},
                   "opens box group {} again, without end", prize.group_id);
    }
}

const Rules kRules{CheckOptions, CheckNamedItemsExist, CheckCurrencies, CheckItems, CheckChests};

}  // namespace
}  // namespace pack
