// The look-ups of SpecExtension that depend on the player's save.
#include <algorithm>

#include "game/economy/items/player_special.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/save/pd_manager.h"

namespace game::SpecExtension {
namespace {

// A privilege type without an item maps to NONE, which is ruled out before the save is asked.
bool IsInEffect(const TPrivilege& row, std::string_view effectType) {
    const eItem item = ToSpecialItem(row.privilegeType);
    return row.effectType == effectType && item != eItem::NONE && PDManager::Data().Special->IsActive(item);
}

}  // namespace

// Rows add up: active ones of 10 and 20 give 30, and no active row gives 0. The save is read at
// every call, so the result must not be kept across a change.
int GetActivePrivilegeValue(Table<TPrivilege> table, std::string_view effectType) {
    int sum = 0;
    for (const TPrivilege& row : table.All()) {
        if (IsInEffect(row, effectType)) sum += row.effectValue;
    }
    return sum;
}

// Stops at the first match, and is true even where that row's value is 0.
bool HasActivePrivilege(Table<TPrivilege> table, std::string_view effectType) {
    return std::ranges::any_of(table.All(), [=](const TPrivilege& row) { return IsInEffect(row, effectType); });
}

}  // namespace game::SpecExtension
