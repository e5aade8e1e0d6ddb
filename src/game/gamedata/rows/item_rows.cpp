/*
 * Resolves item names to eItem values and ties box prizes to their item rows. TItem::Initialize
 * has to run before NameKey, whose default case builds the key from Type.
 */
#include "game/gamedata/rows/item_rows.h"

#include <stdexcept>

#include "game/gamedata/localize.h"

namespace game {

void TItem::Initialize() {
    const std::optional<eItem> type = base::ParseEnumOrNumber<eItem>(type_string);
    if (!type) throw std::invalid_argument("no item is named \"" + type_string + "\"");
    Type = *type;
}

std::string TItem::NameKey() const {
    switch (main_type) {
        case eItemMainType::CHIP: return base::Format("ItemName_CHIP_{0}", arg_a);
        case eItemMainType::EQUIPMENT: return base::Format("ItemName_EQ_{0}", arg_a);
        default: return base::Format("ItemName_{0}", base::EnumName(Type));
    }
}

std::string TItem::GetNameLocalize() const {
    return Localize(NameKey());
}

void TChest::Initialize(SpecData<std::string_view, TItem> items) {
    // Items are keyed by text, so the enum value is turned back into its name for the lookup.
    SpecItem = items.Get(base::EnumName(reward_id));
}

void TSelectChest::Initialize(SpecData<std::string_view, TItem> items) {
    SpecItem = items.Get(base::EnumName(reward_id));
}

}  // namespace game
