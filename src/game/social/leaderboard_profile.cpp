/*
 * Turns the local player's save into a plain record that can be sent as JSON, and turns such a
 * text back into a record. Build copies ids, levels and worn items out of the save and takes the
 * power from the battle stats; BuildJson writes the result out. Parse goes the other way: it reads
 * the text, strips nulls and fills a record in which absent members keep their defaults. The
 * Fields methods name the members for JSON, so a change there changes the format that other games
 * read.
 */
#include "game/social/leaderboard_profile.h"

#include "base/record.h"
#include "game/battle/stats/stat_controller.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_equipment.h"
#include "game/save/player_info.h"
#include "game/save/player_model.h"
#include "game/save/player_profile.h"
#include "game/save/player_skin.h"
#include "game/save/player_stage.h"
#include "game/session/net_client_manager.h"

namespace game {
namespace {

std::vector<LeaderboardProfile::OwnedSkin> BuildOwned(const PlayerSkin& skins) {
    std::vector<LeaderboardProfile::OwnedSkin> owned;
    for (const int id : skins.GetOwnedSkinIds()) owned.push_back({id, skins.GetLevel(id)});
    return owned;
}

// The named initializers have to stay in the order in which SkinInfo declares its members, or this
// does not compile.
LeaderboardProfile::SkinInfo BuildSkins(const PlayerData& data) {
    return {.Character = data.CharacterSkin->EquippedSkinId,
            .Weapon = data.WeaponSkin->EquippedSkinId,
            .Core = data.CoreSkin->EquippedSkinId,
            .Dome = data.DomeSkin->EquippedSkinId,
            .OwnedCharacter = BuildOwned(*data.CharacterSkin),
            .OwnedWeapon = BuildOwned(*data.WeaponSkin),
            .OwnedCore = BuildOwned(*data.CoreSkin),
            .OwnedDome = BuildOwned(*data.DomeSkin)};
}

LeaderboardProfile::EquipInfo BuildEquip(const PlayerData& data, eEquipmentType slot, const ItemDataEquipment& item) {
    LeaderboardProfile::EquipInfo equip;
    equip.Slot = static_cast<int>(slot);
    equip.Id = static_cast<int>(item.Id);
    // The level is read by slot and not from the item, so two items worn in turn in one slot
    // report the same level.
    equip.Level = data.Equipment->GetLevel(slot);
    for (const EquipmentOptionData& option : item.OptionDatas) {
        equip.Options.push_back({static_cast<int>(option.Stat), option.Value, option.IsLocked});
    }
    if (const ChipSlotData* places = data.Chip->GetSlots(slot)) {
        // Empty places are skipped, so an index in ChipIds does not tell the place: chips 7, none,
        // 9 become 7, 9.
        for (const auto& chip : places->DicEquipped) {
            if (chip) equip.ChipIds.push_back(static_cast<int>(chip->Id));
        }
    }
    return equip;
}

}  // namespace

LeaderboardProfile LeaderboardProfile::Build() {
    const PlayerData& data = PDManager::Data();
    LeaderboardProfile profile;
    profile.PlayerId = NetClientManager::PlayerId();
    profile.Nickname = data.Profile->GetDisplayName();
    profile.Level = data.Info->UserLevel;
    profile.Stage = data.Stage->NormalClearedStage;
    // A value beyond the range of int64_t ends at the limit, where a plain cast from floating
    // point would be undefined.
    profile.Power = base::SaturateCast<int64_t>(Facade::Player->StatModule.Controller->Value(eStat::ATK));
    profile.Avatar = static_cast<int>(data.Profile->EquippedAvatar);
    profile.Frame = static_cast<int>(data.Profile->EquippedFrame);
    profile.Skin = BuildSkins(data);
    // Slots with nothing in them are left out, so a reader must find an item by its Slot and not
    // by its index.
    for (const auto& [slot, item] : data.Equipment->DicEquipped) {
        if (item) profile.Equips.push_back(BuildEquip(data, slot, *item));
    }
    return profile;
}

std::string LeaderboardProfile::BuildJson() {
    return base::ToJsonText(Build());
}

namespace {

/// Another game may write null for what it does not know; that member then keeps its default, as a missing one does.
void DropNullMembers(base::Json& json) {
    // Works down through arrays and objects. {"lv":null,"equips":[{"id":5,"opts":null}]} becomes
    // {"equips":[{"id":5}]}. A null that is itself an element of an array stays, because just the
    // members of objects are erased.
    if (json.IsArray()) {
        for (base::Json& item : json.AsArray()) DropNullMembers(item);
    } else if (json.IsObject()) {
        // Erased before the loop below starts, since erasing while walking the members would
        // invalidate the loop's iterators.
        std::erase_if(json.AsObject(), [](const base::Json::Member& member) { return member.second.IsNull(); });
        for (auto& [name, value] : json.AsObject()) DropNullMembers(value);
    }
}

}  // namespace

// The try covers the whole body, so a member of the wrong type, which FromJson reports by throwing
// JsonError, gives the same empty result as a broken text.
std::optional<LeaderboardProfile> LeaderboardProfile::Parse(std::string_view text) try {
    std::optional<base::Json> json = base::Json::TryParse(text);
    // Valid JSON whose root is a number or an array is refused too.
    if (!json || !json->IsObject()) return std::nullopt;
    DropNullMembers(*json);
    return base::FromJson<LeaderboardProfile>(*json);
} catch (const base::JsonError&) {
    return std::nullopt;
}

// The names are JSON keys shared with records that were sent earlier. After a rename, an older
// text no longer fills that member, and it keeps its default.
void LeaderboardProfile::Fields(base::FieldList& fields) {
    fields("id", PlayerId);
    fields("nick", Nickname);
    fields("lv", Level);
    fields("stage", Stage);
    fields("power", Power);
    fields("avatar", Avatar);
    fields("frame", Frame);
    fields("skin", Skin);
    fields("equips", Equips);
}

void LeaderboardProfile::OwnedSkin::Fields(base::FieldList& fields) {
    fields("id", Id);
    fields("lv", Level);
}

void LeaderboardProfile::SkinInfo::Fields(base::FieldList& fields) {
    fields("char", Character);
    fields("weapon", Weapon);
    fields("core", Core);
    fields("dome", Dome);
    fields("own_char", OwnedCharacter);
    fields("own_weapon", OwnedWeapon);
    fields("own_core", OwnedCore);
    fields("own_dome", OwnedDome);
}

void LeaderboardProfile::OptionData::Fields(base::FieldList& fields) {
    fields("stat", Stat);
    fields("val", Value);
    fields("lock", IsLocked);
}

void LeaderboardProfile::EquipInfo::Fields(base::FieldList& fields) {
    fields("slot", Slot);
    fields("id", Id);
    fields("lv", Level);
    fields("opts", Options);
    fields("chips", ChipIds);
}

}  // namespace game
