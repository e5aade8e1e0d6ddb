// What the thirty parts of the player's save have in common. A part is saved as one JSON text: its QS_FIELDS list is
// the format, key by key. Everything else in it is rebuilt by InitData.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/record.h"
#include "engine/async/event.h"
#include "game/prelude.h"

namespace game {

class PlayerData;
enum class eItem;

/// The names are the server's category keys, and the order is the one in which the parts initialise.
QS_ENUM(eUserData,
    Info, Currency, Stage, Tower, Equipment, Chip, Trait, Quest, GuideMission, StageProgress, Gacha, Content, Profile,
    Energy, Shop, Offer, Special, NewbiePackage, Pass, Event, CharacterSkin, WeaponSkin, CoreSkin, DomeSkin, Dome,
    Attendance7Day, MonthlyReward, ShieldDungeonReward, SelectBox, Post);

/// Records are shared, because a screen may still show one that the save has just dropped.
template <class Record>
using SharedList = std::vector<std::shared_ptr<Record>>;

class IPlayerDataBase {
public:
    explicit IPlayerDataBase(eUserData type) : _type(type) {}
    virtual ~IPlayerDataBase() = default;

    void SetBindingData(PlayerData* playerData) { _playerData = playerData; }
    /// Rebuilds what is not saved. Runs once per start-up, for new and returning players alike.
    virtual void InitData() {}
    /// Gives a new player the part's starting content. Runs before any part's InitData.
    virtual void CreateData() {}

protected:
    /// Throws once the save that held this part is gone.
    PlayerData& Root() const;
    void RequestSave() const;
    /// For claims that must not be lost: also starts a save of everything, without waiting for it.
    void SaveAtOnce() const;

private:
    eUserData _type;
    PlayerData* _playerData = nullptr;
};

}  // namespace game
