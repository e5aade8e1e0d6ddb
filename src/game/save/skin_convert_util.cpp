/*
 * Answers questions about skins by category: which part of the save holds them, which item is
 * their piece, and which currency, icon and texts belong to them. Fixed facts come from
 * kCategories through InfoOf, ownership from the player's save, and rarity from the item table.
 * Nothing is stored here, so each call reads the current save and tables. Calls that reach for a
 * part need the player's data to be loaded.
 */
#include "game/save/skin_convert_util.h"

#include "base/format.h"
#include "framework/helpers/collections.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/stats/stat_id.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"

namespace game {

namespace SkinConvertUtil {
namespace {

struct CategoryInfo {
    eSkinCategory category{};
    eItemMainType pieceType{};
    /// Legendary, mythic, immortal.
    std::array<eItem, 3> upgradeCurrencies{};
    std::string_view defaultIcon;
    std::string_view skillNameKey;
};

// A new category needs a row here and a case in GetPart or GetAbilityPart. Without the row, InfoOf
// returns an empty CategoryInfo and raises no error.
constexpr CategoryInfo kCategories[] = {
    {eSkinCategory::CHARACTER,
     eItemMainType::CHARACTER_SKIN,
     {eItem::CHARACTER_SKIN_UPGRADE_5, eItem::CHARACTER_SKIN_UPGRADE_6, eItem::CHARACTER_SKIN_UPGRADE_7},
     "Skin_Sum_Character_00",
     "CharacterSkin_Skill_{0}"},
    {eSkinCategory::CORE,
     eItemMainType::CORE_SKIN,
     {eItem::CORE_SKIN_UPGRADE_5, eItem::CORE_SKIN_UPGRADE_6, eItem::CORE_SKIN_UPGRADE_7},
     "Skin_Sum_Core_00",
     "CoreSkin_Skill_{0}"},
    {eSkinCategory::WEAPON,
     eItemMainType::WEAPON_SKIN,
     {eItem::WEAPON_SKIN_UPGRADE_5, eItem::WEAPON_SKIN_UPGRADE_6, eItem::WEAPON_SKIN_UPGRADE_7},
     "Skin_Sum_Weapon_00",
     ""},
    {eSkinCategory::DOME,
     eItemMainType::DOME_SKIN,
     {eItem::DOME_SKIN_UPGRADE_5, eItem::DOME_SKIN_UPGRADE_6, eItem::DOME_SKIN_UPGRADE_7},
     "Skin_Sum_Dome_00",
     "DomeSkin_Skill_{0}"},
};

// The column says which field the key is compared with, so one table serves lookups by category
// and by piece type. The result is a copy, and an unknown key gives a value-initialised one.
template <class Key>
CategoryInfo InfoOf(Key key, Key CategoryInfo::* column = &CategoryInfo::category) {
    const auto found = std::ranges::find(kCategories, key, column);
    return found == std::end(kCategories) ? CategoryInfo{} : *found;
}

}  // namespace

// The weapon part is handled here because GetAbilityPart has no case for it. The save keeps
// ownership of the returned part, and an unknown category gives null.
PlayerSkin* GetPart(eSkinCategory category) {
    if (category == eSkinCategory::WEAPON) return PDManager::Data().WeaponSkin.get();
    return GetAbilityPart(category);
}

PlayerAbilitySkin* GetAbilityPart(eSkinCategory category) {
    switch (category) {
        case eSkinCategory::CHARACTER: return PDManager::Data().CharacterSkin.get();
        case eSkinCategory::CORE: return PDManager::Data().CoreSkin.get();
        case eSkinCategory::DOME: return PDManager::Data().DomeSkin.get();
        default: return nullptr;
    }
}

eSkinCategory GetSkinCategory(eItemMainType mainType) {
    return InfoOf(mainType, &CategoryInfo::pieceType).category;
}

eItemMainType GetSkinItemMainType(eSkinCategory category) {
    return InfoOf(category).pieceType;
}

// A skin's piece is the item of the category's type whose arg_a is the skin id. The search goes
// through the items on each call.
const TItem* GetSkinItemSpec(eSkinCategory category, int skinId) {
    for (const TItem* piece : SpecExtension::GetByMainType(Facade::Spec()->TItem(), GetSkinItemMainType(category))) {
        if (piece->arg_a == skinId) return piece;
    }
    return nullptr;
}

int GetSkinRarity(eSkinCategory category, int skinId) {
    const TItem* piece = GetSkinItemSpec(category, skinId);
    return piece ? piece->rarity : 0;
}

eItem GetSkinUpgradeCurrency(eSkinCategory category, int rarity) {
    const auto currencies = InfoOf(category).upgradeCurrencies;
    // LEGENDARY maps to index 0 and the two rarities above it to 1 and 2. A lower rarity gives a
    // negative index and so ends as NONE.
    const int index = rarity - static_cast<int>(eRarity::LEGENDARY);
    return framework::Utils::IsIndexInRange(currencies, index) ? currencies[index] : eItem::NONE;
}

eItem GetSkinUpgradeCurrencyBySkinId(eSkinCategory category, int skinId) {
    return GetSkinUpgradeCurrency(category, GetSkinRarity(category, skinId));
}

bool HasSkin(eSkinCategory category, int skinId) {
    const PlayerSkin* part = GetPart(category);
    return part && part->HasSkin(skinId);
}

bool CanUnlockSkin(eSkinCategory category, int skinId) {
    const PlayerSkin* part = GetPart(category);
    return part && part->CanUnlock(skinId);
}

void SortSkinIdsByRarityDesc(std::vector<int>& skinIds, eSkinCategory category) {
    // False sorts before true, so the negated flags put owned skins first, then those that can be
    // unlocked, then the rest. Rarity only decides within such a group, highest first, and the
    // lower id wins a tie. The key is worked out anew for each comparison, item search included,
    // which matters for long lists.
    std::ranges::stable_sort(skinIds, {}, [category](int skinId) {
        return std::tuple(!HasSkin(category, skinId), !CanUnlockSkin(category, skinId),
                          -GetSkinRarity(category, skinId), skinId);
    });
}

std::string GetDefaultSkinIcon(eSkinCategory category) {
    return std::string(InfoOf(category).defaultIcon);
}

std::string GetSkillNameKey(eSkinCategory category, int skinId) {
    return base::Format(InfoOf(category).skillNameKey, skinId);
}

std::string GetSkillDescKey(eStat stat) {
    return base::Format("STATTYPE_{0}", stat);
}

std::string GetSkillIconName(eSkinCategory category, int skinId) {
    if (category == eSkinCategory::DOME) return GetDomeSkinSkillIcon(skinId);
    // Outside the dome, a skin borrows the icon of the first tower of its type. An unknown skin,
    // or one whose type is NONE or has no tower, gets an empty name.
    const eTowerType type = SkinTables::Get(category, skinId).value_or(SkinSpec{}).tower;
    const auto towers = Facade::Spec()->TTower().All();
    const TTower* tower = type == eTowerType::NONE ? nullptr : FindBy(towers, &TTower::tower_type, type);
    return tower ? tower->icon : std::string();
}

std::string GetDomeSkinSkillIcon(int skinId) {
    return base::Format("UI_Icon_Shield_Skin_{0:00}_Skill", skinId);
}

std::string GetCharacterSpineSkin(int skinId) {
    return base::Format("Character/{0:00}", skinId);
}

std::string GetWeaponSpineSkin(int skinId) {
    return base::Format("Gun/{0:00}", skinId);
}

std::string GetCoreSpineSkin(int skinId) {
    return base::Format("{0:00}", skinId);
}

std::string BuildCoreSkillDesc(int skinId) {
    std::string text;
    const SkinLevelSpec level = PDManager::Data().CoreSkin->GetDisplaySpecLevel(skinId).value_or(SkinLevelSpec{});
    for (const auto& [stat, value] : level.abilities) {
        if (stat == eStat::NONE) continue;
        // The separator goes in only once there is text, so a skipped NONE entry leaves no stray
        // separator at the start or in between.
        if (!text.empty()) text += StatHelper::StatSeparator;
        // Stats that IsCoreSkinEquipStat accepts show their plain localised text; the others also
        // pass their value to the description.
        text += StatHelper::IsCoreSkinEquipStat(stat) ? Localize(GetSkillDescKey(stat))
                                                      : StatHelper::GetStatFullDesc(stat, value, Color::White());
    }
    return text;
}

eStat GetAbilityForDisplay(eSkinCategory category, int skinId, std::vector<float>& values) {
    const PlayerAbilitySkin* part = GetAbilityPart(category);
    // Without an ability part, as for weapons, values keeps whatever the caller had in it. Check
    // for NONE before reading it.
    if (!part) return eStat::NONE;
    part->FillAbilityDisplayValues(skinId, values);
    return part->GetDisplayAbilityStat(skinId);
}

// The order is kept, so placeholder {0} of a localised text takes values[0].
std::vector<base::FormatArg> ToLocalizeArgs(const std::vector<float>& values) {
    return {values.begin(), values.end()};
}

}  // namespace SkinConvertUtil

}  // namespace game
