/*
 * Tracks levels and pieces per skin and turns them into stats published under each collection's
 * key. Loading turns the saved parallel lists into maps, repairs the equipped choices and
 * publishes; after that, changes pass through SetLevel and SetAmount, which write the lists back.
 * Unlocking and levelling both end in RaiseLevel. PlayerAbilitySkin adds the equipped abilities to
 * the same total through AddAbilityStats, and subclasses can choose the ability slot by overriding
 * GetMainAbilityIndex.
 */
#include "game/save/player_skin.h"

#include "framework/helpers/collections.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/stats/stat_id.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/battle_enums.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"
#include "game/save/player_currency.h"
#include "game/save/player_data.h"
#include "game/save/skin_convert_util.h"
#include "game/save/stat_publisher.h"

namespace game {
namespace {

/// Reads two parallel lists. A value that is missing or too low becomes the least that is allowed.
template <class Value>
base::OrderedMap<int, Value> Zip(const std::vector<int>& ids, const std::vector<Value>& values, Value least) {
    base::OrderedMap<int, Value> map;
    // With ids {0, 7, 9}, values {3, -2} and a least of 1, the results are 3, 1 and 1. Surplus
    // values are ignored and a repeated id keeps its last value.
    for (size_t i = 0; i < ids.size(); ++i) map[ids[i]] = i < values.size() ? std::max(values[i], least) : least;
    return map;
}

template <class Value>
void Unzip(const base::OrderedMap<int, Value>& map, std::vector<int>& ids, std::vector<Value>& values) {
    ids.clear();
    values.clear();
    for (const auto& [id, value] : map) {
        ids.push_back(id);
        values.push_back(value);
    }
}

void AddStats(StatMap& stats, const std::vector<SkinStat>& slots) {
    for (const SkinStat& slot : slots) AddStat(stats, slot.stat, {slot.value});
}

// Gives the index of the first slot that holds a stat and passes isWanted; empty slots are
// skipped, not taken as the end.
int FindAbility(const SkinLevelSpec& level, auto isWanted) {
    for (int i = 0; i < std::ssize(level.abilities); ++i) {
        if (level.abilities[i].stat != eStat::NONE && isWanted(level.abilities[i].stat)) return i;
    }
    return PlayerAbilitySkin::kNone;
}

}  // namespace

void PlayerSkin::CreateData() {
    SetLevel(DEFAULT_SKIN_ID, 1);
}

void PlayerSkin::InitData() {
    // HasSkin reads DicSkinLevel, so the maps are built before the checks. The default skin is
    // granted before it can serve as the fallback for EquippedSkinId, and abilities are repaired
    // before their stats are published.
    DicSkinLevel = Zip(SkinIds, Levels, 1);
    DicSkinAmount = Zip<int64_t>(AmountSkinIds, Amounts, 0);
    if (!HasSkin(DEFAULT_SKIN_ID)) SetLevel(DEFAULT_SKIN_ID, 1);
    if (!HasSkin(EquippedSkinId)) EquippedSkinId = DEFAULT_SKIN_ID;
    SanitizeAbilityEquipped();
    UpdateMetaData();
}

void PlayerSkin::SetLevel(int skinId, int level) {
    DicSkinLevel[skinId] = level;
    Unzip(DicSkinLevel, SkinIds, Levels);
}

void PlayerSkin::SetAmount(int skinId, int64_t amount) {
    DicSkinAmount[skinId] = amount;
    Unzip(DicSkinAmount, AmountSkinIds, Amounts);
}

std::vector<int> PlayerSkin::GetOwnedSkinIds() const {
    std::vector<int> ids;
    for (const auto& [skinId, level] : DicSkinLevel) ids.push_back(skinId);
    return ids;
}

int PlayerSkin::GetLevel(int skinId) const {
    return DicSkinLevel.GetOr(skinId);
}

int64_t PlayerSkin::GetAmount(int skinId) const {
    return DicSkinAmount.GetOr(skinId);
}

std::optional<SkinLevelSpec> PlayerSkin::GetSpecLevel(int skinId) const {
    return SkinTables::GetLevel(_category, skinId, GetLevel(skinId));
}

std::optional<SkinLevelSpec> PlayerSkin::GetCostSpecLevel(int skinId) const {
    // A skin that is not owned has level 0; raising it to 1 makes the unlock price that of the
    // first level's row.
    return SkinTables::GetLevel(_category, skinId, std::max(GetLevel(skinId), 1));
}

StatMap PlayerSkin::GetStats(int skinId) const {
    StatMap stats;
    if (const auto level = GetSpecLevel(skinId)) AddStats(stats, level->stats);
    return stats;
}

eItem PlayerSkin::GetUpgradeItem(int skinId) const {
    return GetCostSpecLevel(skinId).value_or(SkinLevelSpec{}).upgradeItem;
}

int64_t PlayerSkin::GetUpgradePrice(int skinId) const {
    return GetCostSpecLevel(skinId).value_or(SkinLevelSpec{}).upgradePrice;
}

eItem PlayerSkin::GetUpgradeCurrency(int skinId) const {
    return SkinConvertUtil::GetSkinUpgradeCurrencyBySkinId(_category, skinId);
}

bool PlayerSkin::HasEnoughUpgradeCurrency(int skinId) const {
    return Root().Currency->GetAmount(GetUpgradeCurrency(skinId)) >= SkinConvertUtil::UPGRADE_CURRENCY_COST;
}

bool PlayerSkin::CanLevelUp(int skinId) const {
    return HasSkin(skinId) && !IsMaxLevel(skinId) && (HasEnoughPiece(skinId) || HasEnoughUpgradeCurrency(skinId));
}

bool PlayerSkin::AddAmount(int skinId, int64_t count) {
    if (count <= 0) return false;
    SetAmount(skinId, SaturatingAdd(GetAmount(skinId), count));
    OnAmountChanged.Dispatch();
    RequestSave();
    return true;
}

bool PlayerSkin::AddSkin(int skinId) {
    if (!CanUnlock(skinId)) return false;
    SetAmount(skinId, GetAmount(skinId) - GetUpgradePrice(skinId));
    RaiseLevel(skinId, OnSkinChanged);
    return true;
}

bool PlayerSkin::TryLevelUp(int skinId) {
    if (!CanLevelUp(skinId)) return false;
    // Pieces are spent first and the currency just when they fall short. The price is taken before
    // RaiseLevel because it depends on the level: with 25 pieces and a price of 20 at level 2, 5
    // remain when level 3 is reached.
    if (HasEnoughPiece(skinId)) {
        SetAmount(skinId, GetAmount(skinId) - GetUpgradePrice(skinId));
    } else if (!ItemSystem::Use(GetUpgradeCurrency(skinId), SkinConvertUtil::UPGRADE_CURRENCY_COST, "skin_levelup",
                                _statKey)) {
        // Nothing has changed yet, so a failed payment leaves the level as it was.
        return false;
    }
    RaiseLevel(skinId, OnLevelUpChanged);
    return true;
}

void PlayerSkin::RaiseLevel(int skinId, engine::Event<>& announcement) {
    // Level, then stats, then events, so that listeners find the new level and the published
    // stats. An unlock starts from 0 and so arrives at 1.
    SetLevel(skinId, GetLevel(skinId) + 1);
    UpdateMetaData();
    announcement.Dispatch();
    OnAmountChanged.Dispatch();
    RequestBadgeCheck(eRedDotFlag::SKIN);
    RequestSave();
}

int64_t PlayerSkin::DrainPieceToUpgrade(int skinId) {
    const int64_t pieces = GetAmount(skinId);
    // A maximum of 0 would let level 0 pass IsMaxLevel, so it is ruled out on its own.
    if (GetMaxLevel(skinId) <= 0 || !IsMaxLevel(skinId) || pieces <= 0) return 0;
    SetAmount(skinId, 0);
    OnAmountChanged.Dispatch();
    RequestSave();
    return pieces;
}

bool PlayerSkin::Equip(int skinId) {
    if (!HasSkin(skinId) || IsEquipped(skinId)) return false;
    // Stats are not republished: they come from owned skins and equipped abilities, not from the
    // look.
    EquippedSkinId = skinId;
    OnEquipChanged.Dispatch();
    RequestSave();
    return true;
}

void PlayerSkin::UpdateMetaData() const {
    StatMap stats;
    // The total is built anew from the owned skins, so no earlier contribution has to be
    // subtracted.
    for (const int skinId : GetOwnedSkinIds()) {
        if (const auto level = GetSpecLevel(skinId)) AddStats(stats, level->stats);
    }
    AddAbilityStats(stats);
    StatPublisher(_statKey).Add(stats);
}

void PlayerAbilitySkin::SanitizeAbilityEquipped() {
    std::vector<int> owned;
    for (const int skinId : AbilityEquippedSkinIds) {
        if (HasSkin(skinId)) framework::ListExtension::AddUnique(owned, skinId);
    }
    AbilityEquippedSkinIds = std::move(owned);
}

eTowerType PlayerAbilitySkin::GetAbilityTowerType(int skinId) const {
    return SkinTables::Get(Category(), skinId).value_or(SkinSpec{}).tower;
}

bool PlayerAbilitySkin::IsAbilityEquipped(int skinId) const {
    return Contains(AbilityEquippedSkinIds, skinId);
}

int PlayerAbilitySkin::GetEquippedAbilityCount(eTowerType towerType) const {
    if (towerType == eTowerType::NONE) return 0;
    return static_cast<int>(std::ranges::count_if(
        AbilityEquippedSkinIds, [&](int skinId) { return GetAbilityTowerType(skinId) == towerType; }));
}

int PlayerAbilitySkin::GetEquippedTowerKindCount() const {
    std::set<eTowerType> kinds;
    for (const int skinId : AbilityEquippedSkinIds) kinds.insert(GetAbilityTowerType(skinId));
    // Skins without a tower would otherwise count as one kind more.
    kinds.erase(eTowerType::NONE);
    return static_cast<int>(kinds.size());
}

bool PlayerAbilitySkin::CanEquipAbility(int skinId) const {
    const eTowerType tower = GetAbilityTowerType(skinId);
    if (!HasSkin(skinId) || IsAbilityEquipped(skinId) || tower == eTowerType::NONE) return false;
    const int sameKind = GetEquippedAbilityCount(tower);
    // A tower already represented is held to the per-tower limit, a new one to the limit of three
    // kinds. With a per-tower limit of 2 and three kinds equipped, a second skin of one of them
    // fits, as 1 is below 2, but a fourth kind does not, as 3 is not below 3.
    return sameKind > 0 ? sameKind < _maxAbilityPerTower : GetEquippedTowerKindCount() < MAX_EQUIPPED_TOWER_KIND;
}

bool PlayerAbilitySkin::EquipAbility(int skinId) {
    if (!CanEquipAbility(skinId)) return false;
    AbilityEquippedSkinIds.push_back(skinId);
    OnAbilitiesEdited();
    return true;
}

bool PlayerAbilitySkin::UnequipAbility(int skinId) {
    if (std::erase(AbilityEquippedSkinIds, skinId) == 0) return false;
    OnAbilitiesEdited();
    return true;
}

void PlayerAbilitySkin::OnAbilitiesEdited() {
    UpdateMetaData();
    OnAbilityChanged.Dispatch();
    RequestSave();
}

void PlayerAbilitySkin::AddAbilityStats(StatMap& stats) const {
    for (const int skinId : AbilityEquippedSkinIds) FillAbilityStats(skinId, stats);
}

void PlayerAbilitySkin::FillAbilityStats(int skinId, StatMap& stats) const {
    if (const auto level = GetSpecLevel(skinId)) AddStats(stats, level->abilities);
}

bool PlayerAbilitySkin::HasAbility(int skinId) const {
    const auto level = GetCostSpecLevel(skinId);
    // The qualified call bypasses the overrides, so any filled slot counts, even a core skin's
    // equip stat that PlayerCoreSkin's own version passes over.
    return level && PlayerAbilitySkin::GetMainAbilityIndex(*level) != kNone;
}

int PlayerAbilitySkin::GetMainAbilityIndex(const SkinLevelSpec& level) const {
    return FindAbility(level, [](eStat) { return true; });
}

eStat PlayerAbilitySkin::GetMainAbilityStat(int skinId) const {
    const auto level = GetCostSpecLevel(skinId);
    const int main = level ? GetMainAbilityIndex(*level) : kNone;
    return main == kNone ? eStat::NONE : level->abilities[main].stat;
}

void PlayerAbilitySkin::FillAbilityDisplayValues(int skinId, std::vector<float>& values) const {
    const auto level = GetCostSpecLevel(skinId);
    const int main = level ? GetMainAbilityIndex(*level) : kNone;
    if (main == kNone) return;
    // Starts at the main slot itself: with the main at index 1 of 4, slots 1 to 3 are read, less
    // the core equip stats.
    for (const SkinStat& slot : std::span(level->abilities).subspan(main)) {
        if (!StatHelper::IsCoreSkinEquipStat(slot.stat)) values.push_back(slot.value);
    }
}

std::optional<std::pair<eStat, StatValue>> PlayerCharacterSkin::GetAbilityStat(int skinId) const {
    StatMap ability;
    FillAbilityStats(skinId, ability);
    if (ability.empty()) return std::nullopt;
    return *ability.begin();
}

int PlayerCoreSkin::GetMainAbilityIndex(const SkinLevelSpec& level) const {
    return FindAbility(level, std::not_fn(StatHelper::IsCoreSkinEquipStat));
}

eStat PlayerCoreSkin::GetDisplayAbilityStat(int skinId) const {
    const eStat main = GetMainAbilityStat(skinId);
    // A core skin whose ability is nothing but an equip stat has no main stat while HasAbility is
    // true; the equip stat of its tower is shown instead.
    if (main != eStat::NONE || !HasAbility(skinId)) return main;
    return StatHelper::GetCoreSkinEquipStat(GetAbilityTowerType(skinId));
}

int PlayerDomeSkin::GetMainAbilityIndex(const SkinLevelSpec& level) const {
    const int skill = FindAbility(level, StatHelper::IsDomeSkinSkillKey);
    // A skill key wins wherever it stands; without one, the first filled slot is used.
    return skill != kNone ? skill : PlayerAbilitySkin::GetMainAbilityIndex(level);
}

int PlayerDomeSkin::GetOwnedAbilitySkinId(eTowerType towerType) const {
    if (towerType == eTowerType::NONE) return kNone;
    int lowest = kNone;
    for (const int skinId : GetOwnedSkinIds()) {
        if (GetAbilityTowerType(skinId) != towerType || !HasAbility(skinId)) continue;
        // Ids are compared, so the result does not depend on the order in which skins are held.
        if (lowest == kNone || skinId < lowest) lowest = skinId;
    }
    return lowest;
}

int PlayerDomeSkin::GetEquippedAbilitySkinId(eTowerType towerType) const {
    if (towerType == eTowerType::NONE) return kNone;
    for (const int skinId : AbilityEquippedSkinIds) {
        // With one ability per tower for domes, EquipAbility admits no second match, so the first
        // is enough.
        if (GetAbilityTowerType(skinId) == towerType) return skinId;
    }
    return kNone;
}

}  // namespace game
