/*
 * Maps game values to their look: a tower to its card, an item to its icon, a grade to a colour
 * and a currency to its fly-to target. The lookups keep no state and have a fallback for values
 * they do not know.
 */
#include "game/helpers/item_extension.h"

#include "framework/module/object_reference.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"

namespace game {

// Relies on the enum names matching: a tower X needs an item called TOWERCARD_X. Renaming one
// without the other compiles, but then yields eItem{}, which callers have to treat as no card.
eItem HoldlineExtension::ToEnhanceItem(eTowerType tower) {
    // A card is named after its tower.
    return base::ParseEnum<eItem>("TOWERCARD_" + base::EnumName(tower)).value_or(eItem{});
}

std::string HoldlineExtension::GetSpriteName(eItem item) {
    const TItem* row = SpecExtension::Get(item);
    return row ? row->icon : std::string();
}

Color CustomExtension::GetColor(int grade) {
    switch (grade) {
        case 2: return Color::FromRgb(0x58FF47);
        case 3: return Color::FromRgb(0x8DD6FF);
        case 4: return Color::FromRgb(0xFF96FA);
        case 5: return Color::FromRgb(0xFFB751);
        case 6: return Color::FromRgb(0xFF9388);
        default: return Color::White();
    }
}

void ChangeReferenceType(Ref<framework::ObjectReference> reference, eItem item) {
    using enum framework::eObjectRefType;
    switch (item) {
        case eItem::GEM: return reference->ChangeReferenceType(CURRENCY_GEM);
        case eItem::GOLD: return reference->ChangeReferenceType(CURRENCY_GOLD);
        case eItem::ENERGY: return reference->ChangeReferenceType(CURRENCY_ENERGY);
        case eItem::GACHA_KEY_NORMAL: return reference->ChangeReferenceType(CURRENCY_GACHANORMAL);
        case eItem::GACHA_KEY_SPECIAL: return reference->ChangeReferenceType(CURRENCY_GACHASPECIAL);
        case eItem::DUNGEON_KEY_EQUIPMENT: return reference->ChangeReferenceType(CURRENCY_EQUIPDUNGEON);
        // Passes the element's present type back in, so items without a case here still go through
        // the same call.
        default: return reference->ChangeReferenceType(reference->Type());
    }
}

}  // namespace game
