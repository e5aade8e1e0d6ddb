// The root of the player's save: one object of each of the thirty parts. The live one is PDManager::Data(). This header
// only names the parts; include the header of each part that you use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/save/save_part.h"

namespace game {

class PlayerAttendance7Day;
class PlayerCharacterSkin;
class PlayerChip;
class PlayerContent;
class PlayerCoreSkin;
class PlayerCurrency;
class PlayerDome;
class PlayerDomeSkin;
class PlayerEnergy;
class PlayerEquipment;
class PlayerEvent;
class PlayerGacha;
class PlayerGuideMission;
class PlayerInfo;
class PlayerMonthlyReward;
class PlayerNewbiePackage;
class PlayerOffer;
class PlayerPass;
class PlayerPost;
class PlayerProfile;
class PlayerQuest;
class PlayerSelectBox;
class PlayerShieldDungeonReward;
class PlayerShop;
class PlayerSpecial;
class PlayerStage;
class PlayerStageProgress;
class PlayerTower;
class PlayerTrait;
class PlayerWeaponSkin;

/// A saved part that does not fit its class. The start-up stops, and the stored text stays as it is.
class SaveFormatError : public std::runtime_error {
public:
    SaveFormatError(eUserData part, std::string_view reason);
};

class PlayerData {
public:
    PlayerData();
    ~PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    /// Reads the whole-root form. A part whose key is absent keeps its defaults; a text that does not parse throws.
    static std::shared_ptr<PlayerData> FromJson(std::string_view text);
    /// The whole-root form, as the local save file holds it.
    std::string ToJson() const;
    /// One part's text, as the server holds it.
    std::string ToJson(eUserData type) const;

    /// Replaces one part with the one that the text describes, or throws. Call UpdateDicData after the last one.
    void OverrideData(eUserData type, std::string_view rawString);
    void UpdateDicData();
    void CreatePlayerData();
    void InitializeData();
    const std::map<eUserData, std::shared_ptr<IPlayerDataBase>>& Dic() const { return _dic; }

    std::shared_ptr<PlayerInfo> Info;
    std::shared_ptr<PlayerCurrency> Currency;
    std::shared_ptr<PlayerStage> Stage;
    std::shared_ptr<PlayerTower> Tower;
    std::shared_ptr<PlayerEquipment> Equipment;
    std::shared_ptr<PlayerChip> Chip;
    std::shared_ptr<PlayerTrait> Trait;
    std::shared_ptr<PlayerQuest> Quest;
    std::shared_ptr<PlayerGuideMission> GuideMission;
    std::shared_ptr<PlayerStageProgress> StageProgress;
    std::shared_ptr<PlayerGacha> Gacha;
    std::shared_ptr<PlayerContent> Content;
    std::shared_ptr<PlayerProfile> Profile;
    std::shared_ptr<PlayerEnergy> Energy;
    std::shared_ptr<PlayerCharacterSkin> CharacterSkin;
    std::shared_ptr<PlayerWeaponSkin> WeaponSkin;
    std::shared_ptr<PlayerCoreSkin> CoreSkin;
    std::shared_ptr<PlayerDomeSkin> DomeSkin;
    std::shared_ptr<PlayerDome> Dome;
    std::shared_ptr<PlayerShop> Shop;
    std::shared_ptr<PlayerOffer> Offer;
    std::shared_ptr<PlayerSpecial> Special;
    std::shared_ptr<PlayerNewbiePackage> NewbiePackage;
    std::shared_ptr<PlayerPass> Pass;
    std::shared_ptr<PlayerEvent> Event;
    std::shared_ptr<PlayerAttendance7Day> Attendance7Day;
    std::shared_ptr<PlayerMonthlyReward> MonthlyReward;
    std::shared_ptr<PlayerShieldDungeonReward> ShieldDungeonReward;
    std::shared_ptr<PlayerSelectBox> SelectBox;
    std::shared_ptr<PlayerPost> Post;

private:
    void BindRecursive(PlayerData* root);

    std::map<eUserData, std::shared_ptr<IPlayerDataBase>> _dic;
};

}  // namespace game
