/*
 * Keeps the currency records in two views of the same shared objects: the saved Items list and the
 * _dicItem index that lookups go through. InitData has to run after a load, because Get cannot
 * find loaded records until the index is rebuilt. Grants and listeners create a missing record
 * through CheckAndCreate, while reading and spending leave a missing one missing.
 */
#include "game/save/player_currency.h"

#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"

namespace game {
namespace {

/// What every player has a record of. Any other currency gets one when it is first granted or listened to.
constexpr auto kStartingCurrencies = [] {
    using enum eItem;
    // clang-format off
    return std::array{
        GEM, GOLD, EQ_ENCHANT_STONE,
        EQ_LEVEL_SCROLL_SHIELD, EQ_LEVEL_SCROLL_HELMET, EQ_LEVEL_SCROLL_CHEST,
        EQ_LEVEL_SCROLL_WEAPON, EQ_LEVEL_SCROLL_CORE, EQ_LEVEL_SCROLL_SHOES,
        TRAIT_STONE, ENERGY, GACHA_KEY_NORMAL, GACHA_KEY_SPECIAL, DUNGEON_KEY_EQUIPMENT, DUNGEON_KEY_SHIELD,
        WEAPON_SKIN_UPGRADE_5, WEAPON_SKIN_UPGRADE_6, WEAPON_SKIN_UPGRADE_7,
        CORE_SKIN_UPGRADE_5, CORE_SKIN_UPGRADE_6, CORE_SKIN_UPGRADE_7,
        CHARACTER_SKIN_UPGRADE_5, CHARACTER_SKIN_UPGRADE_6, CHARACTER_SKIN_UPGRADE_7,
        DOME_SKIN_UPGRADE_5, DOME_SKIN_UPGRADE_6, DOME_SKIN_UPGRADE_7,
        PACKAGE_NEWBIE_1, PACKAGE_NEWBIE_2, PACKAGE_NEWBIE_3, PACKAGE_NEWBIE_4, PACKAGE_NEWBIE_5,
        CHIP_REFINE, DOME_LEVEL_STONE, DOME_PROMOTION_STONE, DOME_SKILL_STONE,
        ASTRAL_VOW_CURRENCY, GUARDIAN_PACT_TOKEN};
    // clang-format on
}();

}  // namespace

void PlayerCurrency::InitData() {
    // Runs before the index is built, so a record dropped here leaves no entry there. The null
    // test comes first because an id without a spec has no main_type to read.
    std::erase_if(Items, [](const auto& item) {
        return !item->SpecItem() || item->SpecItem()->main_type != eItemMainType::CURRENCY;
    });
    _dicItem.clear();
    for (const auto& item : Items) _dicItem[item->Id] = item;

    for (const eItem type : kStartingCurrencies) {
        // The default amount reaches only a currency without a record; a saved amount stays, even
        // when it is 0.
        if (const TItem* spec = SpecExtension::Get(type)) CheckAndCreate(type, spec->defaultAmount);
    }
}

std::shared_ptr<ItemDataCurrency> PlayerCurrency::Get(eItem type) const {
    return FindShared(_dicItem, type);
}

int64_t PlayerCurrency::GetAmount(eItem type) const {
    const auto item = Get(type);
    return item ? item->Amount : 0;
}

ItemDataCurrency& PlayerCurrency::CheckAndCreate(eItem type, int64_t amount) {
    // The subscript inserts a null pointer for a new type, which the next line fills with the
    // object that Items also holds. The returned reference survives growth of Items, since the
    // vector moves pointers, not records.
    auto& item = _dicItem[type];
    if (!item) item = Items.emplace_back(std::make_shared<ItemDataCurrency>(type, amount));
    return *item;
}

bool PlayerCurrency::AddItem(eItem type, int64_t amount) {
    return CheckAndCreate(type, 0).Add(amount);
}

bool PlayerCurrency::UseItem(eItem type, int64_t amount) {
    const auto item = Get(type);
    return item && item->Use(amount);
}

void PlayerCurrency::ResetDailyAmount() {
    const int bonus = SpecExtension::GetActivePrivilegeValue(Facade::Spec()->TPrivilege(), "dungeonKey");
    const auto topUp = [&](eItem key, eOption dailyAmount) {
        // With an option of 2 and a bonus of 1 the target is 3: a player with 1 key gets 2, and
        // one with 5 keeps 5.
        const int64_t target = SpecCall::OptionInt(dailyAmount) + bonus;
        if (GetAmount(key) < target) AddItem(key, target - GetAmount(key));
    };
    topUp(eItem::DUNGEON_KEY_EQUIPMENT, eOption::CURRENCY_RESET_DUNGEON_KEY_EQUIPMENT);
    topUp(eItem::DUNGEON_KEY_SHIELD, eOption::CURRENCY_RESET_DUNGEON_KEY_SHIELD);
}

}  // namespace game
