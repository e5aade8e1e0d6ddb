// Finds the items, currencies, names and icons that belong to a skin. Where a category has none, a name is empty.
#pragma once

#include <string>
#include <vector>

#include "base/format.h"
#include "game/save/skin_tables.h"

namespace game {

class PlayerAbilitySkin;
class PlayerSkin;
enum class eItemMainType;
struct TItem;

namespace SkinConvertUtil {

inline constexpr int64_t UPGRADE_CURRENCY_COST = 1;

/// The category's part of the live save; null for a value that is no category.
PlayerSkin* GetPart(eSkinCategory category);
/// Also null for weapons.
PlayerAbilitySkin* GetAbilityPart(eSkinCategory category);

eSkinCategory GetSkinCategory(eItemMainType mainType);
eItemMainType GetSkinItemMainType(eSkinCategory category);
/// The row of the skin's piece. The default skins have none.
const TItem* GetSkinItemSpec(eSkinCategory category, int skinId);
int GetSkinRarity(eSkinCategory category, int skinId);
eItem GetSkinUpgradeCurrency(eSkinCategory category, int rarity);
eItem GetSkinUpgradeCurrencyBySkinId(eSkinCategory category, int skinId);

bool HasSkin(eSkinCategory category, int skinId);
bool CanUnlockSkin(eSkinCategory category, int skinId);
/// Owned skins, then those that can be unlocked, then the rest; within each the rarest first.
void SortSkinIdsByRarityDesc(std::vector<int>& skinIds, eSkinCategory category);

std::string GetDefaultSkinIcon(eSkinCategory category);
std::string GetSkillNameKey(eSkinCategory category, int skinId);
std::string GetSkillDescKey(eStat stat);
std::string GetSkillIconName(eSkinCategory category, int skinId);
std::string GetDomeSkinSkillIcon(int skinId);
std::string GetCharacterSpineSkin(int skinId);
std::string GetWeaponSpineSkin(int skinId);
std::string GetCoreSpineSkin(int skinId);

std::string BuildCoreSkillDesc(int skinId);
/// The stat that describes the skin's ability, or NONE. Appends the numbers for its text to `values`.
eStat GetAbilityForDisplay(eSkinCategory category, int skinId, std::vector<float>& values);
std::vector<base::FormatArg> ToLocalizeArgs(const std::vector<float>& values);

}  // namespace SkinConvertUtil
}  // namespace game
